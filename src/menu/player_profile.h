// The profile window: the player's name, avatar and frame, lifetime earnings, stars earned
// against stars there are, time played, department badges and frame progress. The player
// renames the doctor, picks an owned avatar, unlocks avatars with coins or a rewarded video,
// and picks a frame that completed levels have unlocked.
//
// Where the plain rules would go wrong:
// - the name is limited to kMaxNameLength characters and is always shown as typed (no
//   markup); a name of only spaces counts as empty and keeps the previous one;
// - saved indices (avatar, frame, the slider being filled, the badge department) are
//   clamped to what the window has before use, and a press out of range changes nothing;
// - buying an avatar already owned, or a video answering for one owned meanwhile, changes
//   nothing (no coins taken twice);
// - the frame being filled shows the levels past the frames already full, so a frame opens
//   after its own ten levels;
// - the pager moves between its two local positions, 0 and -637, instead of mixing world and
//   local x.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_text.h"

namespace sw {

class MenuUI_Manager;

class PlayerProfile : public Behaviour {
    SW_COMPONENT(PlayerProfile)

  public:
    static void Describe(ClassBuilder<PlayerProfile>& c);

    static constexpr int kMaxNameLength = 16;
    static constexpr float kPageWidth = 637;
    static PlayerProfile* Instance;

    Ref<Text> playername_txt, Total_Stars, Acheive_Stars, TotalEarning, TotalTimeinGame;
    Ref<InputField> playerNameInput;
    Ref<Object> ContentObject;
    Ref<Button> NextButton, BackButton;
    Ref<Object> PlayerProfileMain, PlayerProfileAvatarPanel;
    Ref<Image> ProfileImageAvatar, PlayerProfileFrame;
    std::vector<Ref<Image>> AvatarsImages;
    std::vector<Ref<Object>> LockIMages, TickImages;
    int PreviousTickImage = 0;
    int selectedAvatar = 0;
    Ref<Object> BuyPanel;
    Ref<Image> AvatarTopImage;
    Ref<Text> AvatarDescriptionBuy, AvatarAmountRequired;
    std::vector<std::string> AvatarDescriptions;
    std::vector<Ref<Object>> BuyButtons;  // 0 the video button, 1 the coin button
    std::vector<Ref<Slider>> FramesSlider;
    std::vector<Ref<Button>> FramesButtons;
    std::vector<Ref<Object>> Badges;
    Ref<Object> ContentAvatars;
    Ref<Object> notification_popup;
    Ref<Text> notificationTxt;
    Ref<Image> Notification_Image;
    int StarsTotalAcheive = 0;
    int TotalStars = 0;

    // Bound to the window's controls.
    void SavePlayerName();
    void Next();
    void back();
    void AvatarButtonPressed(int i);
    void BuyItem();
    void onVideoBtnClick();
    void SelectFrame(int SelectFrame);
    void onDisplayProfileSetting();
    void PlayClickSound();
    void EnableMainCanvas();
    void CloseBuyPanel();
    void ClosePopup();
    // The avatar list in place of the main page, and back.
    void OpenAvatarPanel();
    void CloseAvatarPanel();

    void FrameClickAble();
    void PanelBuySuccessfully(const std::string& msg, const SpriteRef& imgplacvement);
    void TotalEarningInGame();
    void TotalAcheiveStarsInGame();
    void TotalStarsInGame();
    void ShowUTMAD() {}
    void UnlockedModeReward();

    // The name as it will be kept: at most kMaxNameLength characters (UTF-8 aware), empty
    // when `typed` holds nothing but spaces.
    static std::string LimitName(const std::string& typed);

    void OnEnable() override;
    void OnDestroy() override;

  private:
    void CountUp(const Ref<Text>& label, int target);
    void MoveTick(int i);
    void AvatarOwned(int i);
    SpriteRef AvatarPicture(int i) const;
    SpriteRef FramePicture(int k) const;
    void Sound(const char* op);
    MenuUI_Manager* ui_ = nullptr;
};

}  // namespace sw
