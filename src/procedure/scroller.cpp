/*
 * Steps a strip of icons by changing an index and a target offset together, then letting Highlight
 * animate towards both. The offset is a running target, not the strip's current position, so steps
 * taken during a move still add up exactly. Start has to run before any move, as it reads the
 * first offset and the icon count that bounds MoveNext.
 */
#include "procedure/scroller.h"

#include <algorithm>

#include "platform/time/tween.h"

namespace sw {

void Scroller::Describe(ClassBuilder<Scroller>& c) {
    c.base<Behaviour>();
    c.field<&Scroller::contant_Img>("contant_Img");
    c.field<&Scroller::stepAmount>("stepAmount");
    c.field<&Scroller::selectedSprite>("selectedSprite");
    c.field<&Scroller::defaultSprite>("defaultSprite");
    c.field<&Scroller::itemList>("itemList");
    c.op<&Scroller::MoveNext>("MoveNext");
    c.op<&Scroller::MoveBack>("MoveBack");
    c.op<&Scroller::StepCompleted>("StepCompleted");
}
SW_REGISTER(Scroller)

void Scroller::OnLoaded() {
    // The icons swap between the two pictures: room for the longer path in each now.
    const size_t longest = std::max(selectedSprite.path.size(), defaultSprite.path.size());
    for (const Ref<Image>& icon : itemList)
        if (Image* i = icon.get()) i->sprite.path.reserve(longest);
}

void Scroller::Start() {
    if (contant_Img) tempValue = contant_Img->offsetMax().x;
    // Before the count is known only the current icon is touched.
    Highlight();
    TotalItems = static_cast<int>(itemList.size());
}

void Scroller::Highlight() {
    const int index = tempIndex;
    Image* icon = index < static_cast<int>(itemList.size())
                      ? itemList[static_cast<size_t>(index)].get()
                      : nullptr;
    // The tween outlives this call, so its callbacks hold references they can test, in case the
    // icon, strip or scroller is gone by then.
    Ref<Image> current(icon);
    Ref<Scroller> self(this);
    if (RectTransform* strip = contant_Img.get()) {
        Ref<RectTransform> rt(strip);
        Tweens::Float(
            strip, [rt] { return rt ? rt->anchoredPosition.x : 0.0f; },
            [rt](float x) {
                if (RectTransform* r = rt.get()) r->anchoredPosition.x = x;
            },
            tempValue, 0.5f)
            // The picture is read when the move ends, not copied into the callback.
            .onComplete([current, self] {
                Image* i = current.get();
                if (i && self) i->sprite = self->selectedSprite;
            });
    } else if (icon) {
        // With no strip there is no move to wait for, so the picture changes at once.
        icon->sprite = selectedSprite;
    }
    // The delay equals the strip's travel time, so the icon grows once it has arrived.
    if (icon) Tweens::Scale(icon->object(), 1.3f, 0.5f).setDelay(0.5f);
    // At either end only one neighbour exists: with five icons and index 0, just icon 1 is dimmed.
    if (index + 1 < TotalItems) Dim(index + 1);
    if (index - 1 >= 0 && index - 1 < TotalItems) Dim(index - 1);
}

// The index is used unchecked, so the caller must keep it inside the list.
void Scroller::Dim(int index) {
    Image* icon = itemList[static_cast<size_t>(index)].get();
    if (!icon) return;
    Tweens::Scale(icon->object(), 0.8f, 0.25f);
    icon->sprite = defaultSprite;
}

void Scroller::MoveNext() {
    if (tempIndex >= TotalItems - 1) return;
    ++tempIndex;
    // Steps of 335 from a start of 0 give -335, then -670; MoveBack adds the same amount and
    // returns to -335.
    tempValue -= stepAmount;
    Highlight();
}

void Scroller::MoveBack() {
    if (tempIndex <= 0) return;
    --tempIndex;
    tempValue += stepAmount;
    Highlight();
}

void Scroller::StepCompleted() {
    Invoke("MoveNext", 1);
}

}  // namespace sw
