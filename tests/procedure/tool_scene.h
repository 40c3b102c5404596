// A small patient scene for the tool and sub-step tests: a camera, the gameplay manager, one
// step, a draggable tool with a "ToolHit" tip, and a finger that presses, moves and releases
// at world points through the engine's pointer input.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../state/temp_data_dir.h"
#include "gameplay/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/draw/render.h"
#include "platform/physics/physics2d.h"
#include "procedure/drag_input.h"
#include "procedure/step.h"
#include "procedure/sub_step.h"

namespace sw::test {

class ToolScene : public ::testing::Test {
  protected:
    void SetUp() override {
        Object* cam = Object::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->localPosition = {0, 0, -10};
        cam->addComponent<Camera>()->orthographicSize = 5;
        gm_ = Object::Create("GameManager")->addComponent<GameManager>();
        stepObj_ = Object::Create("Step");
        stepObj_->setActive(false);
        step_ = stepObj_->addComponent<Step>();
    }

    // A tool at `at`: a trigger grip of 1 x 1 and a solid tip of radius 0.1 at its centre.
    // It is made inactive, to be set up and then activated (its enable handler reads it).
    DragInput* MakeTool(Vec3 at, DragDriection dir = DragDriection::Up) {
        Object* o = Object::Create("Tool");
        o->setActive(false);
        o->localPosition = at;
        o->addComponent<Rigidbody2D>();
        o->addComponent<BoxCollider2D>()->isTrigger = true;
        Object* pic = Object::Create("Picture", o);
        pic->addComponent<SpriteRenderer>()->sortingLayer = "Tools";
        Object* tip = Object::Create("Tip", o);
        tip->tag = "ToolHit";
        tip->addComponent<CircleCollider2D>()->radius = 0.1f;
        auto* d = o->addComponent<DragInput>();
        d->dragDriection = dir;
        d->ToolInTray = true;
        d->moveObjectWithDrag = true;
        return d;
    }

    Object* MakeTarget(const std::string& name, const std::string& tag, Vec3 at,
                       Object* parent = nullptr) {
        Object* o = Object::Create(name, parent);
        o->tag = tag;
        o->localPosition = at;
        o->addComponent<BoxCollider2D>();
        return o;
    }

    template <class T>
    T* AddSubStep(const std::string& name) {
        Object* o = Object::Create(name, stepObj_);
        o->setActive(false);
        T* s = o->addComponent<T>();
        s->_parent = step_;
        step_->_subSteps.push_back(Ref<SubStep>(s));
        return s;
    }

    Vec2 Screen(Vec3 world) const {
        Vec3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(Vec3 world) {
        finger_ = Screen(world);
        engine_.input().push(InputSystem::EventKind::Press, finger_);
        engine_.step();
    }
    // Moves the finger by screen pixels, one frame.
    void MoveBy(Vec2 pixels) {
        finger_ = finger_ + pixels;
        engine_.input().push(InputSystem::EventKind::Move, finger_);
        engine_.step();
    }
    void MoveTo(Vec3 world) {
        finger_ = Screen(world);
        engine_.input().push(InputSystem::EventKind::Move, finger_);
        engine_.step();
    }
    void Release() {
        engine_.input().push(InputSystem::EventKind::Release, finger_);
        engine_.step();
    }
    void Tap(Vec3 world) {
        Press(world);
        Release();
    }
    void Frames(int n) { engine_.stepFrames(n); }
    // The finish sparkles drawn now.
    int FinishBursts() const {
        int n = 0;
        for (const Object* o : engine_.roots())
            if (o->name == "FinishBurst" && o->activeInHierarchy()) ++n;
        return n;
    }
    void Seconds(double s) { engine_.stepFrames(static_cast<int>(s * 60 + 0.5)); }

    TempDataDir data_;
    Engine engine_;
    GameManager* gm_ = nullptr;
    Object* stepObj_ = nullptr;
    Step* step_ = nullptr;
    Vec2 finger_{};
};

}  // namespace sw::test
