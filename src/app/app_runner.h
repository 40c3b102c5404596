// Runs the game: headless with a fixed step (tests, checks, benchmarks) or in a window.
#pragma once

#include "app/app_options.h"

namespace sw {

class Engine;

// Plays a run in a window. Only the game's own executable links the window backend and
// passes this; headless builds (tests, checks, benchmarks) pass none.
using WindowedRunner = int (*)(const AppOptions&);
// The exit status of a run refused because another one holds its data directory.
inline constexpr int kAlreadyRunning = 3;
int RunGame(const AppOptions& options, WindowedRunner windowed = nullptr);

// Shared by both runners: the first scene (or level) the options ask for, and whether the
// run's frame or time limit is reached.
bool StartScene(Engine& engine, const AppOptions& o);
bool LimitReached(Engine& engine, const AppOptions& o, double seconds);
// Logs, once a run, that its first frame was presented (or saved): what a player waits for,
// and the mark the start-up benchmark times.
void NoteFirstFrame(const char* how);

}  // namespace sw
