/*
 * Finds the pixel size a PNG or SVG declares without decoding the picture, and turns down files
 * that are malformed or over the limits. ReadPictureHeaderOf checks the file on disk, loads it and
 * passes the bytes to ReadPictureHeader, which picks the PNG or SVG reader by the caller's flag
 * and not by the content. A refusal travels as text in the result's problem field with a zero
 * size, so callers test ok() before using the size.
 */
#include "platform/draw/picture_header.h"

#include <sys/stat.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/data/files.h"

namespace sw {

namespace {

// The bytes are widened to unsigned 32 bits before shifting, so a top byte of 128 or more does not
// run into a sign bit. The bytes 0, 0, 1, 0 give 256.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

PictureHeader Rejected(std::string why) {
    return {{}, std::move(why)};
}

std::string TooBig(double w, double h) {
    char text[160];
    std::snprintf(text, sizeof text, "declares %.6g x %.6g pixels, more than %d a side", w, h,
                  kMaxPictureSide);
    return text;
}

// NaN, zero and negative values fail; exactly kMaxPictureSide passes.
bool FitsSide(double v) {
    return std::isfinite(v) && v > 0 && v <= kMaxPictureSide;
}

PictureHeader ReadPng(const std::string& data) {
    const auto* u = reinterpret_cast<const unsigned char*>(data.data());
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length test must come first, as the reads below go up to byte 23: 8 bytes of signature,
    // 4 of chunk length, 4 of chunk name, then width and height at 4 each.
    if (data.size() < 24 || std::memcmp(u, kPng, 8) != 0 || std::memcmp(u + 12, "IHDR", 4) != 0)
        return Rejected("not a PNG file");
    if (data.size() > kMaxPngBytes) return Rejected("PNG file larger than 24 MB");
    const uint32_t w = BigEndian32(u + 16), h = BigEndian32(u + 20);
    if (w == 0 || h == 0) return Rejected("declares an empty picture");
    if (w > kMaxPictureSide || h > kMaxPictureSide) return Rejected(TooBig(w, h));
    return {{float(w), float(h)}, {}};
}

// A length attribute of the root element: a plain number or one in px. Absent, or in units
// the game does not size by: false, and the viewBox decides.
enum class Length { Absent, Number, Bad };
// Expects the tag with its line breaks and tabs already turned into spaces: the leading space in
// the key keeps "width" from matching inside "stroke-width".
Length SvgLength(const std::string& tag, const char* attr, double& out) {
    std::string key = std::string(" ") + attr + "=";
    size_t at = tag.find(key);
    if (at == std::string::npos) return Length::Absent;
    at += key.size();
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return Length::Absent;
    const char* begin = tag.c_str() + at + 1;
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin) return Length::Absent;
    // The number must run up to the closing quote or a px unit. So "120" and "120px" give 120,
    // while "50%" counts as absent.
    if (*end != '"' && *end != '\'' && std::strncmp(end, "px", 2) != 0) return Length::Absent;
    out = v;
    // A length of zero or below is Bad and refuses the file, unlike an absent one, which leaves
    // the size to the viewBox.
    return std::isfinite(v) && v > 0 ? Length::Number : Length::Bad;
}

PictureHeader ReadSvg(const std::string& data) {
    if (data.size() > kMaxSvgBytes) return Rejected("SVG file larger than 512 KB");
    size_t svg = data.find("<svg");
    if (svg == std::string::npos) return Rejected("not an SVG file");
    size_t close = data.find('>', svg);
    if (close == std::string::npos) return Rejected("SVG root element never closes");
    // Every element costs the rasterizer on each draw size; count them before it sees them.
    int elements = 0;
    // Counts a "<" followed by a letter, so closing tags, comments and the XML declaration do not
    // add to the total.
    for (size_t i = data.find('<'); i != std::string::npos; i = data.find('<', i + 1))
        if (i + 1 < data.size() && std::isalpha(static_cast<unsigned char>(data[i + 1])) &&
            ++elements > kMaxSvgElements)
            return Rejected("SVG with more than " + std::to_string(kMaxSvgElements) + " elements");
    std::string tag = data.substr(svg, close - svg);
    for (char& ch : tag)
        if (ch == '\n' || ch == '\t' || ch == '\r') ch = ' ';
    double w = 0, h = 0;
    const Length lw = SvgLength(tag, "width", w), lh = SvgLength(tag, "height", h);
    if (lw == Length::Bad || lh == Length::Bad) return Rejected("SVG size is not a finite length");
    const bool sized = lw == Length::Number && lh == Length::Number;
    size_t vb = tag.find("viewBox=");
    // The 9 skips the eight characters of the key and the opening quote.
    if (vb != std::string::npos && vb + 9 < tag.size()) {
        const char* s = tag.c_str() + vb + 9;
        double box[4] = {0, 0, 0, 0};
        // The four numbers are left, top, width and height, so "0 0 64 32" gives 64 x 32. If one
        // cannot be read, it and those after it stay 0. The range check applies even when width
        // and height already set the size.
        for (double& v : box) {
            char* e = nullptr;
            v = std::strtod(s, &e);
            if (e == s) break;
            // The box scales every coordinate; out of all proportion, nothing draws sanely.
            if (!std::isfinite(v) || std::fabs(v) > 1e6)
                return Rejected("SVG viewBox out of range");
            s = e;
            while (*s == ' ' || *s == ',') ++s;
        }
        // Both sides are replaced together, so a width given without a height is dropped in favour
        // of the box.
        if (!sized) w = box[2], h = box[3];
    }
    // A lone width or height with no viewBox ends here, since the other side is still 0.
    if (!(w > 0 && h > 0)) return Rejected("SVG declares no size");
    if (!FitsSide(w) || !FitsSide(h)) return Rejected(TooBig(w, h));
    return {{float(w), float(h)}, {}};
}

}  // namespace

PictureHeader ReadPictureHeader(const std::string& bytes, bool svg) {
    return svg ? ReadSvg(bytes) : ReadPng(bytes);
}

PictureHeader ReadPictureHeaderOf(const std::string& filePath, bool svg, std::string* bytes) {
    struct stat st {};
    if (filePath.empty() || ::stat(filePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return Rejected("missing");
    // Checked from the file's status before loading, so an oversized file is not read into memory.
    if (static_cast<size_t>(st.st_size) > (svg ? kMaxSvgBytes : kMaxPngBytes))
        return Rejected(svg ? "SVG file larger than 512 KB" : "PNG file larger than 24 MB");
    std::string data;
    if (!files::ReadWhole(filePath, data)) return Rejected("cannot be read");
    PictureHeader h = ReadPictureHeader(data, svg);
    // The move comes after the header has been read from data; on a refusal the caller's string is
    // left untouched.
    if (bytes && h.ok()) *bytes = std::move(data);
    return h;
}

}  // namespace sw
