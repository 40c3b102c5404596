// A behaviour for engine tests: records every handler it receives into a shared journal,
// and runs an optional action from inside a chosen handler.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/data/resources.h"

namespace sw::test {

std::vector<std::string>& Journal();

class Probe : public Behaviour {
    SW_COMPONENT(Probe)

  public:
    static void Describe(ClassBuilder<Probe>& c);

    // Authored fields, for loader tests.
    int count = 0;
    float speed = 1;
    std::string label;
    Vec3 offset{};
    Ref<Object> target;
    Ref<Probe> partner;
    std::vector<Ref<Object>> targets;
    SpriteRef picture;

    // Runs inside the named handler ("OnEnable", "Update", ...), once unless `repeat`.
    std::string actIn;
    std::function<void()> action;
    bool repeat = false;

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { note(f ? "Focus" : "FocusLost"); }
    void OnApplicationQuit() override { note("Quit"); }

    void Ping() { note("Ping"); }
    void PingWith(int n) { note("Ping" + std::to_string(n)); }

    Routine Countdown(float step, int times);
    Routine CountdownUnscaled(float step, int times);
    Routine EveryFrame(int times);

  private:
    void note(const std::string& what);
};

// Name of an object's journal entries: "<object>.<handler>".
inline std::vector<std::string> Only(const std::string& handler) {
    std::vector<std::string> out;
    for (const auto& e : Journal())
        if (e.size() > handler.size() &&
            e.compare(e.size() - handler.size(), handler.size(), handler) == 0 &&
            e[e.size() - handler.size() - 1] == '.')
            out.push_back(e);
    return out;
}

}  // namespace sw::test
