// The pointer map agrees with a node map over mixed inserts and erases, including keys that
// crowd into one run and runs that wrap past the end of the array.
#include "platform/core/pointer_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/random.h"

namespace sw {
namespace {

TEST(PointerMap, AgreesWithANodeMapOverInsertsAndErases) {
    struct Case {
        const char* name;
        size_t capacity;  // the map's starting room
        int keys;         // distinct keys drawn from
        int ops;
        int erasePct;
    };
    const Case cases[] = {
        {"few keys, many erases", 16, 12, 4000, 50},
        {"a crowded small table", 16, 40, 4000, 30},
        {"growth past the starting room", 16, 3000, 6000, 10},
        {"a large table, churned", 256, 500, 20000, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys a few bytes apart, as objects from one pool are.
        std::vector<char> backing(static_cast<size_t>(c.keys) * 16);
        PointerMap map(c.capacity);
        std::map<const void*, uint32_t> want;
        Rng rng(7);
        for (int i = 0; i < c.ops; ++i) {
            const auto k = static_cast<size_t>(rng.Range(0, c.keys));
            const void* key = backing.data() + k * 16;
            if (rng.Range(0, 100) < c.erasePct) {
                map.erase(key);
                want.erase(key);
            } else {
                map[key] += 1;
                want[key] += 1;
            }
            ASSERT_EQ(map.size(), want.size()) << "after operation " << i;
        }
        for (int k = 0; k < c.keys; ++k) {
            const void* key = backing.data() + static_cast<size_t>(k) * 16;
            auto it = want.find(key);
            const uint32_t* got = map.find(key);
            if (it == want.end()) {
                EXPECT_EQ(got, nullptr) << "key " << k;
            } else {
                ASSERT_NE(got, nullptr) << "key " << k;
                EXPECT_EQ(*got, it->second) << "key " << k;
            }
        }
        EXPECT_EQ(map.find(nullptr), nullptr);
    }
}

}  // namespace
}  // namespace sw
