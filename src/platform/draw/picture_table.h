// Pictures by handle. Each asset path is resolved once to a small number that carries its
// file and authored size, so drawing and sizing a sprite never build a path or look one up
// by string per frame. A reference keeps the number it was resolved to; when its path
// changes (the game assigns another picture) it is resolved again on its next use.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/math.h"
#include "platform/data/resources.h"

namespace sw {

using PictureId = uint32_t;  // 0: no picture

class PictureTable {
  public:
    // The handle of an asset path (0 for an empty one); the same path, the same handle.
    static PictureId Resolve(const std::string& assetPath);
    // The handle of what the reference names, kept in the reference.
    static PictureId Of(const SpriteRef& ref);
    static const std::string& Path(PictureId id);
    // The absolute file; empty for a path outside the assets folder.
    static const std::string& File(PictureId id);
    // Authored pixel size from the file's header; {0, 0} (logged once) when missing or
    // unreadable.
    static Vec2 Size(PictureId id);
    static bool IsSvg(PictureId id);
    // Paths resolved so far (a first use reads the file's header).
    static size_t Count();
};

}  // namespace sw
