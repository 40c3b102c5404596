/*
 * Finds which 2D colliders overlap and tells the behaviours on both sides when a contact begins,
 * lasts or ends; it moves nothing. Colliders join on enable and leave on disable. PhysicsPhase
 * builds their world shapes, sweeps for overlapping pairs, merges these with the last phase's
 * contacts by key and delivers the queued events. Keys come from collider serials, so event order
 * does not depend on slots. Point queries rebuild shapes when asked, so they see current
 * transforms and not those of the last phase.
 */
#include "platform/physics/physics2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/ui/ui_layout.h"

namespace sw {

namespace {

// The xy part of an object's world transform: world = m * local + t, for local z = 0.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
    float tx = 0, ty = 0;
    Vec2 scale{1, 1};  // lossy scale, for circle radii
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

// Rotation matrix rows of an authored Euler rotation. Flat 2D objects turn about z only,
// which needs one sine instead of the full quaternion.
void RotationRows(Vec3 e, float r[3][3]) {
    // Any turn about x or y takes the quaternion path below, which keeps the foreshortening such a
    // tilt causes in the xy part.
    if (e.x == 0 && e.y == 0) {
        float s = 0, c = 1;
        if (e.z != 0) {
            s = std::sin(e.z * kDegToRad);
            c = std::cos(e.z * kDegToRad);
        }
        float m[3][3] = {{c, -s, 0}, {s, c, 0}, {0, 0, 1}};
        std::copy(&m[0][0], &m[0][0] + 9, &r[0][0]);
        return;
    }
    Quat q = Quat::FromEuler(e);
    float x = q.x, y = q.y, z = q.z, w = q.w;
    float m[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
                     {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
                     {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
    std::copy(&m[0][0], &m[0][0] + 9, &r[0][0]);
}

// Same placement rule as Object::TransformPoint: world = pos + rot * (scale * local), up the
// tree, composed as 3x4 matrices once per collider instead of per point.
Affine2 WorldAffine(const Object* o) {
    // m maps the collider's local points to the space of the ancestor reached so far; every step
    // up multiplies that parent's matrix in from the left.
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    Vec2 scale{1, 1};
    bool first = true;
    for (const Object* p = o; p; p = p->parent()) {
        float r[3][3];
        RotationRows(p->localEulerAngles, r);
        const Vec3 s = p->localScale;
        const Vec3 t = p->localPosition;
        float l[3][4];
        for (int i = 0; i < 3; ++i) {
            l[i][0] = r[i][0] * s.x;
            l[i][1] = r[i][1] * s.y;
            l[i][2] = r[i][2] * s.z;
        }
        l[0][3] = t.x;
        l[1][3] = t.y;
        l[2][3] = t.z;
        // A plain product of the local scales that ignores rotation. Signs are kept, so users take
        // the absolute value.
        scale.x *= s.x;
        scale.y *= s.y;
        // The first matrix is copied to spare a multiplication by the identity.
        if (first) {
            std::copy(&l[0][0], &l[0][0] + 12, &m[0][0]);
            first = false;
            continue;
        }
        // n = l * m with an implied bottom row 0 0 0 1, so the parent's translation goes into
        // column 3 alone. A child at x = 2 under a parent at x = 10 with scale 3 lands at 3 * 2 +
        // 10 = 16.
        float n[3][4];
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 4; ++j)
                n[i][j] = l[i][0] * m[0][j] + l[i][1] * m[1][j] + l[i][2] * m[2][j];
            n[i][3] += l[i][3];
        }
        std::copy(&n[0][0], &n[0][0] + 12, &m[0][0]);
    }
    // The third column is dropped because collider points have local z = 0, and the third row
    // because shapes are flattened onto the xy plane.
    Affine2 out;
    out.a = m[0][0];
    out.b = m[1][0];
    out.c = m[0][1];
    out.d = m[1][1];
    out.tx = m[0][3];
    out.ty = m[1][3];
    out.scale = scale;
    return out;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Twice the signed area by the shoelace sum, positive for counter-clockwise points with y up. A
// unit square gives 2, or -2 the other way round.
float PieceArea2(const Vec2* p, uint32_t n) {
    float s = 0;
    for (uint32_t i = 0; i < n; ++i) s += Cross(p[i], p[(i + 1) % n]);
    return s;
}

void FinishBounds(WorldShape& s) {
    if (s.circle) {
        s.bounds = {s.center.x - s.radius, s.center.y - s.radius, s.center.x + s.radius,
                    s.center.y + s.radius};
        return;
    }
    // Starts inside out so that the first point sets all four sides; with no points it stays that
    // way.
    WorldShape::Box b{1e30f, 1e30f, -1e30f, -1e30f};
    for (Vec2 p : s.points) {
        b.minX = std::min(b.minX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxX = std::max(b.maxX, p.x);
        b.maxY = std::max(b.maxY, p.y);
    }
    s.bounds = b;
}

bool Empty(const WorldShape& s) {
    // Written as a negated comparison so that a NaN radius counts as empty too.
    return s.circle ? !(s.radius > 0) : s.pieceEnds.empty();
}

// Projections of a convex piece onto an axis.
void Project(const Vec2* p, uint32_t n, Vec2 axis, float& lo, float& hi) {
    lo = hi = Dot(p[0], axis);
    for (uint32_t i = 1; i < n; ++i) {
        float v = Dot(p[i], axis);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
}

// Whether some edge normal of `a` separates the two pieces. Touching counts as overlap.
bool SeparatedByEdgesOf(const Vec2* a, uint32_t na, const Vec2* b, uint32_t nb) {
    for (uint32_t i = 0; i < na; ++i) {
        Vec2 e = a[(i + 1) % na] - a[i];
        // The normal is not scaled to unit length: both pieces are projected on the same axis, so
        // the comparison holds at any length.
        Vec2 axis{-e.y, e.x};
        // Two equal neighbouring points give no direction and so cannot separate anything.
        if (axis.x == 0 && axis.y == 0) continue;
        float alo, ahi, blo, bhi;
        Project(a, na, axis, alo, ahi);
        Project(b, nb, axis, blo, bhi);
        if (ahi < blo || bhi < alo) return true;
    }
    return false;
}

bool PiecesOverlap(const Vec2* a, uint32_t na, const Vec2* b, uint32_t nb) {
    // Both edge sets are needed: two convex pieces that lie apart are separated along a normal of
    // some edge, but it may belong to either piece.
    return !SeparatedByEdgesOf(a, na, b, nb) && !SeparatedByEdgesOf(b, nb, a, na);
}

bool PieceHolds(const Vec2* p, uint32_t n, Vec2 q) {
    // Inside (or on) a convex piece of either winding: never on both sides of its edges.
    bool pos = false, neg = false;
    for (uint32_t i = 0; i < n; ++i) {
        float c = Cross(p[(i + 1) % n] - p[i], q - p[i]);
        if (c > 0) pos = true;
        if (c < 0) neg = true;
        if (pos && neg) return false;
    }
    return true;
}

bool PieceTouchesCircle(const Vec2* p, uint32_t n, Vec2 c, float r) {
    // Covers a circle that lies well inside the piece, too far from the edges for the distance
    // test below.
    if (PieceHolds(p, n, c)) return true;
    float r2 = r * r;
    for (uint32_t i = 0; i < n; ++i) {
        Vec2 a = p[i], e = p[(i + 1) % n] - a;
        float len2 = Dot(e, e);
        // Clamping picks the nearest point of the edge and not of its endless line. For an edge
        // from (0,0) to (10,0) and a circle at (12,1) with radius 3, t is cut from 1.2 to 1, d is
        // (2,1), and 5 <= 9 means contact.
        float t = len2 > 0 ? std::clamp(Dot(c - a, e) / len2, 0.0f, 1.0f) : 0.0f;
        Vec2 d = c - (a + e * t);
        if (Dot(d, d) <= r2) return true;
    }
    return false;
}

// pieceEnds holds the index just past the last point of a piece: ends {3, 6} mean points 0 to 2
// and 3 to 5. Stops at the first piece for which fn is true.
template <class Fn>
bool AnyPiece(const WorldShape& s, Fn fn) {
    uint32_t start = 0;
    for (uint32_t end : s.pieceEnds) {
        if (fn(s.points.data() + start, end - start)) return true;
        start = end;
    }
    return false;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (a.circle && b.circle) {
        Vec2 d = a.center - b.center;
        float r = a.radius + b.radius;
        // Squares are compared to avoid a root, and equality makes touching circles overlap.
        return Dot(d, d) <= r * r;
    }
    if (a.circle || b.circle) {
        const WorldShape& c = a.circle ? a : b;
        const WorldShape& p = a.circle ? b : a;
        return AnyPiece(p, [&](const Vec2* pts, uint32_t n) {
            return PieceTouchesCircle(pts, n, c.center, c.radius);
        });
    }
    return AnyPiece(a, [&](const Vec2* pa, uint32_t na) {
        return AnyPiece(b,
                        [&](const Vec2* pb, uint32_t nb) { return PiecesOverlap(pa, na, pb, nb); });
    });
}

bool ShapeHolds(const WorldShape& s, Vec2 q) {
    // Without this a circle of radius 0 would still hold its own centre.
    if (Empty(s)) return false;
    if (s.circle) {
        Vec2 d = q - s.center;
        return Dot(d, d) <= s.radius * s.radius;
    }
    return AnyPiece(s, [&](const Vec2* p, uint32_t n) { return PieceHolds(p, n, q); });
}

// The same key for either order of arguments, with the lower serial in the high half: 7 and 3 give
// 3 above 7 both ways. Sorting by key thus orders pairs by their lower serial first, then by the
// higher.
uint64_t PairKey(uint32_t sa, uint32_t sb) {
    return sa < sb ? (uint64_t{sa} << 32) | sb : (uint64_t{sb} << 32) | sa;
}

// Class tables instead of dynamic_cast: a failed cast compares type names, and the phase
// asks these questions hundreds of times.
Rigidbody2D* BodyOf(const Object* o) {
    // Starts at the object itself, so the nearest body at or above the collider owns it.
    for (; o; o = o->parent())
        if (Component* c = o->getComponent(Rigidbody2D::StaticClass()))
            return static_cast<Rigidbody2D*>(c);
    return nullptr;
}

bool IsBehaviour(const Component* c) {
    return c->classInfo().derivesFrom(Behaviour::StaticClass());
}

// Null for a component without an object or an engine without this system, so callers must test
// the result.
Physics2DSystem* SystemOf(const Component* c) {
    Object* o = c->object();
    return o ? o->engine().findSystem<Physics2DSystem>() : nullptr;
}

}  // namespace

// ---- colliders ----

void Collider2D::Describe(ClassBuilder<Collider2D>& c) {
    c.base<Behaviour>();
    c.field<&Collider2D::offset>("offset");
    c.field<&Collider2D::isTrigger>("isTrigger");
}
SW_REGISTER(Collider2D)

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return BodyOf(object());
}

// A box on a UI element has its shape in screen pixels, where a world point means nothing, so it
// holds none.
bool Collider2D::OverlapPoint(Vec2 world) const {
    WorldShape s;
    buildShape(s);
    return !s.onScreen && ShapeHolds(s, world);
}

// World units, except for a box on a UI element, whose bounds are screen pixels.
void Collider2D::bounds(Vec2& min, Vec2& max) const {
    WorldShape s;
    buildShape(s);
    min = {s.bounds.minX, s.bounds.minY};
    max = {s.bounds.maxX, s.bounds.maxY};
}

void Collider2D::OnEnable() {
    object()->engine().system<Physics2DSystem>().add(this);
}

void Collider2D::OnDisable() {
    // Leaving also ends the collider's announced contacts with Exit events.
    if (Physics2DSystem* s = SystemOf(this)) s->remove(this);
}

Collider2D::~Collider2D() {
    // Freed without a disable (engine teardown paths): drop it without handlers.
    if (slot_ >= 0)
        if (Physics2DSystem* s = SystemOf(this)) s->remove(this, false);
}

void BoxCollider2D::Describe(ClassBuilder<BoxCollider2D>& c) {
    c.base<Collider2D>();
    c.field<&BoxCollider2D::size>("size");
}
SW_REGISTER(BoxCollider2D)

void BoxCollider2D::buildShape(WorldShape& out) const {
    out.circle = false;
    out.points.clear();
    out.pieceEnds.clear();
    out.onScreen = false;
    // On a UI element the box is laid out in screen pixels from the element's frame. If no frame
    // can be had, no piece is added and the shape counts as empty.
    if (const auto* rt = object()->getComponent<RectTransform>()) {
        out.onScreen = true;
        UiFrame f;
        if (UiFrameOf(object(), f)) {
            const Rect r = f.screen();
            const Vec2 c{(r.min.x + r.max.x) * 0.5f + offset.x * f.scale.x,
                         (r.min.y + r.max.y) * 0.5f + offset.y * f.scale.y};
            const Vec2 own = rt->rectSize();
            // A size of 0 by 0 means the element's own rect. A 200x100 rect at frame scale 0.5
            // then gives half extents of 50 and 25 pixels.
            const Vec2 box = (size.x == 0 && size.y == 0) ? own : size;
            const float hx = std::fabs(box.x * f.scale.x) * 0.5f;
            const float hy = std::fabs(box.y * f.scale.y) * 0.5f;
            out.points = {{c.x - hx, c.y - hy},
                          {c.x + hx, c.y - hy},
                          {c.x + hx, c.y + hy},
                          {c.x - hx, c.y + hy}};
            // Without a piece the shape is empty to the phase, although its points still give it
            // bounds.
            if (hx > 0 && hy > 0) out.pieceEnds.push_back(4);
        }
        FinishBounds(out);
        return;
    }
    Affine2 m = WorldAffine(object());
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const Vec2 corners[4] = {{offset.x - hx, offset.y - hy},
                             {offset.x + hx, offset.y - hy},
                             {offset.x + hx, offset.y + hy},
                             {offset.x - hx, offset.y + hy}};
    // Corners are transformed one by one, so a turned or skewed box keeps its true outline and not
    // just an upright rectangle.
    for (Vec2 p : corners) out.points.push_back(m.apply(p));
    // A box squashed flat touches nothing.
    if (std::fabs(PieceArea2(out.points.data(), 4)) > 1e-12f) out.pieceEnds.push_back(4);
    FinishBounds(out);
}

void CircleCollider2D::Describe(ClassBuilder<CircleCollider2D>& c) {
    c.base<Collider2D>();
    c.field<&CircleCollider2D::radius>("radius");
}
SW_REGISTER(CircleCollider2D)

void CircleCollider2D::buildShape(WorldShape& out) const {
    // Shapes are reused slot by slot: a UI box's flag must not stay with a world shape.
    out.onScreen = false;
    out.circle = true;
    out.points.clear();
    out.pieceEnds.clear();
    Affine2 m = WorldAffine(object());
    out.center = m.apply(offset);
    // The larger axis decides and the shape stays a circle under uneven scale: radius 0.5 at scale
    // (2, -3) becomes 1.5.
    out.radius = radius * std::max(std::fabs(m.scale.x), std::fabs(m.scale.y));
    FinishBounds(out);
}

void PolygonCollider2D::Describe(ClassBuilder<PolygonCollider2D>& c) {
    c.base<Collider2D>();
    c.field<&PolygonCollider2D::points>("points");
}
SW_REGISTER(PolygonCollider2D)

void PolygonCollider2D::cut() const {
    // Remembered before any check can fail, so a bad outline is not cut again every frame while
    // its points stay the same.
    cutFrom_ = points;
    triangles_.clear();
    const size_t n = points.size();
    auto fail = [&](const char* why) {
        triangles_.clear();
        // Warns once per collider; a later bad outline on the same one fails without a message.
        if (!warned_)
            log::Warn("PolygonCollider2D on '" + (object() ? object()->name : std::string()) +
                      "': " + why + "; it touches nothing");
        warned_ = true;
    };
    // The upper limit is there because triangles are stored as 16-bit indices.
    if (n < 3 || n > 0xffff) return fail("needs 3 or more points");
    float area = PieceArea2(points.data(), static_cast<uint32_t>(n));
    if (std::fabs(area) <= 1e-12f) return fail("outline has no area");
    // Ear clipping assumes a simple outline; a crossed one would cut into nonsense.
    auto side = [](Vec2 a, Vec2 b, Vec2 p) { return Cross(b - a, p - a); };
    // Compares the edges that are not neighbours, which is why j starts two past i.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            Vec2 a = points[i], b = points[(i + 1) % n], c = points[j], d = points[(j + 1) % n];
            float d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
            // Two edges cross when the ends of each lie strictly on opposite sides of the other.
            // Edges that merely touch give a zero and pass.
            if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) &&
                ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
                return fail("outline crosses itself");
        }
    // Multiplying by the winding's sign lets one test find convex corners in outlines drawn either
    // way round.
    const float sign = area > 0 ? 1.0f : -1.0f;
    std::vector<uint16_t> left(n);
    for (size_t i = 0; i < n; ++i) left[i] = static_cast<uint16_t>(i);
    // Ear clipping: fine for the handful of points an authored outline has.
    size_t guard = 0;
    // Each pass cuts off one corner as a triangle until three are left, so n points make n - 2
    // triangles: five points take two cuts plus the final three.
    while (left.size() > 3) {
        bool clipped = false;
        const size_t m = left.size();
        for (size_t i = 0; i < m; ++i) {
            Vec2 a = points[left[(i + m - 1) % m]], b = points[left[i]],
                 c = points[left[(i + 1) % m]];
            if (Cross(b - a, c - b) * sign <= 0) continue;  // reflex or flat corner
            bool empty = true;
            // A corner may be cut off only if its triangle holds none of the other remaining
            // points. PieceHolds includes the border, so a point on the triangle's edge blocks the
            // cut as well.
            for (size_t j = 0; j < m && empty; ++j) {
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
                Vec2 p = points[left[j]];
                const Vec2 tri[3] = {a, b, c};
                if (PieceHolds(tri, 3, p)) empty = false;
            }
            if (!empty) continue;
            triangles_.push_back(left[(i + m - 1) % m]);
            triangles_.push_back(left[i]);
            triangles_.push_back(left[(i + 1) % m]);
            left.erase(left.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // A pass that finds no corner to cut would repeat forever, so it ends in failure.
        if (!clipped || ++guard > n) return fail("outline crosses itself");
    }
    triangles_.insert(triangles_.end(), left.begin(), left.end());
}

void PolygonCollider2D::buildShape(WorldShape& out) const {
    out.onScreen = false;
    out.circle = false;
    out.points.clear();
    out.pieceEnds.clear();
    // The points are compared by value with those last cut, since the field can change without
    // notice. An unchanged outline reuses its triangles and costs just the transform below.
    if (!(cutFrom_.size() == points.size() &&
          std::equal(points.begin(), points.end(), cutFrom_.begin())) ||
        (triangles_.empty() && !warned_))
        cut();
    Affine2 m = WorldAffine(object());
    // The indices stay valid for any placement because an affine transform keeps triangles as
    // triangles. The offset is added in local space, so it turns and scales with the object.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k)
            out.points.push_back(m.apply(points[triangles_[i + k]] + offset));
        out.pieceEnds.push_back(static_cast<uint32_t>(out.points.size()));
    }
    // An outline that could not be cut gets zero bounds, not the inside-out box FinishBounds would
    // leave.
    if (out.pieceEnds.empty()) {
        out.points.clear();
        out.bounds = {0, 0, 0, 0};
        return;
    }
    FinishBounds(out);
}

// Registers no fields: in this code a body groups the colliders at and below its object, which do
// not touch each other, and its object receives their events.
void Rigidbody2D::Describe(ClassBuilder<Rigidbody2D>&) {}
SW_REGISTER(Rigidbody2D)

// ---- the phase ----

// Room for a busy scene's contacts and events from the start, so the frame a tool first
// touches many things does not grow the lists.
constexpr size_t kContactRoom = 64;
constexpr size_t kShapePoints = 8;

// Enough for a box (4 points, one end) or two triangles (6 points, two ends); a polygon with more
// triangles grows its slot when first built.
static void MakeRoom(WorldShape& s) {
    s.points.reserve(kShapePoints);
    s.pieceEnds.reserve(2);
}

Physics2DSystem::Physics2DSystem(Engine&) {
    queue_.reserve(kContactRoom);
    contacts_.reserve(kContactRoom);
    merged_.reserve(kContactRoom);
    found_.reserve(kContactRoom);
    spans_.reserve(kContactRoom);
    targets_.reserve(16);
    MakeRoom(probe_);
}
Physics2DSystem::~Physics2DSystem() {
    // Marks the colliders as not joined, so their own destructors do not look for a system that is
    // gone.
    for (Collider2D* c : colliders_) c->slot_ = -1;
}

void Physics2DSystem::add(Collider2D* c) {
    if (c->slot_ >= 0) return;
    // Given at the first joining and kept through later disables, so a collider that is enabled
    // again keeps its place in the event order.
    if (c->serial_ == 0) c->serial_ = nextSerial_++;
    c->slot_ = static_cast<int32_t>(colliders_.size());
    colliders_.push_back(c);
    // Each collider's shape slot is made when it joins, not in the frame's pair search.
    if (shapes_.size() < colliders_.size()) {
        shapes_.resize(colliders_.size());
        MakeRoom(shapes_.back());
    }
}

void Physics2DSystem::remove(Collider2D* c, bool notify) {
    if (c->slot_ < 0) return;
    // Swap-remove: the pair order comes from serials, never from slots.
    size_t i = static_cast<size_t>(c->slot_);
    colliders_[i] = colliders_.back();
    // Must come before the slot is set to -1 below: when c is itself the last collider, this line
    // writes to c.
    colliders_[i]->slot_ = static_cast<int32_t>(i);
    colliders_.pop_back();
    c->slot_ = -1;
    // Its contacts end now, each once; a begin not yet delivered is simply dropped.
    size_t w = 0;
    // Compacts in place and keeps the order, because findContact needs contacts_ sorted by key.
    for (size_t r = 0; r < contacts_.size(); ++r) {
        Contact& k = contacts_[r];
        if (k.a == c || k.b == c) {
            if (k.announced && notify)
                queue_.push_back({EventKind::Exit, k.trigger, k.key, k.a, k.b});
            continue;
        }
        contacts_[w++] = k;
    }
    contacts_.resize(w);
    // Outside the phase the ends go out at once, while both colliders are still whole.
    if (notify) deliverQueued();
}

Physics2DSystem::Contact* Physics2DSystem::findContact(uint64_t key) {
    // The binary search relies on queueEvents building the list in ascending key order.
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                               [](const Contact& k, uint64_t v) { return k.key < v; });
    return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

void Physics2DSystem::PhysicsPhase() {
    // A new stamp makes bodyOf look up every body afresh, as objects may have been moved in the
    // tree since the last phase.
    ++stamp_;
    inPhase_ = true;
    findPairs();
    queueEvents();
    deliverQueued();
    inPhase_ = false;
}

// Walks up the parents at most once per stamp for a collider. Changes to the tree made by a
// handler therefore show after the next stamp, not within the same delivery.
Rigidbody2D* Physics2DSystem::bodyOf(Collider2D* c) {
    if (c->bodyStamp_ != stamp_) {
        c->body_ = BodyOf(c->object());
        c->bodyStamp_ = stamp_;
    }
    return c->body_;
}

void Physics2DSystem::findPairs() {
    const size_t n = colliders_.size();
    if (shapes_.size() < n) shapes_.resize(n);
    spans_.clear();
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (size_t i = 0; i < n; ++i) {
        WorldShape& s = shapes_[i];
        colliders_[i]->buildShape(s);
        // Empty shapes get no span, so contacts they had will be missing from found_ and end in
        // this phase.
        if (Empty(s)) continue;
        spans_.push_back(
            {s.bounds.minX, s.bounds.maxX, s.bounds.minY, s.bounds.maxY, static_cast<uint32_t>(i)});
        // Both limits follow the lower edges, so this measures how far apart the colliders start.
        // Starts of 0 to 4 in x and 0 to 30 in y make the sweep run along y.
        lo[0] = std::min(lo[0], s.bounds.minX);
        hi[0] = std::max(hi[0], s.bounds.minX);
        lo[1] = std::min(lo[1], s.bounds.minY);
        hi[1] = std::max(hi[1], s.bounds.minY);
    }
    // Sort and sweep along the axis the colliders spread over most: only spans that meet on
    // it get a closer look.
    if (hi[1] - lo[1] > hi[0] - lo[0])
        for (Span& sp : spans_) {
            // From here lo and hi belong to the sweep axis, olo and ohi to the other one.
            std::swap(sp.lo, sp.olo);
            std::swap(sp.hi, sp.ohi);
        }
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
        // Equal starts fall back to the slot index, which gives the sort a definite result.
        return a.lo < b.lo || (a.lo == b.lo && a.index < b.index);
    });
    found_.clear();
    for (size_t i = 0; i < spans_.size(); ++i) {
        const Span& si = spans_[i];
        for (size_t j = i + 1; j < spans_.size(); ++j) {
            const Span& sj = spans_[j];
            // Spans are sorted by start, so every later one begins past si too. With 0..5, 3..8
            // and 6..9 the first is checked against the second and stops at the third.
            if (sj.lo > si.hi) break;
            if (sj.olo > si.ohi || si.olo > sj.ohi) continue;
            Collider2D* a = colliders_[si.index];
            Collider2D* b = colliders_[sj.index];
            // Several colliders on one object do not touch each other.
            if (a->object() == b->object()) continue;
            // One shape is in screen pixels and the other in world units, so their numbers cannot
            // be compared.
            if (shapes_[si.index].onScreen != shapes_[sj.index].onScreen) continue;
            if (!ShapesOverlap(shapes_[si.index], shapes_[sj.index])) continue;
            Rigidbody2D* ra = bodyOf(a);
            // Parts of one body do not touch each other. Two colliders without any body still do.
            if (ra && ra == bodyOf(b)) continue;
            // Puts the lower serial in a, so the pair reads the same whichever of them the sweep
            // met first.
            if (a->serial_ > b->serial_) std::swap(a, b);
            found_.push_back({PairKey(a->serial_, b->serial_), a, b});
        }
    }
    // The merge in queueEvents walks this list and contacts_ side by side and needs both in key
    // order.
    std::sort(found_.begin(), found_.end(),
              [](const Found& x, const Found& y) { return x.key < y.key; });
}

void Physics2DSystem::queueEvents() {
    // Merge the pairs found with last phase's contacts, both sorted by key. Every end of the
    // phase is queued before any begin or stay.
    merged_.clear();
    size_t oi = 0, ni = 0;
    while (oi < contacts_.size() || ni < found_.size()) {
        bool haveOld = oi < contacts_.size();
        bool haveNew = ni < found_.size();
        // An old key below the next found one has no match, so that contact has ended. Old keys
        // {1, 2} against found {2, 3} end 1, keep 2 and begin 3.
        if (haveOld && (!haveNew || contacts_[oi].key < found_[ni].key)) {
            const Contact& k = contacts_[oi++];
            // A contact whose Enter was not delivered ends without an Exit, so handlers do not see
            // an end without a beginning.
            if (k.announced) queue_.push_back({EventKind::Exit, k.trigger, k.key, k.a, k.b});
            continue;
        }
        const Found& f = found_[ni++];
        bool trigger = f.a->isTrigger || f.b->isTrigger;
        if (haveOld && contacts_[oi].key == f.key) {
            const Contact& k = contacts_[oi++];
            if (k.trigger == trigger) {
                // Copied whole, so the announced flag carries over and the contact gets a Stay and
                // not a second Enter.
                merged_.push_back(k);
                continue;
            }
            // The kind flipped: the old contact ends, the new one begins.
            if (k.announced) queue_.push_back({EventKind::Exit, k.trigger, k.key, k.a, k.b});
        }
        merged_.push_back({f.key, f.a, f.b, trigger, false});
    }
    // Swapping keeps the storage of both lists for the next phase.
    contacts_.swap(merged_);
    // Still unannounced means new in this phase. The flag changes on delivery, after both loops
    // have run, so a contact gets either Enter or Stay in a phase and not both.
    for (const Contact& k : contacts_)
        if (!k.announced) queue_.push_back({EventKind::Enter, k.trigger, k.key, k.a, k.b});
    for (const Contact& k : contacts_)
        if (k.announced) queue_.push_back({EventKind::Stay, k.trigger, k.key, k.a, k.b});
}

void Physics2DSystem::deliverQueued() {
    // A handler that disables a collider leads back here through remove(); the outer loop delivers
    // what it queued.
    if (delivering_) return;
    // Outside the phase no stamp was taken yet, so cached bodies could be out of date.
    if (!inPhase_) ++stamp_;
    delivering_ = true;
    // Handlers may end more contacts (disabling colliders); those join the queue.
    for (size_t i = 0; i < queue_.size(); ++i) {
        Event e = queue_[i];
        deliver(e);
    }
    queue_.clear();
    delivering_ = false;
}

void Physics2DSystem::deliver(const Event& e) {
    // Enter and Stay are checked again, as an earlier handler may have ended the contact. An Exit
    // is not: its contact has already left the list.
    if (e.kind != EventKind::Exit) {
        Contact* k = findContact(e.key);
        if (!k || k->trigger != e.trigger) return;
        if (e.kind == EventKind::Enter) {
            if (k->announced) return;
            // Set before the handlers run, so that if one of them disables a collider, remove()
            // sees an announced contact and queues its Exit.
            k->announced = true;
        } else if (!k->announced) {
            return;
        }
    }
    // The collider with the lower serial hears first.
    deliverSide(e, e.a, e.b);
    deliverSide(e, e.b, e.a);
}

// Calls the behaviours on the collider's own object, then those on its body's object if that is
// another one. Inactive objects are passed over, even for an Exit; whether a behaviour is enabled
// is not tested here.
void Physics2DSystem::deliverSide(const Event& e, Collider2D* self, Collider2D* other) {
    Object* so = self->object();
    Rigidbody2D* body = bodyOf(self);
    targets_.clear();
    auto collect = [&](Object* o) {
        if (!o->activeInHierarchy()) return;
        for (Component* c : o->components())
            if (!c->destroyPending() && IsBehaviour(c))
                targets_.push_back(static_cast<Behaviour*>(c));
    };
    collect(so);
    if (body && body->object() != so) collect(body->object());
    if (targets_.empty()) return;
    // Handlers may add components, so call from a copy of the list.
    const size_t count = targets_.size();
    Behaviour* local[16];
    std::vector<Behaviour*> heap;
    Behaviour** list = local;
    // Up to 16 targets fit on the stack, so the usual delivery allocates nothing.
    if (count > 16) {
        heap = targets_;
        list = heap.data();
    } else {
        std::copy(targets_.begin(), targets_.end(), local);
    }
    // Told from the side of self: the other collider, object and body are the ones that were hit.
    Collision2D hit{other, self, other->object(), so, bodyOf(other), body};
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (e.trigger) {
            switch (e.kind) {
                case EventKind::Enter:
                    b->OnTriggerEnter2D(other);
                    break;
                case EventKind::Stay:
                    b->OnTriggerStay2D(other);
                    break;
                case EventKind::Exit:
                    b->OnTriggerExit2D(other);
                    break;
            }
        } else {
            switch (e.kind) {
                case EventKind::Enter:
                    b->OnCollisionEnter2D(hit);
                    break;
                case EventKind::Stay:
                    b->OnCollisionStay2D(hit);
                    break;
                case EventKind::Exit:
                    b->OnCollisionExit2D(hit);
                    break;
            }
        }
    }
}

