// Pictures for one SDL renderer, by handle (PictureTable). An SVG is rasterized once per
// step of a size ladder it is drawn at (picture_raster.h): by our own rasterizer when the file
// is within what it reads (svg_subset.h), else through SDL2_image; a PNG is decoded once; every
// drawn size and angle is resampled from that raster and kept. A missing or unreadable picture is
// logged once and draws nothing.
//
// For a window's renderer, which scales and turns textures itself, pictures are textures at
// their ladder size. For the software renderer's own surface they are surfaces at exactly
// the size and angle they are drawn at, so each draw is a plain blit: run-length encoded
// (clear pixels skipped, opaque runs copied whole) for an unmodulated draw, and a plain
// surface for a tinted or faded one, so SDL never switches one surface between the two.
//
// Everything kept counts its pixel bytes against one budget; past it the least recently
// used go first (a list and a hash of integer keys: O(1) per use and per eviction). Where
// frames are counted (beginFrame), what no frame has used for kIdleFrames goes too, so the
// budget can be room for a close-up's large rasters without the rest of a level holding it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw/drawer/svg_rasterizer.h"
#include "platform/draw/drawer/svg_subset.h"
#include "platform/draw/picture_table.h"

namespace sw::sdl {

// The picture as a surface (caller frees), or null: an SVG at twice its authored size.
SDL_Surface* LoadPictureSurface(const std::string& assetPath);

struct SizedPicture {
    SDL_Texture* texture = nullptr;  // window renderers
    SDL_Surface* surface = nullptr;  // the software renderer's surface
    int w = 0, h = 0;
    bool opaque = false;
    // A box of the picture that is wholly opaque (empty when none was found): what it hides.
    SDL_Rect solid{};
    // A raster's: the box of its pixels with any alpha (empty when none).
    SDL_Rect painted{};
};

class PictureCache {
  public:
    // A close look holds the room and the body's pictures at the largest raster in it
    // (about 45 MB at 720 x 1280); with less, each frame evicts what the next one needs.
    static constexpr size_t kDefaultBudget = size_t{64} << 20;
    // Pictures idle this many frames go; rasters sooner: once a picture's sizes are made,
    // only a new size or a picture in motion needs its raster (and the raster store on disk
    // gives it back quickly).
    static constexpr uint64_t kIdleFrames = 300;
    static constexpr uint64_t kIdleRasterFrames = 30;

    PictureCache(SDL_Renderer* r, bool keepSurfaces, size_t budgetBytes = kDefaultBudget);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Whether the picture can be drawn: its header reads and, once tried, it decodes.
    bool available(PictureId id);
    // For a surface blit: exactly w x h, upright; `tinted` for a draw with a colour or alpha.
    SizedPicture sized(PictureId id, int w, int h, bool tinted);
    // Turned clockwise on screen by whole `degrees` and mirrored, on a transparent canvas of
    // its bounding size.
    SizedPicture turned(PictureId id, int w, int h, int degrees, bool flipX, bool flipY,
                        bool tinted);
    // The raster sizes of w x h are made from (an SVG's ladder step, a PNG's own pixels);
    // null when the picture cannot be drawn. Valid until the next call.
    SDL_Surface* raster(PictureId id, int w, int h) { return master(id, w, h); }
    const SizedPicture* rasterPicture(PictureId id, int w, int h) {
        return rasterPictureAt(id, stepOf(id, w, h));
    }
    // A texture at least w x h (its ladder step), for a renderer to scale and turn.
    SizedPicture texture(PictureId id, int w, int h);

    // For a picture in motion, whose size changes from frame to frame, drawn from one ladder
    // step's raster or texture instead of one made for each size it passes through: the
    // ladder step w x h is made from (a PNG has one), and that step's raster or texture.
    int stepOf(PictureId id, int w, int h) const;
    SDL_Surface* rasterAt(PictureId id, int step) {
        const SizedPicture* r = rasterPictureAt(id, step);
        return r ? r->surface : nullptr;
    }
    // The same with its painted box; null when it cannot be drawn. Valid until the next call.
    const SizedPicture* rasterPictureAt(PictureId id, int step);
    SizedPicture textureAt(PictureId id, int step);

    // A frame starts: pictures idle for kIdleFrames are dropped.
    void beginFrame();

    size_t bytes() const { return bytes_; }
    size_t budget() const { return budget_; }
    void setBudget(size_t bytes) {
        budget_ = bytes;
        evict();
    }
    size_t entries() const { return lru_.size() + masters_.size(); }
    uint64_t rasterizations() const { return rasters_; }
    // Pictures made and kept so far, of every kind: a frame that makes none draws from
    // what is kept.
    uint64_t made() const { return made_; }

  private:
    struct Entry {
        uint64_t key = 0;
        SizedPicture picture;
        size_t bytes = 0;
        uint64_t used = 0;  // the frame it was last used in
        bool master = false;
    };
    struct Source {
        bool tried = false;
        bool failed = false;
        std::string svg;  // the file, read once
        bool parsed = false;
        bool ours = false;  // whether `shapes` holds it, for our own rasterizer
        SvgSubset shapes;
        uint64_t generation = 0;
    };
    Source* source(PictureId id);
    // The ladder raster (SVG) or the decoded picture (PNG) that sizes are made from.
    SDL_Surface* master(PictureId id, int w, int h);
    SDL_Surface* rasterize(PictureId id, Source& src, int w, int h);
    const Entry* find(uint64_t key);

    SizedPicture keep(uint64_t key, SDL_Surface* made, bool asTexture, bool rle);
    void evict();
    void dropOldest(std::list<Entry>& list);
    SDL_Texture* upload(SDL_Surface* s, bool opaque);

    SDL_Renderer* renderer_;
    bool keepSurfaces_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t rasters_ = 0;
    uint64_t made_ = 0;
    uint64_t frame_ = 0;
    SvgRasterizer svgRasterizer_;
    std::vector<Source> sources_;  // by handle
    std::list<Entry> lru_;         // pictures made from rasters, most recently used first
    std::list<Entry> masters_;     // the rasters, the same way
    uint64_t newest_ = 0;          // the last entry made
    std::unordered_map<uint64_t, std::list<Entry>::iterator> index_;
};

}  // namespace sw::sdl
