// The draggable tool. The player presses it, carries it onto the patient and rubs; touching
// the step's main target ("TaskCollider") starts the step's sub-steps, the tip ("ToolHit")
// touching a relay target ("SinglTask") starts one sub-step or counts one object, and while
// it touches a target it reports whether the finger moves in the tool's working direction
// (rubbing), which is what drag sub-steps progress on.
//
// The step sequencer hands it its rest pose, in-hand pose and contact effect per step.
// A second collider of the tool (DragCollider) feeds the same contact rules through
// ContactBegan/ContactEnded/OverlapBegan.
//
// Two rules serve particular levels: a tool tagged "TaskCollider" with `FotScissorLEvel`
// that touches a drop zone ("TryCollider") lets go and settles on `DropPoint`, counting one
// object of the step's counter (the scissor drop); a tool entering a germ's zone ("Germs")
// arms that germ for its tap and switches its own collider off until the germ is killed.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/draw/particles.h"
#include "platform/physics/physics2d.h"

namespace sw {

class InputThroCol;
class ToolAnimation;

enum class DragDriection { Up = 0, Down = 1, Left = 2, Right = 3, Both = 4 };

class DragInput : public Behaviour {
    SW_COMPONENT(DragInput)

  public:
    static void Describe(ClassBuilder<DragInput>& c);

    Vec2 startPos{};
    float startScale = 1;
    float endScale = 1.05f;
    Vec3 screenPoint{};  // its z is the depth pointer positions are taken at
    Vec3 offset{};
    bool Scalefreez = false;
    bool isDragging = false;
    bool isCollide = false;
    DragDriection dragDriection = DragDriection::Up;
    bool moveObjectWithDrag = false;
    Vec3 lastMouseCoordinate{};
    Vec3 mouseDelta{};
    bool isToolAnimate = false;
    Ref<ToolAnimation> toolAnimation;
    Ref<BoxCollider2D> _collider;
    Vec2 DropPoint{};
    Ref<InputThroCol> InputCol;
    bool shouldResetToDropPoint = false;
    bool ForMiniBoolCheck = false;
    bool FotScissorLEvel = false;
    bool dragOverride = false;
    bool ToolInTray = false;
    Ref<ParticleSystem> particles;  // shown while touching a relay target; may be set per step
    bool ToolOffsetOverride = false;
    Ref<Object> TOOL;  // the tool's picture, posed per step
    Vec3 START_POS{}, START_ROT{}, START_SCALE{1, 1, 1};
    Vec3 OFFSET_POS{}, OFFSET_ROT{}, OFFSET_SCALE{1, 1, 1};
    bool toolSpriteOn = false;
    bool specialCase = false;

    void AssignStartTransformValuesForTool(Vec3 POS, Vec3 ROT, Vec3 SCALE);
    void AssignOffsetValuesForTool(Vec3 POS, Vec3 ROT, Vec3 SCALE);
    // Sends the tool home over 1 s and parks it: it cannot be picked up again.
    void MoveToolToStartPos();
    void PlayToolAnim();
    void StopToolAnim();
    void SetParticlesShown(bool shown);

    // The contact rules, for the tool's own colliders and for a DragCollider acting for it
    // (`relay` is that collider's object, null for the tool itself).
    void ContactBegan(const Collision2D& c, Object* relay);
    void ContactEnded(const Collision2D& c, bool fromRelay);
    // A trigger zone tagged "Germs" touched: the germ is armed for its tap.
    void OverlapBegan(Collider2D* other);

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void OnCollisionExit2D(const Collision2D& c) override;
    void OnTriggerEnter2D(Collider2D* other) override;

    // How long the scissor drop takes to reach `DropPoint`.
    static constexpr float kDropTime = 0.7f;

  private:
    // The scissor drop of `dropped` (this tool, or a DragCollider's object acting for it).
    void Drop(Object* dropped, bool fromRelay);
    bool acceptsPointer() const;
    Vec3 pointerWorld() const;
    void PoseTool(Vec3 pos, Vec3 rot, Vec3 scale, float seconds);
    static bool IsTarget(const Object* o);
    void Untouch(Object* target);
    // The targets touched now, one entry per contact: leaving one target while still on
    // another must not stop the rubbing on the one still touched.
    std::vector<Ref<Object>> touching_;
    static constexpr size_t kContactRoom = 16;
    // The relay targets under the tip, newest last: the rubbing goes to the newest one the
    // tip is still on, never to one it has left.
    std::vector<Ref<InputThroCol>> underTip_;
    // What this tool (or a collider acting for it) has dropped on its drop point.
    std::vector<Ref<Object>> dropped_;
};

}  // namespace sw
