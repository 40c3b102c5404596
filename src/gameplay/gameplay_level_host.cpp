/*
 * Forwards what the level procedure asks for to the object of the running game that can answer:
 * the GameManager itself, its level screen or its sounds. Each lookup starts from
 * GameManager::Instance at the moment of the call, so the host holds no pointer that could outlive
 * a scene. When the manager or the needed part is absent, queries answer false or null and
 * commands do nothing. Callers can therefore issue commands at any time, but must test the
 * pointers they get back.
 */
#include "gameplay/gameplay_level_host.h"

#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "gameplay/sounds_gp.h"
#include "procedure/camera_manager.h"
#include "procedure/helping_hand.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"

namespace sw {

namespace {

GameManager* Game() {
    return GameManager::Instance;
}

// Null both when there is no manager and when it has no screen, so one test at the call covers the
// two cases.
GP_UI_Manager* Screen() {
    GameManager* gm = Game();
    return gm ? gm->ui_manager.get() : nullptr;
}

Sounds_GP* Sounds() {
    GameManager* gm = Game();
    return gm ? gm->sound_manager.get() : nullptr;
}

}  // namespace

// The function-local static is built on the first call and then stays until the program ends, so
// the reference remains valid across scene changes.
GameplayLevelHost& GameplayLevelHost::Shared() {
    static GameplayLevelHost host;
    return host;
}

bool GameplayLevelHost::IsGamePlayHalted() const {
    return Game() && Game()->IsGamePlayHalted;
}

Camera_Manager* GameplayLevelHost::CameraMain() const {
    return Game() ? Game()->camera_main.get() : nullptr;
}

// FadeTime has to be set before the fade starts, because the screen copies it once at that moment.
// The value also stays there for later camera fades.
void GameplayLevelHost::ShowFadeForCameraZoom(float fadeTime) {
    if (GP_UI_Manager* ui = Screen()) {
        ui->FadeTime = fadeTime;
        ui->ShowFadeForCameraZoom();
    }
}

bool GameplayLevelHost::IsTestMode() const {
    return Game() && Game()->isTestMode;
}

Level_Manager* GameplayLevelHost::CurrentLevel() const {
    return Game() ? Game()->current_Level.get() : nullptr;
}

Step* GameplayLevelHost::CurrentStep() const {
    return Game() ? Game()->currentStep.get() : nullptr;
}

void GameplayLevelHost::SetCurrentStep(Step* step) {
    if (GameManager* gm = Game()) gm->currentStep = step;
}

void GameplayLevelHost::ActiveHelpingHand(Vec2 From, Vec2 To, bool isScaleChange) {
    if (GameManager* gm = Game()) gm->ActiveHelpingHand(From, To, isScaleChange);
}

void GameplayLevelHost::ActiveHelpinhHand(Vec2 From, Vec2 To, bool isScaleChange, float HandSpeed) {
    if (GameManager* gm = Game()) gm->ActiveHelpinhHand(From, To, isScaleChange, HandSpeed);
}

void GameplayLevelHost::DisableHelpinhHand() {
    if (GameManager* gm = Game()) gm->DisableHelpinhHand();
}

// The hand may be unset while the manager exists, hence the second test.
void GameplayLevelHost::SetHintHandShown(bool shown) {
    GameManager* gm = Game();
    if (gm && gm->Hand) gm->Hand->object()->setActive(shown);
}

void GameplayLevelHost::ShowParticlesOnTaskCompletion(bool isEnable) {
    if (GameManager* gm = Game()) gm->ShowParticlesOnTaskCompletion(isEnable);
}

void GameplayLevelHost::ShowTasksDescription(const std::string& text) {
    GP_UI_Manager* ui = Screen();
    if (ui && ui->description_txt) ui->description_txt->text = text;
}

void GameplayLevelHost::ShowNotice(const std::string& Note) {
    if (GP_UI_Manager* ui = Screen()) ui->ShowNotice(Note);
}

void GameplayLevelHost::DisableNotice() {
    if (GP_UI_Manager* ui = Screen()) ui->DisableNotice();
}

void GameplayLevelHost::ResetProgressBar() {
    if (GP_UI_Manager* ui = Screen()) ui->ResetProgressBar();
}

void GameplayLevelHost::FillProgressBar(float amount) {
    if (GP_UI_Manager* ui = Screen()) ui->FillProgressBar(amount);
}

void GameplayLevelHost::ShowStepProgress(bool shown) {
    GP_UI_Manager* ui = Screen();
    if (ui && ui->StepProgressObj) ui->StepProgressObj->setActive(shown);
}

void GameplayLevelHost::ShowStepToolIcon(const SpriteRef& icon) {
    GP_UI_Manager* ui = Screen();
    if (ui && ui->ToolImage) ui->ToolImage->sprite = icon;
}

// There is no call here to switch it back on; the screen does that itself before the rate panel
// and on the complete page.
void GameplayLevelHost::DisableEventSystem() {
    GP_UI_Manager* ui = Screen();
    if (ui && ui->eventSystem) ui->eventSystem->setActive(false);
}

void GameplayLevelHost::GameComplete() {
    if (GP_UI_Manager* ui = Screen()) ui->GameComplete();
}

void GameplayLevelHost::PlayToolSfx(int index, float duration, bool isLoop) {
    if (Sounds_GP* s = Sounds()) s->PlayToolSfx(index, duration, isLoop);
}

void GameplayLevelHost::StopToolSfx() {
    if (Sounds_GP* s = Sounds()) s->StopToolSfx();
}

void GameplayLevelHost::PlayRandomStepCompleteSound() {
    if (Sounds_GP* s = Sounds()) s->PlayRandomStepCompleteSound();
}

void GameplayLevelHost::PlayButtonClickSound() {
    if (Sounds_GP* s = Sounds()) s->PlayButtonClickSound();
}

}  // namespace sw
