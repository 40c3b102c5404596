/*
 * Turns the command line into options, installs the headless or desktop backend and then runs the
 * game in its windowed loop; bad arguments end with exit code 2, a help request with 0.
 */
#include <cstdio>

#include "app/app_options.h"
#include "app/app_runner.h"
#include "app/app_window.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/desktop_backend.h"

int main(int argc, char** argv) {
    sw::AppOptions options;
    std::string error;
    if (!sw::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), sw::UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(sw::UsageText(), stdout);
        return 0;
    }
    sw::InstallBackend(options.headless ? sw::HeadlessBackend() : sw::sdl::DesktopBackend());
    return sw::RunGame(options, &sw::RunWindowed);
}
