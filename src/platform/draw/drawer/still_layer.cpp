/*
 * Finds how many leading looks this frame shares with the last one and keeps a pixel copy of that
 * much of the target. looks() must be filled before reusable() or steady() is asked, and
 * endFrame() comes after both, since it empties the list they compare.
 */
#include "platform/draw/drawer/still_layer.h"

#include <algorithm>
#include <cstring>

namespace sw::sdl {

namespace {
// Bottom pictures of any real scene, room for which is made once and not in a frame.
constexpr size_t kLooks = 256;
}  // namespace

StillLayer::StillLayer() {
    looks_.reserve(kLooks);
    last_.reserve(kLooks);
}

StillLayer::~StillLayer() {
    clear();
}

void StillLayer::clear() {
    if (copy_) SDL_FreeSurface(copy_);
    copy_ = nullptr;
    of_ = nullptr;
    kept_ = 0;
    last_.clear();
}

size_t StillLayer::same() const {
    const size_t n = std::min(looks_.size(), last_.size());
    // Stops at the first difference: {5, 7, 9} against {5, 7, 8, 9} gives 2.
    size_t i = 0;
    while (i < n && looks_[i] == last_[i]) ++i;
    return i;
}

size_t StillLayer::reusable(const SDL_Surface* target, SDL_Rect area) const {
    if (!copy_ || kept_ == 0 || target != of_ || !SDL_RectEquals(&area, &area_)) return 0;
    // All or nothing, as the copy's pictures are already blended together: with 5 kept, 7 matching
    // gives 5 but 4 matching gives 0.
    return same() >= kept_ ? kept_ : 0;
}

size_t StillLayer::steady() const {
    return same();
}

namespace {
void CopyRows(const SDL_Surface* from, SDL_Surface* to, SDL_Rect area) {
    SDL_Rect full{0, 0, std::min(from->w, to->w), std::min(from->h, to->h)}, part{};
    if (!SDL_IntersectRect(&area, &full, &part)) return;
    for (int y = part.y; y < part.y + part.h; ++y)
        std::memcpy(static_cast<char*>(to->pixels) + y * to->pitch + part.x * 4,
                    static_cast<const char*>(from->pixels) + y * from->pitch + part.x * 4,
                    static_cast<size_t>(part.w) * 4);
}
}  // namespace

// Needs a copy, so call it only after reusable() gave a nonzero count.
void StillLayer::restore(SDL_Surface* target, SDL_Rect area) const {
    CopyRows(copy_, target, area);
}

void StillLayer::keep(SDL_Surface* target, SDL_Rect area, size_t pictures) {
    // CopyRows steps by 4 bytes a pixel; the surface stays for a later keep().
    if (!target || !target->pixels || target->format->BytesPerPixel != 4 || pictures == 0) {
        kept_ = 0;
        return;
    }
    if (!copy_ || copy_->w != target->w || copy_->h != target->h ||
        copy_->format->format != target->format->format) {
        if (copy_) SDL_FreeSurface(copy_);
        copy_ = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, target->format->format);
        if (!copy_) {
            kept_ = 0;
            return;
        }
        ++made_;
    }
    CopyRows(target, copy_, area);
    of_ = target;
    area_ = area;
    kept_ = pictures;
}

void StillLayer::endFrame() {
    // Swapping, then clearing, lets both lists hold on to their reserved room.
    last_.swap(looks_);
    looks_.clear();
}

}  // namespace sw::sdl
