/*
 * Runs a delayed camera zoom as a sub-step. Enabling it schedules Zoom, which keeps putting itself
 * off while play is halted and then starts the camera, the optional fade and the timer that ends
 * in SubStepCompleted. Once started_ is set, neither another enable nor a leftover call zooms
 * again. The parent step hears of the completion only when isCount is set.
 */
#include "procedure/camera_zooming.h"

#include "platform/core/log.h"
#include "procedure/camera_manager.h"
#include "procedure/level_host.h"
#include "procedure/step.h"

namespace sw {

namespace {
// How often a zoom held back by halted play looks again.
constexpr float kRetry = 0.1f;
}  // namespace

void CameraZooming::Describe(ClassBuilder<CameraZooming>& c) {
    c.base<SubStep>();
    c.field<&CameraZooming::StartorthoSize>("StartorthoSize");
    c.field<&CameraZooming::TargetorthoSize>("TargetorthoSize");
    c.field<&CameraZooming::TargetPostion>("TargetPostion");
    c.field<&CameraZooming::FadeImage>("FadeImage");
    c.field<&CameraZooming::ZoomBack>("ZoomBack");
    c.field<&CameraZooming::extraDelay>("extraDelay");
    c.op<&CameraZooming::Zoom>("Zoom");
    c.op<&CameraZooming::SubStepCompleted>("SubStepCompleted");
}
SW_REGISTER(CameraZooming)

void CameraZooming::OnEnable() {
    if (started_ || substepCompleted) return;
    ThingsDoneStart();
    Invoke("Zoom", Delay);
}

void CameraZooming::Zoom() {
    // Being enabled twice before the delay is over can leave two calls waiting; the later one
    // stops here.
    if (started_ || substepCompleted) return;
    LevelHost* host = LevelHost::Current();
    if (host && host->IsGamePlayHalted()) {
        Invoke("Zoom", kRetry);
        return;
    }
    started_ = true;
    if (Camera_Manager* cam = host ? host->CameraMain() : nullptr)
        cam->ZoomingIn(TargetPostion, StartorthoSize, TargetorthoSize, ZoomBack);
    else
        log::Warn(object()->name + ": no gameplay camera to zoom");
    // Scheduled even when no camera was found, so the level still goes on. With TimeToComplete 1
    // and extraDelay 0.5 the sub-step completes 1.5 s after the zoom starts.
    Invoke("SubStepCompleted", TimeToComplete + extraDelay);
    if (FadeImage && host) host->ShowFadeForCameraZoom(TimeToComplete);
}

void CameraZooming::SubStepCompleted() {
    if (substepCompleted) return;
    SubStep::SubStepCompleted();
    if (isCount)
        if (Step* step = _parent.get()) step->SubStepsCompleted();
}

}  // namespace sw
