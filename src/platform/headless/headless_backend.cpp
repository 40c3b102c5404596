/*
 * Builds a backend that sets the video frame decoder and nothing else.
 */
#include "platform/headless/headless_backend.h"

#include "platform/draw/drawer/video_frames.h"

namespace sw {

Backend HeadlessBackend() {
    Backend b;
    b.videoFrames = &sw::sdl::DecodeVideoFrame;
    return b;
}

}  // namespace sw
