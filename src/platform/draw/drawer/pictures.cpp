#include "platform/draw/drawer/pictures.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/data/resources.h"
#include "platform/draw/drawer/picture_raster.h"
#include "platform/draw/drawer/raster_store.h"
#include "platform/draw/picture_header.h"
#include "platform/draw/render.h"

namespace sw::sdl {

namespace {
constexpr int kMaxSide = kMaxPictureSide;

enum Kind : uint64_t { kMaster = 0, kTexture = 1, kBlit = 2, kTintedBlit = 3 };
constexpr int kNativeStep = 127;  // a PNG's one raster: its own pixels

// The largest scale a raster of an SVG authored at `size` may have.
float CapScale(Vec2 size) {
    return std::min(kMaxSide / size.x, kMaxSide / size.y);
}

// The ladder step an SVG drawn at w x h is rasterized at. Every step above the cap's makes the
// cap's one raster, so they share it (a close-up passes through many).
int SvgStep(Vec2 size, int w, int h) {
    return std::clamp(
        std::min(LadderStep(std::max(w / size.x, h / size.y)), LadderStep(CapScale(size))), -63,
        63);
}

uint64_t Key(PictureId id, int w, int h, int turn, Kind kind) {
    return (uint64_t(id) << 40) | (uint64_t(w & 0xFFF) << 28) | (uint64_t(h & 0xFFF) << 16) |
           (uint64_t(turn & 0x7FF) << 5) | kind;
}

bool Opaque(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// A wholly opaque box about the picture's centre (empty when the centre is not opaque): each
// row's opaque run through the centre column, then the rows kept that give the largest box
// inside all their runs (a rounded panel loses only its corners' rows).
SDL_Rect Solid(SDL_Surface* s) {
    auto opaque = [s](int x, int y) {
        return (reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) +
                                                y * s->pitch)[x] >>
                24) == 0xFF;
    };
    const int cx = s->w / 2, cy = s->h / 2;
    if (s->w < 1 || s->h < 1 || !opaque(cx, cy)) return {};
    int top = cy, bottom = cy;
    while (top > 0 && opaque(cx, top - 1)) --top;
    while (bottom + 1 < s->h && opaque(cx, bottom + 1)) ++bottom;
    std::vector<int> from(static_cast<size_t>(bottom - top + 1)), to(from.size());
    for (int y = top; y <= bottom; ++y) {
        int x0 = cx, x1 = cx;
        while (x0 > 0 && opaque(x0 - 1, y)) --x0;
        while (x1 + 1 < s->w && opaque(x1 + 1, y)) ++x1;
        from[static_cast<size_t>(y - top)] = x0;
        to[static_cast<size_t>(y - top)] = x1;
    }
    // Rows dropped from the narrower end first, each box tried.
    SDL_Rect best{};
    int lo = 0, hi = static_cast<int>(from.size()) - 1;
    while (lo <= cy - top && hi >= cy - top) {
        int x0 = 0, x1 = s->w - 1;
        for (int i = lo; i <= hi; ++i) {
            x0 = std::max(x0, from[static_cast<size_t>(i)]);
            x1 = std::min(x1, to[static_cast<size_t>(i)]);
        }
        const long area = static_cast<long>(x1 - x0 + 1) * (hi - lo + 1);
        if (x1 >= x0 && area > static_cast<long>(best.w) * best.h)
            best = {x0, top + lo, x1 - x0 + 1, hi - lo + 1};
        const int wLo = to[static_cast<size_t>(lo)] - from[static_cast<size_t>(lo)],
                  wHi = to[static_cast<size_t>(hi)] - from[static_cast<size_t>(hi)];
        if (wLo <= wHi && lo < cy - top)
            ++lo;
        else if (hi > cy - top)
            --hi;
        else if (lo < cy - top)
            ++lo;
        else
            break;
    }
    return best;
}

// Pixels with any alpha: what a run-length surface keeps once encoded (its plain pixels are
// freed then), so what it costs.
size_t Painted(SDL_Surface* s) {
    size_t n = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) n += (row[x] >> 24) != 0;
    }
    return n;
}

