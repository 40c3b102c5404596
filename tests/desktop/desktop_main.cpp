// The desktop backend's tests: installed once as the game's executable does for a window run.
#include <gtest/gtest.h>

#include "platform/sdl/desktop_backend.h"

int main(int argc, char** argv) {
    sw::InstallBackend(sw::sdl::DesktopBackend());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
