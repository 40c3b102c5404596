// One step of a procedure: prepares the tray, the tool's pose, the notice, the face and the
// hint hand, waits for its trigger, starts its sub-steps, counts their reports and, when all
// have reported, closes and hands over to the level 1.05 s later.
//
// Once a step has begun completing it ignores further triggers and completion calls, so
// presses during the hand-over cannot run its sub-steps again or skip the next step. Reports
// still count (and may reach `threshold`), but hand over only once.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/draw/particles.h"
#include "procedure/procedure_types.h"

namespace sw {

class SubStep;
class DragInput;
class Level_Manager;
class StrokeGuide;

class Step : public Behaviour {
    SW_COMPONENT(Step)

  public:
    static void Describe(ClassBuilder<Step>& c);

    InputType _input = InputType::Auto;
    Ref<Object> TrayObjectPlaceHolder;
    bool IsHelpHand = false;
    bool changeScale = false;
    Vec3 FromPos{}, ToPos{};
    float HandSpeed = 1;
    bool isExpressionChange = false;
    FaceStatus faceExpression = FaceStatus::normal;
    bool isEyeExpressionChange = false;
    EyeStatus eyeStatus = EyeStatus::close;
    std::vector<Ref<SubStep>> _subSteps;
    int substepcompleted = 0;
    std::vector<Ref<Object>> ObjToChangeStatus;
    int threshold = 0;
    bool isNoticetask = false;
    std::string TaskNotice;
    bool LastSubTask = false;
    bool showCompleteParticles = true;
    TRAYMoveType TrayMove = TRAYMoveType::None;
    bool DisableToolOnOUT = false;
    Ref<Object> Placeholder;
    float speed = 0;  // duration of each tray move
    float delayIn = 0;
    float delayOut = 0;
    Vec3 SCALE{}, FROM{}, TO{};
    bool EnableTrigger = false;
    Vec3 TRIGGER_POS{};
    bool ChangeToolTransform = false;
    Vec3 TOOL_POS{}, TOOL_ROT{}, TOOL_SCALE{};
    Vec3 OFFSET_POS{}, OFFSET_ROT{}, OFFSET_SCALE{1, 1, 1};
    bool isDragInputParticles = false;
    Ref<ParticleSystem> DragInputParticles;
    Ref<Object> ObjToDisable;
    Ref<DragInput> DragToolToDisable;
    Wait wait1{0.35f};  // the hand-over wait, reused three times

    void ProceedToSubSteps();
    void SingleSubSteps(int Indx);
    void SubStepsCompleted();
    void StepCompleted();
    void ActivateHand();
    void RevertCharacterExpression();

    // The count has reached the number of sub-steps (or the step was completed outright).
    bool completing() const { return completing_; }

    void OnLoaded() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    Level_Manager* level() const;
    // Made with the level, switched on when the step starts.
    Ref<StrokeGuide> guide_;
    void StartSubStep(int index);
    void ShowExpression();
    Routine ActivateAfterDelay(int index);
    Routine CountReport();
    Routine HandOver();
    bool completing_ = false;
    bool handOverStarted_ = false;
};

}  // namespace sw
