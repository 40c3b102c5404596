/*
 * Renders engine frames into a memory surface and writes that surface to disk. Both public
 * constructors go through the private one, which attaches a software renderer to the engine's own
 * FrameDrawer; the destructor undoes this, so the engine must outlive the capture. Call draw
 * before savePng, which writes whatever the surface holds at that moment.
 */
#include "platform/headless/capture.h"

#include <SDL_image.h>

#include <cmath>

#include "platform/core/input.h"
#include "platform/core/log.h"

namespace sw {

FrameCapture::FrameCapture(Engine& e, int width, int height)
    : FrameCapture(e, width, height, true) {}

FrameCapture::FrameCapture(Engine& e)
    : FrameCapture(e, static_cast<int>(std::lround(e.input().screenSize.x)),
                   static_cast<int>(std::lround(e.input().screenSize.y)), false) {}

FrameCapture::FrameCapture(Engine& e, int width, int height, bool setScreen)
    : engine_(e), drawer_(e.system<sdl::FrameDrawer>()) {
    if (setScreen) e.input().screenSize = {static_cast<float>(width), static_cast<float>(height)};
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A missing surface leaves the renderer null as well, so the one check below covers both
    // failures, and the drawer is attached only when both exist.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        log::Error(std::string("headless frames unavailable: ") + SDL_GetError());
        return;
    }
    drawer_.attach(renderer_, SDL_Rect{0, 0, width, height}, surface_);
}

FrameCapture::~FrameCapture() {
    // The drawer is touched only if the engine still has this same one. The renderer goes before
    // the surface because it draws into it.
    if (renderer_ && engine_.findSystem<sdl::FrameDrawer>() == &drawer_) drawer_.detach();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void FrameCapture::draw() {
    if (!renderer_) return;
    drawer_.drawFrame();
    // SDL may queue drawing commands; flushing makes the pixels reach the surface before it is
    // read.
    SDL_RenderFlush(renderer_);
}

bool FrameCapture::savePng(const std::string& path, int width, int height) const {
    if (!surface_) return false;
    if (width == surface_->w && height == surface_->h) return savePng(path);
    // The copy takes the source's pixel format because SDL's stretch needs both surfaces to match.
    SDL_Surface* small =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface_->format->format);
    bool ok = small && SDL_SoftStretchLinear(surface_, nullptr, small, nullptr) == 0;
    if (ok && IMG_SavePNG(small, path.c_str()) != 0) {
        log::Error("cannot write " + path + ": " + IMG_GetError());
        ok = false;
    } else if (!ok) {
        log::Error("cannot scale a frame for " + path + ": " + SDL_GetError());
    }
    if (small) SDL_FreeSurface(small);
    return ok;
}

bool FrameCapture::savePng(const std::string& path) const {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        log::Error("cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace sw
