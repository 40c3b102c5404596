/*
 * Holds one shared host pointer without owning it; Install simply overwrites it.
 */
#include "procedure/level_host.h"

namespace sw {

namespace {
LevelHost* installed = nullptr;
}

LevelHost* LevelHost::Current() {
    return installed;
}

void LevelHost::Install(LevelHost* host) {
    installed = host;
}

}  // namespace sw
