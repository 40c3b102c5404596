// A ping-pong mover: the target goes back and forth between two points, its way along them
// shaped by a curve that may draw a fresh random factor at each turn.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/time/curve.h"

namespace sw {

class Test_Lerping : public Behaviour {
    SW_COMPONENT(Test_Lerping)

  public:
    static void Describe(ClassBuilder<Test_Lerping>& c);

    sw::Curve Curve;
    Ref<Object> StartPoint, EndPoint, targetObj;
    float LerpSpeed = 1;

    void Start() override;
    void Update() override;

    float t = 0;
    float r = 0;
    bool forward = true;
};

}  // namespace sw
