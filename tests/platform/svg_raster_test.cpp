// Our own SVG rasterizer: every shipped picture looks as the library drew it, shapes cover
// exactly their area, what it does not read goes to the library untouched, and a hostile
// file costs a bounded amount of work.
//
// The agreement with the library, per picture and size, over the pixels either paints:
// mean absolute difference per channel, premultiplied (so weighted by alpha), at most 12
// levels; at most 1 % of them off by more than 128; the alpha-weighted centre within 0.35 px;
// the painted amount within 10 %. The library cuts round parts into coarse chords (its round
// caps and joins fall up to a quarter pixel short of the true outline) and covers in fifths
// of a row, so edge pixels of small pictures differ by tens of levels; a picture moved by one
// pixel is off by a whole pixel in its centre, which no shipped picture passes.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "platform/draw/drawer/picture_raster.h"
#include "platform/draw/drawer/pictures.h"
#include "platform/draw/drawer/svg_rasterizer.h"
#include "platform/draw/drawer/svg_subset.h"
#include "platform/draw/picture_table.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Uint32 At(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch)[x];
}

// The library's raster of w x h, ARGB8888. It sizes by the smaller of the two scales and
// rounds up, so it may be a pixel larger than asked, drawn at the same scale.
SDL_Surface* Library(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

SDL_Surface* Ours(const std::string& svg, int w, int h) {
    sdl::SvgSubset shapes;
    if (!sdl::SvgSubset::Parse(svg, shapes)) return nullptr;
    sdl::SvgRasterizer r;
    return r.rasterize(shapes, w, h);
}

struct Agreement {
    double mean = 0;     // per channel, premultiplied, over the painted pixels
    double farOff = 0;   // share of the painted pixels off by more than 128, in %
    double centre = 0;   // pixels between the alpha-weighted centres
    double painted = 0;  // difference in painted amount, in %
    bool within() const { return mean <= 12 && farOff <= 1 && centre <= 0.35 && painted <= 10; }
};

// `ours` moved right by shiftX pixels, against the top left w x h of `theirs`.
Agreement Compare(const SDL_Surface* ours, const SDL_Surface* theirs, int shiftX = 0) {
    const int w = ours->w, h = ours->h;
    double sum = 0, oa = 0, ox = 0, oy = 0, ta = 0, tx = 0, ty = 0;
    long painted = 0, far = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = x - shiftX;
            const Uint32 a = sx >= 0 && sx < w ? At(ours, sx, y) : 0, b = At(theirs, x, y);
            const int aa = static_cast<int>(a >> 24), ba = static_cast<int>(b >> 24);
            if (aa == 0 && ba == 0) continue;
            ++painted;
            int most = std::abs(aa - ba);
            sum += most;
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) * aa / 255 -
                                       static_cast<int>((b >> shift) & 0xFF) * ba / 255);
                sum += d;
                most = std::max(most, d);
            }
            far += most > 128;
            oa += aa, ox += aa * (x + 0.5), oy += aa * (y + 0.5);
            ta += ba, tx += ba * (x + 0.5), ty += ba * (y + 0.5);
        }
    Agreement r;
    if (painted == 0) return r;
    r.mean = sum / (4.0 * static_cast<double>(painted));
    r.farOff = 100.0 * static_cast<double>(far) / static_cast<double>(painted);
    if (oa > 0 && ta > 0)
        r.centre = std::max(std::fabs(ox / oa - tx / ta), std::fabs(oy / oa - ty / ta));
    r.painted = ta > 0 ? 100.0 * std::fabs(oa - ta) / ta : (oa > 0 ? 100.0 : 0.0);
    return r;
}

std::vector<fs::path> ShippedSvgs() {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(SW_SOURCE_ASSETS))
        if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Authored, about half, and an odd step near 0.6: each an exact multiple of the
// picture's greatest common side, so both rasterizers map it with the same scale.
enum class Size { Authored, Small, Odd };
int Multiple(Size size, int common) {
    switch (size) {
        case Size::Authored:
            return common;
        case Size::Small:
            return std::max(1, static_cast<int>(std::lround(common / 2.0)));
        case Size::Odd:
            return static_cast<int>(std::lround(common * 0.6)) | 1;
    }
    return common;
}

class KitSvgs : public ::testing::TestWithParam<Size> {};