// In the one pixel format everything here works in.
SDL_Surface* Argb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// The file's bytes once its header passed; nothing is decoded, or allocated for decoding,
// past the size cap. A rejected file leaves its reason as SDL's error.
bool ReadChecked(const std::string& file, bool svg, std::string& bytes) {
    const PictureHeader header = ReadPictureHeaderOf(file, svg, &bytes);
    if (!header.ok()) SDL_SetError("%s", header.problem.c_str());
    return header.ok();
}

SDL_Surface* DecodePng(const std::string& png) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    return s;
}

SDL_Surface* LibrarySvg(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

// Whether our own rasterizer reads the file; the reason it does not is no fault of the file.
bool ReadsAsSubset(const std::string& svg, const std::string& path, SvgSubset& shapes) {
    std::string why;
    if (SvgSubset::Parse(svg, shapes, &why)) return true;
    log::Debug("picture '" + path + "' drawn by the library: " + why);
    return false;
}
}  // namespace

SDL_Surface* LoadPictureSurface(const std::string& assetPath) {
    PictureId id = PictureTable::Resolve(assetPath);
    const std::string& file = PictureTable::File(id);
    if (file.empty()) return nullptr;
    std::string bytes;
    if (!ReadChecked(file, PictureTable::IsSvg(id), bytes)) return nullptr;
    if (!PictureTable::IsSvg(id)) return DecodePng(bytes);
    const std::string& svg = bytes;
    Vec2 size = PictureTable::Size(id);
    int w = std::min(kMaxSide, static_cast<int>(size.x * 2 + 0.5f));
    int h = std::min(kMaxSide, static_cast<int>(size.y * 2 + 0.5f));
    SvgSubset shapes;
    if (w > 0 && h > 0 && ReadsAsSubset(svg, assetPath, shapes)) {
        SvgRasterizer ours;
        if (SDL_Surface* s = ours.rasterize(shapes, w, h)) return s;
    }
    return LibrarySvg(svg, w > 0 ? w : 0, h > 0 ? h : 0);
}

PictureCache::PictureCache(SDL_Renderer* r, bool keepSurfaces, size_t budgetBytes)
    : renderer_(r), keepSurfaces_(keepSurfaces), budget_(budgetBytes) {
#ifdef __GLIBC__
    // Pictures come and go in buffers of megabytes. glibc raises its threshold for giving such
    // buffers their own mapping each time one is freed, after which they stay in the heap once
    // freed: a level's turned overlays alone then doubled the process's memory. A fixed
    // threshold returns them to the system.
    static const bool tuned = mallopt(M_MMAP_THRESHOLD, 128 * 1024) != 0;
    (void)tuned;
#endif
}

PictureCache::~PictureCache() {
    for (auto* list : {&lru_, &masters_})
        for (Entry& e : *list) {
            if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
            if (e.picture.surface) SDL_FreeSurface(e.picture.surface);
        }
}

PictureCache::Source* PictureCache::source(PictureId id) {
    if (id == 0) return nullptr;
    if (sources_.size() < id) sources_.resize(id);
    Source& s = sources_[id - 1];
    const uint64_t g = Resources::RootGeneration();
    if (s.generation != g) {
        s = Source{};
        s.generation = g;
    }
    return &s;
}

bool PictureCache::available(PictureId id) {
    Source* s = source(id);
    if (!s || s->failed) return false;
    Vec2 size = PictureTable::Size(id);
    return size.x > 0 && size.y > 0;
}

