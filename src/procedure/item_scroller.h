// The item chooser's strip: three slots show at a time, the forward and back buttons move it
// one slot, tapping a slot picks its item (previewed on the patient) and brings the apply
// button under it.
#pragma once

#include <vector>

#include "platform/draw/render.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphic.h"

namespace sw {

class ItemScroller : public Behaviour {
    SW_COMPONENT(ItemScroller)

  public:
    static void Describe(ClassBuilder<ItemScroller>& c);

    static constexpr int kVisible = 3;
    static constexpr float kSlotStep = 350;

    Ref<Object> mainScroller;
    Ref<Object> applyBtn;
    std::vector<Ref<Object>> itemTemplatesObject;
    std::vector<Ref<Image>> itemTemplateImg;
    std::vector<SpriteRef> itemIconsSprites;
    Ref<Button> forwardBtn, backBtn;
    Ref<SpriteRenderer> itemPlaceHolder;
    Vec2 applyBtntargetPos{};
    int scrollNo = kVisible;  // runtime: items up to the right edge of the window

    // -1 until the player has picked.
    int picked = -1;

    void ScrollForward();
    void ScrollBackward();
    void SelectItem(int indexNo);

    void Start() override;

  private:
    int items() const { return static_cast<int>(itemIconsSprites.size()); }
    void UpdateButtons();
    void MoveStrip(float dx);
};

}  // namespace sw
