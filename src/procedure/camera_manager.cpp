/*
 * Moves and resizes the gameplay camera with two tweens side by side, one for the orthographic
 * size and one for the position. ZoomingIn and ZoomingOut both go through Animate, which stops the
 * previous pair before it starts its own. The return to the default view after a zoom, like
 * ResetCamera, is a jump and not a tween.
 */
#include "procedure/camera_manager.h"

#include "platform/core/object.h"

namespace sw {

void Camera_Manager::Describe(ClassBuilder<Camera_Manager>& c) {
    c.base<Behaviour>();
    c.field<&Camera_Manager::cam>("cam");
    c.field<&Camera_Manager::defaultPos>("defaultPos");
    c.field<&Camera_Manager::defaultOrthoSize>("defaultOrthoSize");
    c.field<&Camera_Manager::zoomedOrthoSize>("zoomedOrthoSize");
    c.field<&Camera_Manager::time>("time");
    c.op<&Camera_Manager::ZoomingOut>("ZoomingOut");
    c.op<&Camera_Manager::ResetCamPostionOrtho>("ResetCamPostionOrtho");
}
SW_REGISTER(Camera_Manager)

void Camera_Manager::Awake() {
    if (!cam) cam.reset(object()->getComponent<Camera>());
}

void Camera_Manager::Animate(Vec3 position, float size, bool snapBack) {
    Camera* c = cam.get();
    if (!c) return;
    sizeTween_.kill();
    moveTween_.kill();
    // The callback tests this reference, so a tween that ends after the component is gone does
    // nothing.
    Ref<Camera_Manager> self(this);
    auto back = [self] {
        if (self) self->ResetCamPostionOrtho();
    };
    sizeTween_ = c->TweenSize(size, time);
    moveTween_ = Tweens::MoveLocal(c->object(), position, time);
    if (snapBack) {
        // Both tweens last `time` seconds. Resetting after each means that whichever finishes last
        // cannot leave its zoomed end value behind; the second reset sets the same values again.
        sizeTween_.onComplete(back);
        moveTween_.onComplete(back);
    }
}

void Camera_Manager::ZoomingIn(Vec3 Position, float start, float end, bool ZoomBack) {
    if (!cam) return;
    cam->orthographicSize = start;
    Animate(Position, end, ZoomBack);
}

void Camera_Manager::ZoomingOut() {
    Animate(defaultPos, defaultOrthoSize, false);
}

void Camera_Manager::ResetCamPostionOrtho() {
    if (!cam) return;
    cam->orthographicSize = defaultOrthoSize;
    cam->object()->setPosition(defaultPos);
}

void Camera_Manager::ResetCamera() {
    // The tweens must stop first, or their next step would overwrite the default view.
    sizeTween_.kill();
    moveTween_.kill();
    ResetCamPostionOrtho();
}

}  // namespace sw
