// The authored entries of the gameplay scene's power-up panels, one per power-up in the
// order 0 C Speed, 1 Ample Ticks, 2 Deep Pockets.
#pragma once

#include <string>

#include "platform/core/fields.h"
#include "platform/data/resources.h"

namespace sw {

// What the buy panel shows; the name is also the item reported when coins are spent.
struct PowerUpsLockedScenario {
    SpriteRef TopPowerupImage;
    int PowerupsAmount = 0;
    std::string PowerupsDescription;
    std::string PowerupName;

    static void Describe(RecordBuilder<PowerUpsLockedScenario>& r) {
        r.field<&PowerUpsLockedScenario::TopPowerupImage>("TopPowerupImage");
        r.field<&PowerUpsLockedScenario::PowerupsAmount>("PowerupsAmount");
        r.field<&PowerUpsLockedScenario::PowerupsDescription>("PowerupsDescription");
        r.field<&PowerUpsLockedScenario::PowerupName>("PowerupName");
    }
};

// What the info panel shows.
struct PowerupsInfoScenario {
    SpriteRef PopwerupInfoIcon;
    std::string PowerupInfoTitle;
    std::string PowerupInfoDescription;

    static void Describe(RecordBuilder<PowerupsInfoScenario>& r) {
        r.field<&PowerupsInfoScenario::PopwerupInfoIcon>("PopwerupInfoIcon");
        r.field<&PowerupsInfoScenario::PowerupInfoTitle>("PowerupInfoTitle");
        r.field<&PowerupsInfoScenario::PowerupInfoDescription>("PowerupInfoDescription");
    }
};

}  // namespace sw
