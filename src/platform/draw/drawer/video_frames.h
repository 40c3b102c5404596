// Video frames for the player: PNG files decoded through SDL2_image, for both backends.
#pragma once

#include <string>

#include "platform/draw/render.h"

namespace sw::sdl {

bool DecodeVideoFrame(const std::string& filePath, Texture2D& out);

}  // namespace sw::sdl
