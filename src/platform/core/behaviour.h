// Behaviours: components with handlers the engine calls at fixed moments of a frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace sw {

class Collider2D;
struct Collision2D;

class Behaviour : public Component {
    SW_COMPONENT(Behaviour)

  public:
    static void Describe(ClassBuilder<Behaviour>& c);

    // Handlers. Start runs once in the object's life, before its first per-frame handler.
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Contacts (physics phase), also delivered to disabled behaviours of an active object.
    virtual void OnCollisionEnter2D(const Collision2D& /*contact*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*contact*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*contact*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    // The primary pointer on this object's topmost collider (pointer phase). Drag comes
    // every frame while held, even off the collider, until release.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Enabled and its object active in the hierarchy, and its enable handler has run.
    bool isActiveAndEnabled() const { return running_; }
    bool started() const { return started_; }

    // Delayed calls of this behaviour's own named operations, in game time. They survive
    // deactivation and die with the behaviour.
    void Invoke(std::string_view op, float seconds);
    void InvokeRepeating(std::string_view op, float seconds, float repeatRate);
    void CancelInvoke(std::string_view op);
    void CancelInvoke();
    bool IsInvoking(std::string_view op) const;
    // Calls an operation of the class table now; false if the class has no such operation.
    bool CallOperation(std::string_view op, int arg = 0);

    // Runs the routine up to its first wait now. Refused (logged) on an inactive object.
    RoutineId StartRoutine(Routine r);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    int runningRoutineCount() const { return routineCount_; }

    Behaviour() { behaviour_ = this; }
    ~Behaviour() override;

  private:
    friend class Engine;
    friend class Object;
    bool enabled_ = true;
    bool running_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    int32_t updateSlot_ = -1;
    int32_t lateSlot_ = -1;
    int32_t routineCount_ = 0;
    RoutineState* routines_ = nullptr;  // newest first
};

}  // namespace sw
