// What a UI element draws: pictures, raw pixels and clipping masks. Labels are in ui_text.h.
#pragma once

#include <memory>

#include "platform/draw/render.h"
#include "platform/ui/ui_layout.h"

namespace sw {

// Anything drawn on a canvas. Its colour is multiplied by a tint that controls (a pressed
// button) set; raycastTarget makes it take pointer input.
class Graphic : public Behaviour, public AlphaTarget {
    SW_COMPONENT(Graphic)

  public:
    static void Describe(ClassBuilder<Graphic>& c);

    Color color{};
    bool raycastTarget = true;
    Color tint{};  // runtime

    Color drawColor() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    float alpha() const override { return color.a; }
    void setAlpha(float a) override { color.a = a; }
};

class Image : public Graphic {
    SW_COMPONENT(Image)

  public:
    static void Describe(ClassBuilder<Image>& c);

    enum class Type { Simple = 0, Filled = 1 };
    // Horizontal: fillOrigin 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: the
    // start of the sweep, 0 bottom, 1 right, 2 top, 3 left.
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

    SpriteRef sprite;  // empty: a flat rectangle of the colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // A tween of fillAmount.
    Tween TweenFill(float to, float duration);
};

// Draws a picture asset, or pixels the game writes (a video frame) when texture is set.
class RawImage : public Graphic {
    SW_COMPONENT(RawImage)

  public:
    static void Describe(ClassBuilder<RawImage>& c);

    SpriteRef picture;
    std::shared_ptr<Texture2D> texture;  // runtime; wins over picture
};

// Clips the element's children (drawing and pointer input) to its rect.
class Mask : public Component {
    SW_COMPONENT(Mask)

  public:
    static void Describe(ClassBuilder<Mask>& c);

    bool showMaskGraphic = true;
};

}  // namespace sw
