/*
 * Drives a level by one index, TaskCompleted, which is both the number of finished steps and the
 * position of the running one in steps_info. Start activates the step at that index; StepCompleted
 * switches it off, logs it, moves the index on, then activates the next step or ends the game. The
 * tray methods are separate from this chain and only animate TRAY and set the state of the tool.
 * The host, analytics, ads and character are optional, so their uses are guarded.
 */
#include "procedure/level_manager.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/time/tween.h"
#include "platform/ui/ui_text.h"
#include "procedure/character_manager.h"
#include "procedure/drag_input.h"
#include "procedure/finish_burst.h"
#include "procedure/level_host.h"
#include "procedure/step.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "state/general_manager.h"

namespace sw {

void Level_Manager::Describe(ClassBuilder<Level_Manager>& c) {
    c.base<Behaviour>();
    c.field<&Level_Manager::tasksDescription>("tasksDescription");
    c.field<&Level_Manager::CompleteTaskList>("CompleteTaskList");
    c.field<&Level_Manager::timeToComplete>("timeToComplete");
    c.field<&Level_Manager::coinsReward>("coinsReward");
    c.field<&Level_Manager::performanceReward>("performanceReward");
    c.field<&Level_Manager::steps_info>("steps_info");
    c.field<&Level_Manager::characterManager>("characterManager");
    c.field<&Level_Manager::TRAY>("TRAY");
    c.field<&Level_Manager::Trigger>("Trigger");
    c.field<&Level_Manager::DragTool>("DragTool");
    c.field<&Level_Manager::DragToolHolder>("DragToolHolder");
    c.field<&Level_Manager::TaskCompleted>("TaskCompleted");
    c.op<&Level_Manager::EnableNextStep>("EnableNextStep");
    c.op<&Level_Manager::StepCompleted>("StepCompleted");
    c.op<&Level_Manager::StepsEvents>("StepsEvents");
    c.op<&Level_Manager::ResetToolTransform>("ResetToolTransform");
    // This name is bound to the int version, so a call by name passes a number: 1 becomes
    // FaceStatus::smile.
    c.op<&Level_Manager::ChangeCharacterExpressionsByNumber>("ChangeCharacterExpressions");
    c.op<&Level_Manager::StartEyeBlink>("StartEyeBlink");
    c.op<&Level_Manager::StopEyeBlink>("StopEyeBlink");
    c.op<&Level_Manager::StartLevel>("StartLevel");
    c.op<&Level_Manager::SetStepCount>("SetStepCount");
}

// Gives null for an index outside the list as well as for an entry with no object, so callers may
// pass TaskCompleted even when it equals the list size.
Object* Level_Manager::stepObject(int index) const {
    if (index < 0 || index >= static_cast<int>(steps_info.size())) return nullptr;
    return steps_info[static_cast<size_t>(index)].step_obj.get();
}

void Level_Manager::Start() {
    if (LevelHost* host = LevelHost::Current()) host->ShowTasksDescription(tasksDescription);
    FinishBurst::Prepare();
    // The tray shows each step's tool icon in turn: room for the longest path now, so
    // changing it in play copies without allocating.
    if (DragToolHolder) {
        size_t longest = 0;
        for (const auto& s : steps_info) longest = std::max(longest, s.tool_icon.path.size());
        DragToolHolder->sprite.path.reserve(longest);
    }
    // Set before the first step is activated, because StepCompleted returns at once while
    // totalTask is 0.
    totalTask = static_cast<int>(steps_info.size());
    EnableNextStep();
    if (TRAY) TRAY->setActive(true);
}

void Level_Manager::EnableNextStep() {
    if (LevelHost* host = LevelHost::Current()) host->DisableHelpinhHand();
    if (Object* s = stepObject(TaskCompleted)) s->setActive(true);
}

// Activates the first entry whatever TaskCompleted says, and leaves the index alone.
void Level_Manager::StartLevel() {
    if (Object* s = stepObject(0)) s->setActive(true);
}

void Level_Manager::StepCompleted() {
    // After the last step there is nothing left to advance.
    if (TaskCompleted >= totalTask || TaskCompleted >= static_cast<int>(steps_info.size())) return;
    if (Object* s = stepObject(TaskCompleted)) s->setActive(false);
    // Logged before the index moves on, so the event carries the zero-based number of the step
    // that has just finished.
    StepsEvents(TaskCompleted);
    TaskCompleted += 1;
    // With three steps, the third call takes TaskCompleted from 2 to 3, finds no next step and
    // ends the game.
    if (TaskCompleted < totalTask) {
        EnableNextStep();
    } else {
        if (characterManager) characterManager->ChangeFaceExpression(FaceStatus::smile);
        if (LevelHost* host = LevelHost::Current()) host->GameComplete();
    }
    // With n at 3, a break is asked for after steps 3, 6 and 9, counting finished steps. A value
    // below 1 turns the breaks off and also keeps the remainder from dividing by zero. The check
    // runs after the last step too.
    const int n = AnalyicsManager::Instance ? AnalyicsManager::Instance->showAdAfterSteps
                                            : AnalyicsManager::kDefaultShowAdAfterSteps;
    if (n >= 1 && TaskCompleted % n == 0 && Ads_Manager::instance)
        Ads_Manager::instance->ShowAdBreak(0, nullptr, nullptr);
}

void Level_Manager::StepsEvents(int currentTask) {
    if (const LevelHost* host = LevelHost::Current(); host && host->IsTestMode()) return;
    const General_Manager* g = General_Manager::Instance;
    if (!g || !AnalyicsManager::Instance) return;
    // Only these three levels are reported; a step finished anywhere else leaves no event. For the
    // first step of FOOT level 2 the name ends in "_Lvl_2_S_0".
    const bool funnel =
        (g->selectedMode == GameModes::FOOT && g->currentLevelNo == 2) ||
        (g->selectedMode == GameModes::BRAIN && (g->currentLevelNo == 0 || g->currentLevelNo == 3));
    if (!funnel) return;
    AnalyicsManager::Instance->LogEventNoParam(GameModesName(g->selectedMode) + "_Lvl_" +
                                               std::to_string(g->currentLevelNo) + "_S_" +
                                               std::to_string(currentTask));
}

const SpriteRef& Level_Manager::GetCurrentTaskIcon() const {
    // The method returns a reference, so the empty icon has to outlive the call. It is what
    // callers get once the last step is done and TaskCompleted equals the list size.
    static const SpriteRef kNone;
    if (TaskCompleted < 0 || TaskCompleted >= static_cast<int>(steps_info.size())) return kNone;
    return steps_info[static_cast<size_t>(TaskCompleted)].tool_icon;
}

void Level_Manager::TrayMoveIn(Vec3 START, Vec3 END, Vec3 Scale, float speed, float delay) {
    if (DragTool) {
        DragTool->object()->setActive(false);
        DragTool->setEnabled(false);
    }
    // The icon is looked up by TaskCompleted, so a tray meant for the next step must be moved in
    // after StepCompleted has advanced the index.
    if (DragToolHolder) DragToolHolder->sprite = GetCurrentTaskIcon();
    if (!TRAY) return;
    // A move still running from the last step must not fight this one.
    Tweens::Kill(TRAY.get());
    // The tray jumps to START right away; the delay holds back only the slide, so it waits there.
    TRAY->setPosition(START);
    TRAY->localScale = Scale;
    Tweens::Move(TRAY.get(), END, speed).setDelay(delay);
}

void Level_Manager::TrayMoveOut(Vec3 END, float speed, float delay, bool ToolStatusOnOUT) {
    if (DragTool) {
        // ToolStatusOnOUT decides only whether the tool's object stays active; the DragInput
        // component is disabled either way.
        DragTool->object()->setActive(ToolStatusOnOUT);
        DragTool->setEnabled(false);
    }
    if (TRAY) {
        Tweens::Kill(TRAY.get());
        Tweens::Move(TRAY.get(), END, speed).setDelay(delay);
    }
    // The picture's pose is reset a tenth of a second after the slide ends, so it does not snap
    // while the tray is moving. A speed of 0.5 and a delay of 0.2 give 0.8 seconds.
    Invoke("ResetToolTransform", speed + delay + 0.1f);
}

// The values are local, relative to the holder's parent, so the pose travels along when that
// parent moves.
void Level_Manager::ChangeToolTransform(Vec3 POS, Vec3 ROT, Vec3 SCALE) {
    if (!DragToolHolder) return;
    Object* o = DragToolHolder->object();
    o->localPosition = POS;
    o->localEulerAngles = ROT;
    o->localScale = SCALE;
}

void Level_Manager::ResetToolTransform() {
    ChangeToolTransform({}, {}, {1, 1, 1});
}

void Level_Manager::ChangeCharacterExpressions(FaceStatus faceExpression) {
    if (characterManager) characterManager->ChangeFaceExpression(faceExpression);
}

void Level_Manager::ChangeCharacterExpressionsByNumber(int faceExpression) {
    ChangeCharacterExpressions(static_cast<FaceStatus>(faceExpression));
}

void Level_Manager::StartEyeBlink() {
    if (characterManager) characterManager->StartBlinking();
}

void Level_Manager::StopEyeBlink() {
    if (characterManager) characterManager->CloseEyes();
}

void Level_Manager::SetStepCount() {
    for (Object* c : object()->children())
        if (c->getComponent<Step>()) totalTask += 1;
}

SW_REGISTER(Level_Manager)

}  // namespace sw