SDL_Surface* PictureCache::rasterize(PictureId id, Source& src, int w, int h) {
    const std::string& file = PictureTable::File(id);
    SDL_Surface* s = nullptr;
    ++rasters_;
    if (PictureTable::IsSvg(id)) {
        if (!src.tried && !file.empty()) ReadChecked(file, true, src.svg);
        src.tried = true;
        if (!src.svg.empty()) s = RasterStore::Load(src.svg, w, h);
        if (!s && !src.svg.empty()) {
            // Parsed only once a raster is to be made: a start that finds its rasters kept
            // reads no shapes.
            if (!src.parsed) {
                src.parsed = true;
                src.ours = ReadsAsSubset(src.svg, PictureTable::Path(id), src.shapes);
            }
            // Past its work bound ours draws nothing, and the library has it as before.
            if (src.ours) s = svgRasterizer_.rasterize(src.shapes, w, h);
            if (!s) s = Argb(LibrarySvg(src.svg, w, h));
            if (s && !SDL_MUSTLOCK(s)) RasterStore::Store(src.svg, w, h, s);
        }
    } else {
        src.tried = true;
        std::string png;
        if (!file.empty() && ReadChecked(file, false, png)) s = Argb(DecodePng(png));
    }
    if (s && SDL_MUSTLOCK(s)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    if (!s) {
        src.failed = true;
        log::Error("picture '" + PictureTable::Path(id) + "' cannot be drawn: " + SDL_GetError());
    }
    return s;
}

int PictureCache::stepOf(PictureId id, int w, int h) const {
    return PictureTable::IsSvg(id) ? SvgStep(PictureTable::Size(id), std::max(w, 1), std::max(h, 1))
                                   : kNativeStep;
}

SDL_Surface* PictureCache::master(PictureId id, int w, int h) {
    return rasterAt(id, stepOf(id, w, h));
}

const SizedPicture* PictureCache::rasterPictureAt(PictureId id, int step) {
    Source* src = source(id);
    Vec2 size = PictureTable::Size(id);
    if (!src || src->failed || size.x <= 0 || size.y <= 0) return nullptr;
    const bool svg = PictureTable::IsSvg(id);
    int mw = 0, mh = 0;
    if (!svg) {
        step = kNativeStep;
    } else {
        step = std::clamp(step, -63, 63);
        const float k = std::min(LadderScale(step), CapScale(size));
        mw = std::max(1, static_cast<int>(std::lround(size.x * k)));
        mh = std::max(1, static_cast<int>(std::lround(size.y * k)));
    }
    const uint64_t key = Key(id, step + 64, 0, 0, kMaster);
    if (const Entry* e = find(key)) return &e->picture;
    SDL_Surface* s = rasterize(id, *src, mw, mh);
    if (!s) return nullptr;
    // The rasterizer keeps the authored aspect; rounding may leave it a pixel off.
    if (svg && (s->w != mw || s->h != mh)) {
        SDL_Surface* fit = Resample(s, mw, mh);
        SDL_FreeSurface(s);
        if (!fit) return nullptr;
        s = fit;
    }
    Entry e;
    e.key = key;
    e.picture = {nullptr, s, s->w, s->h, Opaque(s), {}, PaintedBox(s)};
    e.bytes = static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
    e.used = frame_;
    e.master = true;
    masters_.push_front(e);
    index_[key] = masters_.begin();
    newest_ = key;
    bytes_ += e.bytes;
    ++made_;
    // It stays (the newest always does); older pictures make room for it.
    evict();
    return &masters_.front().picture;
}

const PictureCache::Entry* PictureCache::find(uint64_t key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    std::list<Entry>& list = it->second->master ? masters_ : lru_;
    if (it->second != list.begin()) list.splice(list.begin(), list, it->second);
    it->second->used = frame_;
    return &*it->second;
}

SDL_Texture* PictureCache::upload(SDL_Surface* s, bool opaque) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    if (t) SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

SizedPicture PictureCache::keep(uint64_t key, SDL_Surface* made, bool asTexture, bool rle) {
    SizedPicture pic;
    if (!made) return pic;
    pic.w = made->w;
    pic.h = made->h;
    pic.opaque = Opaque(made);
    if (!asTexture) pic.solid = pic.opaque ? SDL_Rect{0, 0, made->w, made->h} : Solid(made);
    size_t bytes = rle && !asTexture
                       ? Painted(made) * 4 + static_cast<size_t>(made->h) * 8
                       : static_cast<size_t>(made->w) * static_cast<size_t>(made->h) * 4;
    if (asTexture) {
        pic.texture = upload(made, pic.opaque);
        SDL_FreeSurface(made);
        if (!pic.texture) return {};
    } else {
        pic.surface = made;
        // Tinted or faded draws blend even an opaque picture.
        SDL_SetSurfaceBlendMode(made, pic.opaque && rle ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (rle) SDL_SetSurfaceRLE(made, 1);
    }
    Entry e;
    e.key = key;
    e.picture = pic;
    e.bytes = bytes;
    e.used = frame_;
    lru_.push_front(e);
    index_[key] = lru_.begin();
    newest_ = key;
    bytes_ += bytes;
    ++made_;
    evict();
    return pic;
}

void PictureCache::dropOldest(std::list<Entry>& list) {
    Entry& e = list.back();
    if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    if (e.picture.surface) SDL_FreeSurface(e.picture.surface);
    bytes_ -= e.bytes;
    index_.erase(e.key);
    list.pop_back();
}

void PictureCache::evict() {
    // The longest unused go first, rasters before pictures made from them when equal; the
    // newest stays, whatever its size.
    while (bytes_ > budget_) {
        std::list<Entry>* from = nullptr;
        for (auto* list : {&masters_, &lru_})
            if (!list->empty() && list->back().key != newest_ &&
                (!from || list->back().used < from->back().used))
                from = list;
        if (!from) break;
        dropOldest(*from);
    }
}

void PictureCache::beginFrame() {
    ++frame_;
    while (!masters_.empty() && masters_.back().used + kIdleRasterFrames < frame_)
        dropOldest(masters_);
    while (!lru_.empty() && lru_.back().used + kIdleFrames < frame_) dropOldest(lru_);
}

SizedPicture PictureCache::sized(PictureId id, int w, int h, bool tinted) {
    return turned(id, w, h, 0, false, false, tinted);
}

SizedPicture PictureCache::turned(PictureId id, int w, int h, int degrees, bool flipX, bool flipY,
                                  bool tinted) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || id == 0) return {};
    degrees = ((degrees % 360) + 360) % 360;
    const int turn = degrees * 4 + (flipX ? 1 : 0) + (flipY ? 2 : 0);
    const uint64_t key = Key(id, w, h, turn, tinted ? kTintedBlit : kBlit);
    if (const Entry* e = find(key)) return e->picture;
    SDL_Surface* m = master(id, w, h);
    if (!m) return {};
    SDL_Surface* made = Resample(m, w, h, static_cast<float>(degrees), flipX, flipY);
    return keep(key, made, !keepSurfaces_, !tinted);
}

SizedPicture PictureCache::texture(PictureId id, int w, int h) {
    return textureAt(id, stepOf(id, w, h));
}

SizedPicture PictureCache::textureAt(PictureId id, int step) {
    Vec2 size = PictureTable::Size(id);
    Source* src = source(id);
    if (!src || src->failed || size.x <= 0 || size.y <= 0) return {};
    const bool svg = PictureTable::IsSvg(id);
    step = svg ? std::clamp(step, -63, 63) : kNativeStep;
    const uint64_t key = Key(id, step + 64, 0, 0, kTexture);
    if (const Entry* e = find(key)) return e->picture;
    if (keepSurfaces_) {
        SDL_Surface* m = rasterAt(id, step);
        if (!m) return {};
        SDL_Surface* copy = SDL_DuplicateSurface(m);
        return keep(key, copy, true, false);
    }
    // A window keeps no surfaces: the raster goes straight to the texture.
    float k = svg ? std::min(LadderScale(step), CapScale(size)) : 1.0f;
    SDL_Surface* s = rasterize(id, *src, static_cast<int>(std::lround(size.x * k)),
                               static_cast<int>(std::lround(size.y * k)));
    return keep(key, s, true, false);
}

}  // namespace sw::sdl
