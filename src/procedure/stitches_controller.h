// The stitch line: the player draws a thread from its start point to its end point; when it
// gets there the cut shows closed. Let go short of the end and the thread snaps back, to be
// drawn again. While play is halted the thread takes no input.
#pragma once

#include "platform/draw/render.h"
#include "platform/physics/physics2d.h"
#include "procedure/sub_step.h"

namespace sw {

class StitchesController : public SubStep {
    SW_COMPONENT(StitchesController)

  public:
    static void Describe(ClassBuilder<StitchesController>& c);

    // How close (x and y, world units) the thread must come to the end point.
    static constexpr float kReach = 0.1f;

    Ref<LineRenderer> lineRenderer;
    Ref<Object> startPos;
    Ref<Object> endPos;
    Ref<Collider2D> collider_start;
    Ref<SpriteRenderer> cutImg;
    SpriteRef cutCloseSprite;
    bool isStart = false;
    bool isEnd = false;
    Ref<Camera> cam;

    void PlaySfx();
    void OnLoaded() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    static bool Halted();
    void Finish();
};

}  // namespace sw
