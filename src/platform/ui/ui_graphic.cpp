/*
 * Lists the authored fields of the drawable UI components and of Mask, each class adding its own
 * to those of its base, and provides the tween for an image's fill.
 */
#include "platform/ui/ui_graphic.h"

#include "platform/core/fields.h"

namespace sw {

void Graphic::Describe(ClassBuilder<Graphic>& c) {
    c.base<Behaviour>();
    // tint is not listed, being run-time state.
    c.field<&Graphic::color>("color");
    c.field<&Graphic::raycastTarget>("raycastTarget");
}
SW_REGISTER(Graphic)

void Image::Describe(ClassBuilder<Image>& c) {
    c.base<Graphic>();
    c.field<&Image::sprite>("sprite");
    c.field<&Image::type>("type");
    c.field<&Image::fillMethod>("fillMethod");
    c.field<&Image::fillOrigin>("fillOrigin");
    c.field<&Image::fillAmount>("fillAmount");
    c.field<&Image::fillClockwise>("fillClockwise");
    c.field<&Image::preserveAspect>("preserveAspect");
}
SW_REGISTER(Image)

Tween Image::TweenFill(float to, float duration) {
    // Clamped at each write, so a target of 1.5 fills to 1 and stays there.
    return Tweens::Float(
        this, [this] { return fillAmount; }, [this](float v) { fillAmount = Clamp01(v); }, to,
        duration);
}

void RawImage::Describe(ClassBuilder<RawImage>& c) {
    c.base<Graphic>();
    // texture is left out because the game supplies it while running.
    c.field<&RawImage::picture>("picture");
}
SW_REGISTER(RawImage)

void Mask::Describe(ClassBuilder<Mask>& c) {
    c.field<&Mask::showMaskGraphic>("showMaskGraphic");
}
SW_REGISTER(Mask)

}  // namespace sw
