// Rasterizes pictures through SDL2_image, exactly as the game loads them, so we look at
// what the game will draw rather than at what a browser would.
//
// Build by hand (not part of the game build), from the repository root:
//   g++ -std=c++20 -O2 tools/kit/art/svgcheck.cpp -o /tmp/svgcheck \
//       $(pkg-config --cflags --libs sdl2 SDL2_image)
//
// Use:
//   svgcheck info FILE...
//       size and drawn area of each picture; exit 1 if any is empty
//   svgcheck png OUT_DIR FILE...
//       each picture over the clinic wall colour, as OUT_DIR/<name>.png
//   svgcheck stack OUT.png FILE...
//       layers drawn over each other from the top-left corner
//   svgcheck sheet OUT.png CELL FILE...
//       contact sheet: every picture fitted into a CELL x CELL box
//   svgcheck scene OUT.png W H {FILE X Y SCALE}...
//       mock-up: each picture at its top-left X, Y
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr Uint8 kBackR = 0xe6, kBackG = 0xf4, kBackB = 0xf1;

SDL_Surface* LoadRgba(const char* path) {
    SDL_Surface* raw = IMG_Load(path);
    if (!raw) {
        std::fprintf(stderr, "%s: cannot load: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

SDL_Surface* NewCanvas(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, kBackR, kBackG, kBackB, 255));
    return s;
}

std::string BaseName(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.substr(0, name.find_last_of('.'));
}

int Info(int argc, char** argv) {
    int bad = 0;
    for (int i = 0; i < argc; ++i) {
        SDL_Surface* s = LoadRgba(argv[i]);
        if (!s) {
            ++bad;
            continue;
        }
        long drawn = 0;
        int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
        for (int y = 0; y < s->h; ++y) {
            const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w; ++x) {
                if (row[x * 4 + 3] > 16) {
                    ++drawn;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
            }
        }
        double cover = 100.0 * static_cast<double>(drawn) / (static_cast<double>(s->w) * s->h);
        std::printf("%-60s %5dx%-5d drawn %5.1f%%  box %d,%d-%d,%d\n", argv[i], s->w, s->h, cover,
                    minX, minY, maxX, maxY);
        if (drawn == 0) {
            std::fprintf(stderr, "%s: nothing drawn\n", argv[i]);
            ++bad;
        }
        SDL_FreeSurface(s);
    }
    return bad ? 1 : 0;
}

int Png(const char* outDir, int argc, char** argv) {
    int bad = 0;
    for (int i = 0; i < argc; ++i) {
        SDL_Surface* s = LoadRgba(argv[i]);
        if (!s) {
            ++bad;
            continue;
        }
        SDL_Surface* canvas = NewCanvas(s->w, s->h);
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s, nullptr, canvas, nullptr);
        std::string out = std::string(outDir) + "/" + BaseName(argv[i]) + ".png";
        if (IMG_SavePNG(canvas, out.c_str()) != 0) ++bad;
        SDL_FreeSurface(canvas);
        SDL_FreeSurface(s);
    }
    return bad ? 1 : 0;
}

int Stack(const char* out, int argc, char** argv) {
    std::vector<SDL_Surface*> layers;
    int w = 0, h = 0;
    for (int i = 0; i < argc; ++i) {
        SDL_Surface* s = LoadRgba(argv[i]);
        if (!s) return 1;
        w = std::max(w, s->w);
        h = std::max(h, s->h);
        layers.push_back(s);
    }
    SDL_Surface* canvas = NewCanvas(w, h);
    for (SDL_Surface* s : layers) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s, nullptr, canvas, nullptr);
        SDL_FreeSurface(s);
    }
    int rc = IMG_SavePNG(canvas, out) == 0 ? 0 : 1;
    SDL_FreeSurface(canvas);
    return rc;
}

int Sheet(const char* out, int cell, int argc, char** argv) {
    int cols = 1;
    while (cols * cols < argc) ++cols;
    int rows = (argc + cols - 1) / cols;
    SDL_Surface* canvas = NewCanvas(cols * cell, rows * cell);
    for (int i = 0; i < argc; ++i) {
        SDL_Surface* s = LoadRgba(argv[i]);
        if (!s) continue;
        double k = std::min(1.0, std::min(static_cast<double>(cell - 8) / s->w,
                                          static_cast<double>(cell - 8) / s->h));
        SDL_Rect dst{(i % cols) * cell + 4, (i / cols) * cell + 4, static_cast<int>(s->w * k),
                     static_cast<int>(s->h * k)};
        SDL_Rect frame{(i % cols) * cell + 2, (i / cols) * cell + 2, cell - 4, cell - 4};
        SDL_FillRect(canvas, &frame, SDL_MapRGBA(canvas->format, 0xf3, 0xfb, 0xf9, 255));
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(s, nullptr, canvas, &dst);
        SDL_FreeSurface(s);
    }
    int rc = IMG_SavePNG(canvas, out) == 0 ? 0 : 1;
    SDL_FreeSurface(canvas);
    return rc;
}

int Scene(const char* out, int w, int h, int argc, char** argv) {
    SDL_Surface* canvas = NewCanvas(w, h);
    int bad = 0;
    for (int i = 0; i + 3 < argc; i += 4) {
        SDL_Surface* s = LoadRgba(argv[i]);
        if (!s) {
            ++bad;
            continue;
        }
        double k = std::atof(argv[i + 3]);
        SDL_Rect dst{std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), static_cast<int>(s->w * k),
                     static_cast<int>(s->h * k)};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(s, nullptr, canvas, &dst);
        SDL_FreeSurface(s);
    }
    if (IMG_SavePNG(canvas, out) != 0) ++bad;
    SDL_FreeSurface(canvas);
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "use: svgcheck info|png|stack|sheet ...\n");
        return 2;
    }
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    int rc = 2;
    std::string cmd = argv[1];
    if (cmd == "info") rc = Info(argc - 2, argv + 2);
    if (cmd == "png" && argc > 3) rc = Png(argv[2], argc - 3, argv + 3);
    if (cmd == "stack" && argc > 3) rc = Stack(argv[2], argc - 3, argv + 3);
    if (cmd == "sheet" && argc > 4) rc = Sheet(argv[2], std::atoi(argv[3]), argc - 4, argv + 4);
    if (cmd == "scene" && argc > 5)
        rc = Scene(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argc - 5, argv + 5);
    IMG_Quit();
    SDL_Quit();
    return rc;
}
