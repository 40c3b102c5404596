#include "platform/sdl/software_rule.h"

#include <cstring>

#include "platform/sdl/window.h"

// Last: it brings in Xlib, whose macros (None, Bool...) would break the game's headers.
#include <SDL_syswm.h>

namespace sw::sdl {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// DRI3 or DRI2 is how Mesa reaches a GPU; NV-GLX is the vendor driver's own way.
bool DirectRendering(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    for (const char* ext : {"DRI3", "DRI2", "NV-GLX"}) {
        int op = 0, event = 0, error = 0;
        if (XQueryExtension(info.info.x11.display, ext, &op, &event, &error)) return true;
    }
    return false;
}
#else
bool DirectRendering(SDL_Window*) {
    return true;
}
#endif

}  // namespace

bool SoftwareFits(int w, int h) {
    const SDL_Rect area = Letterbox(w, h);
    return static_cast<long>(area.w) * area.h <= kSoftwareMaxPixels;
}

bool PreferSoftware(SDL_Window* window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!window || !driver || std::strcmp(driver, "x11") != 0) return false;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && *asked) return false;
    const int displays = SDL_GetNumVideoDisplays();
    if (displays < 1) return false;
    for (int i = 0; i < displays; ++i) {
        SDL_Rect b{};
        if (SDL_GetDisplayBounds(i, &b) != 0 || !SoftwareFits(b.w, b.h)) return false;
    }
    return !DirectRendering(window);
}

}  // namespace sw::sdl
