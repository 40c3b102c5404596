// Headless frames: the engine's frame drawn with SDL's software renderer onto a surface (no
// window, no display) and saved as PNG.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/draw/drawer/frame_drawer.h"

namespace sw {

class FrameCapture {
  public:
    // Saved frames of a run are half the 1080 x 1920 reference: same layout, a quarter of the
    // pixels. The run itself keeps its screen: drawing must never change what happens.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // Draws onto a width x height picture and sets the engine's screen to that size (a test
    // that draws lays its scene out for the picture).
    FrameCapture(Engine& e, int width, int height);
    // Draws the engine's screen as it is, leaving its size alone (a run that saves frames).
    explicit FrameCapture(Engine& e);
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Draws the engine's current state.
    void draw();
    bool savePng(const std::string& path) const;
    // Saved scaled to width x height.
    bool savePng(const std::string& path, int width, int height) const;
    SDL_Surface* surface() const { return surface_; }
    sdl::FrameDrawer& drawer() { return drawer_; }

  private:
    FrameCapture(Engine& e, int width, int height, bool setScreen);
    Engine& engine_;
    sdl::FrameDrawer& drawer_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace sw
