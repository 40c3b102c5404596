// A level: the root of a level asset. It runs its steps one at a time in list order, moves
// the tool tray, poses the tool's picture, reports funnel steps to analytics, asks for an ad
// break every few steps and tells the gameplay screens when the procedure is complete.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/draw/render.h"
#include "procedure/procedure_types.h"

namespace sw {

class Character_Manager;
class DragInput;

class Level_Manager : public Behaviour {
    SW_COMPONENT(Level_Manager)

  public:
    static void Describe(ClassBuilder<Level_Manager>& c);

    std::string tasksDescription;
    std::vector<std::string> CompleteTaskList;
    float timeToComplete = 0;
    int coinsReward = 0;
    int performanceReward = 0;
    std::vector<StepData> steps_info;
    Ref<Character_Manager> characterManager;
    Ref<Object> TRAY;
    Ref<Object> Trigger;
    Ref<DragInput> DragTool;
    Ref<SpriteRenderer> DragToolHolder;
    int totalTask = 0;
    int TaskCompleted = 0;

    void EnableNextStep();
    void StepCompleted();
    void StepsEvents(int currentTask);
    const SpriteRef& GetCurrentTaskIcon() const;
    void TrayMoveIn(Vec3 START, Vec3 END, Vec3 Scale, float speed, float delay);
    void TrayMoveOut(Vec3 END, float speed, float delay, bool ToolStatusOnOUT);
    void ChangeToolTransform(Vec3 POS, Vec3 ROT, Vec3 SCALE);
    void ResetToolTransform();
    void ChangeCharacterExpressions(FaceStatus faceExpression);
    void StartEyeBlink();
    void StopEyeBlink();
    void StartLevel();
    void SetStepCount();

    void Start() override;

  private:
    void ChangeCharacterExpressionsByNumber(int faceExpression);
    Object* stepObject(int index) const;
};

}  // namespace sw
