/*
 * Keeps the scene tree linked and derives world placement from the local fields by walking parent
 * links. Changes to the tree, to activation or to the component list first update the links and
 * flags here, then ask the engine to reconcile, so it sees the finished state. Destruction is only
 * requested here. Each object remembers its slot in its parent's list or the engine's roots, and
 * that slot must stay right through every removal, compaction and reorder.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace sw {

// Frees the components only; children and the parent's list are not touched here.
Object::~Object() {
    for (Component* c : components_) delete c;
}

Object* Object::Create(const std::string& name, Object* parent) {
    Engine& e = parent ? parent->engine() : Engine::current();
    Object* o = new Object(&e);
    o->name = name;
    o->attach(parent);
    e.reconcileObject(o);
    return o;
}

void Object::Destroy(Object* o) {
    if (o) o->engine().requestDestroy(o);
}

void Object::Destroy(Component* c) {
    if (c && c->object()) c->object()->engine().requestDestroy(c);
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::setActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // The whole subtree is reconciled, since descendants' activity depends on this flag too.
    engine_->reconcileTree(this);
}

void Object::dontDestroyOnLoad() {
    if (parent_)
        log::Warn("dontDestroyOnLoad on '" + name + "', which is not a root: ignored");
    else
        persistent_ = true;
}

Component* Object::addComponent(const ClassInfo& info) {
    if (!info.create) {
        log::Error("cannot add abstract component " + info.name + " to '" + name + "'");
        return nullptr;
    }
    Component* c = info.create();
    // The owner and the list entry must be set before reconciling, which may run handlers that use
    // them.
    c->object_ = this;
    components_.push_back(c);
    engine_->reconcileComponent(c);
    return c;
}

Component* Object::getComponent(const ClassInfo& info) const {
    // The first match in the order of adding wins, and a derived class matches its base.
    for (Component* c : components_)
        if (!c->destroyPending() && c->classInfo().derivesFrom(info)) return c;
    return nullptr;
}

void Object::detach() {
    // Pick the list while parent_ still names the old parent; it is cleared just below.
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    uint32_t& holes = parent_ ? parent_->childHoles_ : engine_->rootHoles_;
    parent_ = nullptr;
    if (slot_ >= list.size() || list[slot_] != this) return;
    list[slot_] = nullptr;
    if (slot_ + 1 == list.size()) {
        list.pop_back();
        // Keeps the list from ending in a hole: removing C from [A, hole, C] drops both trailing
        // entries and leaves [A] with no holes.
        while (!list.empty() && !list.back()) {
            list.pop_back();
            --holes;
        }
        return;
    }
    ++holes;
    // Nobody read the list for a while: keep its holes from outgrowing what it holds.
    if (holes > 64 && holes > list.size() / 2) CloseHoles(list, holes);
}

void Object::attach(Object* p) {
    parent_ = p;
    auto& list = p ? p->children_ : engine_->roots_;
    slot_ = static_cast<uint32_t>(list.size());
    list.push_back(this);
}

void Object::CloseHoles(std::vector<Object*>& list, uint32_t& holes) {
    size_t w = 0;
    // Compacts in place, keeping the order: [A, hole, C] becomes [A, C] and C's slot goes from 2
    // to 1.
    for (Object* o : list)
        if (o) {
            o->slot_ = static_cast<uint32_t>(w);
            list[w++] = o;
        }
    list.resize(w);
    holes = 0;
}

// An object counts as a child of itself, which setParent relies on to refuse parenting an object
// to itself.
bool Object::isChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

std::vector<Object*>& Object::siblingList() const {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    uint32_t& holes = parent_ ? parent_->childHoles_ : engine_->rootHoles_;
    if (holes) CloseHoles(list, holes);
    return list;
}

int Object::siblingIndex() const {
    // Fetch the list before reading slot_, since closing holes can change it. An object not in the
    // list gets the list's size as its index.
    const auto& list = siblingList();
    return slot_ < list.size() && list[slot_] == this ? static_cast<int>(slot_)
                                                      : static_cast<int>(list.size());
}

void Object::setSiblingIndex(int i) {
    auto& list = siblingList();
    if (slot_ >= list.size() || list[slot_] != this) return;
    list.erase(list.begin() + slot_);
    // Clamped after the removal, so with three siblings an index of 10 becomes 2, the last place.
    i = std::clamp(i, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + i, this);
    for (size_t k = 0; k < list.size(); ++k) list[k]->slot_ = static_cast<uint32_t>(k);
}

void Object::setParent(Object* p, bool worldPositionStays) {
    if (p == parent_) return;
    // A cycle would make every walk up the parents endless.
    if (p && p->isChildOf(this)) {
        log::Error("cannot parent '" + name + "' under its own descendant '" + p->name + "'");
        return;
    }
    if (p && &p->engine() != engine_) return;
    // Read the world placement before detaching, while the local fields still refer to the old
    // parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    detach();
    attach(p);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = p ? p->lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        // Divides out the new parent's scale: world scale 2 under a parent of 4 gives 0.5. On an
        // axis where the parent's scale is 0, the world scale is kept as it is.
        localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    persistent_ = false;
    engine_->reconcileTree(this);
}

// Follows the first child that matches each name and never backtracks to a later one with the same
// name. An empty part, as after the slash in "a/", looks for a child with an empty name.
Object* Object::find(const std::string& path) const {
    const Object* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Object* next = nullptr;
        for (Object* c : cur->children())
            if (c->name == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Object*>(cur);
}

// Placement: world = parent.position + parent.rotation * (parent.scale * local).
Quat Object::rotation() const {
    Quat q = localRotation();
    // Each ancestor multiplies from the left, so its turn applies after those below it.
    for (const Object* p = parent_; p; p = p->parent_) q = p->localRotation() * q;
    return q;
}

// A plain product of scales that ignores rotation, so skew from a rotated child under an uneven
// scale is not represented.
Vec3 Object::lossyScale() const {
    Vec3 s = localScale;
    for (const Object* p = parent_; p; p = p->parent_) s = s * p->localScale;
    return s;
}

Vec3 Object::TransformPoint(Vec3 local) const {
    Vec3 v = local;
    for (const Object* o = this; o; o = o->parent_)
        v = o->localPosition + o->localRotation().Rotate(v * o->localScale);
    return v;
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    // Undoes the outermost ancestor first, then this level in reverse order: move, rotate, scale.
    // An axis with scale 0 has no inverse and gives 0.
    Vec3 v = parent_ ? parent_->InverseTransformPoint(world) : world;
    v = localRotation().Inverse().Rotate(v - localPosition);
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, localScale.x), div(v.y, localScale.y), div(v.z, localScale.z)};
}

Vec3 Object::position() const {
    // localPosition is in the parent's space, so the parent transforms it, not this object.
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Object::setPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Object::setRotation(Quat world) {
    // Removes the parent's turn from the left: a world yaw of 90 under a parent yaw of 30 stores
    // 60.
    Quat local = parent_ ? parent_->rotation().Inverse() * world : world;
    localEulerAngles = local.normalized().ToEuler();
}

}  // namespace sw
