/*
 * Runs a chooser strip with two scroll buttons and an apply button. `Start` fills the slots with
 * icons, the scroll methods shift the strip one slot at a time, and `SelectItem` records the pick
 * and moves the apply button onto the picked slot. `scrollNo` acts as the number of the last slot
 * in view: the scroll methods keep it from passing `items()` going forward or `kVisible` going
 * back, and `UpdateButtons` must follow each change.
 */
#include "procedure/item_scroller.h"

#include "platform/core/log.h"
#include "platform/ui/ui_layout.h"

namespace sw {

void ItemScroller::Describe(ClassBuilder<ItemScroller>& c) {
    c.base<Behaviour>();
    c.field<&ItemScroller::mainScroller>("mainScroller");
    c.field<&ItemScroller::applyBtn>("applyBtn");
    c.field<&ItemScroller::itemTemplatesObject>("itemTemplatesObject");
    c.field<&ItemScroller::itemTemplateImg>("itemTemplateImg");
    c.field<&ItemScroller::itemIconsSprites>("itemIconsSprites");
    c.field<&ItemScroller::forwardBtn>("forwardBtn");
    c.field<&ItemScroller::backBtn>("backBtn");
    c.field<&ItemScroller::itemPlaceHolder>("itemPlaceHolder");
    c.field<&ItemScroller::applyBtntargetPos>("applyBtntargetPos");
    c.op<&ItemScroller::ScrollForward>("ScrollForward");
    c.op<&ItemScroller::ScrollBackward>("ScrollBackward");
    c.op<&ItemScroller::SelectItem>("SelectItem");
}
SW_REGISTER(ItemScroller)

void ItemScroller::Start() {
    // Everything fits in view, so there is nothing to scroll to.
    if (items() <= kVisible) {
        if (forwardBtn) forwardBtn->object()->setActive(false);
        if (backBtn) backBtn->object()->setActive(false);
    }
    UpdateButtons();
    // The icon list leads; the slot lists may be shorter or have gaps, so each is checked on its
    // own.
    for (size_t k = 0; k < itemIconsSprites.size(); ++k) {
        if (k < itemTemplatesObject.size() && itemTemplatesObject[k])
            itemTemplatesObject[k]->setActive(true);
        if (k < itemTemplateImg.size() && itemTemplateImg[k])
            itemTemplateImg[k]->sprite = itemIconsSprites[k];
    }
    if (items() == 0 && applyBtn) {
        // Nothing to pick: let the player go on rather than wait for a pick that cannot come.
        log::Warn(object()->name + ": chooser with no items; apply is offered at once");
        // Otherwise only `SelectItem` shows this button, and it rejects every index when there are
        // no items.
        applyBtn->setActive(true);
    }
}

void ItemScroller::UpdateButtons() {
    if (forwardBtn) forwardBtn->interactable = scrollNo < items();
    // If `kVisible` were 4 with 6 items, `scrollNo` could go from 4 to 6: two steps forward, then
    // only back.
    if (backBtn) backBtn->interactable = scrollNo > kVisible;
}

void ItemScroller::MoveStrip(float dx) {
    if (!mainScroller) return;
    // A UI strip moves in layout units; one without a `RectTransform` moves at 100 of them per
    // local unit, so a shift of 50 becomes 0.5.
    if (auto* rt = mainScroller->getComponent<RectTransform>())
        rt->anchoredPosition.x += dx;
    else
        mainScroller->localPosition.x += dx / 100;
}

void ItemScroller::ScrollForward() {
    // Repeats the button's own condition, because the method can also be called by name.
    if (scrollNo >= items()) return;
    ++scrollNo;
    MoveStrip(-kSlotStep);
    UpdateButtons();
}

void ItemScroller::ScrollBackward() {
    if (scrollNo <= kVisible) return;
    --scrollNo;
    // The exact opposite of the forward shift, so a step each way returns the strip to its place.
    MoveStrip(kSlotStep);
    UpdateButtons();
}

void ItemScroller::SelectItem(int indexNo) {
    // This check guards the `itemIconsSprites` lookup at the end, which has no bounds test of its
    // own.
    if (indexNo < 0 || indexNo >= items()) {
        log::Warn(object()->name + ": no item " + std::to_string(indexNo) + " to pick");
        return;
    }
    const auto k = static_cast<size_t>(indexNo);
    picked = indexNo;
    Image* slotPicture = k < itemTemplateImg.size() ? itemTemplateImg[k].get() : nullptr;
    if (applyBtn && slotPicture) {
        // As a child of the slot, the button travels with it when the strip scrolls. Its position
        // is set after the move because it is relative to the new parent. If the slot has no
        // picture the button stays as it was, but the pick still counts.
        applyBtn->setParent(slotPicture->object(), false);
        if (auto* rt = applyBtn->getComponent<RectTransform>())
            rt->anchoredPosition = applyBtntargetPos;
        // The apply button waits hidden until there is a pick to apply.
        applyBtn->setActive(true);
    }
    if (itemPlaceHolder) itemPlaceHolder->sprite = itemIconsSprites[k];
}

}  // namespace sw
