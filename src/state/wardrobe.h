// The doctors' wardrobe as "DoctorCustomization.json" holds it: per doctor four categories
// (0 hair, 1 glasses, 2 stethoscope, 3 lab coat) of four items.
#pragma once

#include <string>
#include <vector>

#include "platform/core/fields.h"

namespace sw {

struct Item {
    bool isUnlocked = false;        // owned
    bool unlockedwithcash = false;  // bought with coins; otherwise one rewarded video
    int Cash = 0;
    bool last_Selected = false;  // worn

    static void Describe(RecordBuilder<Item>& r) {
        r.field<&Item::isUnlocked>("isUnlocked");
        r.field<&Item::unlockedwithcash>("unlockedwithcash");
        r.field<&Item::Cash>("Cash");
        r.field<&Item::last_Selected>("last_Selected");
    }
};

struct ItemData {
    std::string Name;
    std::vector<Item> item;

    static void Describe(RecordBuilder<ItemData>& r) {
        r.field<&ItemData::Name>("Name");
        r.field<&ItemData::item>("item");
    }
};

struct Inventory_SS {
    std::string CharacterName;
    std::vector<ItemData> itemData;

    static void Describe(RecordBuilder<Inventory_SS>& r) {
        r.field<&Inventory_SS::CharacterName>("CharacterName");
        r.field<&Inventory_SS::itemData>("itemData");
    }
};

// Wearing rules after a read: per category at most one worn item, the last flagged, and only
// an owned one; a category left with none wears its first owned item. Returns how many flags
// changed.
int SettleWornItems(std::vector<Inventory_SS>& wardrobe);

}  // namespace sw
