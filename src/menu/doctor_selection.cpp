/*
 * Paints the doctors' buttons from the save record and opens either the dressing panel or the
 * unlock panel for the one pressed. While dressing, SelectCharacter and subCharacter_Category
 * together index both the wardrobe in DoctorCustomization_SaveData and the pictures in Character;
 * unlocking uses selected_currentDoc instead. OpenCategory draws one category and wears its
 * selected item through ItemSelection and CheckUncheckTick. Coins pay at once, while videos go
 * through RequestVideo and finish later in a reward method that is given the indexes of the
 * original press.
 */
#include "menu/doctor_selection.h"

#include "menu/doctor_customization_save_data.h"
#include "menu/menu_ui_manager.h"
#include "platform/core/log.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "state/department_unlock.h"
#include "state/game_data.h"
#include "state/game_modes.h"
#include "state/general_manager.h"
#include "state/json_helper.h"
#include "state/purchase_journal.h"

namespace sw {

void DoctorSelection::Describe(ClassBuilder<DoctorSelection>& c) {
    using D = DoctorSelection;
    c.base<Behaviour>();
    c.field<&D::Character>("Character");
    c.field<&D::Characters>("Characters");
    c.field<&D::characterdata>("characterdata");
    c.field<&D::doctorlockedinfo>("doctorlockedinfo");
    c.field<&D::doctorlockedimg>("doctorlockedimg");
    c.field<&D::doctorlockedimgbadge>("doctorlockedimgbadge");
    c.field<&D::doctorlockeddepimg>("doctorlockeddepimg");
    c.field<&D::doctorlockedname>("doctorlockedname");
    c.field<&D::doctorlockedspecialization>("doctorlockedspecialization");
    c.field<&D::DoctorMainPanelButtons>("DoctorMainPanelButtons");
    c.field<&D::doctorlockbuttonsImages>("doctorlockbuttonsImages");
    c.field<&D::doctorbuttontext>("doctorbuttontext");
    c.field<&D::LockImagesDoctor>("LockImagesDoctor");
    c.field<&D::LockAndUnlockDoctorBg>("LockAndUnlockDoctorBg");
    c.field<&D::lockunlockimage>("lockunlockimage");
    c.field<&D::DoctorLockedBottomInfo>("DoctorLockedBottomInfo");
    c.field<&D::LockedDepartmentList>("LockedDepartmentList");
    c.field<&D::LockedDoctorBottomText>("LockedDoctorBottomText");
    c.field<&D::LockedDepartmentName>("LockedDepartmentName");
    c.field<&D::RightItems_Images>("RightItems_Images");
    c.field<&D::ChooseItem_Btn>("ChooseItem_Btn");
    c.field<&D::Characteritems_Price>("Characteritems_Price");
    c.field<&D::TickImages>("TickImages");
    c.field<&D::SubCategory_Cash_VideoImages>("SubCategory_Cash_VideoImages");
    c.field<&D::SubCategory_Cash_text>("SubCategory_Cash_text");
    c.field<&D::LeftIconsImage_Icons>("LeftIconsImage_Icons");
    c.field<&D::LeftIconsText>("LeftIconsText");
    c.field<&D::ArrowImages>("ArrowImages");
    c.field<&D::unlockPanel>("unlockPanel");
    c.field<&D::DoctorCustomizationPanel>("DoctorCustomizationPanel");
    c.field<&D::coinsToUnlock_txt>("coinsToUnlock_txt");
    c.field<&D::videosToUnlock_txt>("videosToUnlock_txt");
    c.field<&D::TotalVideoUnlock>("TotalVideoUnlock");
    c.op<&D::IsDoctorsUseable>("IsDoctorsUseable");
    c.op<&D::SelectHair>("SelectHair");
    c.op<&D::SelectGlasses>("SelectGlasses");
    c.op<&D::SelectStethoScope>("SelectStethoScope");
    c.op<&D::SelectLabCoat>("SelectLabCoat");
    c.op<&D::ChooseItem>("ChooseItem");
    c.op<&D::DoctorUnlockWithCash>("DoctorUnlockWithCash");
    c.op<&D::DoctorUnlockWithVideo>("DoctorUnlockWithVideo");
    c.op<&D::DoctorCustomizationWatchAd>("DoctorCustomizationWatchAd");
    c.op<&D::ClickSoundLeftItems>("ClickSoundLeftItems");
    c.op<&D::HideMenuBottom>("HideMenuBottom");
    c.op<&D::ShowMenuItems>("ShowMenuItems");
    c.op<&D::ResetTickImages>("ResetTickImages");
    c.op<&D::CloseDoctorPanels>("CloseDoctorPanels");
}

namespace {

// Null for an index outside the list. The lists on this screen may differ in length, so each is
// looked up on its own, and the helpers below accept the null.
template <class T>
T* At(std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}
template <class T>
const T* At(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

// Takes the slot by pointer so that a result of At can be passed straight in; both a missing slot
// and an empty reference in it are skipped.
void SetText(const Ref<Text>* t, const std::string& s) {
    if (t && *t) (*t)->text = s;
}
void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void SetSprite(const Ref<Image>* i, const SpriteRef& s) {
    if (i && *i) (*i)->sprite = s;
}
void Show(const Ref<Object>* o, bool on) {
    if (o && *o) (*o)->setActive(on);
}
void Show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

// The department's entry in the live save record, or null without a manager or with d out of
// range. Doctor and department share the same index d.
GameModeData* Entry(int d) {
    General_Manager* g = General_Manager::Instance;
    return g ? At(g->SaveData.gameMode_Data, d) : nullptr;
}

bool SaveRecord() {
    return General_Manager::Instance && General_Manager::Instance->SaveDataToJson();
}

}  // namespace

void DoctorSelection::Awake() {
    gameModes = GameData::Shared().modes();
}

// Returns a copy, and a default Modes_Data when d is out of range, so callers can read prices
// without a null test.
Modes_Data DoctorSelection::Mode(int d) const {
    const Modes_Data* m = At(gameModes, d);
    return m ? *m : Modes_Data{};
}

// The pointer goes into Inv_SS itself. Do not keep it across an assignment to Inv_SS or a call of
// Load_Achived, which may replace the items; fetch it again instead.
ItemData* DoctorSelection::Category(int d, int c) {
    DoctorCustomization_SaveData* w = DoctorCustomization_SaveData::instance;
    if (!w) return nullptr;
    Inventory_SS* doctor = At(w->Inv_SS, d);
    return doctor ? At(doctor->itemData, c) : nullptr;
}

void DoctorSelection::Sound(const char* op) {
    if (ui_) ui_->PlaySound(op);
}

void DoctorSelection::Popup(const std::string& top, const std::string& middle,
                            const std::string& bottom, int picture) {
    if (ui_) ui_->ShowNotification(top, middle, bottom, picture);
}

// Both sprite lists keep the unlocked look at index 0 and the locked look at index 1. A locked
// button also shows its coin price where an unlocked one reads Upgrade.
void DoctorSelection::OnEnable() {
    ui_ = MenuUI_Manager::instance;
    for (int d = 0; d < static_cast<int>(DoctorMainPanelButtons.size()); ++d) {
        const GameModeData* D = Entry(d);
        if (!D) continue;
        if (D->isUnlocked) {
            ShowDoctorUnlocked(d);
            continue;
        }
        if (const SpriteRef* s = At(LockAndUnlockDoctorBg, 1))
            SetSprite(At(DoctorMainPanelButtons, d), *s);
        if (const SpriteRef* s = At(lockunlockimage, 1))
            SetSprite(At(doctorlockbuttonsImages, d), *s);
        SetText(At(doctorbuttontext, d), std::to_string(Mode(d).price_Coins));
        Show(At(LockImagesDoctor, d), true);
    }
    // Falls back to the first doctor when the remembered one has no pictures, so that OpenCategory
    // has something to draw.
    if (!At(Character, SelectCharacter)) SelectCharacter = 0;
    OpenCategory(0);
}

void DoctorSelection::ShowDoctorUnlocked(int d) {
    if (const SpriteRef* s = At(LockAndUnlockDoctorBg, 0))
        SetSprite(At(DoctorMainPanelButtons, d), *s);
    if (const SpriteRef* s = At(lockunlockimage, 0)) SetSprite(At(doctorlockbuttonsImages, d), *s);
    SetText(At(doctorbuttontext, d), "Upgrade");
    Show(At(LockImagesDoctor, d), false);
}

void DoctorSelection::SelectHair() {
    OpenCategory(0);
}
void DoctorSelection::SelectGlasses() {
    OpenCategory(1);
}
void DoctorSelection::SelectStethoScope() {
    OpenCategory(2);
}
void DoctorSelection::SelectLabCoat() {
    OpenCategory(3);
}

// Draws category c of the current doctor and then puts its selected item on the figure, so opening
// a category also dresses the doctor.
void DoctorSelection::OpenCategory(int c) {
    ItemData* W = Category(SelectCharacter, c);
    const Customization_Inventory* pics = At(Character, SelectCharacter);
    if (!W || !pics) return;
    // Set only after both lookups have succeeded, so a failed call leaves the previous category
    // current. It must come before ItemSelection, which reads it.
    subCharacter_Category = c;
    const std::vector<SpriteRef>* pictures = pics->Category(c);
    for (int k = 0; k < static_cast<int>(W->item.size()); ++k) {
        const Item& it = W->item[static_cast<size_t>(k)];
        // Only a locked item gets a price or the ad caption. An unlocked slot keeps its old text,
        // which is hidden a few lines below.
        if (!it.isUnlocked)
            SetText(At(Characteritems_Price, k),
                    it.unlockedwithcash ? std::to_string(it.Cash) : "Watch Ad To Unlock");
        Show(At(TickImages, k), it.last_Selected);
        Show(At(SubCategory_Cash_VideoImages, k), !it.isUnlocked);
        Show(At(SubCategory_Cash_text, k), !it.isUnlocked);
        if (const SpriteRef* s = At(pics->Ch_LeftIcons, k))
            SetSprite(At(LeftIconsImage_Icons, k), *s);
        // The tab captions belong to the doctor and not to the category, so filling them with hair
        // is enough. This relies on category 0 being opened for each doctor, as OnEnable and
        // IsDoctorsUseable do.
        if (c == 0)
            if (const std::string* s = At(pics->Ch_Left_Text, k)) SetText(At(LeftIconsText, k), *s);
        if (const SpriteRef* s = pictures ? At(*pictures, k) : nullptr)
            SetSprite(At(RightItems_Images, k), *s);
    }
    // Wearing goes after the loop: it moves the ticks the loop has just set.
    for (int k = 0; k < static_cast<int>(W->item.size()); ++k)
        if (W->item[static_cast<size_t>(k)].last_Selected) ItemSelection(k);
    for (int a = 0; a < static_cast<int>(ArrowImages.size()); ++a) Show(At(ArrowImages, a), a == c);
}

// Puts item k of the open category on the figure and moves the tick to it. It does not ask whether
// the item is unlocked; ChooseItem tests that. The choice stays in memory until the wardrobe is
// next saved.
void DoctorSelection::ItemSelection(int k) {
    const Customization_Inventory* pics = At(Character, SelectCharacter);
    const CharacterDataClothes* figure = At(characterdata, SelectCharacter);
    const std::vector<SpriteRef>* pictures = pics ? pics->Category(subCharacter_Category) : nullptr;
    // Without a picture or a target image the figure keeps what it wears, yet the tick still
    // moves.
    if (figure && pictures)
        if (const SpriteRef* s = At(*pictures, k)) {
            const Ref<Image> on = figure->Category(subCharacter_Category);
            if (on) on->sprite = *s;
        }
    CheckUncheckTick(k);
}

// Leaves exactly one item of the category selected, in the data and on screen. If items 1 and 3
// both arrive selected, the wearing loop in OpenCategory meets 1 first, this clears 3, and the
// loop then passes 3 by.
void DoctorSelection::CheckUncheckTick(int k) {
    ItemData* W = Category(SelectCharacter, subCharacter_Category);
    if (!W || !At(W->item, k)) return;
    // Hides the ticks of all slots, including those beyond this category's items.
    for (Ref<Object>& t : TickImages) Show(t, false);
    for (Item& it : W->item) it.last_Selected = false;
    W->item[static_cast<size_t>(k)].last_Selected = true;
    Show(At(TickImages, k), true);
}

// Updates the price and video markers after an unlock without redrawing the pictures or wearing
// anything.
void DoctorSelection::RefreshLockMarkers() {
    ItemData* W = Category(SelectCharacter, subCharacter_Category);
    if (!W) return;
    for (int k = 0; k < static_cast<int>(W->item.size()); ++k) {
        const bool locked = !W->item[static_cast<size_t>(k)].isUnlocked;
        Show(At(SubCategory_Cash_VideoImages, k), locked);
        Show(At(SubCategory_Cash_text, k), locked);
    }
}

// Handles a press on a doctor's button. Nothing happens, not even the sound, unless the doctor has
// both a save entry and pictures.
void DoctorSelection::IsDoctorsUseable(int currentDoctor) {
    const GameModeData* D = Entry(currentDoctor);
    if (!D || !At(Character, currentDoctor)) return;
    // Remembered for the unlock methods. SelectCharacter changes only for an unlocked doctor, so
    // looking at a locked one leaves the dressing state alone.
    selected_currentDoc = currentDoctor;
    Sound("PlayButtonClickSound");
    const int d = currentDoctor;
    if (D->isUnlocked) {
        SelectCharacter = d;
        for (int i = 0; i < static_cast<int>(Characters.size()); ++i)
            Show(At(Characters, i), i == d);
        HideMenuBottom();
        // Each call dresses the figure with that category's selected item, so all four are needed
        // for a complete doctor. Hair comes last because the last call decides which category
        // stays open.
        for (int c : {1, 3, 2, 0}) OpenCategory(c);
        Show(DoctorCustomizationPanel, true);
        return;
    }
    if (const std::string* s = At(DoctorLockedBottomInfo, d)) SetText(LockedDoctorBottomText, *s);
    if (const std::string* s = At(LockedDepartmentList, d)) SetText(LockedDepartmentName, *s);
    Show(unlockPanel, true);
    HideMenuBottom();
    if (const DoctorLockedInfo* info = At(doctorlockedinfo, d)) {
        if (doctorlockedimg) doctorlockedimg->sprite = info->DoctorImage;
        if (doctorlockedimgbadge) doctorlockedimgbadge->sprite = info->DoctorBadge;
        if (doctorlockeddepimg) doctorlockeddepimg->sprite = info->DoctorDepImage;
        SetText(doctorlockedname, info->DoctorName);
        SetText(doctorlockedspecialization, info->DoctorSpecialization);
    }
    SetText(coinsToUnlock_txt, std::to_string(Mode(d).price_Coins) + " Coins");
    SetText(videosToUnlock_txt, std::to_string(D->videosWatched));
    SetText(TotalVideoUnlock, std::to_string(Mode(d).price_Videos));
}

void DoctorSelection::DoctorUnlockWithCash() {
    General_Manager* g = General_Manager::Instance;
    const int d = selected_currentDoc;
    if (!g || !Entry(d) || !ui_) return;
    const Modes_Data m = Mode(d);
    const DepartmentUnlock u = CheckCoinUnlock(g->SaveData, d, m);
    // Too few coins is the one refusal the player is told about; other outcomes besides Unlocked
    // end silently.
    if (u.outcome == DepartmentUnlock::Outcome::NotEnoughCoins) {
        Popup("Not Enough", "you need more gold coins", "Please visit shop & buy now.", 5);
        Sound("PlayAlertSound");
        return;
    }
    if (u.outcome != DepartmentUnlock::Outcome::Unlocked) return;
    // The coins go first: if the deduction is refused, the department stays locked.
    if (!ui_->DeductCoins(m.price_Coins, "Dep_Unlock")) return;
    ApplyDepartmentUnlock(g->SaveData, d);
    Show(unlockPanel, false);
    ShowMenuItems();
    Popup("Unlocked", "Department Unlocked",
          "you sucessfully unlocked \n " + Entry(d)->name + " Department", 2);
    Sound("PlayRewardSound");
    ShowDoctorUnlocked(d);
}

// Requests a rewarded video and hands over the reward callback. True means the ad was asked for,
// not that it was watched. On false a popup has been shown and the reward is dropped without being
// called.
bool DoctorSelection::RequestVideo(std::function<void()> reward) {
    Ads_Manager* ads = Ads_Manager::instance;
    const bool online = ads && ads->IsInternetConnection();
    if (online && ads->IsRewardedAdAvailable()) {
        // The flag flips with each request, so the first argument alternates between 3 and 2,
        // beginning with 3 when the flag is false.
        const bool was = ads->rewCount;
        ads->rewCount = !was;
        ads->ShowAdBreak(was ? 2 : 3, std::move(reward), nullptr);
        return true;
    }
    Popup("Oops", "No Internet", "Try Again Later", online ? 1 : 0);
    return false;
}

void DoctorSelection::DoctorUnlockWithVideo() {
    // Copied into the callback, because selected_currentDoc may point at another doctor by the
    // time the video ends.
    const int d = selected_currentDoc;
    const GameModeData* D = Entry(d);
    if (!D) return;
    SetText(videosToUnlock_txt, std::to_string(D->videosWatched));
    Ref<DoctorSelection> self(this);
    RequestVideo([self, d] {
        if (self) self->DoctorVideoReward(d);
    });
}

// Counts one watched video towards department d. Until the last one is reached only the counter
// text changes; the panel closes and the button is repainted once the outcome is Unlocked.
void DoctorSelection::DoctorVideoReward(int d) {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    const DepartmentUnlock u = ApplyUnlockVideo(g->SaveData, d, Mode(d));
    // Covers a reward that arrives for a department opened in the meantime: counter, panel and
    // popup are all left as they are.
    if (u.outcome == DepartmentUnlock::Outcome::NoDepartment ||
        u.outcome == DepartmentUnlock::Outcome::AlreadyOpen)
        return;
    SetText(videosToUnlock_txt, std::to_string(u.videosWatched));
    if (u.outcome != DepartmentUnlock::Outcome::Unlocked) return;
    Show(unlockPanel, false);
    ShowMenuItems();
    // The index is cast to GameModes to name the event, so the enum's order and the department
    // order must agree.
    if (AnalyicsManager::Instance)
        AnalyicsManager::Instance->LogEventNoParam("RA_" + GameModesName(GameModes(d)));
    Popup("Congratulations", "New Mode Unlocked", "New Mode Unlocked Sucessfully!", 2);
    Sound("PlayRewardSound");
    ShowDoctorUnlocked(d);
}

// An unlocked item is worn at once, an item sold for coins is bought, and any other asks for a
// video. The index is tested here, and the cash method below relies on that test.
void DoctorSelection::ChooseItem(int itemindex) {
    ItemData* W = Category(SelectCharacter, subCharacter_Category);
    if (!W || !At(W->item, itemindex)) return;
    SelectedCatIndex = itemindex;
    const Item& it = W->item[static_cast<size_t>(itemindex)];
    if (it.isUnlocked) {
        ItemSelection(itemindex);
        Sound("PlayRewardSound");
    } else if (it.unlockedwithcash) {
        DoctorItemsUnlockwithCash(itemindex);
    } else {
        DoctorItemsUnlockVideo(itemindex);
    }
}

// Buys item k and wears it. The Category test covers the doctor and the category, while k must
// already be valid.
void DoctorSelection::DoctorItemsUnlockwithCash(int k) {
    General_Manager* g = General_Manager::Instance;
    DoctorCustomization_SaveData* w = DoctorCustomization_SaveData::instance;
    if (!g || !w || !ui_ || !Category(SelectCharacter, subCharacter_Category)) return;
    const int price = Category(SelectCharacter, subCharacter_Category)->item[size_t(k)].Cash;
    // A negative price is refused as well, since subtracting it would add coins.
    if (price < 0 || g->SaveData.totalCoins < price) {
        Popup("Not Enough", "you need more gold coins", "Please visit shop & buy now.", 5);
        Sound("PlayAlertSound");
        return;
    }
    // The wardrobe and the coins as they will be, written to the journal before either moves.
    std::vector<Inventory_SS> after = w->Inv_SS;
    // These unchecked indexes rely on the Category test above, as the copy has the same shape as
    // the live wardrobe.
    ItemData& cat = after[size_t(SelectCharacter)].itemData[size_t(subCharacter_Category)];
    // The bought item is also the worn one, so the others are deselected in the copy before it is
    // marked.
    for (Item& it : cat.item) it.last_Selected = false;
    cat.item[size_t(k)].isUnlocked = true;
    cat.item[size_t(k)].last_Selected = true;
    const std::string label = after[size_t(SelectCharacter)].CharacterName;
    // Holds the resulting balance and not the difference: 500 coins and a price of 200 give 300.
    // The total earned passes through unchanged, since spending does not alter it.
    const PendingPurchase p{DoctorCustomization_SaveData::kFileName, JsonHelper::ToJson(after),
                            g->SaveData.totalCoins - price, g->SaveData.TotalEarningInGame};
    // Wardrobe and balance change in memory together inside the callback, and SaveRecord is handed
    // over for writing the save record.
    const bool made = PurchaseJournal::Commit(
        p, w->store().file(),
        [&] {
            w->Inv_SS = after;
            ui_->DeductCoins(price, label);
        },
        SaveRecord);
    if (!made) {
        Popup("Oops", "Try Again Later", "", 3);
        Sound("PlayAlertSound");
        return;
    }
    // The screen is touched only after a successful commit, so a failed purchase leaves ticks and
    // markers as they were.
    CheckUncheckTick(k);
    RefreshLockMarkers();
    Sound("PlayRewardSound");
    ItemSelection(k);
    w->Load_Achived();
    Show(At(SubCategory_Cash_text, k), false);
}

void DoctorSelection::DoctorItemsUnlockVideo(int k) {
    // Doctor and category are captured with the item, because the player may have moved to another
    // tab or doctor before the reward comes.
    const int d = SelectCharacter, c = subCharacter_Category;
    Ref<DoctorSelection> self(this);
    RequestVideo([self, d, c, k] {
        if (self) self->ItemVideoReward(d, c, k);
    });
}

// Unlocks and selects the item the video was requested for. A repeated answer finds it unlocked
// and returns, so it cannot change a selection made since.
void DoctorSelection::ItemVideoReward(int d, int c, int k) {
    ItemData* W = Category(d, c);
    if (!W || !At(W->item, k) || W->item[size_t(k)].isUnlocked) return;
    W->item[size_t(k)].isUnlocked = true;
    // If that category is still open, the figure and markers change at once. If the video was for
    // doctor 0, category 2 and the player is now in category 0, only the data changes, and the
    // item is worn when category 2 is next opened.
    if (d == SelectCharacter && c == subCharacter_Category) {
        CheckUncheckTick(k);
        RefreshLockMarkers();
        ItemSelection(k);
    } else {
        for (Item& it : W->item) it.last_Selected = false;
        W->item[size_t(k)].last_Selected = true;
    }
    Sound("PlayRewardSound");
    if (DoctorCustomization_SaveData* w = DoctorCustomization_SaveData::instance) {
        // Written before it is read back, or the read could bring back the item as still locked. W
        // is not used after this, as the read may replace the list it points into.
        w->Save_Achive();
        w->Load_Achived();
    }
}

void DoctorSelection::DoctorCustomizationWatchAd() {
    Ref<DoctorSelection> self(this);
    RequestVideo([self] {
        if (self) self->FreeCoinsReward();
    });
}

// The payment and both messages use kFreeCoins, so the amount shown is the amount added.
void DoctorSelection::FreeCoinsReward() {
    if (ui_) ui_->AddCoins(kFreeCoins, "DR_Custom");
    Popup("Congratulations", "You Have Earned " + std::to_string(kFreeCoins) + " coins", "", 4);
    Sound("PlayRewardSound");
    log::Info("Get Coins From Mode Selection, Reward = " + std::to_string(kFreeCoins));
}

void DoctorSelection::ClickSoundLeftItems() {
    Sound("PlayButtonClickSound");
}

// Whoever hides the bottom buttons needs a matching ShowMenuItems; here closing the panels and
// both department unlocks bring them back.
void DoctorSelection::HideMenuBottom() {
    if (ui_ && ui_->BottomButtons) ui_->BottomButtons->setActive(false);
}

void DoctorSelection::ShowMenuItems() {
    if (ui_ && ui_->BottomButtons) ui_->BottomButtons->setActive(true);
}

// Moves the visible tick to the first slot only; last_Selected and the figure are untouched, so
// the next OpenCategory shows the real choice again.
void DoctorSelection::ResetTickImages() {
    for (int k = 0; k < static_cast<int>(TickImages.size()); ++k) Show(At(TickImages, k), k == 0);
}

// Hides both panels, since either may be the open one, and brings back the bottom buttons that
// IsDoctorsUseable hid.
void DoctorSelection::CloseDoctorPanels() {
    Sound("PlayButtonClickSound");
    Show(DoctorCustomizationPanel, false);
    Show(unlockPanel, false);
    ShowMenuItems();
}

SW_REGISTER(DoctorSelection)

}  // namespace sw
