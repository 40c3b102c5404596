// What a frame did besides playing on: made a picture or a label's picture, named a new
// picture path, read a sound from disk, wrote a file, or talked to an outside service (asked
// it something or got its answer). A frame that did none of these is steady, and a steady
// frame makes no heap allocation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/data/files.h"
#include "platform/draw/picture_table.h"
#include "platform/headless/capture.h"
#include "platform/services/answers.h"

namespace sw::test {

struct FrameWork {
    uint64_t pictures = 0, labels = 0;
    size_t paths = 0;
    uint64_t clips = 0, writes = 0, exchanges = 0;

    static FrameWork Now(Engine& engine, FrameCapture& cap) {
        const ServiceAnswers* answers = engine.findSystem<ServiceAnswers>();
        return {cap.drawer().picturesMade(), cap.drawer().textRenders(),
                PictureTable::Count(),       AudioClip::DiskReads(),
                files::WritesStarted(),      answers ? answers->exchanges() : 0};
    }
    bool operator==(const FrameWork&) const = default;
};

}  // namespace sw::test
