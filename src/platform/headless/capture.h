// Headless frames: the engine's frame drawn with SDL's software renderer onto a surface (no
// window, no display) and saved as PNG.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/sdl/frame_drawer.h"

namespace sw {

class FrameCapture {
  public:
    // Headless frames are half the 1080 x 1920 reference: same layout, a quarter of the pixels.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // Sets the engine's screen size to width x height.
    FrameCapture(Engine& e, int width, int height);
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Draws the engine's current state.
    void draw();
    bool savePng(const std::string& path) const;
    SDL_Surface* surface() const { return surface_; }
    sdl::FrameDrawer& drawer() { return drawer_; }

  private:
    Engine& engine_;
    sdl::FrameDrawer& drawer_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace sw
