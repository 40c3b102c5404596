// The department screen: one department at a time while the menu camera stands in its room,
// with its name, icon, number, stars, level bar and doctor card. The player browses the six
// departments, opens level selection for an unlocked one, unlocks a locked one with coins or
// rewarded videos on the unlock panel, and earns free coins for a video.
//
// Where the plain rules would go wrong:
// - a department opens when its video count reaches or passes the price, so a count already
//   past it (a lowered price, an older build) never leaves it locked for ever;
// - only an actual unlock counts towards the department achievements, not a failed coin
//   attempt nor a video short of the price;
// - the level bar stays within 0..1, and a department without levels shows it empty;
// - a video's reward goes to the department it was asked for, and an answer that arrives
//   once the department is open (or the screen is gone) changes nothing;
// - the doctor card shows the department's doctor from the moment the screen opens, not only
//   once the player browses;
// - the unlock panel has its own close button, since during the first-time flow the top
//   bar's back button is hidden and back would be the only way out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menu/doctor_locked_info.h"
#include "platform/core/behaviour.h"
#include "platform/data/resources.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"
#include "state/modes_data.h"
#include "ui/horizontal_ui_scroller.h"

namespace sw {

class General_Manager;
class MenuUI_Manager;

class ModeSelection_Manager : public Behaviour {
    SW_COMPONENT(ModeSelection_Manager)

  public:
    static void Describe(ClassBuilder<ModeSelection_Manager>& c);

    static constexpr int kFreeCoins = 100;

    static ModeSelection_Manager* instance;

    // The departments' definitions in GameModes order, from the game data.
    std::vector<Modes_Data> gameModes;

    // Authored with the screen.
    std::vector<DoctorLockedInfo> doctorlockedinfo;
    Ref<Image> doctorlockedimg, doctorlockedimgbadge, doctorlockeddepimg;
    Ref<Text> doctorlockedname, doctorlockedspecialization;
    std::vector<SpriteRef> TopDepImagesList;
    std::vector<std::string> DoctorLockedBottomInfo, LockedDepartmentList;
    std::vector<SpriteRef> Next_BtnSprites;  // 0 unlocked, 1 locked
    std::vector<std::string> btn_State;      // 0 unlocked, 1 locked
    Ref<Text> Top_DepartmentName;
    Ref<Image> TopDepartmentImg;
    Ref<Text> TotalLevels_Top, CompleteLevels_Top, TotalLevelsCompleted_Top;
    Ref<Text> StartCount, TotalStars, levelsUnlockedTxt;
    Ref<Object> filler;
    Ref<Text> coinsTxt;
    Ref<Button> playBtn;
    Ref<Image> NextButton;
    Ref<Text> playtext;
    Ref<Object> M_Tutorials;
    Ref<Object> unlockPanel;
    Ref<Text> coinsToUnlock_txt, videosToUnlock_txt, TotalVideoUnlock;
    Ref<Text> LockedDoctorBottomText, LockedDepartmentName;
    // The strip of department chips; it centres the department shown.
    Ref<HorizontalUIScroller> DepartmentStrip;

    // Screen state.
    int index = 0;
    float levelsUnlocked = 0, totalLevels = 0;
    int StarsTotal = 0;
    int CurrentSelectModeTotalLevels = 0;
    MenuUI_Manager* UI_manager = nullptr;

    // Bound to the screen's buttons.
    void NextDepartment();
    void PrevDepartment();
    void OpenLevelSelection();
    void OpenLevelSelectionPanel();
    void UnlockWithCash();
    void UnlockWithVideo();
    void WatchAdForReward();
    void ExitModePanel();
    void CloseUnlockPanel();
    // A chip of the department strip: browses straight to department d.
    void BrowseTo(int d);

    void SetCoinsWithCounterAnim();
    void ChangeLockedDoctorInfo(int CurrentDoctor);
    void LockedDoorInfo(int currentIndex);
    void SetToIcon();
    // A video for department d watched to its end.
    void UnlockedModeReward(int d);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ShowDepartment(int d);
    void ShowProgress(int d);
    // Asks for a rewarded video; false (with the no-video popup) when none can play.
    bool RequestVideo(const char* noVideoText, std::function<void()> reward);
    void FreeCoinsReward();
    void CountAchievement(int d);
    void Popup(const std::string& top, const std::string& middle, const std::string& bottom,
               int picture);
    void Sound(const char* op);
    Modes_Data Mode(int d) const;
    int Departments() const;
};

}  // namespace sw
