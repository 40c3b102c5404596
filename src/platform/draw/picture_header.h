// What a picture file says about itself, checked before anything decodes it: a hostile or
// broken file must not make the decoder allocate gigabytes or the rasterizer crawl.
//
// A PNG must carry its signature and an IHDR of at most kMaxPictureSide pixels a side. An SVG
// must fit in kMaxSvgBytes with at most kMaxSvgElements elements, and its root's declared
// size (width and height, else the viewBox) must be finite and at most kMaxPictureSide.
#pragma once

#include <cstddef>
#include <string>

#include "platform/core/math.h"

namespace sw {

inline constexpr int kMaxPictureSide = 2048;
inline constexpr size_t kMaxPngBytes = 24u << 20;
inline constexpr size_t kMaxSvgBytes = 512u << 10;
inline constexpr int kMaxSvgElements = 4096;

struct PictureHeader {
    Vec2 size;            // pixels, as declared; zero when rejected
    std::string problem;  // empty when the picture may be decoded
    bool ok() const { return problem.empty(); }
};

// `svg` says how the bytes are to be read (the asset's extension).
PictureHeader ReadPictureHeader(const std::string& bytes, bool svg);
// The same for a file; a file that cannot be read, or is too big to be either, is rejected.
// With `bytes`, an accepted file's contents are handed back for decoding.
PictureHeader ReadPictureHeaderOf(const std::string& filePath, bool svg,
                                  std::string* bytes = nullptr);

}  // namespace sw
