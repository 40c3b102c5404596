// GP_UI_Manager's power-up pieces: the pre-level toggles, Deep Pockets, the sliding bar, the
// 15-s timer bar and the tutorial rules at scene start.
#include <string>

#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "gameplay/sounds_gp.h"
#include "platform/time/tween.h"
#include "state/general_manager.h"

namespace sw {

namespace {

// The toggles are numbered C Speed 0, Ample Ticks 1, Deep Pockets 2.
constexpr int kDeepPockets = 2;

// Scene references may be unset, so these helpers test each one first and callers can pass any
// field without a check.
void SetActive(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

void SetActive(const Ref<Button>& b, bool on) {
    if (b) b->object()->setActive(on);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void Click() {
    if (Sounds_GP::instance) Sounds_GP::instance->PlayButtonClickSound();
}

}  // namespace

void GP_UI_Manager::ShowPowerupCounts() {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    // Example: with three Deep Pockets in the record and one reserved, deep is 2 and the label
    // reads "02". The record itself stays at 3.
    const SaveData& s = g->SaveData;
    // What the player may still take: a reservation is held out of the record's count.
    const int deep = s.Deep_Pockets - (Is_DeepPocket_Used ? 1 : 0);
    const int ample = s.Ample_Ticks - (Is_Ample_Used ? 1 : 0);
    const int speed = s.C_Speed - (Is_CSpeed_Used ? 1 : 0);
    SetText(DeepPocketTextCount, "0" + std::to_string(deep));
    SetText(AmpleCount, "0" + std::to_string(ample));
    SetText(C_SpeedCount, "0" + std::to_string(speed));
    if (GameManager* gm = gameManager.get()) {
        SetText(gm->DeepCountPowerUpsUnlocked, std::to_string(deep));
        SetText(gm->AmpleCountPowerUpsUnlocked, std::to_string(s.Ample_Ticks));
        SetText(gm->C_SpeedCountPowerUpsUnlocked, std::to_string(s.C_Speed));
    }
}

// An index past the end of the button list is ignored, so a scene with fewer toggles is accepted.
void GP_UI_Manager::SetToggleClickable(int i, bool on) {
    if (i < 0 || i >= static_cast<int>(InstructionsScreenPowerupsButtons.size())) return;
    if (Button* b = InstructionsScreenPowerupsButtons[static_cast<size_t>(i)].get())
        b->interactable = on;
}

void GP_UI_Manager::PowerupsAtSceneStart() {
    // Stored before the early return and before SliderPowerup moves the bar: ResetSliderPowerup
    // slides it back to this spot.
    if (PowerupSliderBar) PS_SP = PowerupSliderBar->localPosition;
    General_Manager* g = General_Manager::Instance;
    if (isTest() || !g) return;
    const SaveData& s = g->SaveData;
    ShowPowerupCounts();
    if (s.Deep_Pockets <= 0 && s.StepsCountPowerupsTuitorials > 1)
        SetActive(DeepPocketPurchaseBtn, true);
    PowerUpsButttonClickable(s.CalculateLevelsForPowerupsUnlock);
    SecondLevelGamePowerupsUsage();
}

// CheckButton is the record's CalculateLevelsForPowerupsUnlock, passed in by PowerupsAtSceneStart.
// With both counters at 0 the tutorial's first stage is set up; otherwise a step count above 1
// reserves a Deep Pockets without a press.
void GP_UI_Manager::PowerUpsButttonClickable(int CheckButton) {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    SaveData& s = g->SaveData;
    if (CheckButton == 0 && s.StepsCountPowerupsTuitorials == 0) {
        SetActive(BottomBarStartButton, false);
        SetActive(C_SpeedBarButton, false);
        SetActive(AmpleTicksBarButton, false);
        SetActive(TopImageForPowerupsTutorials, true);
        // Moving the step from 0 to 1 in the record keeps this branch from running again, and
        // PowerupsAtPlayStart tests for the same 1.
        s.StepsCountPowerupsTuitorials = 1;
        SetActive(PauseButton, false);
        return;
    }
    if (s.StepsCountPowerupsTuitorials > 1) onStartDeepPocketUsed();
}

void GP_UI_Manager::SecondLevelGamePowerupsUsage() {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    const SaveData& s = g->SaveData;
    // Needs an unlock count of 1 with the tutorial step still 0, so it never overlaps the
    // first-stage branch of PowerUpsButttonClickable, which needs a count of 0.
    if (s.CalculateLevelsForPowerupsUnlock == 1 && s.StepsCountPowerupsTuitorials == 0)
        for (int i = 0; i < 3; ++i) SetToggleClickable(i, true);
}

void GP_UI_Manager::PowerupsAtPlayStart() {
    // C Speed's bar button is off only when both C Speed and Ample Ticks are reserved; with one or
    // neither it can be pressed.
    SetButton(C_SpeedBarButton, !(Is_CSpeed_Used && Is_Ample_Used));
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    const SaveData& s = g->SaveData;
    if (s.CalculateLevelsForPowerupsUnlock == 1 && s.StepsCountPowerupsTuitorials == 1) {
        SetActive(AmpleTicksBarButton, false);
        SetActive(C_SpeedBarButton, false);
    }
}

void GP_UI_Manager::SetButton(const Ref<Button>& b, bool on) {
    if (b) b->interactable = on;
}

void GP_UI_Manager::onStartDeepPocketUsed() {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    const SaveData& s = g->SaveData;
    // One Deep Pockets doubles one level's bonus: a second would be spent for nothing.
    if (Deep_Pocket_Bool) return;
    // Nothing is reserved at this point, so the record's count is also the number still free to
    // take.
    if (s.Deep_Pockets <= 0) {
        SetActive(DeepPocketPurchaseBtn, true);
        return;
    }
    // Held apart like the other reservations: the record gives it up only when the level
    // completes, so a fail, a restart, a way out or a kill never costs one.
    SetActive(DeepPocket_TickImage, true);
    if (DeepPocketImage) DeepPocketImage->color = DeepPockettickImageColor;
    // Both flags change together: this one lowers the shown count, the next blocks a second
    // reservation. They must be set before ShowPowerupCounts, or the label would still include the
    // reserved one.
    Is_DeepPocket_Used = true;
    Deep_Pocket_Bool = true;
    ShowPowerupCounts();
}

void GP_UI_Manager::OnClick_Deep_Pocket() {
    Click();
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    const SaveData& s = g->SaveData;
    // A second press undoes the reservation. Only flags, tick and colour change back, as the
    // record was never charged.
    if (Deep_Pocket_Bool) {
        SetActive(DeepPocket_TickImage, false);
        if (DeepPocketImage) DeepPocketImage->color = DeepPocketDefaultColor;
        Is_DeepPocket_Used = false;
        Deep_Pocket_Bool = false;
        ShowPowerupCounts();
        return;
    }
    if (s.Deep_Pockets > 0) {
        onStartDeepPocketUsed();
        SetActive(DeepPocketPurchaseBtn, false);
    } else if (gameManager) {
        gameManager->PowerupsButtonPressed(kDeepPockets);
    }
}

// Shared by Ample Ticks and C Speed: the references let it flip the caller's own pair of flags.
// With none owned and nothing selected, a press only clicks and refreshes the counts.
void GP_UI_Manager::ReserveToggle(bool& selected, bool& reserved, int owned,
                                  const Ref<Object>& tick) {
    Click();
    if (selected) {
        selected = reserved = false;
        SetActive(tick, false);
    } else if (owned > 0) {
        selected = reserved = true;
        SetActive(tick, true);
    }
    ShowPowerupCounts();
}

void GP_UI_Manager::OnClick_Ample_Tick() {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    ReserveToggle(Ample_Bool, Is_Ample_Used, g->SaveData.Ample_Ticks, Ample_TickImage);
}

void GP_UI_Manager::OnClick_C_Speed() {
    General_Manager* g = General_Manager::Instance;
    if (!g) return;
    ReserveToggle(C_Speed_Bool, Is_CSpeed_Used, g->SaveData.C_Speed, C_Speed_TickImage);
}

void GP_UI_Manager::SetPowerupsPurchasing() {
    General_Manager* g = General_Manager::Instance;
    if (!g || g->SaveData.CalculateLevelsForPowerupsUnlock <= 0) return;
    // Counts what is left beyond the reservation: two owned with one reserved leaves 1, so the
    // toggle stays pressable and the buy button is hidden.
    const bool owned = g->SaveData.Deep_Pockets - (Is_DeepPocket_Used ? 1 : 0) > 0;
    SetToggleClickable(kDeepPockets, owned);
    SetActive(DeepPocketPurchaseBtn, !owned);
}

void GP_UI_Manager::SlidePowerups() {
    if (Object* arrow = Arrow.get()) {
        Vec3 e = arrow->localEulerAngles;
        // Half a turn per press, so every second press brings the arrow back to its first
        // direction.
        e.z += 180;
        arrow->localEulerAngles = e;
    }
    if (Object* bar = GameplayPowerupsBg.get()) {
        Tweens::Kill(bar);
        // Example with the default slide of 247: from rest at x = 0 the first press goes to -247,
        // and the next, with IsPanelActive now true, returns to 0.
        const float x = bar->localPosition.x + (IsPanelActive ? PowerupSlide : -PowerupSlide);
        Tweens::MoveLocalX(bar, x, 0.5f).setEase(Ease::OutBounce);
    }
    IsPanelActive = !IsPanelActive;
}

// poweruptype indexes powerupImages, where 0 is Ample Ticks and 1 is C Speed. That is the reverse
// of the toggle numbers, so the two must not be mixed.
void GP_UI_Manager::SliderPowerup(int poweruptype) {
    for (size_t k = 0; k < powerupImages.size(); ++k)
        SetActive(powerupImages[k], static_cast<int>(k) == poweruptype);
    // The number and the shrinking fill below both take their length from kPowerupSeconds, which
    // keeps them in step.
    countdownpowerup = static_cast<int>(GameManager::kPowerupSeconds);
    SetText(powerupcounting, std::to_string(countdownpowerup));
    if (Object* bar = PowerupSliderBar.get()) {
        bar->setActive(true);
        // A closing move from ResetSliderPowerup may still be running, and its end would hide the
        // bar that was just shown.
        Tweens::Kill(bar);
        Tweens::Scale(bar, 1, 0.5f).setEase(Ease::OutBounce);
        Tweens::MoveLocal(bar, {0, 0, 0}, 1);
    }
    if (Image* fill = sliderimage.get()) {
        fill->fillAmount = 1;
        Object* o = fill->object();
        Tweens::Kill(o);
        // An earlier run may have left the fill partly shrunk, so it restarts at full width. The
        // linear tween then matches the time left: a third of the way through, two thirds of the
        // width remains.
        o->localScale = {1, 1, 1};
        Tweens::ScaleX(o, 0, GameManager::kPowerupSeconds).setEase(Ease::Linear);
    }
    // Without this, starting again during a countdown would leave two repeating ticks and the
    // number would drop by two each second.
    CancelInvoke("PowerupSecondTick");
    InvokeRepeating("PowerupSecondTick", 1, 1);
    SetActive(IconPowerupSlideButton, false);
}

void GP_UI_Manager::PowerupSecondTick() {
    // Holds at 0 and does not stop the repeat itself; ResetSliderPowerup or a new SliderPowerup
    // cancels it.
    if (countdownpowerup > 0) countdownpowerup -= 1;
    SetText(powerupcounting, std::to_string(countdownpowerup));
}

void GP_UI_Manager::ResetSliderPowerup() {
    CancelInvoke("PowerupSecondTick");
    SetActive(IconPowerupSlideButton, true);
    if (Object* bar = PowerupSliderBar.get()) {
        Tweens::Kill(bar);
        Tweens::Scale(bar, 0.1f, 0.5f).setEase(Ease::OutBounce);
        // The callback runs after the one-second move, so it keeps a Ref that SetActive tests
        // again, not the raw pointer. The bar is hidden only once it is back at PS_SP.
        Ref<Object> ref(bar);
        Tweens::MoveLocal(bar, PS_SP, 1).onComplete([ref] { SetActive(ref, false); });
    }
}

}  // namespace sw
