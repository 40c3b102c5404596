#include "platform/draw/drawer/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/data/resources.h"
#include "platform/draw/render.h"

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
    int w = std::min(kMaxSide, static_cast<int>(size.x * kSvgOversample + 0.5f));
    int h = std::min(kMaxSide, static_cast<int>(size.y * kSvgOversample + 0.5f));
    SDL_Surface* s = (w > 0 && h > 0) ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    return s;
}

PictureCache::~PictureCache() {
    for (auto& [path, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, s] : sized_) {
        if (s.picture.texture) SDL_DestroyTexture(s.picture.texture);
        if (s.picture.surface) SDL_FreeSurface(s.picture.surface);
    }
}

SDL_Texture* PictureCache::upload(SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    if (!t) return nullptr;
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    bool opaque = false;
    if (argb && SDL_LockSurface(argb) == 0) {
        opaque = true;
        for (int y = 0; y < argb->h && opaque; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const char*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
                if ((row[x] >> 24) != 0xFF) {
                    opaque = false;
                    break;
                }
        }
        SDL_UnlockSurface(argb);
    }
    if (argb && argb != s) SDL_FreeSurface(argb);
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

SizedPicture PictureCache::sized(const std::string& assetPath, int w, int h) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return {get(assetPath), nullptr};
    auto key = std::make_tuple(assetPath, w, h, 0);
    auto it = sized_.find(key);
    if (it != sized_.end()) {
        it->second.used = ++clock_;
        return it->second.picture;
    }
    if (!get(assetPath)) return {};  // missing: logged there
    SDL_Surface* made = nullptr;
    std::string file = Resources::FilePath(assetPath);
    ++rasters_;
    if (IsSvg(assetPath)) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            made = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
        }
    } else if (SDL_Surface* src = IMG_Load(file.c_str())) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(src);
        made =
            argb ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        if (made && SDL_SoftStretchLinear(argb, nullptr, made, nullptr) != 0) {
            SDL_FreeSurface(made);
            made = nullptr;
        }
        if (argb) SDL_FreeSurface(argb);
    }
    // The rasterizer keeps the aspect: a stretched picture comes back the wrong size.
    if (made && (made->w != w || made->h != h)) {
        SDL_Surface* fit = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0);
        if (fit && argb) SDL_SoftStretchLinear(argb, nullptr, fit, nullptr);
        if (argb) SDL_FreeSurface(argb);
        SDL_FreeSurface(made);
        made = fit;
    }
    return keep(key, made);
}

SDL_Texture* PictureCache::get(const std::string& assetPath) {
    auto it = textures_.find(assetPath);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    ++rasters_;
    if (SDL_Surface* s = LoadPictureSurface(assetPath)) {
        t = upload(s);
        SDL_FreeSurface(s);
    }
    if (!t) log::Error("picture '" + assetPath + "' cannot be drawn: " + SDL_GetError());
    textures_[assetPath] = t;
    return t;
}

}  // namespace sw::sdl

namespace sw::sdl {

SizedPicture PictureCache::keep(std::tuple<std::string, int, int, int> key, SDL_Surface* made) {
    constexpr size_t kMaxSized = 384;
    SizedPicture pic;
    if (made) {
        pic.texture = upload(made);
        if (keepSurfaces_) {
            pic.surface = SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0);
            if (pic.surface) {
                SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
                if (pic.texture) SDL_GetTextureBlendMode(pic.texture, &mode);
                SDL_SetSurfaceBlendMode(pic.surface, mode);
                SDL_SetSurfaceRLE(pic.surface, 1);
            }
        }
        SDL_FreeSurface(made);
    }
    if (sized_.size() >= kMaxSized) {
        auto oldest = sized_.begin();
        for (auto i = sized_.begin(); i != sized_.end(); ++i)
            if (i->second.used < oldest->second.used) oldest = i;
        if (oldest->second.picture.texture) SDL_DestroyTexture(oldest->second.picture.texture);
        if (oldest->second.picture.surface) SDL_FreeSurface(oldest->second.picture.surface);
        sized_.erase(oldest);
    }
    sized_[key] = {pic, ++clock_};
    return pic;
}

