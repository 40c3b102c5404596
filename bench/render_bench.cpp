// One gameplay-sized frame drawn with the software renderer at 720 x 1280: 300 sprites,
// 40 UI elements and 10 labels; frames whose labels tick; camera close-ups.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/draw/render.h"
#include "platform/headless/capture.h"
#include "platform/ui/ui.h"
#include "support/alloc_counter.h"

namespace sw {
namespace {

void BuildWorld() {
    Object* cam = Object::Create("Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->addComponent<Camera>()->orthographicSize = 9.6f;
    const char* pictures[] = {"Sprites/Tools/scalpel.svg", "Sprites/Tools/syringe.svg",
                              "Sprites/Interface/star.svg", "Sprites/Patient/foot_dirt_1.svg"};
    Object* world = Object::Create("World");
    auto* bg = Object::Create("Wall", world)->addComponent<SpriteRenderer>();
    bg->sprite.path = "Sprites/Interface/clinic_wall.svg";
    bg->sortingLayer = "Background";
    bg->object()->localScale = {2, 2, 1};
    for (int i = 1; i < 300; ++i) {
        Object* o = Object::Create("Sprite", world);
        o->localPosition = {-4.5f + (i % 10) * 1.0f, -8 + (i / 10) * 0.55f, 0};
        o->localEulerAngles.z = (i % 7 == 0) ? 25.0f : 0.0f;
        o->localScale = {0.5f, 0.5f, 1};
        auto* s = o->addComponent<SpriteRenderer>();
        s->sprite.path = pictures[i % 4];
        s->sortingLayer = i % 3 ? "Items" : "Tools";
        s->sortingOrder = i % 5;
    }
}

void BuildCanvas() {
    Object* canvas = Object::Create("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<CanvasScaler>();
    for (int i = 0; i < 40; ++i) {
        Object* o = Object::Create("Element", canvas);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = {220, 90};
        rt->anchoredPosition = {150 + (i % 4) * 260.0f, 200 + (i / 4) * 150.0f};
        auto* img = o->addComponent<Image>();
        if (i % 2)
            img->sprite.path = "Sprites/Interface/button.svg";
        else
            img->color = {0.3f, 0.8f, 0.7f, 0.8f};
        if (i % 4 == 0) {
            auto* t = Object::Create("Label", o)->addComponent<Text>();
            t->object()->addComponent<RectTransform>()->stretch();
            t->text = "Label " + std::to_string(i);
            t->fontSize = 36;
        }
    }
}

void BM_GameplayFrame(benchmark::State& state) {
    log::SetMinLevel(log::Level::Error);
    Engine engine;
    FrameCapture cap(engine, 720, 1280);
    if (state.range(0) & 1) BuildWorld();
    if (state.range(0) & 2) BuildCanvas();
    engine.step();
    cap.draw();  // pictures and labels made once
    for (auto _ : state) cap.draw();
    state.counters["sprites"] = static_cast<double>(cap.drawer().spritesDrawn());
}
// 3: the whole frame; 1: world sprites only; 2: UI only.
BENCHMARK(BM_GameplayFrame)->Arg(3)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A frame whose only change is a ticking timer and a coin count: each frame gives both labels
// a new text, in the fonts and sizes of the level's timer and the reward page's total.
// "allocs" is the heap allocations of a frame's drawing.
void BM_TickingLabelsFrame(benchmark::State& state) {
    log::SetMinLevel(log::Level::Error);
    Engine engine;
    FrameCapture cap(engine, 720, 1280);
    Object* canvas = Object::Create("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<CanvasScaler>();
    Text* labels[2] = {};
    for (int i = 0; i < 2; ++i) {
        Object* o = Object::Create("Label", canvas);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->sizeDelta = {400, 120};
        rt->anchoredPosition = {0, i * 200.0f};
        labels[i] = o->addComponent<Text>();
        labels[i]->fontStyle = FontStyle::Bold;
        labels[i]->fontSize = i ? 84 : 60;
    }
    char text[32];
    int n = 0;
    auto tick = [&] {
        std::snprintf(text, sizeof text, "00:%02d", 59 - n % 60);
        labels[0]->text.assign(text);
        std::snprintf(text, sizeof text, "%d", 100 + n % 900);
        labels[1]->text.assign(text);
        ++n;
    };
    engine.step();
    for (int i = 0; i < 1000; ++i) {  // every digit and width seen once
        tick();
        cap.draw();
    }
    long allocs = 0;
    for (auto _ : state) {
        tick();
        test::AllocScope scope;
        cap.draw();
        allocs += scope.made();
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickingLabelsFrame)->Unit(benchmark::kMicrosecond);

// A camera close-up at the capture size: the room drawn at `height` pixels tall, nudged a
// pixel each frame as a zoom moves it (so no frame is copied back whole). Under 2048 px it is
// blitted from its kept picture; past it the capped raster is scaled up where it shows.
void BM_CloseUpFrame(benchmark::State& state) {
    log::SetMinLevel(log::Level::Error);
    Engine engine;
    FrameCapture cap(engine, FrameCapture::kWidth, FrameCapture::kHeight);
    Object* cam = Object::Create("Camera");
    cam->tag = "MainCamera";
    Camera* camera = cam->addComponent<Camera>();
    camera->orthographicSize = 3;
    auto* room = Object::Create("Room")->addComponent<SpriteRenderer>();
    room->sprite.path = "Sprites/UI/bg_clinic.svg";
    const float k = camera->unitsPerPixel(),
                scale = static_cast<float>(state.range(0)) * k / room->localSize().y;
    room->object()->localScale = {scale, scale, 1};
    engine.step();
    cap.draw();
    int frame = 0;
    for (auto _ : state) {
        room->object()->setPosition({static_cast<float>(frame++ % 2) * k, 0, 0});
        cap.draw();
    }
    state.counters["sprites"] = static_cast<double>(cap.drawer().spritesDrawn());
    state.counters["reused"] = static_cast<double>(cap.drawer().stillReused());
}
BENCHMARK(BM_CloseUpFrame)->Arg(1900)->Arg(3072)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sw
