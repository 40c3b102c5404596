// Keyframe animation as data, played by the Animation component.
//
// A clip is a JSON asset under assets/Animations/:
//
//   { "length": 1.5,
//     "tracks": [
//       { "path": "Arm/Hand", "property": "position",
//         "keys": [ {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0], "ease": 2} ]
//         },
//       { "path": "", "property": "rotation", "keys": [...] },     Euler degrees, local
//       { "path": "Lid", "property": "scale", "keys": [...] },     local
//       { "path": "Lid", "property": "alpha", "keys": [ {"time": 0, "value": 1} ] },
//       { "path": "Lid", "property": "active", "keys": [ {"time": 0.5, "value": false} ] },
//       { "path": "Face", "property": "sprite", "keys": [ {"time": 0, "value": "Sprites/a.svg"} ] }
//       ],
//     "events": [ {"time": 1.5, "op": "AnimationCompleted", "arg": 0} ] }
//
// `path` names a child of the animated object ("" is the object itself). Position, rotation,
// scale and alpha move between keys, eased by the later key's "ease" (tween.h numbers;
// linear by default); active and sprite jump at each key. Before the first key and after the
// last a track holds their value. Alpha goes to the first fadeable component of the target
// (sprite, UI picture, label), sprite to its SpriteRenderer or UI Image. `length` defaults to
// the last key or event time.
//
// Events call the named operation (with its int argument, if it takes one) on every
// behaviour of the animated object whose class has it, enabled or not; each fires once per
// pass at its time, in time order, also when one frame jumps past several.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/data/assets.h"
#include "platform/data/resources.h"
#include "platform/time/tween.h"

namespace sw {

struct AnimationAsset {
    static constexpr const char* kName = "animation clip";
    static bool Accepts(const std::string& p);
};
using AnimationRef = AssetRef<AnimationAsset>;

struct AnimationClip {
    enum class Property { Position, Rotation, Scale, Alpha, Active, Sprite };
    struct Key {
        float time = 0;
        Vec3 v{};  // position, rotation, scale; alpha in x; active as 0 / 1
        std::string sprite;
        Ease ease = Ease::Linear;
    };
    struct Track {
        std::string path;
        Property property = Property::Position;
        std::vector<Key> keys;  // sorted by time
    };
    struct Event {
        float time = 0;
        std::string op;
        int arg = 0;
    };
    std::string name;
    float length = 0;
    std::vector<Track> tracks;
    std::vector<Event> events;  // sorted by time, authored order kept for equal times

    // Kept per path; null (with every problem logged) when missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(const std::string& assetPath);
    // Reads a clip; problems are appended with their JSON paths, and false means unusable.
    static bool Parse(const Json& j, const std::string& file, AnimationClip& out,
                      std::vector<AssetIssue>& issues);
};

class Animation : public Behaviour {
    SW_COMPONENT(Animation)

  public:
    static void Describe(ClassBuilder<Animation>& c);

    AnimationRef clip;
    bool playAutomatically = true;  // plays from the start each time the object is enabled
    bool loop = false;
    float speed = 1;
    bool useUnscaledTime = false;

    // From the start.
    void Play();
    void Restart() { Play(); }
    // Holds the pose where it is; Resume goes on from there.
    void Pause();
    void Resume();
    void Stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }
    float length() const;
    // Time through the current pass, 0..1.
    float normalizedTime() const;
    // Jumps to a point of the clip, poses there, and fires no events on the way.
    void setNormalizedTime(float t);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Poses the animated objects at time t of the clip.
    void Sample(float t);

  private:
    bool ensureClip();
    void advance(float dt);
    // Fires the events in (from, to], or [from, to] at the start of a pass; false when a
    // handler stopped or restarted the animation.
    bool fireEvents(float from, float to, bool includeFrom);
    std::shared_ptr<const AnimationClip> clip_;
    std::string loadedPath_;
    std::vector<Ref<Object>> targets_;  // per track
    bool playing_ = false;
    bool paused_ = false;
    bool atStart_ = false;  // the next advance fires events at time 0 too
    uint32_t playCount_ = 0;
    float time_ = 0;
};

}  // namespace sw
