// The windowed run, in the game's own executable only (headless builds never link a window).
#pragma once

#include "app/app_options.h"

namespace sw {

int RunWindowed(const AppOptions& options);

}  // namespace sw
