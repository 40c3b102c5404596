// Rasters of SVG pictures kept on disk between runs, so a start does not rasterize again what
// the last one did: the slowest part of a level's first frame. A raster is found by a hash of
// the SVG's bytes, the rasterizer's version and the size asked for, so an edited picture
// simply misses. The folder lies outside the assets (the user's cache folder); off until a
// folder is set. A file that is short, long, of another size or fails its checksum is passed
// over and written anew.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace sw::sdl {

class RasterStore {
  public:
    static constexpr uintmax_t kBudget = uintmax_t{256} << 20;

    // The folder rasters are kept in; empty (or one that cannot be made) turns the store off.
    // A folder past the budget is pruned first.
    static void SetDir(const std::string& dir);
    // Past `budgetBytes` the longest unused files go until half of it is left.
    static void Prune(uintmax_t budgetBytes = kBudget);
    static const std::string& Dir();
    // The folder a game run uses: SURGERY_WARD_CACHE_DIR, else the XDG cache folder, else
    // ~/.cache; each with "rasters" below it. Empty when none can be told.
    static std::string DefaultDir();

    // The kept ARGB8888 raster of `svg` asked at w x h (caller frees), or null.
    static SDL_Surface* Load(const std::string& svg, int w, int h);
    // Keeps `raster` (ARGB8888, unlocked) as the one of `svg` asked at w x h.
    static void Store(const std::string& svg, int w, int h, const SDL_Surface* raster);
};

}  // namespace sw::sdl
