// Replays every kept fuzz input (seed corpora and the inputs of fixed crashes) through the
// same entry points the fuzzers use, so a regression fails the normal suite too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace sw::test {
namespace {

std::vector<std::string>& Broken() {
    static std::vector<std::string> broken;
    return broken;
}

// Each kept input must leave its target's rules true (see fuzz_targets.cpp), not just return.
TEST(FuzzReplayTest, EveryKeptInputKeepsItsTargetsRules) {
    namespace fs = std::filesystem;
    fuzz::SetBrokenSink([](const char* rule) { Broken().push_back(rule); });
    int replayed = 0;
    for (const auto& t : fuzz::All()) {
        for (const char* kind : {"corpus", "regressions"}) {
            fs::path dir = fs::path(SW_FUZZ_DIR) / kind / t.name;
            if (!fs::exists(dir)) continue;
            for (const auto& e : fs::directory_iterator(dir)) {
                std::ifstream in(e.path(), std::ios::binary);
                std::string bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
                Broken().clear();
                t.target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
                EXPECT_TRUE(Broken().empty()) << e.path() << ": " << Broken().front();
                ++replayed;
            }
        }
    }
    fuzz::SetBrokenSink(nullptr);
    EXPECT_GT(replayed, 0);
}

// The rules catch what they claim: inputs made to break none are accepted and a script the
// parser must refuse is refused with its line named.
TEST(FuzzReplayTest, RulesHoldForHandMadeInputs) {
    fuzz::SetBrokenSink([](const char* rule) { Broken().push_back(rule); });
    struct Case {
        fuzz::Target target;
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {fuzz::Script, "good script", "0.1 press 10 10\n0.2 release 10 10\n0.05 back\n"},
        {fuzz::Script, "bad script", "0.1 press 10\n"},
        {fuzz::Prefs, "prefs", R"({"AppVersion": 3, "Volume": 0.5, "InstallTime": "x"})"},
        {fuzz::Record, "record overlay", R"({"coins": 5})"},
        {fuzz::Assets, "tree", R"({"objects": [{"name": "A", "children": [{"name": "B"}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Broken().clear();
        c.target(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_TRUE(Broken().empty()) << Broken().front();
    }
    fuzz::SetBrokenSink(nullptr);
}

}  // namespace
}  // namespace sw::test
