/*
 * Gives world drawing its geometry and its order. Renderers supply sizes, boxes, line ends and a
 * single draw-order number, and DrawOrderOf and DrawnAbove use that number to compare whole
 * objects. Camera converts between screen pixels and world units from its position, its
 * orthographicSize and the input system's screen size. Enabled cameras enter themselves in a list
 * kept per engine and leave it when disabled; Camera::all and Camera::main read the list of the
 * current engine.
 */
#include "platform/draw/render.h"

#include <algorithm>
#include <set>

#include "platform/core/engine.h"
#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/draw/picture_table.h"

namespace sw {

// ---- sorting layers ----

const std::vector<std::string>& SortingLayers() {
    // SortingLayerIndex falls back to index 1, so "Default" must stay second here or that number
    // must change with it.
    static const std::vector<std::string> layers = {"Background", "Default", "Body",   "Items",
                                                    "Tools",      "Effects", "Overlay"};
    return layers;
}

int SortingLayerIndex(const std::string& name) {
    const auto& layers = SortingLayers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    static std::set<std::string> warned;
    // The insert reports true just the first time a name is seen, which keeps a renderer asking
    // each frame from filling the log.
    if (warned.insert(name).second)
        log::Warn("unknown sorting layer '" + name + "', drawn as 'Default'");
    return 1;
}

// ---- picture sizes ----

Vec2 PictureSize(const std::string& assetPath) {
    return PictureTable::Size(PictureTable::Resolve(assetPath));
}

// ---- renderers ----

void Renderer::Describe(ClassBuilder<Renderer>& c) {
    c.base<Behaviour>();
    c.field<&Renderer::sortingLayer>("sortingLayer");
    c.field<&Renderer::sortingOrder>("sortingOrder");
}
SW_REGISTER(Renderer)

double Renderer::drawOrder() const {
    // The clamp keeps an extreme order inside its own layer: orders span about 6.6 million, less
    // than the 10 million between layers.
    int order = std::clamp(sortingOrder, -32767, 32767);
    // Nearer the camera (smaller z) draws later; depth only breaks ties inside one order.
    double z = std::clamp(static_cast<double>(object()->position().z), -49.0, 49.0);
    // Depth adds between 1 and 99, less than the 100 that one order step is worth. "Items" (index
    // 3) with order 2 at z 0 gives 30,000,250.
    return SortingLayerIndex(sortingLayer) * 1e7 + order * 100.0 + (50.0 - z);
}

void SpriteRenderer::Describe(ClassBuilder<SpriteRenderer>& c) {
    c.base<Renderer>();
    c.field<&SpriteRenderer::sprite>("sprite");
    c.field<&SpriteRenderer::color>("color");
    c.field<&SpriteRenderer::flipX>("flipX");
    c.field<&SpriteRenderer::flipY>("flipY");
    c.field<&SpriteRenderer::pixelsPerUnit>("pixelsPerUnit");
}
SW_REGISTER(SpriteRenderer)

Vec2 SpriteRenderer::localSize() const {
    // A zero or negative pixelsPerUnit gives no size, which also guards the division below.
    if (sprite.empty() || pixelsPerUnit <= 0) return {};
    return PictureTable::Size(PictureTable::Of(sprite)) * (1.0f / pixelsPerUnit);
}

Rect SpriteRenderer::bounds() const {
    Vec2 half = localSize() * 0.5f;
    Object* o = object();
    // Starts inside out, so the first corner sets both ends.
    Rect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    // All four corners are needed because the object may be turned: a 2 x 1 picture rotated by 90
    // degrees has a 1 x 2 box.
    const Vec2 corners[4] = {
        {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (Vec2 c : corners) {
        Vec3 w = o->TransformPoint({c.x, c.y, 0});
        r.min = {std::min(r.min.x, w.x), std::min(r.min.y, w.y)};
        r.max = {std::max(r.max.x, w.x), std::max(r.max.y, w.y)};
    }
    return r;
}

void LineRenderer::Describe(ClassBuilder<LineRenderer>& c) {
    c.base<Renderer>();
    c.field<&LineRenderer::start>("start");
    c.field<&LineRenderer::end>("end");
    c.field<&LineRenderer::width>("width");
    c.field<&LineRenderer::color>("color");
    c.field<&LineRenderer::useWorldSpace>("useWorldSpace");
}
SW_REGISTER(LineRenderer)

Vec3 LineRenderer::worldStart() const {
    return useWorldSpace ? start : object()->TransformPoint(start);
}
Vec3 LineRenderer::worldEnd() const {
    return useWorldSpace ? end : object()->TransformPoint(end);
}

// ---- camera ----

namespace {
// Enabled cameras of one engine.
class CameraList : public EngineSystem {
  public:
    explicit CameraList(Engine&) {}
    std::vector<Camera*> cameras;
};
}  // namespace

void Camera::Describe(ClassBuilder<Camera>& c) {
    c.base<Behaviour>();
    c.field<&Camera::orthographicSize>("orthographicSize");
    c.field<&Camera::backgroundColor>("backgroundColor");
}
SW_REGISTER(Camera)

void Camera::OnEnable() {
    // The list holds plain pointers and owns nothing, so OnDisable must take the camera out again.
    object()->engine().system<CameraList>().cameras.push_back(this);
}

void Camera::OnDisable() {
    auto& list = object()->engine().system<CameraList>().cameras;
    // Removal keeps the others in the order they were enabled, on which the choice in main()
    // depends.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<Camera*>& Camera::all() {
    // This is the live list, not a copy: enabling or disabling a camera while walking it
    // invalidates the walk.
    return Engine::current().system<CameraList>().cameras;
}

Camera* Camera::main() {
    const auto& list = all();
    for (Camera* c : list)
        if (c->object()->tag == "MainCamera") return c;
    return list.empty() ? nullptr : list.front();
}

Vec2 Camera::screenSize() const {
    return object()->engine().input().screenSize;
}

float Camera::aspect() const {
    Vec2 s = screenSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

float Camera::unitsPerPixel() const {
    Vec2 s = screenSize();
    // With an orthographicSize of 5 and a screen 1000 pixels high, one pixel is 0.01 units. The
    // same scale serves both axes. Without a screen height it is 0.
    return s.y > 0 ? 2 * orthographicSize / s.y : 0.0f;
}

// Measures from the middle of the screen. At 0.01 units a pixel on a 1600 x 1000 screen, the top
// right corner lies 8 units right of and 5 above the camera.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 s = screenSize();
    Vec3 c = object()->position();
    float k = unitsPerPixel();
    return {c.x + (screen.x - s.x * 0.5f) * k, c.y + (screen.y - s.y * 0.5f) * k, c.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = screenSize();
    Vec3 c = object()->position();
    float k = unitsPerPixel();
    // With no screen height or no view size there is no scale to divide by, so the result is the
    // zero point.
    if (k <= 0) return {};
    return {(world.x - c.x) / k + s.x * 0.5f, (world.y - c.y) / k + s.y * 0.5f, world.z - c.z};
}

Rect Camera::viewRect() const {
    Vec3 c = object()->position();
    float h = orthographicSize, w = orthographicSize * aspect();
    return {{c.x - w, c.y - h}, {c.x + w, c.y + h}};
}

Tween Camera::TweenSize(float to, float duration) {
    return Tweens::Float(
        this, [this] { return orthographicSize; }, [this](float v) { orthographicSize = v; }, to,
        duration);
}

// ---- draw order ----

double DrawOrderOf(const Object* o) {
    // Lies far below anything drawOrder can return, so an object that draws nothing loses to one
    // that does.
    if (!o) return -1e18;
    // Starts at the object itself, so its own renderer wins over a parent's.
    for (const Object* p = o; p; p = p->parent())
        if (auto* r = p->getComponent<Renderer>()) return r->drawOrder();
    if (auto* r = o->getComponentInChildren<Renderer>(true)) return r->drawOrder();
    return -1e18;
}

namespace {
// Sibling indices from the root down; roots are indexed by the engine's root list.
std::vector<int> TreePath(const Object* o) {
    std::vector<int> path;
    // Collected from the object upwards and reversed at the end: the third child of the second
    // root gives {1, 2}.
    for (; o->parent(); o = o->parent()) path.push_back(o->siblingIndex());
    const auto& roots = o->engine().roots();
    path.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), o) - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

// On equal draw order the tree paths are compared number by number. A parent's path is the
// beginning of its child's and sorts first, so the child lies on top; an object is not above
// itself.
bool DrawnAbove(const Object* a, const Object* b) {
    double da = DrawOrderOf(a), db = DrawOrderOf(b);
    if (da != db) return da > db;
    // TreePath follows its pointer without a check, so null must be turned away before it.
    if (!a || !b) return false;
    // Later in depth-first order draws later.
    return TreePath(b) < TreePath(a);
}

// ---- textures ----

void Texture2D::resize(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    // The sides are widened before multiplying, so a large picture does not overflow int. All old
    // pixels are wiped to 0, even when the size stays the same, hence the version bump.
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    markChanged();
}

}  // namespace sw
