// Animated moves. A tween moves one value of one target to an end value over a duration, in
// game time (or unscaled time when asked), then lands exactly on the end value and calls back
// once. A tween dies, silently, with its target (the engine tells the tweens when one goes).
//
// Tweens step in the order they were made, so when two drive the same value the newer one
// wins while both run; the older one takes over again if it outlives the newer. Kill the
// older one to replace a move for good.
//
// The default easing is OutQuad: quick start, soft landing, which suits UI and tool moves.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/pointer_map.h"
#include "platform/core/ref.h"
#include "platform/core/small_function.h"

namespace sw {

class Engine;
class Object;
class Component;

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    Default = OutQuad,
};
// Eased progress; exactly 0 at t <= 0 and exactly 1 at t >= 1.
float EaseValue(Ease e, float t);

enum class LoopType : uint8_t { Restart, Yoyo };

// Components whose colour alpha can be faded (sprite displays, UI pictures, labels).
class AlphaTarget {
  public:
    virtual ~AlphaTarget() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float a) = 0;
};

class TweenSystem;

// A handle. Setters chain; a handle to a finished or killed tween is inert.
class Tween {
  public:
    Tween() = default;
    Tween& setDelay(float seconds);
    Tween& setEase(Ease e);
    // loops: total plays, -1 for forever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& setUnscaled(bool unscaled = true);
    Tween& setRelative(bool relative = true);
    Tween& onComplete(SmallFunction<void()> fn);
    Tween& onUpdate(SmallFunction<void(float)> fn);
    void kill();
    bool isActive() const;
    uint64_t id() const { return id_; }

  private:
    friend class TweenSystem;
    friend class Sequence;
    friend class Tweens;
    Tween(TweenSystem* s, uint64_t id) : sys_(s), id_(id) {}
    TweenSystem* sys_ = nullptr;
    uint64_t id_ = 0;
};

// Tweens and pauses played one after another; joined tweens run with the previous one.
class Sequence {
  public:
    Sequence() = default;
    Sequence& append(Tween t);
    Sequence& join(Tween t);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(SmallFunction<void()> fn);
    Sequence& onComplete(SmallFunction<void()> fn);
    Sequence& setUnscaled(bool unscaled = true);
    void kill();
    bool isActive() const;
    Tween handle() const { return Tween(sys_, id_); }

  private:
    friend class Tweens;
    Sequence(TweenSystem* s, uint64_t id) : sys_(s), id_(id) {}
    TweenSystem* sys_ = nullptr;
    uint64_t id_ = 0;
};

// Factories, acting on the current engine.
class Tweens {
  public:
    static Tween MoveLocal(Object* o, Vec3 to, float duration);
    static Tween Move(Object* o, Vec3 to, float duration);  // world position
    static Tween MoveLocalX(Object* o, float to, float duration);
    static Tween MoveLocalY(Object* o, float to, float duration);
    static Tween RotateLocal(Object* o, Vec3 eulerTo, float duration);
    static Tween Scale(Object* o, Vec3 to, float duration);
    static Tween Scale(Object* o, float to, float duration);
    static Tween ScaleX(Object* o, float to, float duration);
    static Tween ScaleY(Object* o, float to, float duration);
    static Tween Fade(Component* c, float to, float duration);  // c must be an AlphaTarget
    // Any float property of a component (a camera's size, a fill amount).
    static Tween Float(Component* owner, SmallFunction<float()> get, SmallFunction<void(float)> set,
                       float to, float duration);
    // A counter from -> to, reported every step through onUpdate; dies with owner.
    static Tween Value(Object* owner, float from, float to, float duration,
                       SmallFunction<void(float)> onStep);
    static Sequence MakeSequence(Object* owner = nullptr);
    static int Kill(const Object* target);
    static int Kill(const Component* target);
};

class TweenSystem {
  public:
    explicit TweenSystem(Engine& e);
    void update();
    size_t activeCount() const;

    // Up to ScaleY: a plain field of the target object, set without calling anything.
    enum class Kind : uint8_t {
        MoveLocal,
        MoveWorld,
        MoveLocalX,
        MoveLocalY,
        RotateLocal,
        Scale,
        ScaleX,
        ScaleY,
        Fade,
        Float,
        Value,
        Sequence
    };
    struct Item {
        enum Type : uint8_t { Play, Interval, Callback } type;
        uint64_t child;
        float start, length, fed;
        SmallFunction<void()> fn;
        bool done;
    };
    // What every frame reads and writes, in one cache line and aligned to it, so a tween never
    // straddles two; the rest lives in Cold, by the same slot, and is touched only by tweens
    // that use it.
    struct alignas(64) Data {
        uint32_t gen = 0;
        Kind kind = Kind::Value;
        Ease ease = Ease::Default;
        LoopType loopType = LoopType::Restart;
        bool alive : 1 = false;
        bool started : 1 = false;
        bool unscaled : 1 = false;
        bool relative : 1 = false;
        bool inSequence : 1 = false;
        bool backwards : 1 = false;
        bool fresh : 1 = false;    // created during the tween phase: first step next frame
        bool hasStep : 1 = false;  // Cold::step is set
        int32_t loops = 1;
        int32_t loopsDone = 0;
        float delay = 0, duration = 0, elapsed = 0;
        float from[3] = {}, to[3] = {};
        // The target: an object, or for Fade and Float a component.
        void* target = nullptr;
        Object* object() const { return static_cast<Object*>(target); }
        Component* component() const { return static_cast<Component*>(target); }
    };
    struct Cold {
        SmallFunction<void()> complete;
        SmallFunction<void(float)> step;
        SmallFunction<float()> get;
        SmallFunction<void(float)> set;
        std::vector<Item> items;  // sequences only
        float seqLength = 0;
        uint32_t nextSameTarget = 0;  // slot + 1 of the next tween of this target, 0: none
    };

    uint64_t create(Kind k, Object* o, Component* c, const float* to, float duration);
    Tween handle(uint64_t id) { return Tween(this, id); }
    Data* find(uint64_t id);
    Cold& cold(const Data* d) { return cold_[static_cast<size_t>(d - pool_.data())]; }
    void kill(uint64_t id);
    int killTarget(const void* target);
    // The engine's destroy hook: the tweens of an object or component that is going die with
    // it, so no tween checks its target's life every frame.
    void targetGone(const void* target) { killTarget(target); }
    // Advances one tween by dt; returns true when it finished this call.
    bool advance(uint64_t id, float dt);

  private:
    void capture(Data& d);
    void apply(Data& d, float eased);
    float totalLength(const Data& d) const;
    bool advanceSequence(uint64_t id, float dt);
    void callStep(uint64_t id, float value);
    void unlinkTarget(size_t slot);
    Engine& engine_;
    bool updating_ = false;
    bool anyFresh_ = false;  // some tween was made during this tween phase
    bool anyEnded_ = false;  // some tween was killed or finished since the last pass
    static constexpr size_t kRoom = 256;
    std::vector<Data> pool_;
    std::vector<Cold> cold_;
    std::vector<uint32_t> free_;
    // Each target's first tween (slot + 1), the rest chained through Cold::nextSameTarget.
    PointerMap byTarget_;
    std::vector<uint64_t> order_;  // live tweens, oldest first (dead ones dropped each frame)
};

}  // namespace sw
