#include "platform/headless/capture.h"

#include <SDL_image.h>

#include "platform/core/log.h"

namespace sw {

FrameCapture::FrameCapture(Engine& e, int width, int height)
    : engine_(e), drawer_(e.system<sdl::FrameDrawer>()) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        log::Error(std::string("headless frames unavailable: ") + SDL_GetError());
        return;
    }
    drawer_.attach(renderer_, SDL_Rect{0, 0, width, height}, surface_);
}

FrameCapture::~FrameCapture() {
    if (renderer_ && engine_.findSystem<sdl::FrameDrawer>() == &drawer_) drawer_.detach();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void FrameCapture::draw() {
    if (!renderer_) return;
    drawer_.drawFrame();
    SDL_RenderFlush(renderer_);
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
