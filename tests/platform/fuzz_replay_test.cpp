// Replays every kept fuzz input (seed corpora and the inputs of fixed crashes) through the
// same entry points the fuzzers use, so a regression fails the normal suite too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz_targets.h"

namespace sw::test {
namespace {

TEST(FuzzReplayTest, EveryKeptInputRunsClean) {
    namespace fs = std::filesystem;
    int replayed = 0;
    for (const auto& t : fuzz::All()) {
        for (const char* kind : {"corpus", "regressions"}) {
            fs::path dir = fs::path(SW_FUZZ_DIR) / kind / t.name;
            if (!fs::exists(dir)) continue;
            for (const auto& e : fs::directory_iterator(dir)) {
                std::ifstream in(e.path(), std::ios::binary);
                std::string bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
                EXPECT_EQ(t.target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0)
                    << e.path();
                ++replayed;
            }
        }
    }
    EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace sw::test
