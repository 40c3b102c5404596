/*
 * Runs a ladder of coin gifts that rewarded videos pay out one at a time. videosWatched is both
 * the number of gifts claimed in this round and the index of the next one; OnEnable takes it from
 * the record, and Layout and MoveContent draw from it. A press goes through WatchAdForReward to
 * the ad service, whose reward callback reaches Paid, where the coins are added, the index moves
 * on and the record is saved before the screen is redrawn. The other methods rely on OnEnable
 * having set totalItems.
 */
#include "menu/free_gift.h"

#include "menu/menu_ui_manager.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/time/tween.h"
#include "services/ads_manager.h"
#include "state/general_manager.h"

namespace sw {

void FreeGift::Describe(ClassBuilder<FreeGift>& c) {
    c.base<Behaviour>();
    c.field<&FreeGift::GiftList>("GiftList");
    c.field<&FreeGift::card_parent>("card_parent");
    c.field<&FreeGift::reward_text>("reward_text");
    c.field<&FreeGift::coinsAmount>("coinsAmount");
    c.field<&FreeGift::filled_sprite>("filled_sprite");
    c.field<&FreeGift::empty_sprite>("empty_sprite");
    c.field<&FreeGift::content>("content");
    c.field<&FreeGift::contentpos>("contentpos");
    c.op<&FreeGift::WatchAdForReward>("WatchAdForReward");
    c.op<&FreeGift::Shop>("Shop");
}

namespace {

// Brings an index into 0 to n-1. For a ladder of 5, 5 gives 0 and -1 gives 4, because a C++
// remainder can be negative and then needs n added. An empty ladder gives 0 instead of dividing by
// zero.
int Wrap(int i, int n) {
    if (n <= 0) return 0;
    const int r = i % n;
    return r < 0 ? r + n : r;
}

void ShowCoins(const Ref<Text>& label) {
    if (label && General_Manager::Instance)
        label->text = std::to_string(General_Manager::Instance->SaveData.totalCoins);
}

}  // namespace

void FreeGift::OnEnable() {
    General_Manager* g = General_Manager::Instance;
    totalItems = static_cast<int>(GiftList.size());
    const int saved = g ? g->SaveData.freeGiftCount : 0;
    videosWatched = Wrap(saved, totalItems);
    // Corrected in the record held in memory; this method does not write it out.
    if (g && saved != videosWatched) {
        log::Warn("free gift: saved index " + std::to_string(saved) + " wrapped to " +
                  std::to_string(videosWatched));
        g->SaveData.freeGiftCount = videosWatched;
    }
    ShowCoins(coinsAmount);
    Layout();
    MoveContent();
}

void FreeGift::MoveContent() {
    if (!content || videosWatched >= static_cast<int>(contentpos.size())) return;
    Tweens::MoveLocalX(content.get(), contentpos[static_cast<size_t>(videosWatched)].x, 0.5f);
}

void FreeGift::Layout() {
    for (int i = 0; i < totalItems; ++i) {
        FreeGift_ui& gift = GiftList[static_cast<size_t>(i)];
        if (!gift.coins_parent || !gift.rewardClaimedImg || !gift.filler_img) {
            log::Error("FreeGift Ui stats Issue (FreeGift.cs)");
            return;
        }
        // Turned on again because the previous layout hid the gift that was next then.
        gift.coins_parent->setActive(true);
        gift.rewardClaimedImg->setActive(i < videosWatched);
        gift.filler_img->sprite = i < videosWatched ? filled_sprite : empty_sprite;
    }
    if (videosWatched >= totalItems || !card_parent) {
        log::Error("FreeGift Ui stats Issue (FreeGift.cs)");
        return;
    }
    FreeGift_ui& next = GiftList[static_cast<size_t>(videosWatched)];
    const Vec3 at{next.coins_parent->localPosition.x, card_parent->localPosition.y, 0};
    Tweens::MoveLocal(card_parent.get(), at, 0.5f);
    // The card slides to this gift's place, so the gift's own coins make way for it.
    next.coins_parent->setActive(false);
    if (reward_text) reward_text->text = std::to_string(next.rewardAmount);
}

void FreeGift::WatchAdForReward() {
    if (waiting_ || totalItems == 0) return;
    Ads_Manager* ads = Ads_Manager::instance;
    if (!ads || !ads->IsInternetConnection() || !ads->IsRewardedAdAvailable()) {
        if (MenuUI_Manager* m = MenuUI_Manager::instance)
            m->ShowNotification("Oops", "No Internet", "Try Again Later", 4);
        return;
    }
    // Flipping the flag makes successive requests alternate between break 2 and break 3; the level
    // screen flips the same flag.
    const bool was = ads->rewCount;
    ads->rewCount = !was;
    waiting_ = true;
    // The callbacks can run after this screen is gone, hence the tested Ref. The gift index is
    // fixed now so that Paid can compare it with the one that is next by then.
    Ref<FreeGift> self(this);
    const int gift = videosWatched;
    ads->ShowAdBreak(
        was ? 2 : 3,
        [self, gift] {
            if (self) self->Paid(gift);
        },
        [self] {
            if (self) self->waiting_ = false;
        });
}

void FreeGift::Paid(int gift) {
    waiting_ = false;
    General_Manager* g = General_Manager::Instance;
    MenuUI_Manager* m = MenuUI_Manager::instance;
    // Only the gift asked for, and only while it is still the next one.
    if (!g || !m || gift != videosWatched || gift >= totalItems) return;
    const int amount = std::max(0, GiftList[static_cast<size_t>(gift)].rewardAmount);
    m->AddCoins(amount, "FG_FreeCoins");
    videosWatched = Wrap(gift + 1, totalItems);
    // Set before the save so the written record holds the new index. After the last gift it is 0,
    // and Layout then clears the claimed marks.
    g->SaveData.freeGiftCount = videosWatched;
    if (!g->SaveDataToJson()) log::Warn("free gift: the record could not be written");
    m->ShowNotification("Congratulations", "You Have Rewarded " + std::to_string(amount) + " Coins",
                        "Play Next Video for Rerward", 2);
    m->PlaySound("PlayRewardSound");
    ShowCoins(coinsAmount);
    Layout();
    MoveContent();
}

void FreeGift::Shop() {
    if (MenuUI_Manager::instance) MenuUI_Manager::instance->ShopCanvas();
}

SW_REGISTER(FreeGift)

}  // namespace sw
