/*
 * Works out where UI elements lie on screen. Enabled canvases enter a list kept per engine, from
 * which Roots picks and orders the outermost. Each root yields a frame centred on the screen, and
 * every step down derives a child's frame from its parent's, whether for a whole-tree pass or a
 * single element. Frames are not cached, so a query reflects the fields as they stand at that
 * moment.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/fields.h"
#include "platform/core/input.h"

namespace sw {

namespace {
class CanvasList : public EngineSystem {
  public:
    explicit CanvasList(Engine&) {}
    std::vector<Canvas*> canvases;
    // Only counts up, so a canvas enabled again comes last among those of equal sortingOrder.
    uint64_t serial = 0;
};

// A disabled canvas above counts too, so a canvas nested in one is not a root.
bool HasCanvasAbove(const Object* o) {
    for (const Object* p = o->parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return true;
    return false;
}
}  // namespace

// ---- canvas ----

void Canvas::Describe(ClassBuilder<Canvas>& c) {
    c.base<Behaviour>();
    c.field<&Canvas::sortingOrder>("sortingOrder");
}
SW_REGISTER(Canvas)

void Canvas::OnEnable() {
    auto& list = object()->engine().system<CanvasList>();
    enableSerial_ = ++list.serial;
    list.canvases.push_back(this);
}

void Canvas::OnDisable() {
    auto& list = object()->engine().system<CanvasList>().canvases;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Orders 0, 0 and 1 with serials 5, 2 and 9 sort as serials 2, 5, 9; the last is drawn on top.
struct CanvasOrder {
    bool operator()(const Canvas* a, const Canvas* b) const {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial_ < b->enableSerial_;
    }
};

void Canvas::Roots(Engine& e, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : e.system<CanvasList>().canvases)
        if (!HasCanvasAbove(c->object())) out.push_back(c);
    // Stable, and unlike std::stable_sort it needs no buffer: a frame allocates nothing.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t k = i; k > 0 && CanvasOrder{}(out[k], out[k - 1]); --k)
            std::swap(out[k], out[k - 1]);
}

// The scaler is looked for on the canvas's own object only.
float Canvas::scaleFactor() const {
    Vec2 screen = object()->engine().input().screenSize;
    if (auto* s = object()->getComponent<CanvasScaler>()) return s->scaleFor(screen);
    return 1.0f;
}

void CanvasScaler::Describe(ClassBuilder<CanvasScaler>& c) {
    c.field<&CanvasScaler::referenceResolution>("referenceResolution");
    c.field<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight");
}
SW_REGISTER(CanvasScaler)

float CanvasScaler::scaleFor(Vec2 screen) const {
    // These sizes would break the division or the logarithm below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    // In log space, doubling and halving cancel out: with the default reference, a 2160 x 960
    // screen gives w 1 and h -1, which at a match of 0.5 make a scale of 1, where a plain average
    // would give 1.25.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight)));
}

// ---- rect transform ----

void RectTransform::Describe(ClassBuilder<RectTransform>& c) {
    c.field<&RectTransform::anchorMin>("anchorMin");
    c.field<&RectTransform::anchorMax>("anchorMax");
    c.field<&RectTransform::pivot>("pivot");
    c.field<&RectTransform::sizeDelta>("sizeDelta");
    c.field<&RectTransform::anchoredPosition>("anchoredPosition");
}
SW_REGISTER(RectTransform)

Vec2 RectTransform::offsetMin() const {
    // With sizeDelta 100, pivot 0.5 and anchoredPosition 20, the offsets are -30 and 70.
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::setOffsetMin(Vec2 v) {
    // Read first, since it is derived from the two fields about to change. Moving the lower offset
    // from -30 to -10 with the upper at 70 gives sizeDelta 80 and anchoredPosition 30.
    Vec2 max = offsetMax();
    sizeDelta = max - v;
    anchoredPosition = {v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y};
}

void RectTransform::setOffsetMax(Vec2 v) {
    // The lower offset stays put here: -30 with a new upper offset of 50 gives sizeDelta 80 and
    // anchoredPosition 10.
    Vec2 min = offsetMin();
    sizeDelta = v - min;
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

// The pivot is kept; with no extra size or offset, the rect matches the parent's whatever the
// pivot is.
void RectTransform::stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

namespace {

UiFrame CanvasFrame(const Canvas* c) {
    Vec2 screen = c->object()->engine().input().screenSize;
    float k = c->scaleFactor();
    UiFrame f;
    f.origin = screen * 0.5f;
    f.scale = {k, k};
    // Half the screen in canvas units: 540 x 960 pixels at k 0.5 give a rect of 1080 x 1920 units
    // about the centre.
    Vec2 half = screen * (0.5f / k);
    f.local = {{-half.x, -half.y}, {half.x, half.y}};
    return f;
}

UiFrame ChildFrame(const UiFrame& p, const Object* o, const RectTransform* rt) {
    // Without a RectTransform the object's own position and scale do not count.
    if (!rt) return p;
    Vec2 psize = p.local.size();
    // Anchor points are measured from the parent's pivot. In a parent from -200 to 200, anchors 0
    // and 1 give a box of 400; sizeDelta -20 makes the element 380 wide, and pivot 0.5 puts it at
    // 0.
    Vec2 a0{p.local.min.x + rt->anchorMin.x * psize.x, p.local.min.y + rt->anchorMin.y * psize.y};
    Vec2 a1{p.local.min.x + rt->anchorMax.x * psize.x, p.local.min.y + rt->anchorMax.y * psize.y};
    Vec2 box = a1 - a0;
    Vec2 size = box + rt->sizeDelta;
    Vec2 at{a0.x + box.x * rt->pivot.x + rt->anchoredPosition.x + o->localPosition.x,
            a0.y + box.y * rt->pivot.y + rt->anchoredPosition.y + o->localPosition.y};
    UiFrame f;
    // The parent's scale moves the pivot. The element's own scale enters only f.scale, so it
    // resizes the rect and its children without shifting the pivot.
    f.origin = {p.origin.x + p.scale.x * at.x, p.origin.y + p.scale.y * at.y};
    f.scale = {p.scale.x * o->localScale.x, p.scale.y * o->localScale.y};
    f.local = {{-size.x * rt->pivot.x, -size.y * rt->pivot.y},
               {size.x * (1 - rt->pivot.x), size.y * (1 - rt->pivot.y)}};
    return f;
}

}  // namespace

bool UiFrameOf(const Object* o, UiFrame& out) {
    if (!o || !o->activeInHierarchy()) return false;
    // Up to the root canvas, then back down.
    std::vector<const Object*> chain;
    const Canvas* root = nullptr;
    for (const Object* p = o; p; p = p->parent()) {
        chain.push_back(p);
        if (auto* c = p->getComponent<Canvas>();
            c && c->isActiveAndEnabled() && !HasCanvasAbove(p)) {
            root = c;
            break;
        }
    }
    // out is left untouched on failure.
    if (!root) return false;
    UiFrame f = CanvasFrame(root);
    // Starts just below the root, whose frame is the canvas's own. For a chain of label, panel,
    // canvas it does index 1, then 0; for the canvas alone it does nothing.
    for (size_t i = chain.size() - 1; i-- > 0;)
        f = ChildFrame(f, chain[i], chain[i]->getComponent<RectTransform>());
    out = f;
    return true;
}

UiFrame LayoutRootFrame(const Canvas* c) {
    return CanvasFrame(c);
}
// Shares ChildFrame with UiFrameOf, so a tree pass and a single query agree.
UiFrame LayoutChildFrame(const UiFrame& parent, const Object* o) {
    return ChildFrame(parent, o, o->getComponent<RectTransform>());
}

bool RectTransform::frame(UiFrame& out) const {
    return UiFrameOf(object(), out);
}

// Walks up to the canvas and back on each call. With a negative scale, min and max come out
// swapped.
Rect RectTransform::screenRect() const {
    UiFrame f;
    if (!frame(f)) return {};
    return f.screen();
}

// Local units, so neither the canvas scale nor any localScale is included.
Vec2 RectTransform::rectSize() const {
    UiFrame f;
    if (!frame(f)) return {};
    return f.local.size();
}

}  // namespace sw
