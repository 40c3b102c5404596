// The camera zoom: after its delay the gameplay camera zooms onto a point of the operating
// field, optionally under a fade to black, and the sub-step completes `TimeToComplete` +
// `extraDelay` later. A zoom due while play is halted (paused, failed, completed) waits
// until play goes on, so the camera never moves behind those screens.
#pragma once

#include "procedure/sub_step.h"

namespace sw {

class CameraZooming : public SubStep {
    SW_COMPONENT(CameraZooming)

  public:
    static void Describe(ClassBuilder<CameraZooming>& c);

    float StartorthoSize = 0;
    float TargetorthoSize = 0;
    Vec3 TargetPostion{};
    bool FadeImage = true;
    bool ZoomBack = true;
    float extraDelay = 0;

    bool zoomStarted() const { return started_; }

    void Zoom();
    void SubStepCompleted() override;
    void OnEnable() override;

  private:
    bool started_ = false;
};

}  // namespace sw
