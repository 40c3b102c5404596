#include "platform/draw/drawer/raster_store.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/draw/drawer/svg_rasterizer.h"
#include "platform/draw/picture_header.h"

namespace sw::sdl {

namespace {
std::string g_dir;

constexpr uint32_t kMagic = 0x31525753;  // "SWR1"
struct Header {
    uint32_t magic, w, h, pad;
    uint64_t sum;
};

// The SVG's bytes and the rasterizers' versions (ours, and the library's for the files ours
// leaves to it): a newer one may draw the same file otherwise. Which of the two draws a file
// follows from its bytes alone.
uint64_t HashOf(const std::string& bytes) {
    const SDL_version* v = IMG_Linked_Version();
    uint64_t h = 1469598103934665603ull;
    for (uint32_t c :
         {uint32_t{v->major}, uint32_t{v->minor}, uint32_t{v->patch}, SvgRasterizer::kVersion})
        h = (h ^ c) * 1099511628211ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Over whole words, row by row: cheap next to reading the file, and a flipped or torn byte
// shows.
uint64_t Checksum(const SDL_Surface* s) {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    const size_t n = static_cast<size_t>(s->w) * 4;
    for (int y = 0; y < s->h; ++y) {
        const auto* p = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
        for (size_t i = 0; i < n; i += 4) {
            uint32_t v;
            std::memcpy(&v, p + i, 4);
            h = (h ^ v) * 0x100000001B3ull;
        }
    }
    return h;
}

std::string FileOf(const std::string& svg, int w, int h) {
    char name[64];
    std::snprintf(name, sizeof name, "/%016llx-%dx%d.argb",
                  static_cast<unsigned long long>(HashOf(svg)), w, h);
    return g_dir + name;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

void RasterStore::SetDir(const std::string& dir) {
    g_dir = dir;
    if (g_dir.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(g_dir, ec);
    // Without its folder the store keeps nothing; pictures are rasterized as they would be.
    if (ec || !std::filesystem::is_directory(g_dir, ec)) {
        g_dir.clear();
        return;
    }
    Prune();
}

void RasterStore::Prune(uintmax_t budgetBytes) {
    if (g_dir.empty()) return;
    struct Kept {
        std::filesystem::file_time_type used;
        uintmax_t bytes;
        std::filesystem::path file;
    };
    std::vector<Kept> kept;
    uintmax_t total = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(g_dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const uintmax_t bytes = it->file_size(ec);
        if (ec) continue;
        kept.push_back({it->last_write_time(ec), bytes, it->path()});
        total += bytes;
    }
    if (total <= budgetBytes) return;
    // The longest unused go first, down to half the budget so a prune is rare.
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& k : kept) {
        if (total <= budgetBytes / 2) break;
        if (std::filesystem::remove(k.file, ec)) total -= k.bytes;
    }
}

const std::string& RasterStore::Dir() {
    return g_dir;
}

std::string RasterStore::DefaultDir() {
    if (std::string own = Env("SURGERY_WARD_CACHE_DIR"); !own.empty()) return own + "/rasters";
    if (std::string xdg = Env("XDG_CACHE_HOME"); !xdg.empty() && xdg[0] == '/')
        return xdg + "/surgery-ward/rasters";
    if (std::string home = Env("HOME"); !home.empty()) return home + "/.cache/surgery-ward/rasters";
    return {};
}

SDL_Surface* RasterStore::Load(const std::string& svg, int w, int h) {
    if (g_dir.empty()) return nullptr;
    const std::string file = FileOf(svg, w, h);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    Header head{};
    SDL_Surface* s = nullptr;
    if (std::fread(&head, sizeof head, 1, f) == 1 && head.magic == kMagic && head.w > 0 &&
        head.h > 0 && head.w <= static_cast<uint32_t>(kMaxPictureSide) &&
        head.h <= static_cast<uint32_t>(kMaxPictureSide))
        s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(head.w), static_cast<int>(head.h),
                                           32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s != nullptr;
    for (int y = 0; ok && y < s->h; ++y)
        ok = std::fread(static_cast<char*>(s->pixels) + y * s->pitch, 4, head.w, f) == head.w;
    // Nothing may follow the pixels.
    ok = ok && std::fgetc(f) == EOF;
    std::fclose(f);
    if (!ok || Checksum(s) != head.sum) {
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    // Its time is when it was last used, which a prune goes by.
    std::error_code ec;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
    return s;
}

void RasterStore::Store(const std::string& svg, int w, int h, const SDL_Surface* raster) {
    if (g_dir.empty() || !raster || raster->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    Header head{kMagic, static_cast<uint32_t>(raster->w), static_cast<uint32_t>(raster->h), 0,
                Checksum(raster)};
    const std::string file = FileOf(svg, w, h);
    // Written aside and renamed over, so a run reading it meanwhile sees all or nothing.
    const std::string temp = file + "." + std::to_string(::getpid()) + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return;
    bool ok = std::fwrite(&head, sizeof head, 1, f) == 1;
    for (int y = 0; ok && y < raster->h; ++y)
        ok = std::fwrite(static_cast<const char*>(raster->pixels) + y * raster->pitch, 4, head.w,
                         f) == head.w;
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) std::filesystem::remove(temp, ec);
}

}  // namespace sw::sdl
