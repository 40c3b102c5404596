/*
 * Each frame this picks one unfinished rubbing sub-step of the followed step and shows how to work
 * it. `Update` moves the arrow there, measures how long the tool has rested, and from that shows
 * or hides the hint hand; last, it averages the progress of the guided sub-steps into the step
 * bar. `Follow` must have set the step first, as without one there is nothing to point at and the
 * arrow and hand stay hidden.
 */
#include "procedure/stroke_guide.h"

#include <cmath>

#include "platform/time/time.h"
#include "procedure/drag_input.h"
#include "procedure/input_thro_col.h"
#include "procedure/level_host.h"
#include "procedure/level_manager.h"
#include "procedure/step.h"
#include "procedure/sub_step.h"

namespace sw {

void StrokeGuide::Describe(ClassBuilder<StrokeGuide>& c) {
    c.base<Behaviour>();
    c.field<&StrokeGuide::step>("step");
}
SW_REGISTER(StrokeGuide)

namespace {

bool IsGuided(const SubStep* s) {
    return s && s->inputType == InputType::Drag && (s->dragInput || s->dragColInput);
}

// The relay's tool wins when a relay is set. The result can be null if that relay has no tool, and
// `Update` then hides its hints.
DragInput* ToolOf(const SubStep& s) {
    return s.dragColInput ? s.dragColInput->Draginput.get() : s.dragInput.get();
}

// The way a stroke counts, as a unit vector; any way counts for Both (shown sideways).
Vec2 Direction(DragDriection d) {
    switch (d) {
        case DragDriection::Up:
            return {0, 1};
        case DragDriection::Down:
            return {0, -1};
        case DragDriection::Left:
            return {-1, 0};
        case DragDriection::Right:
        case DragDriection::Both:
            break;
    }
    return {1, 0};
}

// The arrow picture points up.
float ArrowTurn(DragDriection d) {
    switch (d) {
        case DragDriection::Down:
            return 180;
        case DragDriection::Left:
            return 90;
        case DragDriection::Right:
            return -90;
        default:
            return 0;
    }
}

}  // namespace

bool StrokeGuide::Wanted(const Step& s) {
    for (const Ref<SubStep>& sub : s._subSteps)
        if (IsGuided(sub.get())) return true;
    return false;
}

void StrokeGuide::Follow(Step* s) {
    step.reset(s);
    // A sub-step is listed at most once per entry, so this room is enough and `Guided` need not
    // allocate during play.
    if (s) guided_.reserve(s->_subSteps.size());
}

// Every call clears and refills the same list, so a reference from an earlier call changes too.
// Don't call this, or `current`, inside a loop over its result.
const std::vector<SubStep*>& StrokeGuide::Guided() const {
    guided_.clear();
    if (const Step* s = step.get())
        for (const Ref<SubStep>& sub : s->_subSteps)
            if (IsGuided(sub.get())) guided_.push_back(sub.get());
    return guided_;
}

SubStep* StrokeGuide::current() const {
    SubStep* first = nullptr;
    for (SubStep* sub : Guided()) {
        if (sub->substepCompleted) continue;
        // The spot under the tool's tip comes first: the player is working on it.
        const DragInput* tool = ToolOf(*sub);
        if (sub->dragColInput && tool && tool->isCollide && tool->InputCol == sub->dragColInput)
            return sub;
        if (!first) first = sub;
    }
    return first;
}

// The place is chosen in order: the relay's position, then the step's tray placeholder, then the
// sub-step's own object.
Vec3 StrokeGuide::Spot(const SubStep& s) const {
    const Step* st = step.get();
    Vec3 fallback = s.object()->position();
    if (st && st->TrayObjectPlaceHolder) fallback = st->TrayObjectPlaceHolder->position();
    return s.WorkPoint(fallback);
}

void StrokeGuide::ShowArrow(Vec3 at, Vec2 dir) {
    if (!arrow_) {
        Object* o = Object::Create("StrokeArrow", object());
        auto* picture = o->addComponent<SpriteRenderer>();
        picture->sprite = SpriteRef{kArrow};
        picture->sortingLayer = "Effects";
        picture->sortingOrder = 3;
        o->localScale = {0.5f, 0.5f, 1};
        arrow_.reset(o);
        arrowPicture_.reset(picture);
    }
    Object* o = arrow_.get();
    o->setActive(true);
    // The arrow glides the working way again and again, fading in and out.
    const float phase = std::fmod(clock_, 1.0f);
    // The arrow runs from 0.35 behind the spot to 0.35 past it once a second. At phase 0.25 it is
    // 0.175 behind, with alpha about 0.57. Alpha is near 0 at both ends, which hides the jump
    // back.
    const float along = -0.35f + 0.7f * phase;
    o->setPosition({at.x + dir.x * along, at.y + dir.y * along, 0});
    if (arrowPicture_) arrowPicture_->color.a = 0.8f * std::sin(phase * 3.14159265f);
}

// Acts only on a hand this guide has shown, so the step's own hint is left alone.
void StrokeGuide::HideHand() {
    if (!handShown_) return;
    handShown_ = false;
    handFor_ = nullptr;
    if (LevelHost* host = LevelHost::Current()) host->DisableHelpinhHand();
}

// Fills the bar with the mean progress: three spots at 1, 0.5 and 0 give 0.5. A single spot, or
// one sub-step that drives the bar itself, leaves the bar alone.
void StrokeGuide::DriveBar(const std::vector<SubStep*>& guided) {
    if (guided.size() < 2) return;
    for (const SubStep* sub : guided)
        if (sub->ShowsOwnProgress()) return;
    bool begun = false;
    float sum = 0;
    for (const SubStep* sub : guided) {
        begun = begun || sub->substepCompleted || sub->object()->activeSelf();
        sum += sub->Progress();
    }
    LevelHost* host = LevelHost::Current();
    if (!begun || !host) return;
    host->ShowStepProgress(true);
    if (const Level_Manager* level = host->CurrentLevel())
        host->ShowStepToolIcon(level->GetCurrentTaskIcon());
    host->FillProgressBar(sum / static_cast<float>(guided.size()));
}

void StrokeGuide::Update() {
    const Step* s = step.get();
    SubStep* sub = s && !s->completing() ? current() : nullptr;
    DragInput* tool = sub ? ToolOf(*sub) : nullptr;
    if (!sub || !tool) {
        if (arrow_) arrow_->setActive(false);
        HideHand();
        return;
    }
    const float dt = Time::deltaTime();
    clock_ += dt;
    // Exactly 0 while the tool is dragged, which the hand test below relies on to see a stroke.
    sinceStroke_ = tool->isDragging ? 0 : sinceStroke_ + dt;
    const bool ready = tool->object()->activeInHierarchy() && tool->enabled();
    const Vec2 dir = Direction(tool->dragDriection);
    const Vec3 at = Spot(*sub);

    const bool arrowWanted = ready && tool->dragDriection != DragDriection::Both;
    if (arrowWanted) {
        ShowArrow(at, dir);
        if (arrow_) arrow_->localEulerAngles = {0, 0, ArrowTurn(tool->dragDriection)};
    } else if (arrow_) {
        arrow_->setActive(false);
    }

    // Once the player has started on the step's spots, the hand takes over from the step's
    // own hint when they stop.
    bool begun = false;
    for (const SubStep* g : Guided())
        begun = begun || g->substepCompleted || g->object()->activeSelf();
    // A stroke or a change of spot takes the hand away. After a change of spot the idle time is
    // kept, so the hand can reappear over the new spot in this same frame.
    if (handShown_ && (sinceStroke_ == 0 || handFor_.get() != sub)) HideHand();
    LevelHost* host = LevelHost::Current();
    if (!handShown_ && begun && ready && sinceStroke_ >= kIdleBeforeHand && host) {
        const Vec2 tip = kFingerTip;
        // The stroke runs 0.7 either side of the spot, less the fingertip offset. For a spot at
        // (2, 1) worked downward, the hand goes from (2.4, 1.09) to (2.4, -0.31), so the fingertip
        // goes from (2, 1.7) to (2, 0.3).
        const Vec2 from{at.x - dir.x * 0.7f - tip.x, at.y - dir.y * 0.7f - tip.y};
        const Vec2 to{at.x + dir.x * 0.7f - tip.x, at.y + dir.y * 0.7f - tip.y};
        host->DisableHelpinhHand();  // so the stroke starts at its beginning
        host->ActiveHelpinhHand(from, to, false, 2.0f);
        handShown_ = true;
        handFor_ = sub;
    }
    DriveBar(Guided());
}

// `Update` no longer runs once disabled, so the hand has to be taken down here.
void StrokeGuide::OnDisable() {
    HideHand();
}

}  // namespace sw
