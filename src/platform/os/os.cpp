/*
 * Keeps the process-wide application state: the quit request, the headless flag and the
 * screen-awake wish. Quit just raises a flag that the host polls and resetQuit lowers.
 */
#include "platform/os/os.h"

#include <nlohmann/json.hpp>

#include "platform/data/eventlog.h"

namespace sw {

namespace {
bool g_quit = false;
// Headless until setHeadless(false) is called.
bool g_headless = true;
bool g_awake = false;
Application::ScreenAwakeHook& AwakeHook() {
    static Application::ScreenAwakeHook hook;
    return hook;
}
}  // namespace

void Application::Quit() {
    g_quit = true;
}
bool Application::quitRequested() {
    return g_quit;
}
void Application::resetQuit() {
    g_quit = false;
}
bool Application::isHeadless() {
    return g_headless;
}
void Application::setHeadless(bool h) {
    g_headless = h;
}

void Application::KeepScreenAwake(bool on) {
    eventlog::Record("os", "KeepScreenAwake", {{"on", on}});
    // Remembered in headless runs too, so screenKeptAwake() answers the same with or without a
    // hook.
    g_awake = on;
    if (!g_headless && AwakeHook()) AwakeHook()(on);
}
bool Application::screenKeptAwake() {
    return g_awake;
}
void Application::SetScreenAwakeHook(ScreenAwakeHook hook) {
    AwakeHook() = std::move(hook);
}

}  // namespace sw
