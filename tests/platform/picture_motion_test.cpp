// A picture in motion (a close look's zoom, a pop) is drawn from the raster it set out from,
// not from a picture made for each size it passes through; at rest it is exact again. What
// no frame uses for a while leaves the cache.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/engine.h"
#include "platform/draw/drawer/pictures.h"
#include "platform/draw/render.h"
#include "platform/headless/capture.h"
#include "support/surface_pixels.h"

namespace sw::test {
namespace {

// Mean difference per channel, of 255.
double MeanDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                            static_cast<int>((b[i] >> shift) & 0xFF));
    return sum / (3.0 * static_cast<double>(a.size()));
}

struct Room {
    Camera* camera;
    SpriteRenderer* body;
};

Room Build(float viewSize) {
    Object* cam = Object::Create("Camera");
    cam->tag = "MainCamera";
    Room r{cam->addComponent<Camera>(), nullptr};
    r.camera->orthographicSize = viewSize;
    Object* o = Object::Create("Body");
    r.body = o->addComponent<SpriteRenderer>();
    r.body->sprite = SpriteRef{"Sprites/Patient/foot_clean.svg"};
    r.body->sortingLayer = "Body";
    return r;
}

// The room in an engine of its own, drawn once at 360 x 640.
struct DrawnRoom {
    explicit DrawnRoom(float viewSize = 3) : room(Build(viewSize)), cap(engine, 360, 640) {
        engine.renderEnabled = false;
        frame();
    }
    void frame() {
        engine.step();
        cap.draw();
    }
    const sdl::PictureCache* pictures() { return cap.drawer().pictures(); }
    Engine engine;
    Room room;
    FrameCapture cap;
};

// The same room drawn afresh at view size `size`: the picture at rest, made for that size.
std::vector<Uint32> DrawnAfresh(float size) {
    DrawnRoom fresh(size);
    return Pixels(fresh.cap.surface());
}

// The camera comes in from view size 3 to 1.8 over 30 frames, then holds.
TEST(PictureMotion, AZoomMakesNoPictureForEachSizeAndIsExactOnceItHolds) {
    DrawnRoom r;
    const sdl::PictureCache* pictures = r.pictures();
    const uint64_t madeAtRest = pictures->made(), rasterizedAtRest = pictures->rasterizations();
    std::vector<std::vector<Uint32>> frames;
    auto sizeAt = [](int f) { return 3.0f - 1.2f * static_cast<float>(f) / 30.0f; };
    for (int f = 1; f <= 30; ++f) {
        r.room.camera->orthographicSize = sizeAt(f);
        r.frame();
        frames.push_back(Pixels(r.cap.surface()));
    }
    // Once at its first changed frame (drawn as at rest); then from the raster it set out from.
    EXPECT_LE(pictures->made() - madeAtRest, 3u) << "pictures made during the zoom";
    EXPECT_LE(pictures->rasterizations() - rasterizedAtRest, 2u) << "rasters made";
    // A frame in motion is a little soft, never another picture.
    double worst = 0;
    for (int f = 1; f <= 30; f += 5)
        worst = std::max(
            worst, MeanDifference(frames[static_cast<size_t>(f - 1)], DrawnAfresh(sizeAt(f))));
    EXPECT_LT(worst, 2.0);
    // Held: the first still frame gets its own picture again, exactly as a first drawing.
    for (int f = 0; f < 2; ++f) r.frame();
    EXPECT_TRUE(Pixels(r.cap.surface()) == DrawnAfresh(sizeAt(30)))
        << "the held frame is not sharp";
}

TEST(PictureMotion, WhatNoFrameUsesForAWhileLeavesTheCache) {
    DrawnRoom r;
    const sdl::PictureCache* pictures = r.pictures();
    ASSERT_GE(pictures->entries(), 2u);  // the body's raster and its drawn picture
    r.room.body->setEnabled(false);
    // Its raster goes first, then the picture.
    for (uint64_t f = 0; f <= sdl::PictureCache::kIdleRasterFrames; ++f) r.cap.draw();
    EXPECT_EQ(pictures->entries(), 1u);
    for (uint64_t f = 0; f <= sdl::PictureCache::kIdleFrames; ++f) r.cap.draw();
    EXPECT_EQ(pictures->entries(), 0u);
    EXPECT_EQ(pictures->bytes(), 0u);
    // Shown again, it is made again.
    r.room.body->setEnabled(true);
    r.cap.draw();
    EXPECT_GE(pictures->entries(), 2u);
}

}  // namespace
}  // namespace sw::test
