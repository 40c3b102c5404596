#include "gameplay/game_manager.h"

#include "gameplay/gp_ui_manager.h"
#include "gameplay/sounds_gp.h"
#include "platform/fields.h"
#include "procedure/helping_hand.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"
#include "state/general_manager.h"

namespace sw {

GameManager* GameManager::Instance = nullptr;

void GameManager::Describe(ClassBuilder<GameManager>& c) {
    c.base<Behaviour>();
    c.field<&GameManager::IsGamePlayHalted>("IsGamePlayHalted");
    c.field<&GameManager::ui_manager>("ui_manager");
    c.field<&GameManager::sound_manager>("sound_manager");
    c.field<&GameManager::Hand>("Hand");
    c.field<&GameManager::TotalTime>("TotalTime");
    c.field<&GameManager::TaskCompleteParticles>("TaskCompleteParticles");
    c.field<&GameManager::GlowParticles>("GlowParticles");
    c.field<&GameManager::isTestMode>("isTestMode");
    c.field<&GameManager::testLevel>("testLevel");
}

void GameManager::Awake() {
    Instance = this;
    general_manager = General_Manager::Instance;
    if (isTestMode) current_Level = testLevel;
}

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameManager::ActiveHelpingHand(Vec2 From, Vec2 To, bool isScaleChange) {
    if (!Hand) return;
    Hand->isScaleChange = isScaleChange;
    Hand->FromPos = From;
    Hand->ToPos = To;
    Hand->object()->setActive(true);
}

void GameManager::ActiveHelpinhHand(Vec2 From, Vec2 To, bool isScaleChange, float HandSpeed) {
    if (!Hand) return;
    Hand->AnimSpeed = HandSpeed;
    ActiveHelpingHand(From, To, isScaleChange);
}

void GameManager::DisableHelpinhHand() {
    if (Hand) Hand->object()->setActive(false);
}

void GameManager::ShowParticlesOnTaskCompletion(bool isEnable) {
    if (!TaskCompleteParticles) return;
    TaskCompleteParticles->emissionEnabled = isEnable;
    if (isEnable) TaskCompleteParticles->Play();
}

void GameManager::PlayGlowParticles(Vec2 targetPos) {
    if (!GlowParticles) return;
    GlowParticles->object()->setActive(true);
    GlowParticles->object()->localPosition = {targetPos.x, targetPos.y, 0};
    GlowParticles->Play();
}

SW_REGISTER(GameManager)

}  // namespace sw
