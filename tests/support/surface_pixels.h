// A drawn frame's pixels row after row, for comparing two frames exactly.
#pragma once

#include <SDL.h>

#include <cstring>
#include <vector>

namespace sw::test {

inline std::vector<Uint32> Pixels(const SDL_Surface* s) {
    std::vector<Uint32> out(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * static_cast<size_t>(s->w),
                    static_cast<const char*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    return out;
}

}  // namespace sw::test
