// The typewriters write a text one character (one UTF-8 code point) at a time.
#pragma once

#include <cstddef>
#include <string>

namespace sw {

// Bytes of the UTF-8 character that starts at s[i]; a stray byte counts as one, so a broken
// text still types to its end.
inline size_t Utf8CharLength(const std::string& s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    if (b >= 0xF0 && b < 0xF8)
        n = 4;
    else if (b >= 0xE0)
        n = b < 0xF0 ? 3 : 1;
    else if (b >= 0xC0)
        n = 2;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace sw