SizedPicture PictureCache::turned(const std::string& assetPath, int w, int h, int degrees,
                                  bool flipX, bool flipY) {
    degrees = ((degrees % 360) + 360) % 360;
    auto key =
        std::make_tuple(assetPath, w, h, degrees * 4 + (flipX ? 1 : 0) + (flipY ? 2 : 0) + 1);
    auto it = sized_.find(key);
    if (it != sized_.end()) {
        it->second.used = ++clock_;
        return it->second.picture;
    }
    SizedPicture upright = sized(assetPath, w, h);
    if (!upright.texture) return {};
    // The upright picture again as pixels (its texture cannot be read back).
    SDL_Surface* src = nullptr;
    std::string file = Resources::FilePath(assetPath);
    ++rasters_;
    if (IsSvg(assetPath)) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
            if (s)
                src = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface(s);
        }
    } else if (SDL_Surface* s = IMG_Load(file.c_str())) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        src =
            argb ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        if (src) SDL_SoftStretchLinear(argb, nullptr, src, nullptr);
        if (argb) SDL_FreeSurface(argb);
    }
    if (!src || src->w != w || src->h != h) {
        if (src) SDL_FreeSurface(src);
        return upright;
    }
    float a = static_cast<float>(degrees) * 3.14159265f / 180.0f, c = std::cos(a), sn = std::sin(a);
    int bw = static_cast<int>(std::ceil(std::fabs(w * c) + std::fabs(h * sn)));
    int bh = static_cast<int>(std::ceil(std::fabs(w * sn) + std::fabs(h * c)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        SDL_FreeSurface(src);
        return upright;
    }
    SDL_LockSurface(src);
    SDL_LockSurface(out);
    auto px = [&](int x, int y) -> Uint32 {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return reinterpret_cast<const Uint32*>(static_cast<const char*>(src->pixels) +
                                               y * src->pitch)[x];
    };
    for (int y = 0; y < bh; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<char*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < bw; ++x) {
            // Back from the turned picture (clockwise on a y-down screen) to the upright one.
            float dx = x + 0.5f - bw * 0.5f, dy = y + 0.5f - bh * 0.5f;
            float sx = dx * c + dy * sn + w * 0.5f, sy = -dx * sn + dy * c + h * 0.5f;
            if (flipX) sx = w - sx;
            if (flipY) sy = h - sy;
            sx -= 0.5f, sy -= 0.5f;
            int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            float fx = sx - x0, fy = sy - y0;
            // Bilinear on premultiplied colour, so clear pixels lend no colour to the edges.
            float acc[4] = {0, 0, 0, 0};
            const Uint32 q[4] = {px(x0, y0), px(x0 + 1, y0), px(x0, y0 + 1), px(x0 + 1, y0 + 1)};
            const float wt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            for (int i = 0; i < 4; ++i) {
                float al = static_cast<float>(q[i] >> 24) / 255.0f * wt[i];
                acc[0] += al;
                acc[1] += static_cast<float>((q[i] >> 16) & 0xFF) * al;
                acc[2] += static_cast<float>((q[i] >> 8) & 0xFF) * al;
                acc[3] += static_cast<float>(q[i] & 0xFF) * al;
            }
            if (acc[0] <= 0.002f) {
                row[x] = 0;
                continue;
            }
            auto ch = [&](float v) {
                return static_cast<Uint32>(std::min(255.0f, v / acc[0] + 0.5f));
            };
            Uint32 al = static_cast<Uint32>(std::min(255.0f, acc[0] * 255.0f + 0.5f));
            row[x] = (al << 24) | (ch(acc[1]) << 16) | (ch(acc[2]) << 8) | ch(acc[3]);
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(src);
    SDL_FreeSurface(src);
    return keep(key, out);
}

}  // namespace sw::sdl
