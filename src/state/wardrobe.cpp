/*
 * Leaves at most one worn item per category, always an owned one, and counts the flags it changed.
 */
#include "state/wardrobe.h"

namespace sw {

int SettleWornItems(std::vector<Inventory_SS>& wardrobe) {
    int changed = 0;
    for (Inventory_SS& doctor : wardrobe)
        for (ItemData& category : doctor.itemData) {
            int worn = -1, firstOwned = -1;
            for (size_t k = 0; k < category.item.size(); ++k) {
                const Item& it = category.item[k];
                if (it.isUnlocked && firstOwned < 0) firstOwned = int(k);
                if (it.isUnlocked && it.last_Selected) worn = int(k);
            }
            // With items 1 and 2 owned and 2 and 3 selected, 2 stays worn and 3 is cleared,
            // counting one change. With nothing owned, worn stays -1 and every flag is cleared.
            if (worn < 0) worn = firstOwned;
            for (size_t k = 0; k < category.item.size(); ++k) {
                const bool wear = int(k) == worn;
                if (category.item[k].last_Selected != wear) ++changed;
                category.item[k].last_Selected = wear;
            }
        }
    return changed;
}

}  // namespace sw
