// Screen-space UI layout: canvases and rect transforms.
//
// A UI element is an ordinary Object under a Canvas with a RectTransform component. Its rect
// is laid out inside its parent's rect by anchors (fractions of the parent rect), a pivot (a
// fraction of its own rect), sizeDelta (size beyond the anchor box) and anchoredPosition
// (pivot offset from the anchor reference point), in canvas units. The object's own
// localPosition (x, y) adds to anchoredPosition and its localScale scales the element and
// its children about the pivot, so UI can be moved and scaled by the same tweens as the
// world. localEulerAngles.z turns the element's own picture about its pivot (children and
// hit testing follow the picture; children's layout does not turn).
//
// Canvas units: with a CanvasScaler, the 1080 x 1920 portrait reference maps onto the screen
// (a blend, in log space, of matching width and matching height); without one, one unit is
// one pixel.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/draw/render.h"

namespace sw {

class Canvas : public Behaviour {
    SW_COMPONENT(Canvas)

  public:
    static void Describe(ClassBuilder<Canvas>& c);

    // Canvases draw above the world, lower sortingOrder first; equal orders keep the order
    // they were enabled in.
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Active, enabled root canvases (those without a canvas above them), in draw order.
    // Into `out` (cleared), which a caller keeps between frames.
    static void Roots(Engine& e, std::vector<Canvas*>& out);

    void OnEnable() override;
    void OnDisable() override;

  private:
    uint64_t enableSerial_ = 0;
    friend struct CanvasOrder;
};

class CanvasScaler : public Component {
    SW_COMPONENT(CanvasScaler)

  public:
    static void Describe(ClassBuilder<CanvasScaler>& c);

    Vec2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.5f;

    float scaleFor(Vec2 screen) const;
};

// Where an element lies on screen: its pivot's screen point, screen pixels per local unit
// on each axis, and its rect relative to its pivot in local units.
struct UiFrame {
    Vec2 origin{};
    Vec2 scale{1, 1};
    Rect local{};
    Rect screen() const {
        return {{origin.x + local.min.x * scale.x, origin.y + local.min.y * scale.y},
                {origin.x + local.max.x * scale.x, origin.y + local.max.y * scale.y}};
    }
};

class RectTransform : public Component {
    SW_COMPONENT(RectTransform)

  public:
    static void Describe(ClassBuilder<RectTransform>& c);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{};

    // Lower-left and upper-right corners relative to the anchor corners.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Stretches over the whole parent.
    void stretch();

    // The laid-out frame, computed from the canvas down; false (empty frame) when the
    // element is not under an active canvas.
    bool frame(UiFrame& out) const;
    // Screen rect in pixels (origin bottom left); empty when not under a canvas.
    Rect screenRect() const;
    // Rect size in canvas units.
    Vec2 rectSize() const;
};

// Frame of an object in the UI tree: its RectTransform's, or its parent's frame when it has
// none. False when the object is not under an active canvas.
bool UiFrameOf(const Object* o, UiFrame& out);
// One step of a whole-tree layout pass (drawing, hit testing).
UiFrame LayoutRootFrame(const Canvas* c);
UiFrame LayoutChildFrame(const UiFrame& parent, const Object* child);

}  // namespace sw
