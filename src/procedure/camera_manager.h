// The gameplay camera's controller: zooms onto a point of the operating field and back.
//
// A zoom moves the camera for `time` seconds of game time. Anything that puts a level on
// screen afresh (a restart) calls ResetCamera, so a zoom cut short by the level's end, or
// one that was never meant to come back, never carries over to the next level.
#pragma once

#include "platform/draw/render.h"
#include "platform/time/tween.h"

namespace sw {

class Camera_Manager : public Behaviour {
    SW_COMPONENT(Camera_Manager)

  public:
    static void Describe(ClassBuilder<Camera_Manager>& c);

    Ref<Camera> cam;
    Vec3 defaultPos{0, 0, -10};
    float defaultOrthoSize = 9.6f;
    float zoomedOrthoSize = 0;
    float time = 1;

    void ZoomingIn(Vec3 Position, float start, float end, bool ZoomBack);
    void ZoomingOut();
    void ResetCamPostionOrtho();
    // Stops any zoom and puts the camera at its default view.
    void ResetCamera();
    bool zooming() const { return sizeTween_.isActive() || moveTween_.isActive(); }

    void Awake() override;

  private:
    void Animate(Vec3 position, float size, bool snapBack);
    Tween sizeTween_;
    Tween moveTween_;
};

}  // namespace sw
