// The doctor screen: six doctors, one per department, each usable while its department is
// unlocked (unlocking one here unlocks the department, for the same coins or videos as on the
// department screen), and dressed from four categories of four items, each worn, bought with
// coins or unlocked by one rewarded video. The wardrobe lives in DoctorCustomization_SaveData.
//
// Where the plain rules would go wrong:
// - every doctor, category and item index is checked against what is authored and what the
//   wardrobe holds before use; a press out of range changes nothing;
// - an item bought with coins goes through the purchase journal, so a kill never leaves the
//   coins taken without the item or the item without the coins;
// - a video's reward goes to the doctor, category and item it was asked for, and one that
//   arrives for an item already owned (or a department already open) changes nothing;
// - a department opens when its video count reaches or passes the price;
// - the no-video popup shows the no-internet or no-video picture, not the coins one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menu/customization_inventory.h"
#include "menu/doctor_locked_info.h"
#include "platform/core/behaviour.h"
#include "platform/data/resources.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"
#include "state/modes_data.h"
#include "state/wardrobe.h"

namespace sw {

class MenuUI_Manager;

class DoctorSelection : public Behaviour {
    SW_COMPONENT(DoctorSelection)

  public:
    static void Describe(ClassBuilder<DoctorSelection>& c);

    static constexpr int kFreeCoins = 100;
    static constexpr int kCategories = 4;

    // Authored with the screen.
    std::vector<Customization_Inventory> Character;
    std::vector<Ref<Object>> Characters;
    std::vector<CharacterDataClothes> characterdata;
    std::vector<DoctorLockedInfo> doctorlockedinfo;
    Ref<Image> doctorlockedimg, doctorlockedimgbadge, doctorlockeddepimg;
    Ref<Text> doctorlockedname, doctorlockedspecialization;
    std::vector<Ref<Image>> DoctorMainPanelButtons, doctorlockbuttonsImages;
    std::vector<Ref<Text>> doctorbuttontext;
    std::vector<Ref<Object>> LockImagesDoctor;
    std::vector<SpriteRef> LockAndUnlockDoctorBg, lockunlockimage;  // 0 unlocked, 1 locked
    std::vector<std::string> DoctorLockedBottomInfo, LockedDepartmentList;
    Ref<Text> LockedDoctorBottomText, LockedDepartmentName;
    std::vector<Ref<Image>> RightItems_Images;
    std::vector<Ref<Button>> ChooseItem_Btn;
    std::vector<Ref<Text>> Characteritems_Price;
    std::vector<Ref<Object>> TickImages, SubCategory_Cash_VideoImages, SubCategory_Cash_text;
    std::vector<Ref<Image>> LeftIconsImage_Icons;
    std::vector<Ref<Text>> LeftIconsText;
    std::vector<Ref<Object>> ArrowImages;
    Ref<Object> unlockPanel, DoctorCustomizationPanel;
    Ref<Text> coinsToUnlock_txt, videosToUnlock_txt, TotalVideoUnlock;

    // Screen state.
    int SelectCharacter = 0;
    int subCharacter_Category = 0;
    int SelectedCatIndex = 0;
    int selected_currentDoc = 0;
    std::vector<Modes_Data> gameModes;  // from the game data

    // Bound to the screen's buttons.
    void IsDoctorsUseable(int currentDoctor);
    void SelectHair();
    void SelectGlasses();
    void SelectStethoScope();
    void SelectLabCoat();
    void ChooseItem(int itemindex);
    void DoctorUnlockWithCash();
    void DoctorUnlockWithVideo();
    void DoctorCustomizationWatchAd();
    void ClickSoundLeftItems();
    void HideMenuBottom();
    void ShowMenuItems();
    void ResetTickImages();
    // Back to the doctor list from the dressing panel or the unlock panel.
    void CloseDoctorPanels();

    void Awake() override;
    void OnEnable() override;

  private:
    void OpenCategory(int c);
    void ItemSelection(int k);
    void CheckUncheckTick(int k);
    void RefreshLockMarkers();
    void ShowDoctorUnlocked(int d);
    void DoctorItemsUnlockwithCash(int k);
    void DoctorItemsUnlockVideo(int k);
    void ItemVideoReward(int d, int c, int k);
    void DoctorVideoReward(int d);
    void FreeCoinsReward();
    bool RequestVideo(std::function<void()> reward);
    void Popup(const std::string& top, const std::string& middle, const std::string& bottom,
               int picture);
    void Sound(const char* op);
    // The wardrobe's category c of doctor d, or null.
    ItemData* Category(int d, int c);
    Modes_Data Mode(int d) const;
    MenuUI_Manager* ui_ = nullptr;
};

}  // namespace sw
