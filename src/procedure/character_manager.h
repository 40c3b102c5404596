// The patient's face: one of four expressions, and eyes open, closed or blinking.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/draw/render.h"
#include "procedure/procedure_types.h"

namespace sw {

class Character_Manager : public Behaviour {
    SW_COMPONENT(Character_Manager)

  public:
    static void Describe(ClassBuilder<Character_Manager>& c);

    EyeStatus eyeStatus = EyeStatus::close;
    Ref<SpriteRenderer> Eye_Img;  // closed eyes over the face: drawn = closed
    float blinkTime = 0.2f;
    float OpenEyeTime = 3;
    FaceStatus faceStatus = FaceStatus::normal;
    Ref<SpriteRenderer> Face_Img;
    std::vector<SpriteRef> faceSprites;  // one per FaceStatus, by number

    void ChangeFaceExpression(FaceStatus expression);
    void StartBlinking();
    void CloseEyes();
    void OpenEyes();
    bool blinking() const { return blinking_; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    Routine Blink();
    void SetEyesClosed(bool closed);
    Wait wait1{}, wait2{};
    RoutineId blinkRoutine_;
    bool blinking_ = false;
};

}  // namespace sw
