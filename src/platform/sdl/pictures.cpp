/*
 * Loads pictures from the game's resources into surfaces and keeps one texture per path for a
 * renderer. PictureCache::get goes to LoadPictureSurface only at the first request for a path,
 * then answers from its map, also with the null of a failure. The cache must be destroyed before
 * its renderer, since SDL frees a renderer's textures along with it.
 */
#include "platform/sdl/pictures.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/render.h"
#include "platform/resources.h"

namespace sw::sdl {

namespace {
constexpr float kSvgOversample = 2;
constexpr int kMaxSide = 2048;

bool IsSvg(const std::string& p) {
    return p.size() >= 4 &&
           (p.compare(p.size() - 4, 4, ".svg") == 0 || p.compare(p.size() - 4, 4, ".SVG") == 0);
}
}  // namespace

SDL_Surface* LoadPictureSurface(const std::string& assetPath) {
    std::string file = Resources::FilePath(assetPath);
    if (file.empty()) return nullptr;
    if (!IsSvg(assetPath)) return IMG_Load(file.c_str());
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    Vec2 size = PictureSize(assetPath);
    // Rounded to the nearest pixel: 100.3 gives 200.6 + 0.5, so 201. A side of 1500 gives 3000 and
    // is cut to 2048.
    int w = std::min(kMaxSide, static_cast<int>(size.x * kSvgOversample + 0.5f));
    int h = std::min(kMaxSide, static_cast<int>(size.y * kSvgOversample + 0.5f));
    // Without a usable size the SVG is drawn at its own. Neither call closes rw, so it is closed
    // below for both.
    SDL_Surface* s = (w > 0 && h > 0) ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    return s;
}

PictureCache::~PictureCache() {
    for (auto& [path, t] : textures_)
        if (t) SDL_DestroyTexture(t);
}

SDL_Texture* PictureCache::get(const std::string& assetPath) {
    auto it = textures_.find(assetPath);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = LoadPictureSurface(assetPath)) {
        t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    if (!t) log::Error("picture '" + assetPath + "' cannot be drawn: " + SDL_GetError());
    textures_[assetPath] = t;
    return t;
}

}  // namespace sw::sdl