TEST_P(KitSvgs, LookAsTheLibraryDrawsThem) {
    const std::vector<fs::path> files = ShippedSvgs();
    ASSERT_GT(files.size(), 100u);
    int compared = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::string svg = Read(file);
        sdl::SvgSubset shapes;
        if (!sdl::SvgSubset::Parse(svg, shapes)) {
            // The only thing the kit's files hold that ours leaves to the library.
            EXPECT_NE(svg.find("<path"), std::string::npos);
            continue;
        }
        const int W = static_cast<int>(shapes.boxW()), H = static_cast<int>(shapes.boxH());
        ASSERT_EQ(static_cast<float>(W), shapes.boxW());
        ASSERT_EQ(static_cast<float>(H), shapes.boxH());
        const int common = std::gcd(W, H), m = Multiple(GetParam(), common);
        const int w = W / common * m, h = H / common * m;
        SDL_Surface* ours = Ours(svg, w, h);
        SDL_Surface* theirs = Library(svg, w, h);
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(theirs, nullptr);
        ASSERT_EQ(ours->w, w);
        ASSERT_EQ(ours->h, h);
        ASSERT_GE(theirs->w, w);
        ASSERT_GE(theirs->h, h);
        const Agreement a = Compare(ours, theirs);
        EXPECT_TRUE(a.within()) << w << "x" << h << ": mean " << a.mean << ", far off " << a.farOff
                                << "%, centre " << a.centre << " px, painted " << a.painted << "%";
        // The same comparison fails a rasterizer that is one pixel out.
        EXPECT_FALSE(Compare(ours, theirs, 1).within()) << w << "x" << h;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
        ++compared;
    }
    EXPECT_GT(compared, 700);
}

std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
    static const char* const kNames[] = {"Authored", "Small", "Odd"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(AtThreeSizes, KitSvgs,
                         ::testing::Values(Size::Authored, Size::Small, Size::Odd), SizeName);

std::string Svg(const std::string& body, const std::string& root = R"(width="40" height="20")") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root + ">" + body + "</svg>";
}

// Alpha summed over the picture, in pixels.
double Area(const SDL_Surface* s) {
    double a = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) a += (At(s, x, y) >> 24) / 255.0;
    return a;
}

// The turn at the apex of 4,16 20,3 36,16.
double Turn() {
    return std::acos((16.0 * 16 - 13.0 * 13) / (16.0 * 16 + 13.0 * 13));
}

