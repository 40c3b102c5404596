// One SVG rasterized at the size the game first draws it, by our own rasterizer (reading the
// file included) and by the library the game used before: the clinic background at
// 1080 x 1920, the description panel at 900 x 1200 and a patient picture at 300 x 450.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/draw/drawer/svg_rasterizer.h"
#include "platform/draw/drawer/svg_subset.h"

namespace sw {
namespace {

struct Picture {
    const char* file;
    int w, h;
};
const Picture kPictures[] = {
    {"Sprites/UI/bg_clinic.svg", 1080, 1920},
    {"Sprites/UI/panel_description.svg", 900, 1200},
    {"Sprites/Patient/foot_clean.svg", 300, 450},
};

std::string Bytes(const char* file) {
    std::ifstream in(std::string(SW_SOURCE_ASSETS) + "/" + file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_SvgRasterOurs(benchmark::State& state) {
    const Picture& p = kPictures[state.range(0)];
    const std::string svg = Bytes(p.file);
    sdl::SvgRasterizer rasterizer;
    for (auto _ : state) {
        sdl::SvgSubset shapes;
        if (!sdl::SvgSubset::Parse(svg, shapes)) {
            state.SkipWithError("the picture is not in the subset");
            break;
        }
        SDL_Surface* s = rasterizer.rasterize(shapes, p.w, p.h);
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
    state.SetLabel(p.file);
}
BENCHMARK(BM_SvgRasterOurs)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SvgRasterLibrary(benchmark::State& state) {
    const Picture& p = kPictures[state.range(0)];
    const std::string svg = Bytes(p.file);
    for (auto _ : state) {
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, p.w, p.h);
        SDL_RWclose(rw);
        // In the pixel format the game draws from, as it was converted before.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        benchmark::DoNotOptimize(argb);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(s);
    }
    state.SetLabel(p.file);
}
BENCHMARK(BM_SvgRasterLibrary)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sw
