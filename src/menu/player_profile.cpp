/*
 * Runs the player profile page with its name, totals, avatars, frames and badges. OnEnable
 * rebuilds the page from the save record, and later clicks write straight into that record and
 * update the widgets concerned. Avatars go through selectedAvatar: AvatarButtonPressed sets it,
 * then BuyItem or the rewarded video reads it and ends in AvatarOwned. Frames depend on their
 * sliders, whose values decide in FrameClickAble which buttons respond. The menu manager pointer
 * is picked up in OnEnable, so sounds and coin purchases do nothing before that.
 */
#include "menu/player_profile.h"

#include <algorithm>
#include <cstdio>

#include "menu/menu_ui_manager.h"
#include "platform/time/tween.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "state/general_manager.h"

namespace sw {

PlayerProfile* PlayerProfile::Instance = nullptr;

void PlayerProfile::Describe(ClassBuilder<PlayerProfile>& c) {
    using P = PlayerProfile;
    c.base<Behaviour>();
    c.field<&P::playername_txt>("playername_txt");
    c.field<&P::Total_Stars>("Total_Stars");
    c.field<&P::Acheive_Stars>("Acheive_Stars");
    c.field<&P::TotalEarning>("TotalEarning");
    c.field<&P::TotalTimeinGame>("TotalTimeinGame");
    c.field<&P::playerNameInput>("playerNameInput");
    c.field<&P::ContentObject>("ContentObject");
    c.field<&P::NextButton>("NextButton");
    c.field<&P::BackButton>("BackButton");
    c.field<&P::PlayerProfileMain>("PlayerProfileMain");
    c.field<&P::PlayerProfileAvatarPanel>("PlayerProfileAvatarPanel");
    c.field<&P::ProfileImageAvatar>("ProfileImageAvatar");
    c.field<&P::PlayerProfileFrame>("PlayerProfileFrame");
    c.field<&P::AvatarsImages>("AvatarsImages");
    c.field<&P::LockIMages>("LockIMages");
    c.field<&P::TickImages>("TickImages");
    c.field<&P::BuyPanel>("BuyPanel");
    c.field<&P::AvatarTopImage>("AvatarTopImage");
    c.field<&P::AvatarDescriptionBuy>("AvatarDescriptionBuy");
    c.field<&P::AvatarAmountRequired>("AvatarAmountRequired");
    c.field<&P::AvatarDescriptions>("AvatarDescriptions");
    c.field<&P::BuyButtons>("BuyButtons");
    c.field<&P::FramesSlider>("FramesSlider");
    c.field<&P::FramesButtons>("FramesButtons");
    c.field<&P::Badges>("Badges");
    c.field<&P::ContentAvatars>("ContentAvatars");
    c.field<&P::notification_popup>("notification_popup");
    c.field<&P::notificationTxt>("notificationTxt");
    c.field<&P::Notification_Image>("Notification_Image");
    c.op<&P::SavePlayerName>("SavePlayerName");
    c.op<&P::Next>("Next");
    c.op<&P::back>("back");
    c.op<&P::AvatarButtonPressed>("AvatarButtonPressed");
    c.op<&P::BuyItem>("BuyItem");
    c.op<&P::onVideoBtnClick>("onVideoBtnClick");
    c.op<&P::SelectFrame>("SelectFrame");
    c.op<&P::onDisplayProfileSetting>("onDisplayProfileSetting");
    c.op<&P::PlayClickSound>("PlayClickSound");
    c.op<&P::EnableMainCanvas>("EnableMainCanvas");
    c.op<&P::CloseBuyPanel>("CloseBuyPanel");
    c.op<&P::ClosePopup>("ClosePopup");
    c.op<&P::OpenAvatarPanel>("OpenAvatarPanel");
    c.op<&P::CloseAvatarPanel>("CloseAvatarPanel");
    c.op<&P::FrameClickAble>("FrameClickAble");
    c.op<&P::UnlockedModeReward>("UnlockedModeReward");
}

namespace {

// Two overloads are needed: handlers that change widgets use this one, while the const picture
// getters see const vectors and use the other.
template <class T>
T* At(std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}
template <class T>
const T* At(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

// Takes the result of At directly, so both an index out of range and an unset entry are passed
// over.
void Show(const Ref<Object>* o, bool on) {
    if (o && *o) (*o)->setActive(on);
}
void Show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// Points at the live save, so a write through it changes the save data at once. It is null while
// no General_Manager exists.
sw::SaveData* Record() {
    return General_Manager::Instance ? &General_Manager::Instance->SaveData : nullptr;
}

// A non-null result also proves that Record() is non-null, which the avatar handlers rely on when
// they use Record() without a test.
Avatars_Buy* Avatar(int i) {
    sw::SaveData* r = Record();
    return r ? At(r->avatars_functionality, i) : nullptr;
}

}  // namespace

// Returns an empty string for a blank name, which SavePlayerName takes as no change. Otherwise it
// keeps at most kMaxNameLength characters, counting UTF-8 code points and not bytes. If the limit
// were 3, "Zoë Li" would stop at the space, at byte 4, and give "Zoë" with both bytes of its last
// letter.
std::string PlayerProfile::LimitName(const std::string& typed) {
    if (typed.find_first_not_of(" \t") == std::string::npos) return "";
    // Cut at a character boundary: continuation bytes are 10xxxxxx.
    size_t chars = 0, i = 0;
    for (; i < typed.size(); ++i) {
        // Continuation bytes are passed over before the limit test, so the last character kept
        // always brings its remaining bytes along.
        if ((static_cast<unsigned char>(typed[i]) & 0xC0) == 0x80) continue;
        if (chars == static_cast<size_t>(kMaxNameLength)) break;
        ++chars;
    }
    return typed.substr(0, i);
}

void PlayerProfile::Sound(const char* op) {
    if (ui_) ui_->PlaySound(op);
}

// The avatar buttons' own images serve as the picture source, so there is no separate sprite list
// to keep in step.
SpriteRef PlayerProfile::AvatarPicture(int i) const {
    const Ref<Image>* img = At(AvatarsImages, i);
    return img && *img ? (*img)->sprite : SpriteRef{};
}

// The picture comes from the Image on the frame button's object; a button without one gives an
// empty sprite.
SpriteRef PlayerProfile::FramePicture(int k) const {
    const Ref<Button>* b = At(FramesButtons, k);
    const Image* img = b && *b ? (*b)->object()->getComponent<Image>() : nullptr;
    return img ? img->sprite : SpriteRef{};
}

void PlayerProfile::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Both star totals are recomputed from zero, since the page can be enabled many times. Without a
// save record the method ends before touching any widget or setting Instance.
void PlayerProfile::OnEnable() {
    ui_ = MenuUI_Manager::instance;
    if (AnalyicsManager::Instance) AnalyicsManager::Instance->LogEventNoParam("On_PlayerProfile");
    sw::SaveData* r = Record();
    if (!r) return;
    TotalStars = 0;
    StarsTotalAcheive = 0;
    for (const GameModeData& m : r->gameMode_Data) {
        // Each entry in stars is one level worth up to 3, so four entries add 12 to the maximum,
        // while the inner loop adds what was earned.
        TotalStars += static_cast<int>(m.stars.size()) * 3;
        for (int s : m.stars) StarsTotalAcheive += s;
    }
    TotalEarningInGame();
    TotalAcheiveStarsInGame();
    TotalStarsInGame();
    SetText(TotalTimeinGame,
            std::to_string(r->TotalMinutesInGame) + " : " + std::to_string(r->TotalSecondsInGame));
    Instance = this;
    const int frames = static_cast<int>(FramesButtons.size());
    // The frames > 0 test must come before the clamp, because std::clamp is undefined when its
    // upper bound is below its lower one. With 5 frames, a saved 7 becomes 4.
    if (r->IsFirstBadgeUnlocked && PlayerProfileFrame && frames > 0)
        PlayerProfileFrame->sprite = FramePicture(std::clamp(r->SelectFrameAvatar, 0, frames - 1));
    // Starts at 1, so the lock picture of avatar 0 is left as authored. Locks are only hidden
    // here, never shown again.
    for (int i = 1; i < static_cast<int>(LockIMages.size()); ++i)
        if (const Avatars_Buy* a = Avatar(i); a && a->Is_Avatar_unlocked)
            Show(At(LockIMages, i), false);
    for (int j = 0; j < static_cast<int>(Badges.size()); ++j)
        if (j <= r->ModePlayedForBadges) Show(At(Badges, j), false);
    // Badge 0 follows its own flag and overrides the loop above. With ModePlayedForBadges at 2 the
    // loop hides 0, 1 and 2, and this line shows 0 again if the first badge is still locked.
    Show(At(Badges, 0), !r->IsFirstBadgeUnlocked);
    FrameClickAble();
    Show(PlayerProfileMain, true);
    Show(PlayerProfileAvatarPanel, false);
    // The frame being filled shows the levels past the full ones (23 levels: 3 of its 10),
    // not the whole count, which would fill it at once and open it 7 levels early.
    const int sliders = static_cast<int>(FramesSlider.size());
    // The upper bound is the slider count itself, not the last index: when every frame is full,
    // the loop fills them all and the lookup after it finds nothing.
    const int filling = std::clamp(r->CurrentSliderFrame, 0, sliders);
    float rest = r->CurrentSliderValue;
    for (int k = 0; k < filling; ++k)
        if (Ref<Slider>* s = At(FramesSlider, k); s && *s) {
            (*s)->setValue((*s)->maxValue);
            rest -= (*s)->maxValue;
        }
    if (Ref<Slider>* s = At(FramesSlider, filling); s && *s) (*s)->setValue(rest);
    if (playername_txt) {
        // Rich text is off so that markup typed into a name appears as plain characters.
        playername_txt->richText = false;
        playername_txt->text = r->playerName;
    }
    // The inner max keeps the upper bound at 0 for an empty avatar list, as the clamp needs.
    const int avatar = std::clamp(r->playerAvatar, 0, std::max(0, int(AvatarsImages.size()) - 1));
    if (ProfileImageAvatar) ProfileImageAvatar->sprite = AvatarPicture(avatar);
    // MoveTick switches off the tick stored here, so it must match the one shown by the loop
    // below.
    PreviousTickImage = avatar;
    for (int i = 0; i < static_cast<int>(TickImages.size()); ++i)
        Show(At(TickImages, i), i == avatar);
}

// Counts the label up from 0 to target after a short delay. Any earlier count on the same label is
// ended first, and the tween keeps its own Ref because the label may be gone before it finishes.
void PlayerProfile::CountUp(const Ref<Text>& label, int target) {
    if (!label) return;
    label->text = "0";
    Ref<Text> l = label;
    Tweens::Kill(label->object());
    Tweens::Value(label->object(), 0, static_cast<float>(target), 1, [l](float v) {
        if (!l) return;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(v));
        l->text = buf;
    }).setDelay(0.5f);
}

void PlayerProfile::TotalEarningInGame() {
    if (const sw::SaveData* r = Record()) CountUp(TotalEarning, r->TotalEarningInGame);
}
void PlayerProfile::TotalAcheiveStarsInGame() {
    CountUp(Acheive_Stars, StarsTotalAcheive);
}
void PlayerProfile::TotalStarsInGame() {
    CountUp(Total_Stars, TotalStars);
}

// A frame button responds only when the slider with the same number is full; a button without a
// slider stays disabled. Slider values are read at the moment of the call, so a later change needs
// another call.
void PlayerProfile::FrameClickAble() {
    for (int k = 0; k < static_cast<int>(FramesButtons.size()); ++k) {
        Ref<Button>* b = At(FramesButtons, k);
        const Ref<Slider>* s = At(FramesSlider, k);
        if (b && *b) (*b)->interactable = s && *s && (*s)->value >= (*s)->maxValue;
    }
}

// A blank entry keeps the stored name. The input box is then rewritten from the record, so the
// player sees the shortened or restored name.
void PlayerProfile::SavePlayerName() {
    sw::SaveData* r = Record();
    if (!r) return;
    const std::string name = playerNameInput ? LimitName(playerNameInput->text) : "";
    if (!name.empty()) r->playerName = name;
    if (playerNameInput) playerNameInput->text = r->playerName;
    if (playername_txt) {
        playername_txt->richText = false;
        playername_txt->text = r->playerName;
    }
}

// Slides to the second page and swaps which arrow can be pressed; back() is its mirror.
void PlayerProfile::Next() {
    if (ContentObject) Tweens::MoveLocalX(ContentObject.get(), -kPageWidth, 1);
    if (NextButton) NextButton->interactable = false;
    if (BackButton) BackButton->interactable = true;
}

void PlayerProfile::back() {
    if (ContentObject) Tweens::MoveLocalX(ContentObject.get(), 0, 1);
    if (BackButton) BackButton->interactable = false;
    if (NextButton) NextButton->interactable = true;
}

// The old tick goes off before the new one comes on, so choosing the same avatar again leaves its
// tick visible.
void PlayerProfile::MoveTick(int i) {
    Show(At(TickImages, PreviousTickImage), false);
    Show(At(TickImages, i), true);
    PreviousTickImage = i;
}

// An unlocked avatar is put on at once. A locked one opens the buy panel, where button 0 is for a
// video and button 1 for coins, so just one of them shows.
void PlayerProfile::AvatarButtonPressed(int i) {
    const Avatars_Buy* a = Avatar(i);
    if (!a || !At(AvatarsImages, i)) return;
    selectedAvatar = i;
    if (a->Is_Avatar_unlocked) {
        MoveTick(i);
        if (ProfileImageAvatar) ProfileImageAvatar->sprite = AvatarPicture(i);
        Record()->playerAvatar = i;
    } else {
        Show(At(BuyButtons, 0), a->Is_RewardedVideo);
        Show(At(BuyButtons, 1), !a->Is_RewardedVideo);
        if (AvatarTopImage) AvatarTopImage->sprite = AvatarPicture(i);
        if (const std::string* d = At(AvatarDescriptions, i)) SetText(AvatarDescriptionBuy, *d);
        SetText(AvatarAmountRequired, std::to_string(a->Avatar_unlock_price));
        Show(BuyPanel, true);
    }
    PlayClickSound();
}

// The shared ending for coin and video purchases: it unlocks, equips and ticks the avatar. It
// takes no payment and checks none, so callers must settle that first.
void PlayerProfile::AvatarOwned(int i) {
    Avatars_Buy* a = Avatar(i);
    if (!a) return;
    a->Is_Avatar_unlocked = true;
    Record()->playerAvatar = i;
    if (ProfileImageAvatar) ProfileImageAvatar->sprite = AvatarPicture(i);
    Show(At(LockIMages, i), false);
    MoveTick(i);
    Sound("PlayDocUnlockSfx");
}

// Having exactly the price is enough: at a price of 500, 499 coins are turned down and 500 pass.
// The avatar changes hands only after DeductCoins succeeds, so a refused payment leaves the record
// as it was.
void PlayerProfile::BuyItem() {
    const int i = selectedAvatar;
    const Avatars_Buy* a = Avatar(i);
    sw::SaveData* r = Record();
    if (!a || !r || a->Is_Avatar_unlocked || !ui_) return;
    const int price = a->Avatar_unlock_price;
    if (r->totalCoins < price) {
        PanelBuySuccessfully("Not Enough Coins to buy Avatar", AvatarPicture(i));
        return;
    }
    if (!ui_->DeductCoins(price, "avatars")) return;
    PanelBuySuccessfully("Congrats your avatar has been set successfully", AvatarPicture(i));
    Show(BuyPanel, false);
    AvatarOwned(i);
}

void PlayerProfile::onVideoBtnClick() {
    Ads_Manager* ads = Ads_Manager::instance;
    const bool online = ads && ads->IsInternetConnection();
    // The first half also covers a missing Ads_Manager, so the second half can use ads.
    if (!online || !ads->IsRewardedAdAvailable()) {
        const SpriteRef* pic = ui_ ? At(ui_->Placement_Notification_Image, 0) : nullptr;
        PanelBuySuccessfully("NO INTERNET", pic ? *pic : SpriteRef{});
        return;
    }
    const bool was = ads->rewCount;
    ads->rewCount = !was;
    Ref<PlayerProfile> self(this);
    const int i = selectedAvatar;
    ads->ShowAdBreak(
        was ? 2 : 3,
        [self, i] {
            if (!self) return;
            // Puts back the avatar the video was requested for, because the player may have tapped
            // another meanwhile and UnlockedModeReward reads selectedAvatar.
            self->selectedAvatar = i;
            self->UnlockedModeReward();
        },
        nullptr);
}

void PlayerProfile::UnlockedModeReward() {
    const int i = selectedAvatar;
    const Avatars_Buy* a = Avatar(i);
    // An avatar unlocked in the meantime is left alone, so a late reward does not equip it again
    // or repeat the message.
    if (!a || a->Is_Avatar_unlocked) return;
    PanelBuySuccessfully("Congrats your avatar has been set successfully", AvatarPicture(i));
    AvatarOwned(i);
}

// The button's interactable flag is the lock test here, so the result depends on the last
// FrameClickAble call.
void PlayerProfile::SelectFrame(int k) {
    sw::SaveData* r = Record();
    Ref<Button>* b = At(FramesButtons, k);
    if (!r || !b || !*b || !(*b)->interactable) return;
    r->SelectFrameAvatar = k;
    PanelBuySuccessfully("Congratulation Your Frame has been Set", FramePicture(k));
    Sound("PlayDocUnlockSfx");
    if (PlayerProfileFrame) PlayerProfileFrame->sprite = FramePicture(k);
}

// Shows failures as well as purchases, such as too few coins. The popup is set to zero size first
// so that the bounce starts from nothing each time, even if it was already open.
void PlayerProfile::PanelBuySuccessfully(const std::string& msg, const SpriteRef& imgplacvement) {
    if (!notification_popup) return;
    notification_popup->setActive(true);
    notification_popup->localScale = {0, 0, 0};
    Tweens::Scale(notification_popup.get(), 1, 0.5f).setEase(Ease::OutBounce);
    SetText(notificationTxt, msg);
    if (Notification_Image) Notification_Image->sprite = imgplacvement;
}

void PlayerProfile::ClosePopup() {
    Show(notification_popup, false);
}

void PlayerProfile::OpenAvatarPanel() {
    PlayClickSound();
    Show(PlayerProfileMain, false);
    Show(PlayerProfileAvatarPanel, true);
}

// The buy panel is closed too, so an unfinished offer does not stay active once the main page
// returns.
void PlayerProfile::CloseAvatarPanel() {
    PlayClickSound();
    Show(BuyPanel, false);
    Show(PlayerProfileAvatarPanel, false);
    Show(PlayerProfileMain, true);
}

void PlayerProfile::CloseBuyPanel() {
    PlayClickSound();
    Show(BuyPanel, false);
}

// Moves the avatar content to 260 and, after a delay longer than that move, back to 0. The frame
// buttons are refreshed in between.
void PlayerProfile::onDisplayProfileSetting() {
    if (!ContentAvatars) return;
    Tweens::MoveLocalY(ContentAvatars.get(), 260, 0.4f);
    FrameClickAble();
    Tweens::MoveLocalY(ContentAvatars.get(), 0, 0.4f).setDelay(0.7f);
}

void PlayerProfile::PlayClickSound() {
    Sound("PlayButtonClickSound");
}

void PlayerProfile::EnableMainCanvas() {
    if (ui_ && ui_->menu_Canvas) ui_->menu_Canvas->setActive(true);
}

SW_REGISTER(PlayerProfile)

}  // namespace sw
