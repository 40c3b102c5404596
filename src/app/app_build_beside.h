// A run's first scene built on a second thread while the calling thread does other work: the
// window's renderer, most of a start under a virtual display. The engine stays one thread's at
// a time: the builder has it until it is done, the caller after the join. SDL stays on the
// calling thread (its windowing and subsystem starts belong there), so while the build runs
// the backend answers the builder without it: the sound device is opened beforehand on the
// calling thread and handed over, a rumble motor the build asks for is found on the calling
// thread once the build is over (requests from other threads are dropped), a screen-saver
// request is applied then too, and links and the clipboard refuse.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "app/app_options.h"
#include "platform/core/backend.h"

namespace sw {

class Engine;

class BuildBeside {
  public:
    // Opens the backend's sound device here, on the thread that owns SDL.
    explicit BuildBeside(const Backend& backend);
    // Installs `backend` as it is again; a sound device nothing asked for closes here.
    ~BuildBeside();
    BuildBeside(const BuildBeside&) = delete;
    BuildBeside& operator=(const BuildBeside&) = delete;

    struct Result {
        bool started = false;    // StartScene's result
        bool alongside = false;  // the other work's
    };
    // StartScene on a second thread while `alongside` runs here; back once both are done.
    // Without a thread to spare, `alongside` runs first and the scene is built after it.
    Result run(Engine& engine, const AppOptions& o, const std::function<bool()>& alongside);

  private:
    struct Held;
    Backend backend_;
    std::thread::id owner_;
    std::shared_ptr<Held> held_;
};

}  // namespace sw
