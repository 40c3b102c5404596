// Software frames copy back their still bottom pictures instead of drawing them again, and
// a frame after any change to them looks exactly as a drawer starting afresh draws it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/draw/render.h"
#include "platform/headless/capture.h"
#include "platform/ui/ui.h"
#include "support/surface_pixels.h"

namespace sw::test {
namespace {

// Bare pointers to components of the engine that was alive when Build ran; they must not be used
// after it is gone.
struct Scene {
    Camera* camera;
    SpriteRenderer* back;
    SpriteRenderer* body;
    SpriteRenderer* spot;
    SpriteRenderer* tool;
};

Scene Build() {
    Scene s{};
    Object* cam = Object::Create("Camera");
    cam->tag = "MainCamera";
    s.camera = cam->addComponent<Camera>();
    s.camera->orthographicSize = 3;
    // Makes one object with one picture on the named sorting layer, and returns its renderer so
    // that a case can change it later.
    auto sprite = [](const char* name, const char* picture, const char* layer, Vec3 at) {
        Object* o = Object::Create(name);
        o->setPosition(at);
        auto* r = o->addComponent<SpriteRenderer>();
        r->sprite = SpriteRef{picture};
        r->sortingLayer = layer;
        return r;
    };
    s.back = sprite("Back", "Sprites/UI/bg_clinic.svg", "Background", {0, 0, 0});
    s.back->object()->localScale = {0.6f, 0.6f, 1};
    s.body = sprite("Body", "Sprites/Patient/foot_clean.svg", "Body", {0, 0.2f, 0});
    // Shares the body's position, so the patch lies over the foot and changes to it show against
    // the picture beneath.
    s.spot = sprite("Spot", "Sprites/Patient/foot_dirt_1.svg", "Items", {0, 0.2f, 0});
    s.tool = sprite("Tool", "Sprites/UI/confetti_1.svg", "Tools", {0.5f, -0.5f, 0});
    return s;
}

struct Change {
    const char* name;
    // Changes one thing only, so a failure names the kind of change that was missed.
    std::function<void(Scene&)> apply;
};

TEST(StillLayer, ReusedWhileStillAndEveryChangeShows) {
    const Change changes[] = {
        {"the tool moves",
         [](Scene& s) {
             s.tool->object()->setPosition({-0.4f, 0.3f, 0});
         }},
        {"a bottom picture moves",
         [](Scene& s) {
             s.body->object()->setPosition({0.3f, 0, 0});
         }},
        {"a patch fades", [](Scene& s) { s.spot->color.a = 0.4f; }},
        {"a patch is tinted",
         [](Scene& s) {
             s.spot->color = {1, 0.5f, 0.5f, 1};
         }},
        {"a patch is gone", [](Scene& s) { s.spot->object()->setActive(false); }},
        {"a patch shows another picture",
         [](Scene& s) { s.spot->sprite = SpriteRef{"Sprites/Patient/foot_dirt_2.svg"}; }},
        {"the body turns",
         [](Scene& s) {
             s.body->object()->localEulerAngles = {0, 0, 12};
         }},
        {"the background grows",
         [](Scene& s) {
             s.back->object()->localScale = {0.7f, 0.7f, 1};
         }},
        {"the camera moves",
         [](Scene& s) {
             s.camera->object()->setPosition({0.2f, 0, 0});
         }},
        {"the camera zooms", [](Scene& s) { s.camera->orthographicSize = 2.5f; }},
        {"the background is hidden", [](Scene& s) { s.back->setEnabled(false); }},
    };
    for (const Change& c : changes) {
        // A new engine and scene for each case, so changes do not add up.
        Engine engine;
        engine.renderEnabled = false;
        Scene scene = Build();
        std::vector<std::vector<Uint32>> drawn;
        {
            FrameCapture cap(engine, 180, 320);
            // Nothing changes during these four frames, which gives the drawer time to keep a copy
            // and use it.
            for (int i = 0; i < 4; ++i) {
                engine.step();
                cap.draw();
            }
            // Two reuses out of four frames leave the first two for drawing the pictures and
            // making the copy. Without this check, a drawer that always drew everything would pass
            // the comparisons below.
            EXPECT_GE(cap.drawer().stillReused(), 2u) << c.name << ": still frames drawn again";
            c.apply(scene);
            // The frame of the change, and the one after, which may start from a new copy.
            for (int i = 0; i < 2; ++i) {
                engine.step();
                cap.draw();
                // The pixels are copied out because the capture ends with this block, before the
                // fresh one is made.
                drawn.push_back(Pixels(cap.surface()));
            }
        }
        FrameCapture fresh(engine, 180, 320);
        const uint64_t reused = fresh.drawer().stillReused();
        // Drawn without another engine step, so it shows the same state as the last captured
        // frame.
        fresh.draw();
        // The count must not rise, or the expected picture would itself come from a kept copy.
        EXPECT_EQ(fresh.drawer().stillReused(), reused) << "a new target starts afresh";
        const std::vector<Uint32> expected = Pixels(fresh.surface());
        // Compared for exact equality. The frame of the change is one step older than the fresh
        // one, which is fine because nothing in this scene moves by itself.
        EXPECT_TRUE(drawn[0] == expected) << c.name << ": the frame of the change";
        EXPECT_TRUE(drawn[1] == expected) << c.name << ": the frame after";
    }
}

}  // namespace
}  // namespace sw::test
