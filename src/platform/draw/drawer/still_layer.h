// The world's bottom pictures as last drawn on the software target, kept while they stay the
// same: a frame whose lowest pictures are placed just as in the frame before starts from a copy
// of them instead of drawing them again (the background and the patient lie still while only
// the tool moves). Each picture's look is a number made from what decides its pixels.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sw::sdl {

class StillLayer {
  public:
    StillLayer();
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    // This frame's looks of the bottom pictures, in draw order, filled by the caller.
    std::vector<uint64_t>& looks() { return looks_; }
    // How many bottom pictures the kept copy holds when every one of them looks as it did;
    // 0 when there is no such copy.
    size_t reusable(const SDL_Surface* target, SDL_Rect area) const;
    void restore(SDL_Surface* target, SDL_Rect area) const;
    // How many bottom pictures have looked the same for two frames: worth a copy once drawn.
    size_t steady() const;
    void keep(SDL_Surface* target, SDL_Rect area, size_t pictures);
    // Ends the frame: its looks become the ones the next frame is compared with.
    void endFrame();
    void clear();
    // Copies made so far (each a surface of the target's size).
    uint64_t copiesMade() const { return made_; }

  private:
    size_t same() const;
    std::vector<uint64_t> looks_, last_;
    SDL_Surface* copy_ = nullptr;
    const SDL_Surface* of_ = nullptr;
    SDL_Rect area_{};
    size_t kept_ = 0;  // bottom pictures in the copy
    uint64_t made_ = 0;
};

}  // namespace sw::sdl
