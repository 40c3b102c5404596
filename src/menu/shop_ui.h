// One power-up on the shop screen, in shop-number order (0 Deep Pockets, 1 Ample Ticks,
// 2 C Speed).
#pragma once

#include <string>

#include "platform/core/fields.h"
#include "platform/draw/render.h"

namespace sw {

struct ShopUI {
    SpriteRef TopPowerupImage;
    int PowerupsAmount = 0;
    std::string PowerupsDescription;
    std::string PowerupName;

    static void Describe(RecordBuilder<ShopUI>& r) {
        r.field<&ShopUI::TopPowerupImage>("TopPowerupImage");
        r.field<&ShopUI::PowerupsAmount>("PowerupsAmount");
        r.field<&ShopUI::PowerupsDescription>("PowerupsDescription");
        r.field<&ShopUI::PowerupName>("PowerupName");
    }
};

}  // namespace sw
