// The engine: one main thread, driven one frame at a time by its host (the desktop loop, the
// headless runner, a test). A frame runs, in order: clocks, start handlers, physics phase,
// pointer phase, per-frame handlers, due delayed calls then due routines, tweens, late
// per-frame handlers, end of frame (destruction, scene swaps), render.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/time/time.h"

namespace sw {

class TweenSystem;
class SceneManager;
class InputSystem;
struct OpDesc;

// Later phases of the frame are supplied by subsystems (contacts, pointer, drawing, scenes).
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void PhysicsPhase() {}
    virtual void PointerPhase() {}
    virtual void EndOfFrame() {}
    virtual void Render() {}
    // The application went to the background (true) or came back (false).
    virtual void ApplicationPaused(bool) {}
    // Before an object is freed: drop anything that points at it.
    virtual void ObjectDestroyed(Object*) {}
};

struct EngineConfig {
    double fixedStep = 1.0 / 60.0;  // headless and tests
    double maxDelta = 0.25;         // a window frame after a long stall is clamped to this
};

class Engine {
  public:
    explicit Engine(EngineConfig cfg = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    // One frame of the fixed step (headless).
    void step();
    // One frame of real elapsed time (window).
    void stepReal(double elapsedSeconds);
    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) step();
    }

    Clock& clock() { return clock_; }
    const EngineConfig& config() const { return cfg_; }
    TweenSystem& tweens() { return *tweens_; }
    SceneManager& scenes() { return *scenes_; }
    InputSystem& input() { return *input_; }

    // One instance per engine of a subsystem (contacts, drawing, audio...), made on first use
    // and added to the frame's phases in the order first asked for.
    template <class T>
    T& system() {
        auto it = owned_.find(std::type_index(typeid(T)));
        if (it != owned_.end()) return static_cast<T&>(*it->second);
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        owned_.emplace(std::type_index(typeid(T)), std::move(made));
        ownedOrder_.push_back(&ref);
        addSystem(&ref);
        return ref;
    }
    template <class T>
    T* findSystem() {
        auto it = owned_.find(std::type_index(typeid(T)));
        return it == owned_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    void addSystem(EngineSystem* s);
    void removeSystem(EngineSystem* s);
    bool renderEnabled = true;

    const std::vector<Object*>& roots() const {
        if (rootHoles_) Object::CloseHoles(roots_, rootHoles_);
        return roots_;
    }
    // Frees every root not marked to survive scene loads, now (between frames only).
    void destroySceneObjects();
    // Frees an object now. Only for the engine's own use between frames.
    void destroyImmediate(Object* o);

    void sendFocus(bool focused);
    void sendPause(bool paused);
    void sendQuit();

    size_t pendingInvokeCount() const;
    size_t routineCount() const { return routines_.size(); }
    size_t updateListSize() const { return updateList_.size() - updateHoles_; }

  private:
    friend class Object;
    friend class Behaviour;
    friend void detail::SuspendGame(RoutineState*, double);
    friend void detail::SuspendUnscaled(RoutineState*, double);
    friend void detail::SuspendFrames(RoutineState*, int);

    struct InvokeEntry {
        double due;
        uint64_t seq;
        double repeat;  // <= 0: once
        Behaviour* target;
        std::weak_ptr<char> watch;
        const OpDesc* op;
    };

    static bool invokeLater(const InvokeEntry& a, const InvokeEntry& b);
    void frame(double realDelta);
    void runStarts();
    void runUpdates(bool late);
    void runInvokes();
    void runRoutines();
    void endOfFrame();

    void reconcileTree(Object* root);
    void reconcileObject(Object* o);
    void reconcileComponent(Component* c);
    void addToUpdate(Behaviour* b);
    void removeFromUpdate(Behaviour* b);
    void queueStart(Behaviour* b);
    void stopRoutinesOf(Object* o);
    void stopRoutine(RoutineState* s);
    void finishRoutine(RoutineState* s);
    void resumeRoutine(RoutineState* s);
    RoutineId startRoutine(Behaviour* b, Routine r);
    void requestDestroy(Object* o);
    void requestDestroy(Component* c);
    void destroyNow(Object* o);
    void destroyComponentNow(Component* c);
    void freeTree(Object* o);
    void broadcast(void (*fn)(Behaviour*, bool), bool arg);

    void schedule(Behaviour* b, const OpDesc* op, double delay, double repeat);
    void cancel(const Behaviour* b, const OpDesc* op);
    bool isInvoking(const Behaviour* b, const OpDesc* op) const;

    std::vector<std::vector<Object*>>& snapshotBuffers() { return snapshots_; }

    EngineConfig cfg_;
    Clock clock_;
    std::chrono::steady_clock::time_point startedAt_;
    bool realClock_ = false;
    std::vector<EngineSystem*> systems_;
    mutable std::vector<Object*> roots_;  // may hold holes, see Object::CloseHoles
    mutable uint32_t rootHoles_ = 0;
    std::vector<Behaviour*> updateList_;
    size_t updateHoles_ = 0;
    // The running behaviours whose class has a late update, in the update list's order.
    std::vector<Behaviour*> lateList_;
    size_t lateHoles_ = 0;
    std::vector<Ref<Behaviour>> startQueue_;
    static constexpr size_t kWorkRoom = 128;
    // Routine states made up front: more than a level runs at once.
    static constexpr size_t kSpareRoutineStates = 32;
    std::vector<InvokeEntry> invokes_;  // min-heap on (due, seq)
    uint64_t invokeSeq_ = 0;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<std::unique_ptr<RoutineState>> spareRoutines_;
    uint32_t nextRoutineId_ = 1;
    bool routinesDirty_ = false;
    std::vector<Object*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<std::vector<Object*>> snapshots_;
    int snapshotDepth_ = 0;
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> owned_;
    std::vector<EngineSystem*> ownedOrder_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<InputSystem> input_;
    Engine* previous_ = nullptr;
};

}  // namespace sw
