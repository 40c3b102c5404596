// The run in a browser page, in the browser build's executable only.
#pragma once

#include "app/app_options.h"

namespace sw {

// Starts the game on the page and returns at once: the page's frames play it from then on.
int RunInBrowser(const AppOptions& options);

// The page's self-test (?pilot): the level the options start is played by the autoplayer
// through touches on the canvas, and its reward page opened.
void PilotInBrowser(bool on);

}  // namespace sw
