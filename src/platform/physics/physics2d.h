// 2D contacts without dynamics. Colliders are shapes placed by their object's world transform
// (position, rotation and scale, parents included); each physics phase finds the pairs that
// overlap and derives begin / stay / end from the pairs of the phase before:
//
//   - a solid contact (neither collider is a trigger): OnCollisionEnter2D / Stay / Exit with
//     the pair as a Collision2D;
//   - an overlap (one or both are triggers): OnTriggerEnter2D / Stay / Exit with the other
//     collider.
//
// A collider belongs to the nearest Rigidbody2D up its object tree (the body); colliders of
// one body never touch each other. A contact goes to every behaviour of the collider's
// object and, when the body sits on another object, of the body's object, enabled or not,
// as long as that object is active. Within a phase the ends come first, then the begins,
// then the stays, each in the order the colliders were first enabled.
//
// A box collider on a UI element (an object with a RectTransform) takes the element's laid-out
// rectangle on screen instead, its `size` in canvas units (zero: the element's own size) and
// `offset` from the rectangle's centre; such boxes overlap only one another, so UI elements
// can trigger each other, and world points never hit them. Off an active canvas they touch
// nothing.
//
// A contact ends exactly once: when the shapes part, when a collider is disabled, its object
// deactivated or destroyed (at that moment, through the collider's disable), or when a
// trigger flag flips (the old kind ends and, if still overlapping, the new kind begins in
// the next phase).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/fields.h"

namespace sw {

class Rigidbody2D;

// A shape in world space, ready for overlap tests: a circle or convex pieces.
struct WorldShape {
    struct Box {
        float minX, minY, maxX, maxY;
    };
    bool circle = false;
    Vec2 center{};
    float radius = 0;
    // Convex pieces, each a run of points in `points` (counter-clockwise or clockwise).
    std::vector<Vec2> points;
    std::vector<uint32_t> pieceEnds;
    Box bounds{};
    // A box on a UI element lies in screen pixels and meets only other UI boxes.
    bool onScreen = false;
};

class Collider2D : public Behaviour {
    SW_COMPONENT(Collider2D)

  public:
    static void Describe(ClassBuilder<Collider2D>& c);

    // Local offset of the shape from the object's origin.
    Vec2 offset{};
    // Overlaps report through the trigger handlers instead of solid contacts.
    bool isTrigger = false;

    // The nearest body up the tree, or null for a collider without one.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the shape, placed where its object is now, holds the world point.
    bool OverlapPoint(Vec2 world) const;
    // World bounds as [min, max].
    void bounds(Vec2& min, Vec2& max) const;

    // The world shape from the object's current placement.
    virtual void buildShape(WorldShape& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    ~Collider2D() override;

  private:
    friend class Physics2DSystem;
    uint32_t serial_ = 0;          // order of first enabling: ties and delivery order
    int32_t slot_ = -1;            // index in the system's list while registered
    Rigidbody2D* body_ = nullptr;  // looked up once per phase
    uint64_t bodyStamp_ = 0;
};

class BoxCollider2D : public Collider2D {
    SW_COMPONENT(BoxCollider2D)

  public:
    static void Describe(ClassBuilder<BoxCollider2D>& c);
    Vec2 size{1, 1};
    void buildShape(WorldShape& out) const override;
};

class CircleCollider2D : public Collider2D {
    SW_COMPONENT(CircleCollider2D)

  public:
    static void Describe(ClassBuilder<CircleCollider2D>& c);
    float radius = 0.5f;
    // The world radius follows the larger of the object's x and y scales.
    void buildShape(WorldShape& out) const override;
};

// A simple polygon, convex or not, in local coordinates; cut into triangles for the tests.
// Fewer than three points, or a self-crossing outline, leaves the collider without a shape
// (logged once).
class PolygonCollider2D : public Collider2D {
    SW_COMPONENT(PolygonCollider2D)

  public:
    static void Describe(ClassBuilder<PolygonCollider2D>& c);
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    void buildShape(WorldShape& out) const override;

  private:
    // Triangles of the local outline, redone when the points change.
    mutable std::vector<Vec2> cutFrom_;
    mutable std::vector<uint16_t> triangles_;
    mutable bool warned_ = false;
    void cut() const;
};

// Marks the root of a body: every collider at or below it acts as one body.
class Rigidbody2D : public Component {
    SW_COMPONENT(Rigidbody2D)

  public:
    static void Describe(ClassBuilder<Rigidbody2D>& c);
};

// One solid contact as one side sees it. The unprefixed members are the incoming side (what
// was touched), the "other" members the receiving side's own collider and object.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Object* object = nullptr;
    Object* otherObject = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
};

class Physics2DSystem : public EngineSystem {
  public:
    explicit Physics2DSystem(Engine& e);
    ~Physics2DSystem() override;

    void PhysicsPhase() override;

    void add(Collider2D* c);
    // Ends the collider's contacts (their handlers run now, or later in this phase when
    // removed from inside one); without notify they are dropped silently.
    void remove(Collider2D* c, bool notify = true);

    // Colliders holding the point, in order of first enabling.
    std::vector<Collider2D*> overlapPointAll(Vec2 world) const;
    // The same into out (cleared first), which keeps its storage between calls.
    void overlapPointAll(Vec2 world, std::vector<Collider2D*>& out) const;
    // The first of them, found without a list; null when none holds it.
    Collider2D* firstAt(Vec2 world) const;
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    size_t contactCount() const { return contacts_.size(); }

  private:
    // A world collider whose shape holds the point.
    bool holds(Collider2D* c, Vec2 world) const;
    enum class EventKind : uint8_t { Exit, Enter, Stay };
    struct Contact {
        uint64_t key;  // (lower serial << 32) | higher serial
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        bool announced;  // its begin has been delivered
    };
    struct Found {
        uint64_t key;
        Collider2D* a;  // lower serial
        Collider2D* b;
    };
    // A collider's bounds along the sweep axis (lo, hi) and the other axis.
    struct Span {
        float lo, hi, olo, ohi;
        uint32_t index;
    };
    struct Event {
        EventKind kind;
        bool trigger;
        uint64_t key;
        Collider2D* a;
        Collider2D* b;
    };

    void findPairs();
    void queueEvents();
    void deliverQueued();
    void deliver(const Event& e);
    void deliverSide(const Event& e, Collider2D* self, Collider2D* other);
    Contact* findContact(uint64_t key);
    Rigidbody2D* bodyOf(Collider2D* c);

    uint32_t nextSerial_ = 1;
    std::vector<Collider2D*> colliders_;
    std::vector<Contact> contacts_;  // sorted by key
    std::vector<Event> queue_;
    bool delivering_ = false;
    bool inPhase_ = false;
    uint64_t stamp_ = 1;
    // Scratch, kept between phases so a steady frame does not allocate.
    std::vector<WorldShape> shapes_;
    mutable WorldShape probe_;  // a point test's shape, kept for its storage
    std::vector<Span> spans_;
    std::vector<Found> found_;
    std::vector<Contact> merged_;
    std::vector<Behaviour*> targets_;
};

class Physics2D {
  public:
    // Every active, enabled collider (triggers included) holding the world point.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
    static void OverlapPointAll(Vec2 world, std::vector<Collider2D*>& out);
    // The first of those, or null.
    static Collider2D* OverlapPoint(Vec2 world);
};

}  // namespace sw