TEST(SvgRasterizer, ShapesCoverExactlyTheirArea) {
    const double pi = 3.14159265358979;
    struct Case {
        const char* name;
        std::string body;
        double area;
    } cases[] = {
        {"rect off the pixel grid", R"(<rect x="2.5" y="3.25" width="10.5" height="7.3"/>)",
         10.5 * 7.3},
        {"rounded rect", R"(<rect x="2" y="2" width="30" height="14" rx="5"/>)",
         30 * 14 - (4 - pi) * 25},
        {"circle", R"(<circle cx="20" cy="10" r="7.5"/>)", pi * 7.5 * 7.5},
        {"ellipse", R"(<ellipse cx="20" cy="10" rx="15" ry="6"/>)", pi * 15 * 6},
        {"slanted triangle", R"(<polygon points="1,1 37,4 9,18"/>)",
         0.5 * std::fabs((37 - 1) * (18 - 1) - (9 - 1) * (4 - 1))},
        {"overlapping contours count once (nonzero)",
         R"(<polygon points="4,4 24,4 24,16 4,16 4,4 14,4 14,16 4,16"/>)", 20 * 12},
        {"half outside the canvas", R"(<rect x="-10" y="-5" width="20" height="10"/>)", 10 * 5},
        {"butt-capped line",
         R"(<line x1="5" y1="10" x2="35" y2="10" stroke="#000" stroke-width="4"/>)", 30 * 4},
        {"square-capped line",
         R"(<line x1="5" y1="10" x2="35" y2="10" stroke="#000" stroke-width="4" stroke-linecap="square"/>)",
         34 * 4},
        {"round-capped line",
         R"(<line x1="5" y1="10" x2="35" y2="10" stroke="#000" stroke-width="4" stroke-linecap="round"/>)",
         30 * 4 + pi * 4},
        {"round-capped dot",
         R"(<line x1="20" y1="10" x2="20" y2="10" stroke="#000" stroke-width="6" stroke-linecap="round"/>)",
         pi * 9},
        {"mitred square outline",
         R"(<rect x="10" y="5" width="20" height="10" fill="none" stroke="#000" stroke-width="2"/>)",
         22 * 12 - 18 * 8},
        {"bevelled square outline",
         R"(<rect x="10" y="5" width="20" height="10" fill="none" stroke="#000" stroke-width="2" stroke-linejoin="bevel"/>)",
         22 * 12 - 18 * 8 - 4 * 0.5},
        {"round-joined square outline",
         R"(<rect x="10" y="5" width="20" height="10" fill="none" stroke="#000" stroke-width="2" stroke-linejoin="round"/>)",
         22 * 12 - 18 * 8 - 4 * (1 - pi / 4)},
        {"ring", R"(<circle cx="20" cy="10" r="6" fill="none" stroke="#000" stroke-width="3"/>)",
         pi * (7.5 * 7.5 - 4.5 * 4.5)},
        // Two strips meeting at a turn of angle t: their inner halves overlap by a kite of
        // hw^2 tan(t/2), the round join adds a sector of hw^2 t / 2.
        {"sharp turn of a round-joined polyline",
         R"(<polyline points="4,16 20,3 36,16" fill="none" stroke="#000" stroke-width="2" stroke-linejoin="round"/>)",
         2 * std::hypot(16.0, 13.0) * 2 - std::tan(Turn() / 2) + Turn() / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s = Ours(Svg(c.body), 40, 20);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(Area(s), c.area, 0.005 * c.area + 0.05);
        SDL_FreeSurface(s);
    }
}

TEST(SvgRasterizer, ColoursAreStraightAndClearPixelsZero) {
    SDL_Surface* s =
        Ours(Svg(R"(<rect x="0" y="0" width="20" height="20" fill="#ff8010" opacity="0.5"/>)"
                 R"(<rect x="10" y="0" width="10" height="20" fill="#f00" opacity="0.5"/>)"),
             40, 20);
    ASSERT_NE(s, nullptr);
    const Uint32 half = At(s, 5, 5), both = At(s, 15, 5), clear = At(s, 30, 5);
    EXPECT_NEAR(static_cast<int>(half >> 24), 128, 1);
    EXPECT_EQ((half >> 16) & 0xFF, 0xFFu);
    EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 0x80, 2);
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 0x10, 2);
    // Half red over half orange: alpha 3/4, red 255, green a third of orange's.
    EXPECT_NEAR(static_cast<int>(both >> 24), 191, 2);
    EXPECT_EQ((both >> 16) & 0xFF, 0xFFu);
    EXPECT_NEAR(static_cast<int>((both >> 8) & 0xFF), 0x80 / 3, 2);
    EXPECT_EQ(clear, 0u);
    SDL_FreeSurface(s);
}

TEST(SvgRasterizer, SameBytesEveryRun) {
    const std::string svg = Read(fs::path(SW_SOURCE_ASSETS) / "Sprites/UI/panel_description.svg");
    SDL_Surface* a = Ours(svg, 450, 600);
    SDL_Surface* b = Ours(svg, 450, 600);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (int y = 0; y < a->h; ++y)
        ASSERT_EQ(std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                              static_cast<char*>(b->pixels) + y * b->pitch, a->w * 4),
                  0)
            << "row " << y;
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

TEST(SvgSubset, ReadsOnlyWhatItDrawsAndRefusesTheRest) {
    struct Case {
        const char* name;
        std::string svg;
        bool read;
    } cases[] = {
        {"the kit's form", Svg(R"(<!-- note --><polygon points="1,1 5,1 3,4" fill="#3b2f4a"/>)"),
         true},
        {"prolog, single quotes, #rgb, open-and-closed element",
         "<?xml version='1.0'?>\n" +
             Svg(R"(<rect x='1' y='1' width='4' height='4' fill='#abc'></rect>)",
                 R"(width="40px" height="20px" viewBox="0 0 80 40")"),
         true},
        {"a path", Svg(R"(<path d="M1 1 L5 5"/>)"), false},
        {"a group", Svg(R"(<g><rect x="1" y="1" width="4" height="4"/></g>)"), false},
        {"a transform", Svg(R"~(<rect x="1" y="1" width="4" height="4" transform="rotate(4)"/>)~"),
         false},
        {"a named colour", Svg(R"(<rect x="1" y="1" width="4" height="4" fill="red"/>)"), false},
        {"a functional colour",
         Svg(R"~(<rect x="1" y="1" width="4" height="4" fill="rgb(1,2,3)"/>)~"), false},
        {"a dash pattern",
         Svg(R"(<line x1="1" y1="1" x2="4" y2="4" stroke="#000" stroke-dasharray="2"/>)"), false},
        {"an even-odd fill", Svg(R"(<polygon points="1,1 5,1 3,4" fill-rule="evenodd"/>)"), false},
        {"a style attribute", Svg(R"(<rect x="1" y="1" width="4" height="4" style="fill:#000"/>)"),
         false},
        {"an entity", Svg(R"(<rect x="1" y="1" width="4" height="4" fill="&#35;000"/>)"), false},
        {"text", Svg("hello"), false},
        {"a length in units", Svg(R"(<rect x="1mm" y="1" width="4" height="4"/>)"), false},
        {"a size in units", Svg("", R"(width="4cm" height="2cm")"), false},
        {"a viewBox of another shape", Svg("", R"(width="40" height="20" viewBox="0 0 10 10")"),
         false},
        {"a huge number", Svg(R"(<circle cx="1e30" cy="1" r="2"/>)"), false},
        {"not a number", Svg(R"(<circle cx="nan" cy="1" r="2"/>)"), false},
        {"an infinite radius", Svg(R"(<circle cx="1" cy="1" r="inf"/>)"), false},
        {"a negative radius", Svg(R"(<circle cx="1" cy="1" r="-2"/>)"), false},
        {"an odd count of coordinates", Svg(R"(<polygon points="1,1 5,1 3"/>)"), false},
        {"a repeated attribute", Svg(R"(<rect x="1" x="2" y="1" width="4" height="4"/>)"), false},
        {"a root never closed", Svg("").substr(0, Svg("").size() - 6), false},
        {"content after the root", Svg("") + "<rect/>", false},
        {"an unclosed comment", Svg("<!-- never"), false},
        {"no root", "<rect x='1' y='1' width='4' height='4'/>", false},
        {"a box far under a pixel", Svg("", R"(viewBox="0 0 1e-30 1e-30")"), false},
    };
    for (const Case& c : cases) {
        sdl::SvgSubset shapes;
        std::string why;
        EXPECT_EQ(sdl::SvgSubset::Parse(c.svg, shapes, &why), c.read) << c.name << ": " << why;
        if (!c.read) {
            EXPECT_FALSE(why.empty()) << c.name;
        }
    }
}

// A picture ours leaves alone is the library's raster, as before ours existed.
TEST(SvgRasterizer, WhatItDoesNotReadTheLibraryDraws) {
    const char* picture = "Sprites/Interface/check.svg";
    const std::string svg = Read(fs::path(SW_SOURCE_ASSETS) / picture);
    sdl::SvgSubset shapes;
    ASSERT_FALSE(sdl::SvgSubset::Parse(svg, shapes));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    {
        sdl::PictureCache cache(r, true);
        const PictureId id = PictureTable::Resolve(picture);
        SDL_Surface* drawn = cache.raster(id, 100, 100);
        ASSERT_NE(drawn, nullptr);
        SDL_Surface* theirs = Library(svg, drawn->w, drawn->h);
        ASSERT_NE(theirs, nullptr);
        if (theirs->w != drawn->w || theirs->h != drawn->h) {
            SDL_Surface* fit = sdl::Resample(theirs, drawn->w, drawn->h);
            SDL_FreeSurface(theirs);
            theirs = fit;
        }
        double painted = 0;
        for (int y = 0; y < drawn->h; ++y)
            for (int x = 0; x < drawn->w; ++x) {
                ASSERT_EQ(At(drawn, x, y), At(theirs, x, y)) << x << "," << y;
                painted += At(drawn, x, y) >> 24;
            }
        EXPECT_GT(painted, 0);
        SDL_FreeSurface(theirs);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

// A file within every size and count cap whose edges cross the whole canvas time after time:
// ours stops at its work bound and draws nothing, so the library (as before) has it.
TEST(SvgRasterizer, AHostileFileStopsAtTheWorkBound) {
    std::string points;
    for (int i = 0; i < 3000; ++i)
        points +=
            std::to_string(i % 2 ? 2047 : 0) + "," + std::to_string(i % 4 < 2 ? 0 : 2047) + " ";
    const std::string svg =
        Svg("<polygon points=\"" + points + "\"/>", R"(width="2048" height="2048")");
    ASSERT_LT(svg.size(), size_t{512} << 10);
    EXPECT_EQ(Ours(svg, 2048, 2048), nullptr);
    // Extreme but readable: a circle a hundred thousand times the box, at the finest scale.
    SDL_Surface* huge = Ours(Svg(R"(<circle cx="0.0005" cy="0.0005" r="99999" fill="#000"/>)",
                                 R"(viewBox="0 0 0.001 0.001")"),
                             2048, 2048);
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(At(huge, 1024, 1024), 0xFF000000u);
    SDL_FreeSurface(huge);
    // The same shape with a few edges is drawn.
    SDL_Surface* few = Ours(
        Svg(R"(<polygon points="0,0 2047,0 0,2047 2047,2047"/>)", R"(width="2048" height="2048")"),
        2048, 2048);
    EXPECT_NE(few, nullptr);
    SDL_FreeSurface(few);
}

}  // namespace
}  // namespace sw::test
