// The browser build's backend: SDL's web audio, links opened in a new tab, the data
// directory stored in the browser after each change. No rumble, notifications or video
// frames in a page.
#pragma once

#include "platform/core/backend.h"

namespace sw::web {

Backend WebBackend();

}  // namespace sw::web
