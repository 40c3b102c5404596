// Pictures for one SDL renderer: PNG through IMG_Load, SVG rasterized through SDL2_image at
// twice its authored size (so it stays sharp on a phone-sized view), one texture per path.
// A missing or unreadable picture is logged once and draws nothing.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

namespace sw::sdl {

// The picture as a surface (caller frees), or null.
SDL_Surface* LoadPictureSurface(const std::string& assetPath);

class PictureCache {
  public:
    explicit PictureCache(SDL_Renderer* r) : renderer_(r) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    SDL_Texture* get(const std::string& assetPath);
    size_t size() const { return textures_.size(); }

  private:
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_;  // null entries: failed, not retried
};

}  // namespace sw::sdl
