// The picture sequence: pictures shown one after another at a fixed pace, either flipped on
// one display or dealt out along a row of displays. It completes once the last picture has
// stood for its time, whatever `isCount` says.
#pragma once

#include <vector>

#include "platform/core/routine.h"
#include "platform/draw/render.h"
#include "procedure/sub_step.h"

namespace sw {

class SequenceStep : public SubStep {
    SW_COMPONENT(SequenceStep)

  public:
    static void Describe(ClassBuilder<SequenceStep>& c);

    bool isSingleSpriteChange = false;
    bool isMultipleSpritesChange = false;
    std::vector<Ref<SpriteRenderer>> OperationObject;
    std::vector<SpriteRef> spriteList;
    int totalItems = 0;
    float speed = 0.5f;  // seconds each picture stands

    // Pictures shown so far.
    int shown() const { return shown_; }

    void PerformOperation();
    void SubStepCompleted() override;
    void Start() override;

  private:
    Routine ShowPictures();
    int shown_ = 0;
    Wait pace_{};
};

}  // namespace sw
