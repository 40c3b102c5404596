// The free-gift screen: a ladder of coin gifts, each paid for one rewarded video, starting
// again after the last.
//
// Where the plain rules would go wrong:
// - the saved gift index is wrapped into the ladder before use;
// - a video pays the gift that was next when it was asked for, once, and the coins and the
//   next index go to the record in one write;
// - a missing gift or position logs the layout message and leaves the rest undone.
#pragma once

#include <vector>

#include "menu/free_gift_ui.h"
#include "platform/core/behaviour.h"
#include "platform/draw/render.h"
#include "platform/ui/ui_text.h"

namespace sw {

class FreeGift : public Behaviour {
    SW_COMPONENT(FreeGift)

  public:
    static void Describe(ClassBuilder<FreeGift>& c);

    std::vector<FreeGift_ui> GiftList;
    Ref<Object> card_parent;
    Ref<Text> reward_text, coinsAmount;
    SpriteRef filled_sprite, empty_sprite;
    Ref<Object> content;
    std::vector<Vec3> contentpos;

    int videosWatched = 0;
    int totalItems = 0;

    void WatchAdForReward();
    void Shop();

    void OnEnable() override;

  private:
    void Layout();
    void MoveContent();
    void Paid(int gift);
    bool waiting_ = false;
};

}  // namespace sw
