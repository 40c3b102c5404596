// The tests run on the headless backend, installed once as the game's executable does.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"

int main(int argc, char** argv) {
    sw::InstallBackend(sw::HeadlessBackend());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
