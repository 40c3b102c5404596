// One gift of the free-gift ladder.
#pragma once

#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/ui/ui_graphic.h"

namespace sw {

// Groups what FreeGift needs to draw and pay one gift: a gift lacking one of its three references
// stops the layout there, and a negative rewardAmount is paid as zero.
struct FreeGift_ui {
    Ref<Object> coins_parent;
    Ref<Object> rewardClaimedImg;
    Ref<Image> filler_img;
    int rewardAmount = 0;

    static void Describe(RecordBuilder<FreeGift_ui>& r) {
        r.field<&FreeGift_ui::coins_parent>("coins_parent");
        r.field<&FreeGift_ui::rewardClaimedImg>("rewardClaimedImg");
        r.field<&FreeGift_ui::filler_img>("filler_img");
        r.field<&FreeGift_ui::rewardAmount>("rewardAmount");
    }
};

}  // namespace sw
