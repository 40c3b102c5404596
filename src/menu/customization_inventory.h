// One doctor's pictures for the dressing screen: the category tabs and four pictures per
// category, each drawn on the figure's own canvas so that any four of them dress it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/fields.h"
#include "platform/data/resources.h"
#include "platform/ui/ui_graphic.h"

namespace sw {

struct Customization_Inventory {
    std::string Name;
    std::vector<SpriteRef> Ch_LeftIcons;
    std::vector<std::string> Ch_Left_Text;
    std::vector<SpriteRef> Ch_Hairs, Ch_Glasses, Ch_StethoScope, Ch_LabCoat;

    // The pictures of category c (0 hair, 1 glasses, 2 stethoscope, 3 lab coat); null past 3.
    const std::vector<SpriteRef>* Category(int c) const {
        switch (c) {
            case 0:
                return &Ch_Hairs;
            case 1:
                return &Ch_Glasses;
            case 2:
                return &Ch_StethoScope;
            case 3:
                return &Ch_LabCoat;
        }
        return nullptr;
    }

    static void Describe(RecordBuilder<Customization_Inventory>& r) {
        r.field<&Customization_Inventory::Name>("Name");
        r.field<&Customization_Inventory::Ch_LeftIcons>("Ch_LeftIcons");
        r.field<&Customization_Inventory::Ch_Left_Text>("Ch_Left_Text");
        r.field<&Customization_Inventory::Ch_Hairs>("Ch_Hairs");
        r.field<&Customization_Inventory::Ch_Glasses>("Ch_Glasses");
        r.field<&Customization_Inventory::Ch_StethoScope>("Ch_StethoScope");
        r.field<&Customization_Inventory::Ch_LabCoat>("Ch_LabCoat");
    }
};

// The images on one doctor's figure that receive the worn items.
struct CharacterDataClothes {
    Ref<Image> Hair, Glasses, StethoSCope, Dress;

    Ref<Image> Category(int c) const {
        switch (c) {
            case 0:
                return Hair;
            case 1:
                return Glasses;
            case 2:
                return StethoSCope;
            case 3:
                return Dress;
        }
        return {};
    }

    static void Describe(RecordBuilder<CharacterDataClothes>& r) {
        r.field<&CharacterDataClothes::Hair>("Hair");
        r.field<&CharacterDataClothes::Glasses>("Glasses");
        r.field<&CharacterDataClothes::StethoSCope>("StethoSCope");
        r.field<&CharacterDataClothes::Dress>("Dress");
    }
};

}  // namespace sw
