// Objects of the scene tree and the components they carry.
//
// Activation follows one rule everywhere: a behaviour is *running* while it is enabled, not
// destroyed, and its object is active in the hierarchy. Every change to the tree reconciles
// the running flag of the behaviours it touches, calling the enable or disable handler on each
// transition only, so a handler that changes the tree can never make a sibling miss its
// handler or receive it twice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/classinfo.h"
#include "platform/core/math.h"
#include "platform/core/pool.h"
#include "platform/core/ref.h"

namespace sw {

class Engine;
class Behaviour;

class Component {
  public:
    virtual ~Component() = default;
    virtual const ClassInfo& classInfo() const = 0;
    static const ClassInfo& StaticClass();
    // Called once, the first time the object is active in the hierarchy.
    virtual void Awake() {}
    // Called once when the component was built from an asset and all of the asset's fields
    // and links are read, active or not: the time to take what play will need, so play
    // allocates nothing for it.
    virtual void OnLoaded() {}
    // Called once before the component is freed, if it was ever awake.
    virtual void OnDestroy() {}

    Object* object() const { return object_; }
    const Lifetime& lifetime() const { return lifetime_; }
    bool awake() const { return awake_; }
    bool destroyPending() const { return destroyPending_; }

    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept {
        ObjectPool::Release(p, size);
    }

  private:
    friend class Object;
    friend class Engine;
    friend class Behaviour;
    Object* object_ = nullptr;
    Behaviour* behaviour_ = nullptr;  // this, when it is one: the engine asks per component
    Lifetime lifetime_;
    bool awake_ = false;
    bool destroyPending_ = false;
    uint32_t queueSlot_ = 0;  // index + 1 in the engine's destroy queue, 0: not queued
};

class Object {
  public:
    std::string name;
    std::string tag = "Untagged";
    // The placement fields (localPosition, localEulerAngles, localScale) sit at the end.

    // Creates a root object (or a child of parent), active, in the current engine.
    static Object* Create(const std::string& name, Object* parent = nullptr);
    // Destroyed at the end of the frame; handlers see it until then.
    static void Destroy(Object* o);
    static void Destroy(Component* c);
    // Copies the subtree (components, fields, internal references) under parent.
    static Object* Instantiate(const Object* original, Object* parent = nullptr);

    // World placement.
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().ToEuler(); }
    void setEulerAngles(Vec3 world) { setRotation(Quat::FromEuler(world)); }
    Quat localRotation() const { return Quat::FromEuler(localEulerAngles); }
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Tree.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const {
        if (childHoles_) CloseHoles(children_, childHoles_);
        return children_;
    }
    int childCount() const { return static_cast<int>(children().size()); }
    Object* child(int i) const { return children().at(static_cast<size_t>(i)); }
    int siblingIndex() const;
    void setSiblingIndex(int i);
    void setParent(Object* p, bool worldPositionStays = true);
    // Child by name, or by a "a/b/c" path of names.
    Object* find(const std::string& path) const;
    bool isChildOf(const Object* ancestor) const;
    Object* root();

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool value);
    bool destroyPending() const { return destroyPending_; }

    // Survives scene replacement (root objects only, as a parent change would lose it).
    void dontDestroyOnLoad();
    bool survivesSceneLoad() const { return persistent_; }

    // Components.
    template <class T>
    T* addComponent() {
        return static_cast<T*>(addComponent(T::StaticClass()));
    }
    Component* addComponent(const ClassInfo& info);
    template <class T>
    T* getComponent() const {
        for (Component* c : components_)
            if (!c->destroyPending())
                if (T* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (!c->destroyPending())
                if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    Component* getComponent(const ClassInfo& info) const;
    // Depth first, this object included. Inactive objects are skipped unless asked for.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Object* c : children())
            if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object, then up its parents.
    template <class T>
    T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<Component*>& components() const { return components_; }

    const Lifetime& lifetime() const { return lifetime_; }
    Engine& engine() const { return *engine_; }

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

  private:
    friend class Engine;
    friend class Behaviour;
    explicit Object(Engine* e) : engine_(e) {}
    ~Object();
    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept {
        ObjectPool::Release(p, size);
    }

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (Component* c : components_)
            if (!c->destroyPending())
                if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
        for (Object* c : children()) c->collectInChildren<T>(out, includeInactive);
    }
    void detach();
    void attach(Object* p);
    // Leaving a list of children (or the engine's roots) leaves a hole in O(1); the holes are
    // closed at the list's next read, so a scene torn down from its first root on is linear.
    // A list never ends in a hole.
    static void CloseHoles(std::vector<Object*>& list, uint32_t& holes);
    // The list this object sits in, its holes closed.
    std::vector<Object*>& siblingList() const;

    Engine* engine_;
    Object* parent_ = nullptr;
    mutable std::vector<Object*> children_;
    mutable uint32_t childHoles_ = 0;
    uint32_t slot_ = 0;       // index in the parent's children (or the roots), holes included
    uint32_t queueSlot_ = 0;  // index + 1 in the engine's destroy queue, 0: not queued
    std::vector<Component*> components_;
    Lifetime lifetime_;
    bool activeSelf_ = true;
    bool wasActive_ = false;  // active in hierarchy at the last reconcile
    bool destroyPending_ = false;
    bool persistent_ = false;

  public:
    // Placement relative to the parent. Rotation is Euler degrees. Last, and the position
    // last of all: the pool puts the first component made after the object right behind it,
    // so a script moving its own object and a tween moving it touch one cache line.
    Vec3 localScale{1, 1, 1};
    Vec3 localEulerAngles{};
    Vec3 localPosition{};
};

}  // namespace sw
