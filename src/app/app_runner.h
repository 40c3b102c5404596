// Runs the game: headless with a fixed step (tests, checks, benchmarks) or in a window.
#pragma once

#include "app/app_options.h"

namespace sw {

int RunGame(const AppOptions& options);

}  // namespace sw
