// World drawing as game code sees it: the orthographic camera, sprite displays and lines.
//
// Sorting layers, in draw order (first drawn first, so later ones lie on top):
//   "Background", "Default", "Body", "Items", "Tools", "Effects", "Overlay"
// An unknown layer name draws as "Default" (and is logged once). Within a layer a higher
// sortingOrder draws later; then the one nearer the camera (smaller z); then the one later
// in the object tree. UI canvases draw above every world layer.
//
// World units: a sprite's picture is pixelsPerUnit picture pixels per world unit (100 by
// default), so a 200 x 100 picture at scale 1 is 2 x 1 units. The camera looks down +z.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/data/resources.h"
#include "platform/time/tween.h"

namespace sw {

// Axis-aligned box in world units (or screen pixels, where said).
struct Rect {
    Vec2 min{}, max{};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// The fixed list of sorting layer names, in draw order.
const std::vector<std::string>& SortingLayers();
// Index in SortingLayers(); unknown names give the index of "Default".
int SortingLayerIndex(const std::string& name);

// Pixel size of a picture asset (PNG or SVG), read from its header and kept per path;
// {0, 0} (logged once) when it is missing or unreadable.
Vec2 PictureSize(const std::string& assetPath);

// Anything drawn in the world. Disabled or on an inactive object: not drawn.
class Renderer : public Behaviour {
    SW_COMPONENT(Renderer)

  public:
    static void Describe(ClassBuilder<Renderer>& c);

    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // Layer, then order, then depth: higher is drawn later (on top). Tree order breaks ties
    // and is not part of it (see DrawnAbove).
    double drawOrder() const;
};

class SpriteRenderer : public Renderer, public AlphaTarget {
    SW_COMPONENT(SpriteRenderer)

  public:
    static void Describe(ClassBuilder<SpriteRenderer>& c);

    SpriteRef sprite;
    Color color{};
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 100;

    float alpha() const override { return color.a; }
    void setAlpha(float a) override { color.a = a; }

    // Size in world units at scale 1 (the picture's pixels / pixelsPerUnit).
    Vec2 localSize() const;
    // World box of the drawn picture, centred on the object, scaled and rotated.
    Rect bounds() const;

    // Kept by the drawer: the pixel size and angle the picture was last drawn at, and whether
    // that had changed from the frame before, which tell a picture in motion (a zoom, a pop,
    // a turn) from one at rest or changed once. Not saved.
    struct DrawnPose {
        int w = 0, h = 0, deg = 0;
        bool fx = false, fy = false;
        bool changed = false;
        int step = 0;  // the ladder step it was drawn from
    };
    mutable DrawnPose drawnPose;
};

// A straight line between two points (world space, or the object's local space).
class LineRenderer : public Renderer, public AlphaTarget {
    SW_COMPONENT(LineRenderer)

  public:
    static void Describe(ClassBuilder<LineRenderer>& c);

    Vec3 start{};
    Vec3 end{};
    float width = 0.05f;  // world units
    Color color{};
    bool useWorldSpace = true;

    float alpha() const override { return color.a; }
    void setAlpha(float a) override { color.a = a; }
    Vec3 worldStart() const;
    Vec3 worldEnd() const;
};

// Orthographic camera. Its view is centred on its object's position; the view height is
// twice orthographicSize and its width follows the screen's aspect. Screen positions are
// pixels, origin bottom left, over InputSystem::screenSize.
class Camera : public Behaviour {
    SW_COMPONENT(Camera)

  public:
    static void Describe(ClassBuilder<Camera>& c);

    float orthographicSize = 5;
    Color backgroundColor{0.93f, 0.96f, 0.97f, 1};

    // First active and enabled camera tagged "MainCamera", else the first active camera;
    // null when there is none.
    static Camera* main();
    // All active and enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& all();

    Vec2 screenSize() const;
    float aspect() const;
    // World units per screen pixel.
    float unitsPerPixel() const;
    // screen.z is the depth in front of the camera; the point's z is the camera's z plus it.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const {
        return ScreenToWorldPoint(Vec3{screen.x, screen.y, 0});
    }
    // z of the result is the world point's depth in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The visible world box.
    Rect viewRect() const;

    // A tween of orthographicSize (the camera-zoom sub-steps).
    Tween TweenSize(float to, float duration);

    void OnEnable() override;
    void OnDisable() override;
};

// Draw order of an object for picking: that of its own renderer, else of the nearest one up
// its parents, else of the first one among its children; lowest when it draws nothing.
// Higher is drawn later, on top.
double DrawOrderOf(const Object* o);
// Whether a is drawn on top of b, with the tree-order tie break the drawing uses.
bool DrawnAbove(const Object* a, const Object* b);

// Pixels the game writes and the backend draws (a video frame on a RawImage). RGBA8,
// row-major, top row first. Bump version after writing so the backend uploads it again.
struct Texture2D {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBBAA
    uint64_t version = 0;
    void resize(int w, int h);
    void markChanged() { ++version; }
};

}  // namespace sw
