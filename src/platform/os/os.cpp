#include "platform/os/os.h"

namespace sw {

namespace {
bool g_quit = false;
bool g_headless = true;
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

}  // namespace sw
