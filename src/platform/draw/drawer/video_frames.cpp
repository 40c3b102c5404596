// Video frames for the player: PNG files decoded through SDL2_image into RGBA pixels.
#include <SDL.h>
#include <SDL_image.h>

#include "platform/draw/video.h"

#include "platform/draw/drawer/video_frames.h"

namespace sw::sdl {

bool DecodeVideoFrame(const std::string& path, Texture2D& out) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return false;
    out.resize(s->w, s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<size_t>(y) * s->pitch);
        // RGBA8888 is 0xRRGGBBAA in a native-endian word, the texture's own layout.
        std::copy(row, row + s->w, out.pixels.begin() + static_cast<long>(y) * s->w);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace sw::sdl