std::vector<Collider2D*> Physics2DSystem::overlapPointAll(Vec2 world) const {
    std::vector<Collider2D*> out;
    overlapPointAll(world, out);
    return out;
}

bool Physics2DSystem::holds(Collider2D* c, Vec2 world) const {
    // probe_ is one shared scratch shape that even these const queries overwrite, so they must not
    // run on two threads at once.
    c->buildShape(probe_);
    return !probe_.onScreen && ShapeHolds(probe_, world);
}

// Among the colliders holding the point, the one with the lowest serial wins, whatever the slot
// order. The serial is compared first because it is cheaper than building a shape.
Collider2D* Physics2DSystem::firstAt(Vec2 world) const {
    Collider2D* first = nullptr;
    for (Collider2D* c : colliders_)
        if ((!first || c->serial_ < first->serial_) && holds(c, world)) first = c;
    return first;
}

void Physics2DSystem::overlapPointAll(Vec2 world, std::vector<Collider2D*>& out) const {
    out.clear();
    for (Collider2D* c : colliders_)
        if (holds(c, world)) out.push_back(c);
    // Swap-removal shuffles the slots, so the hits are sorted by serial to give a stable order.
    std::sort(out.begin(), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) {
    std::vector<Collider2D*> out;
    OverlapPointAll(world, out);
    return out;
}

void Physics2D::OverlapPointAll(Vec2 world, std::vector<Collider2D*>& out) {
    // Cleared here as well, so the caller gets an empty list when the engine has no physics
    // system.
    out.clear();
    if (Physics2DSystem* s = Engine::current().findSystem<Physics2DSystem>())
        s->overlapPointAll(world, out);
}

Collider2D* Physics2D::OverlapPoint(Vec2 world) {
    Physics2DSystem* s = Engine::current().findSystem<Physics2DSystem>();
    return s ? s->firstAt(world) : nullptr;
}

}  // namespace sw
