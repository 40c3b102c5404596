// Pictures for one SDL renderer: PNG through IMG_Load, SVG rasterized through SDL2_image at
// twice its authored size (so it stays sharp on a phone-sized view), one texture per path.
// A missing or unreadable picture is logged once and draws nothing.
//
// A software renderer scales pictures per pixel, with nearest sampling, on every draw; for it
// pictures are also kept at the exact pixel sizes they are drawn at (SVG rasterized at that
// size, PNG scaled smoothly once), so each draw is a plain blend, and a picture with no
// transparent pixel is copied without blending at all.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

namespace sw::sdl {

// The picture as a surface (caller frees), or null.
SDL_Surface* LoadPictureSurface(const std::string& assetPath);

// A sized picture: as a texture, and (when the drawer blits onto a surface itself) as a
// run-length encoded surface, whose blits skip clear pixels and copy opaque runs whole.
struct SizedPicture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;
};

class PictureCache {
  public:
    PictureCache(SDL_Renderer* r, bool keepSurfaces) : renderer_(r), keepSurfaces_(keepSurfaces) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    SDL_Texture* get(const std::string& assetPath);
    // The picture at exactly w x h pixels; the least recently used sizes are dropped.
    SizedPicture sized(const std::string& assetPath, int w, int h);
    // The sized picture turned clockwise on screen by `degrees` (whole degrees) and
    // mirrored, on a transparent square of its bounding size: what a software renderer would
    // otherwise turn pixel by pixel on every draw.
    SizedPicture turned(const std::string& assetPath, int w, int h, int degrees, bool flipX,
                        bool flipY);
    size_t size() const { return textures_.size(); }
    uint64_t rasterizations() const { return rasters_; }

  private:
    struct Sized {
        SizedPicture picture;
        uint64_t used = 0;
    };
    SDL_Texture* upload(SDL_Surface* s);
    SDL_Renderer* renderer_;
    bool keepSurfaces_;
    std::map<std::string, SDL_Texture*> textures_;  // null entries: failed, not retried
    SizedPicture keep(std::tuple<std::string, int, int, int> key, SDL_Surface* made);
    // (path, w, h, turn): turn is 0 for upright, else degrees * 4 + flips + 1.
    std::map<std::tuple<std::string, int, int, int>, Sized> sized_;
    uint64_t clock_ = 0;
    uint64_t rasters_ = 0;
};

}  // namespace sw::sdl
