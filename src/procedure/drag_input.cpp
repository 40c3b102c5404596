/*
 * Drives a draggable tool from two sides: pointer events move and scale it, and physics contacts
 * decide what it works on. ContactBegan sets isCollide, which lets OnMouseDrag judge the rubbing
 * and pass the result to the target through InputCol's IsDrag; ContactEnded clears it when the
 * last target is left. Contacts come from the tool's own body or through a DragCollider, told
 * apart by the relay arguments. touching_ lists the targets in contact, underTip_ their
 * InputThroCol components. For scissor tools a contact can also lead to Drop, which settles an
 * object and counts it.
 */
#include "procedure/drag_input.h"

#include <algorithm>

#include "platform/core/input.h"
#include "platform/draw/render.h"
#include "platform/time/tween.h"
#include "procedure/input_thro_col.h"
#include "procedure/item_cliked.h"
#include "procedure/level_host.h"
#include "procedure/multiple_objects_action.h"
#include "procedure/step.h"
#include "procedure/sub_step.h"
#include "procedure/tool_animation.h"
#include "state/general_manager.h"
#include "ui/active_object.h"

namespace sw {

void DragInput::Describe(ClassBuilder<DragInput>& c) {
    c.base<Behaviour>();
    c.field<&DragInput::Scalefreez>("Scalefreez");
    c.field<&DragInput::dragDriection>("dragDriection");
    c.field<&DragInput::moveObjectWithDrag>("moveObjectWithDrag");
    c.field<&DragInput::isToolAnimate>("isToolAnimate");
    c.field<&DragInput::toolAnimation>("toolAnimation");
    c.field<&DragInput::DropPoint>("DropPoint");
    c.field<&DragInput::shouldResetToDropPoint>("shouldResetToDropPoint");
    c.field<&DragInput::ForMiniBoolCheck>("ForMiniBoolCheck");
    c.field<&DragInput::FotScissorLEvel>("FotScissorLEvel");
    c.field<&DragInput::dragOverride>("dragOverride");
    c.field<&DragInput::ToolInTray>("ToolInTray");
    c.field<&DragInput::particles>("particles");
    c.field<&DragInput::ToolOffsetOverride>("ToolOffsetOverride");
    c.field<&DragInput::TOOL>("TOOL");
    c.field<&DragInput::toolSpriteOn>("toolSpriteOn");
    c.field<&DragInput::specialCase>("specialCase");
    c.op<&DragInput::MoveToolToStartPos>("MoveToolToStartPos");
    c.op<&DragInput::PlayToolAnim>("PlayToolAnim");
    c.op<&DragInput::StopToolAnim>("StopToolAnim");
}

namespace {

void Vibrate() {
    if (General_Manager::Instance) General_Manager::Instance->Vibrate();
}

void CancelHaptics() {
    if (General_Manager::Instance) General_Manager::Instance->CancelHaptics();
}

// Without a level host nothing counts as halted, so a tool still answers the pointer.
bool Halted() {
    const LevelHost* host = LevelHost::Current();
    return host && host->IsGamePlayHalted();
}

Step* CurrentStep() {
    const LevelHost* host = LevelHost::Current();
    return host ? host->CurrentStep() : nullptr;
}

// The counter that relay targets count for: the one named by the step's first sub-step.
MultipleObjectsAction* CountingSubStep(const Step* step) {
    // A gap anywhere along the way gives null, and the callers then count nothing.
    if (!step || step->_subSteps.empty() || !step->_subSteps[0]) return nullptr;
    return step->_subSteps[0]->MultiObjAction.get();
}

}  // namespace

void DragInput::AssignStartTransformValuesForTool(Vec3 POS, Vec3 ROT, Vec3 SCALE) {
    START_POS = POS;
    START_ROT = ROT;
    START_SCALE = SCALE;
}

void DragInput::AssignOffsetValuesForTool(Vec3 POS, Vec3 ROT, Vec3 SCALE) {
    OFFSET_POS = POS;
    OFFSET_ROT = ROT;
    OFFSET_SCALE = SCALE;
}

bool DragInput::acceptsPointer() const {
    return enabled() && !Halted();
}

Vec3 DragInput::pointerWorld() const {
    Vec2 screen = Input::mousePosition();
    // screenPoint.z supplies the depth for the camera's conversion; without a main camera the
    // input system converts the point instead.
    if (Camera* cam = Camera::main())
        return cam->ScreenToWorldPoint(Vec3{screen.x, screen.y, screenPoint.z});
    return InputSystem::instance().screenToWorld(screen);
}

void DragInput::PoseTool(Vec3 pos, Vec3 rot, Vec3 scale, float seconds) {
    Object* tool = TOOL.get();
    if (!tool) return;
    // A press soon after a release would otherwise leave two sets of tweens pulling the tool
    // towards different poses.
    Tweens::Kill(tool);
    Tweens::MoveLocal(tool, pos, seconds);
    Tweens::RotateLocal(tool, rot, seconds);
    Tweens::Scale(tool, scale, seconds);
}

void DragInput::SetParticlesShown(bool shown) {
    if (ParticleSystem* p = particles.get()) p->object()->setActive(shown);
}

void DragInput::OnEnable() {
    Object* o = object();
    // The place that OnMouseUp and MoveToolToStartPos return the tool to, taken afresh at each
    // enable.
    startPos = shouldResetToDropPoint ? DropPoint : Vec2{o->localPosition.x, o->localPosition.y};
    startScale = o->localScale.x;
    _collider.reset(o->getComponent<BoxCollider2D>());
    // OverlapBegan and MoveToolToStartPos switch this collider off; enabling the tool again is
    // what brings it back.
    if (_collider) _collider->setEnabled(true);
    // With the override, rubbing counts before anything is touched, until the end of the last
    // contact or MoveToolToStartPos clears the flag.
    if (dragOverride) isCollide = true;
    if (ToolInTray) moveObjectWithDrag = true;
}

void DragInput::OnLoaded() {
    // Room for a tip over several targets at once and for what it drops, taken with the level
    // so contacts never grow these lists in play.
    touching_.reserve(kContactRoom);
    underTip_.reserve(kContactRoom);
    dropped_.reserve(kContactRoom);
}

bool DragInput::IsTarget(const Object* o) {
    return o->tag == "TaskCollider" || o->tag == "SinglTask";
}

void DragInput::OnDisable() {
    // An inactive tool hears no more contact ends.
    if (!object()->activeInHierarchy()) {
        // If only this component was switched off, the object may still be touching its targets
        // and their ends are still to come, so the lists are kept in that case.
        touching_.clear();
        underTip_.clear();
    }
    isDragging = false;
    CancelHaptics();
    // No drag call will correct the flag while the tool is off, so the target must be told here
    // that the rubbing is over.
    if (InputCol) InputCol->IsDrag = false;
    if (ToolOffsetOverride) PoseTool(START_POS, START_ROT, START_SCALE, 0.5f);
    SetParticlesShown(false);
    if (specialCase) MoveToolToStartPos();
}

void DragInput::OnMouseDown() {
    if (!acceptsPointer()) return;
    if (!Scalefreez) {
        // Grows from startScale and not from the present scale, so quick presses do not add up: a
        // tool of scale 1 goes to 1.05 every time.
        endScale = startScale + 0.05f;
        Tweens::Scale(object(), endScale, 0.25f);
    }
    // Keeps the grabbed spot under the pointer. A tool at x 3 caught at 2.5 has an offset of 0.5,
    // so moving the pointer to 4 puts it at 4.5 instead of centring it on the pointer.
    offset = object()->position() - pointerWorld();
    if (ToolOffsetOverride) PoseTool(OFFSET_POS, OFFSET_ROT, OFFSET_SCALE, 0.5f);
}

void DragInput::OnMouseDrag() {
    if (!acceptsPointer()) return;
    if (moveObjectWithDrag) object()->setPosition(pointerWorld() + offset);
    // Movement above works without a contact; judging the rubbing below needs one, or
    // dragOverride.
    if (!isCollide) return;
    Vec2 screen = Input::mousePosition();
    Vec3 now{screen.x, screen.y, 0};
    mouseDelta = now - lastMouseCoordinate;
    const float dx = mouseDelta.x, dy = mouseDelta.y;
    // The change is in screen pixels since the last judged drag call, with y growing upwards. For
    // Up, going from 300 to 302 gives 2 and counts, while 300 to 300.5 does not. The single
    // directions ignore the other axis; Both accepts any movement at all.
    switch (dragDriection) {
        case DragDriection::Up:
            isDragging = dy >= 1;
            break;
        case DragDriection::Down:
            isDragging = dy <= -1;
            break;
        case DragDriection::Left:
            isDragging = dx <= -1;
            break;
        case DragDriection::Right:
            isDragging = dx >= 1;
            break;
        case DragDriection::Both:
            isDragging = dx != 0 || dy != 0;
            break;
    }
    lastMouseCoordinate = now;
    if (InputCol) InputCol->IsDrag = isDragging;
    if (isToolAnimate && toolAnimation) toolAnimation->PlayToolAnim();
}

void DragInput::OnMouseUp() {
    // Comes before the check, so letting go while play is halted still ends the vibration.
    CancelHaptics();
    if (!acceptsPointer() || !moveObjectWithDrag) return;
    if (!Scalefreez) Tweens::Scale(object(), startScale, 0.25f);
    if (!ForMiniBoolCheck) Tweens::MoveLocal(object(), Vec3{startPos.x, startPos.y, 0}, 0.25f);
    if (isToolAnimate && toolAnimation) toolAnimation->StopToolAnim();
    SetParticlesShown(false);
    if (ToolOffsetOverride) PoseTool(START_POS, START_ROT, START_SCALE, 0.2f);
}

void DragInput::OnCollisionEnter2D(const Collision2D& c) {
    ContactBegan(c, nullptr);
}

void DragInput::OnCollisionExit2D(const Collision2D& c) {
    ContactEnded(c, false);
}

void DragInput::ContactBegan(const Collision2D& c, Object* relay) {
    Object* other = c.object;
    if (!other) return;
    // One entry for each contact begun, so a target touched by both the tool and its DragCollider
    // is listed twice and stays listed until both have left it.
    if (IsTarget(other)) touching_.emplace_back(other);
    Step* step = CurrentStep();
    // A single task reacts only to the collider tagged ToolHit; touching it with another part of
    // the tool is merely recorded in touching_.
    if (other->tag == "SinglTask" && c.otherCollider &&
        c.otherCollider->object()->tag == "ToolHit") {
        if (!relay) Vibrate();
        InputCol.reset(other->getComponent<InputThroCol>());
        InputThroCol* target = InputCol.get();
        if (target) underTip_.emplace_back(target);
        // Set at the first touch, so coming back to the same target does not report its task
        // again. The report goes to the shared counter for a MultiAction target, and otherwise
        // straight to the step.
        if (target && !target->TaskActive) {
            target->TaskActive = true;
            if (target->MultiAction) {
                if (MultipleObjectsAction* counter = CountingSubStep(step))
                    counter->CheckCompletion(target->TaskNumbr);
            } else if (step) {
                step->SingleSubSteps(target->TaskNumbr);
            }
        }
        // Holds until the next judged drag call, which replaces it with the measured result.
        if (target) target->IsDrag = true;
        if (!relay) SetParticlesShown(true);
        isCollide = true;
    }
    if (other->tag == "TaskCollider") {
        if (!relay) Vibrate();
        Object* placeholder = step ? step->TrayObjectPlaceHolder.get() : nullptr;
        // The step proceeds only while its tray placeholder is active; otherwise the touch just
        // marks the tool as in contact.
        if (placeholder && placeholder->activeInHierarchy()) {
            step->ProceedToSubSteps();
            // For every input type but Drag the touch itself is enough, so the object that made it
            // and the target both disappear.
            if (step->_input != InputType::Drag) {
                (relay ? relay : object())->setActive(false);
                other->setActive(false);
            }
        }
        if (InputCol) InputCol->IsDrag = true;
        isCollide = true;
    }
    Object* self = relay ? relay : object();
    // The dropped object is the one that touched: the DragCollider's object for a relayed contact,
    // otherwise the tool. It needs the TaskCollider tag itself, and the zone the TryCollider tag.
    if (FotScissorLEvel && other->tag == "TryCollider" && self->tag == "TaskCollider")
        Drop(self, relay != nullptr);
}

void DragInput::Drop(Object* dropped, bool fromRelay) {
    // Dropped once: a second touch of the zone while the object settles, or after, must not
    // count it again.
    for (const Ref<Object>& o : dropped_)
        if (o.get() == dropped) return;
    dropped_.emplace_back(dropped);
    // A relayed object may have no DragInput of its own, so `own` can be null and is tested before
    // use.
    DragInput* own = fromRelay ? dropped->getComponent<DragInput>() : this;
    ActiveObject* switches = dropped->getComponent<ActiveObject>();
    // From here the pointer can no longer pull this tool along while the object settles.
    moveObjectWithDrag = false;
    if (switches && !switches->StartObj.empty() && switches->StartObj[0]) {
        // If the first start object is a tool as well, it is put straight back at its own start
        // place, without a tween.
        if (DragInput* companion = switches->StartObj[0]->getComponent<DragInput>())
            companion->object()->localPosition =
                Vec3{companion->startPos.x, companion->startPos.y, 0};
    }
    if (fromRelay || !toolSpriteOn)
        if (auto* picture = dropped->getComponent<SpriteRenderer>()) picture->setEnabled(false);
    if (switches) switches->setEnabled(false);
    if (own) own->setEnabled(false);
    // The counter of the step the object was dropped in, even if the step ends meanwhile.
    Ref<MultipleObjectsAction> counter(CountingSubStep(CurrentStep()));
    // The sound and the count wait until the object has arrived. The counter is held by a
    // reference tested at that moment, as it may be gone by then.
    Tweens::MoveLocal(dropped, Vec3{DropPoint.x, DropPoint.y, 0}, kDropTime).onComplete([counter] {
        if (LevelHost* host = LevelHost::Current()) host->PlayToolSfx(6, 0.5f, false);
        if (MultipleObjectsAction* m = counter.get()) m->Task_Count();
    });
}

void DragInput::OnTriggerEnter2D(Collider2D* other) {
    OverlapBegan(other);
}

void DragInput::OverlapBegan(Collider2D* other) {
    if (!other || other->object()->tag != "Germs") return;
    if (LevelHost* host = LevelHost::Current()) host->SetHintHandShown(false);
    // The germ stops being a trigger and starts to accept clicks. The tool's own collider then
    // goes off, so that it does not go on to arm the next germ it passes over.
    other->isTrigger = false;
    if (auto* germ = other->object()->getComponent<ItemCliked>()) germ->isClickable = true;
    if (_collider) _collider->setEnabled(false);
}

void DragInput::ContactEnded(const Collision2D& c, bool fromRelay) {
    Object* other = c.object;
    if (!other || !IsTarget(other)) return;
    // Must come before the test for an empty list, which decides whether this was the last target.
    Untouch(other);
    if (!touching_.empty()) {
        // Still on another target: the relay just left stops mirroring the rubbing, and the
        // rubbing goes to the newest relay still under the tip.
        if (InputCol && InputCol->object() == other) {
            InputCol->IsDrag = false;
            // Untouch has already removed the relays that are no longer touched, so the last entry
            // is a live one. After touching A and then B, leaving B gives the rubbing back to A.
            if (!underTip_.empty()) InputCol = underTip_.back();
        }
        return;
    }
    isDragging = false;
    isCollide = false;
    CancelHaptics();
    if (!fromRelay) SetParticlesShown(false);
    if (InputCol) InputCol->IsDrag = false;
}

void DragInput::Untouch(Object* target) {
    // Removes a single entry, matching the one that each contact adds, so a target touched twice
    // survives its first end.
    for (auto it = touching_.begin(); it != touching_.end(); ++it)
        if (it->get() == target) {
            touching_.erase(it);
            break;
        }
    // Entries of targets destroyed meanwhile go too.
    auto gone = [](const Ref<Object>& o) { return !o; };
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(), gone), touching_.end());
    // Runs after touching_ has been cleaned, because a relay stays only while its object is still
    // found there.
    auto left = [this](const Ref<InputThroCol>& r) {
        if (!r) return true;
        for (const Ref<Object>& o : touching_)
            if (o.get() == r->object()) return false;
        return true;
    };
    underTip_.erase(std::remove_if(underTip_.begin(), underTip_.end(), left), underTip_.end());
}

// Retires the tool: it glides home in one second, and its collider and pointer handling stay off
// until it is enabled again.
void DragInput::MoveToolToStartPos() {
    moveObjectWithDrag = false;
    Tweens::MoveLocal(object(), Vec3{startPos.x, startPos.y, 0}, 1.0f);
    isDragging = false;
    isCollide = false;
    CancelHaptics();
    // acceptsPointer turns a disabled tool down, so the player cannot catch it on its way back.
    setEnabled(false);
    if (isToolAnimate && toolAnimation) toolAnimation->StopToolAnim();
    if (_collider) _collider->setEnabled(false);
    if (InputCol) InputCol->IsDrag = false;
}

void DragInput::PlayToolAnim() {
    if (isToolAnimate && toolAnimation) toolAnimation->PlayToolAnim();
}

void DragInput::StopToolAnim() {
    if (isToolAnimate && toolAnimation) toolAnimation->StopToolAnim();
}

SW_REGISTER(DragInput)

}  // namespace sw
