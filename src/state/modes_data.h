// One department's definition, part of the game data; never saved.
#pragma once

#include "platform/core/fields.h"

namespace sw {

struct Modes_Data {
    bool isUnlocked = false;  // open from the start
    int totalLevels = 0;
    int videosWatched = 0;  // authored starting value; the live count is in the player record
    int price_Coins = 0;
    int price_Videos = 0;

    static void Describe(RecordBuilder<Modes_Data>& r) {
        r.field<&Modes_Data::isUnlocked>("isUnlocked");
        r.field<&Modes_Data::totalLevels>("totalLevels");
        r.field<&Modes_Data::videosWatched>("videosWatched");
        r.field<&Modes_Data::price_Coins>("price_Coins");
        r.field<&Modes_Data::price_Videos>("price_Videos");
    }
};

}  // namespace sw
