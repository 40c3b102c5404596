/*
 * Hands out a lasting number for each asset path and keeps the picture's file and size behind it.
 * Resolve just records the path; File, Size and IsSvg go through Current, which locates the file
 * and reads its header on first need and again when the assets folder's generation changes.
 * Entries are not removed, so a handle stays valid while the program runs.
 */
#include "platform/draw/picture_table.h"

#include <deque>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/draw/picture_header.h"

namespace sw {

namespace {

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
    // Handle 0 and numbers past the end share this blank entry: no file, zero size, not an SVG.
    static Entry none;
    Table& t = TheTable();
    if (id == 0 || id > t.entries.size()) return none;
    Entry& e = t.entries[id - 1];
    const uint64_t g = Resources::RootGeneration();
    if (e.generation != g) {
        // Stored even when the header is then refused, so a bad picture is read and logged once
        // per generation, not on each call.
        e.generation = g;
        e.file = Resources::FilePath(e.path);
        const PictureHeader h = ReadPictureHeaderOf(e.file, e.svg);
        if (!h.ok()) log::Warn("picture '" + e.path + "' has no size: " + h.problem);
        e.size = h.size;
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
    // Taken after the push, so the first handle is 1 and 0 stays free for "no picture".
    auto id = static_cast<PictureId>(t.entries.size());
    t.byPath.emplace(assetPath, id);
    return id;
}

PictureId PictureTable::Of(const SpriteRef& ref) {
    if (ref.path.empty()) return 0;
    Table& t = TheTable();
    // The kept number counts only while its entry still has the reference's path; this comparison
    // is what notices that another picture was assigned.
    if (ref.resolved != 0 && ref.resolved <= t.entries.size() &&
        t.entries[ref.resolved - 1].path == ref.path)
        return ref.resolved;
    ref.resolved = Resolve(ref.path);
    return ref.resolved;
}

const std::string& PictureTable::Path(PictureId id) {
    static const std::string none;
    Table& t = TheTable();
    // Reads the entry directly, without Current, so asking for a path does not touch the disk.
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

size_t PictureTable::Count() {
    return TheTable().entries.size();
}

}  // namespace sw
