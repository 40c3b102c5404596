// Authored tween lists: a tool's shake, a screen's appear animation. Each entry moves one
// value of its target (the list's own object when none is set) to `to` over `duration`
// seconds after `delay`, eased, repeated `loops` times (-1 for ever, restarting or going
// back and forth). The whole list plays when enabled and pauses, resumes and restarts
// together; a restart first puts every target back where its entry found it.
//
//   { "type": "TweenList", "fields": { "tweens": [
//       { "kind": 0, "to": [0, 0.05, 0], "duration": 0.08, "loops": -1, "loopType": 1,
//         "relative": true } ] } }
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/fields.h"
#include "platform/time/tween.h"

namespace sw {

struct TweenDesc {
    // What moves; stored by number.
    enum class Kind { MoveLocal = 0, Move = 1, RotateLocal = 2, Scale = 3, Fade = 4 };
    Kind kind = Kind::MoveLocal;
    Ref<Object> target;
    Vec3 to{};  // Fade uses x
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Default;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;  // `to` is added to where the value starts
    static void Describe(RecordBuilder<TweenDesc>& b);
};

class TweenList : public Behaviour {
    SW_COMPONENT(TweenList)

  public:
    static void Describe(ClassBuilder<TweenList>& c);

    std::vector<TweenDesc> tweens;
    bool playOnEnable = true;
    bool useUnscaledTime = false;

    // Back to where every entry began, then from the start.
    void Restart();
    void Pause();
    // Goes on from where Pause held it (or starts, if it never played).
    void Play();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Advances every entry by dt seconds.
    void Advance(float dt);

  private:
    struct State {
        bool captured = false;
        bool done = false;
        float from[3] = {};
        float end[3] = {};
    };
    Object* targetOf(const TweenDesc& d) const;
    bool read(const TweenDesc& d, float out[3]) const;
    void write(const TweenDesc& d, const float v[3]) const;
    std::vector<State> state_;
    bool playing_ = false;
    bool paused_ = false;
    float elapsed_ = 0;
};

}  // namespace sw
