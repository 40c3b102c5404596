#include "platform/draw/picture_table.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/data/files.h"

namespace sw {

namespace {

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Reads a length attribute of the root <svg> element: a plain number or one in px.
bool SvgLength(const std::string& tag, const char* attr, float& out) {
    std::string key = std::string(" ") + attr + "=";
    size_t at = tag.find(key);
    if (at == std::string::npos) return false;
    at += key.size();
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return false;
    const char* begin = tag.c_str() + at + 1;
    char* end = nullptr;
    float v = std::strtof(begin, &end);
    if (end == begin || !(v > 0)) return false;
    if (*end != '"' && *end != '\'' && std::strncmp(end, "px", 2) != 0) return false;
    out = v;
    return true;
}

Vec2 ReadPictureSize(const std::string& file) {
    std::string data;
    if (!files::ReadWhole(file, data)) return {};
    const auto* u = reinterpret_cast<const unsigned char*>(data.data());
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data.size() >= 24 && std::memcmp(u, kPng, 8) == 0 && std::memcmp(u + 12, "IHDR", 4) == 0)
        return {float(BigEndian32(u + 16)), float(BigEndian32(u + 20))};
    size_t svg = data.find("<svg");
    if (svg == std::string::npos) return {};
    size_t close = data.find('>', svg);
    if (close == std::string::npos) return {};
    std::string tag = data.substr(svg, close - svg);
    for (char& ch : tag)
        if (ch == '\n' || ch == '\t' || ch == '\r') ch = ' ';
    float w = 0, h = 0;
    if (SvgLength(tag, "width", w) && SvgLength(tag, "height", h)) return {w, h};
    size_t vb = tag.find("viewBox=");
    if (vb != std::string::npos && vb + 9 < tag.size()) {
        const char* s = tag.c_str() + vb + 9;
        char* e = nullptr;
        (void)std::strtof(s, &e);
        (void)std::strtof(e, &e);
        w = std::strtof(e, &e);
        h = std::strtof(e, &e);
        if (w > 0 && h > 0) return {w, h};
    }
    return {};
}

bool EndsWithSvg(const std::string& p) {
    if (p.size() < 4) return false;
    std::string ext = p.substr(p.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".svg";
}

struct Entry {
    std::string path;
    std::string file;
    Vec2 size{};
    bool svg = false;
    uint64_t generation = 0;  // of the assets folder the file and size were read from
};

struct Table {
    std::deque<Entry> entries;  // handle - 1; a deque keeps references stable as it grows
    std::unordered_map<std::string, PictureId> byPath;
};

Table& TheTable() {
    static Table t;
    return t;
}

Entry& Current(PictureId id) {
    static Entry none;
    Table& t = TheTable();
    if (id == 0 || id > t.entries.size()) return none;
    Entry& e = t.entries[id - 1];
    const uint64_t g = Resources::RootGeneration();
    if (e.generation != g) {
        e.generation = g;
        e.file = Resources::FilePath(e.path);
        e.size = e.file.empty() ? Vec2{} : ReadPictureSize(e.file);
        if (e.size.x <= 0 || e.size.y <= 0) {
            log::Warn("picture '" + e.path + "' is missing or has no readable size");
            e.size = {};
        }
    }
    return e;
}

}  // namespace

PictureId PictureTable::Resolve(const std::string& assetPath) {
    if (assetPath.empty()) return 0;
    Table& t = TheTable();
    auto it = t.byPath.find(assetPath);
    if (it != t.byPath.end()) return it->second;
    Entry e;
    e.path = assetPath;
    e.svg = EndsWithSvg(assetPath);
    t.entries.push_back(std::move(e));
    auto id = static_cast<PictureId>(t.entries.size());
    t.byPath.emplace(assetPath, id);
    return id;
}

PictureId PictureTable::Of(const SpriteRef& ref) {
    if (ref.path.empty()) return 0;
    Table& t = TheTable();
    if (ref.resolved != 0 && ref.resolved <= t.entries.size() &&
        t.entries[ref.resolved - 1].path == ref.path)
        return ref.resolved;
    ref.resolved = Resolve(ref.path);
    return ref.resolved;
}

const std::string& PictureTable::Path(PictureId id) {
    static const std::string none;
    Table& t = TheTable();
    return id == 0 || id > t.entries.size() ? none : t.entries[id - 1].path;
}

const std::string& PictureTable::File(PictureId id) {
    return Current(id).file;
}

Vec2 PictureTable::Size(PictureId id) {
    return Current(id).size;
}

bool PictureTable::IsSvg(PictureId id) {
    return Current(id).svg;
}

}  // namespace sw
