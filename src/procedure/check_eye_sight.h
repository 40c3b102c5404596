// The eye test: the player tries lenses until the one that makes the letter chart sharp is
// found; every try turns the lens and flashes the indicator, a wrong lens blurs the chart.
#pragma once

#include <vector>

#include "platform/draw/render.h"
#include "procedure/sub_step.h"

namespace sw {

class CheckEyeSight : public SubStep {
    SW_COMPONENT(CheckEyeSight)

  public:
    static void Describe(ClassBuilder<CheckEyeSight>& c);

    Ref<SpriteRenderer> LenseSprite;
    Ref<SpriteRenderer> E_Chart;
    Ref<SpriteRenderer> answer_indicator;
    std::vector<SpriteRef> lenseList;     // lens n uses entry n - 1
    std::vector<SpriteRef> eChart_clear;  // 0 sharp, 1 and 2 blurred
    float Eye_value = 1;                  // the number of the right lens
    Vec3 rotationValue_target{};
    Vec3 rotationValue_start{};

    // The right lens has been tried.
    bool found = false;

    // One try with lens number `id` (from 1).
    void PerformAction(int id);
    void Start() override;

  private:
    void ReportToStep();
};

}  // namespace sw
