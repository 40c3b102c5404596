// Rasters kept on disk between runs: a picture drawn from a kept raster is the very picture
// rasterized anew, and a damaged file is passed over and written again.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/draw/drawer/pictures.h"
#include "platform/draw/drawer/raster_store.h"
#include "platform/draw/picture_table.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;

std::vector<char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

// The picture drawn by a fresh cache, as its pixel rows.
std::vector<Uint32> Drawn(const char* picture, int w, int h) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    std::vector<Uint32> pixels;
    {
        sdl::PictureCache cache(r, true);
        sdl::SizedPicture p =
            cache.turned(PictureTable::Resolve(picture), w, h, 0, false, false, true);
        if (p.surface)
            for (int y = 0; y < p.surface->h; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const char*>(p.surface->pixels) + y * p.surface->pitch);
                pixels.insert(pixels.end(), row, row + p.surface->w);
            }
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    return pixels;
}

class RasterStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "sw-rasters-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        sdl::RasterStore::SetDir(dir_.string());
    }
    void TearDown() override {
        sdl::RasterStore::SetDir("");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::vector<fs::path> Kept() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir_)) files.push_back(e.path());
        return files;
    }
    fs::path dir_;
};

TEST_F(RasterStoreTest, KeptRasterDrawsTheSamePictureAndDamageIsWrittenAnew) {
    const char* picture = "Sprites/Tools/scalpel.svg";
    sdl::RasterStore::SetDir("");
    const std::vector<Uint32> fresh = Drawn(picture, 61, 247);
    ASSERT_FALSE(fresh.empty());
    sdl::RasterStore::SetDir(dir_.string());

    EXPECT_EQ(Drawn(picture, 61, 247), fresh);  // rasterized and kept
    ASSERT_EQ(Kept().size(), 1u);
    const fs::path file = Kept()[0];
    const std::vector<char> good = Bytes(file);
    EXPECT_EQ(Drawn(picture, 61, 247), fresh);  // from the kept raster

    struct Damage {
        const char* name;
        void (*apply)(std::vector<char>&);
    };
    const Damage damages[] = {
        {"cut short", [](std::vector<char>& b) { b.resize(b.size() / 2); }},
        {"header only", [](std::vector<char>& b) { b.resize(24); }},
        {"empty", [](std::vector<char>& b) { b.clear(); }},
        {"a pixel flipped", [](std::vector<char>& b) { b[b.size() - 3] ^= 0x40; }},
        {"a byte more", [](std::vector<char>& b) { b.push_back('x'); }},
        {"another magic", [](std::vector<char>& b) { b[0] ^= 1; }},
        {"a huge size", [](std::vector<char>& b) { std::memset(b.data() + 4, 0x7F, 8); }},
    };
    for (const Damage& d : damages) {
        std::vector<char> bad = good;
        d.apply(bad);
        Write(file, bad);
        EXPECT_EQ(Drawn(picture, 61, 247), fresh) << d.name;
        EXPECT_EQ(Bytes(file), good) << d.name;
    }
    EXPECT_EQ(Kept().size(), 1u);  // no temporary left beside it
}

// A raster kept by a build whose pictures all came from the library is found by a key that
// left our own rasterizer out; the same picture is drawn anew, not read from it.
TEST_F(RasterStoreTest, ARasterKeptBeforeOurOwnRasterizerIsNotReused) {
    const char* picture = "Sprites/Tools/scalpel.svg";
    const std::vector<Uint32> fresh = Drawn(picture, 61, 247);
    ASSERT_EQ(Kept().size(), 1u);
    const std::string name = Kept()[0].filename().string();
    const size_t dash = name.find('-'), x = name.find('x', dash), dot = name.find('.', x);
    ASSERT_NE(dot, std::string::npos);
    const int w = std::stoi(name.substr(dash + 1, x - dash - 1)),
              h = std::stoi(name.substr(x + 1, dot - x - 1));
    fs::remove(Kept()[0]);
    // That build's key: the library's version and the file's bytes.
    const std::vector<char> svg = Bytes(fs::path(SW_SOURCE_ASSETS) / picture);
    const SDL_version* v = IMG_Linked_Version();
    uint64_t key = 1469598103934665603ull;
    for (unsigned char c : {v->major, v->minor, v->patch}) key = (key ^ c) * 1099511628211ull;
    for (char c : svg) key = (key ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char stale[64];
    std::snprintf(stale, sizeof stale, "%016llx-%dx%d.argb", static_cast<unsigned long long>(key),
                  w, h);
    // A whole, well-formed raster of another look (all red) under that name.
    struct {
        uint32_t magic, w, h, pad;
        uint64_t sum;
    } head{0x31525753, static_cast<uint32_t>(w), static_cast<uint32_t>(h), 0,
           0x9E3779B97F4A7C15ull};
    const uint32_t red = 0xFFFF0000u;
    for (int i = 0; i < w * h; ++i) head.sum = (head.sum ^ red) * 0x100000001B3ull;
    std::vector<char> file(sizeof head + static_cast<size_t>(w) * h * 4);
    std::memcpy(file.data(), &head, sizeof head);
    for (size_t at = sizeof head; at < file.size(); at += 4) std::memcpy(file.data() + at, &red, 4);
    Write(dir_ / stale, file);
    EXPECT_EQ(Drawn(picture, 61, 247), fresh);
}

TEST_F(RasterStoreTest, PruneDropsTheLongestUnusedFirstAndKeepsUnderTheBudget) {
    const std::vector<Uint32> star = Drawn("Sprites/Interface/star.svg", 97, 97);
    ASSERT_EQ(Kept().size(), 1u);
    const fs::path starFile = Kept()[0];
    const std::vector<Uint32> button = Drawn("Sprites/Interface/button.svg", 233, 91);
    ASSERT_EQ(Kept().size(), 2u);
    const fs::path buttonFile = Kept()[0] == starFile ? Kept()[1] : Kept()[0];
    // Both kept long ago, the star first; then the star is drawn again, which counts as a use.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(starFile, now - std::chrono::hours(48));
    fs::last_write_time(buttonFile, now - std::chrono::hours(24));
    EXPECT_EQ(Drawn("Sprites/Interface/star.svg", 97, 97), star);

    const uintmax_t total = fs::file_size(starFile) + fs::file_size(buttonFile);
    sdl::RasterStore::Prune(total - 1);
    EXPECT_FALSE(fs::exists(buttonFile));
    uintmax_t left = 0;
    for (const fs::path& f : Kept()) left += fs::file_size(f);
    EXPECT_LE(left, (total - 1) / 2);
    sdl::RasterStore::Prune(0);
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(Drawn("Sprites/Interface/button.svg", 233, 91), button);
}

TEST_F(RasterStoreTest, AnUnwritableFolderKeepsNothingAndStillDraws) {
    const char* picture = "Sprites/Interface/star.svg";
    const std::vector<Uint32> fresh = Drawn(picture, 29, 29);
    ASSERT_FALSE(fresh.empty());
    // A file where the folder should be.
    const fs::path blocked = dir_ / "blocked";
    std::ofstream(blocked) << "x";
    sdl::RasterStore::SetDir(blocked.string());
    EXPECT_TRUE(sdl::RasterStore::Dir().empty());
    EXPECT_EQ(Drawn(picture, 29, 29), fresh);
}

}  // namespace
}  // namespace sw::test
