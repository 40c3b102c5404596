// The callable kept inside: captures up to its inline size cost no allocation to make or move,
// bigger ones work from the heap, every capture ends exactly once, a moved-from one is empty.
#include "platform/core/small_function.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "support/alloc_counter.h"

namespace sw::test {
namespace {

struct Tally {
    int made = 0, ended = 0;
    int live() const { return made - ended; }
};

// Counts its own copies, so a capture that is lost or ended twice shows.
struct Counted {
    Tally* tally;
    explicit Counted(Tally* t) : tally(t) { ++tally->made; }
    Counted(const Counted& o) : tally(o.tally) { ++tally->made; }
    Counted(Counted&& o) noexcept : tally(o.tally) { ++tally->made; }
    ~Counted() { ++tally->ended; }
};

struct MayThrowOnMove : Counted {
    using Counted::Counted;
    MayThrowOnMove(const MayThrowOnMove&) = default;
    MayThrowOnMove(MayThrowOnMove&& o) noexcept(false) : Counted(o) {}
};

using Fn = SmallFunction<int(int)>;

TEST(SmallFunction, KeepsCapturesInsideUpToItsSizeAndEndsEachOnce) {
    Engine engine;
    engine.renderEnabled = false;
    Object* o = Object::Create("target");
    const Ref<Object> watched(o);  // the object's watch token, made before anything counts
    struct Case {
        const char* name;
        std::function<Fn(Tally&)> make;
        int result;        // of a call with 1
        long allocations;  // to make one
    };
    const Case cases[] = {
        {"a reference and two values",
         [&](Tally& t) -> Fn {
             return [c = Counted(&t), ref = watched, a = 2, b = 3.0f](int x) {
                 return x + a + static_cast<int>(b) + (ref ? 10 : 0);
             };
         },
         16, 0},
        {"a reference and three pointers, the inline size exactly",
         [&](Tally& t) -> Fn {
             return [c = Counted(&t), ref = watched, p = o, e = &engine](int x) {
                 static_assert(sizeof(c) + sizeof(ref) + sizeof(p) + sizeof(e) == Fn::kInline);
                 return x + (&p->engine() == e ? 8 : 0) + (ref ? 10 : 0);
             };
         },
         19, 0},
        {"a capture past the inline size",
         [&](Tally& t) -> Fn {
             std::array<int, 16> big{};
             big[15] = 7;
             return [c = Counted(&t), big](int x) { return x + big[15]; };
         },
         8, 1},
        {"a capture whose move may throw",
         [&](Tally& t) -> Fn { return [c = MayThrowOnMove(&t)](int x) { return -x; }; }, -1, 1},
    };
    const bool counting = AllocCounter::available();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tally t;
        {
            AllocScope making;
            Fn f = c.make(t);
            if (counting) {
                EXPECT_EQ(making.made(), c.allocations) << "to make";
            }
            EXPECT_EQ(t.live(), 1);
            ASSERT_TRUE(f);
            EXPECT_EQ(f(1), c.result);

            Fn h = c.make(t);
            AllocScope moving;
            Fn g(std::move(f));
            EXPECT_FALSE(f) << "moved from";
            ASSERT_TRUE(g);
            EXPECT_EQ(g(1), c.result);
            h = std::move(g);  // what h held ends here
            if (counting) {
                EXPECT_EQ(moving.made(), 0) << "to move";
            }
            EXPECT_FALSE(g) << "moved from";
            EXPECT_EQ(t.live(), 1);
            EXPECT_EQ(h(1), c.result);

            h = nullptr;
            EXPECT_FALSE(h);
            EXPECT_EQ(t.live(), 0) << "after emptying";
            f = c.make(t);  // left for the destructor
            EXPECT_EQ(t.live(), 1);
        }
        EXPECT_EQ(t.live(), 0) << "after the end of scope";
        EXPECT_GT(t.made, 0);
    }
}

}  // namespace
}  // namespace sw::test
