// A change that must reach a side file and the player record together: an item bought with
// coins, a goal's reward claimed. Two files cannot be renamed into place at once, so the
// journal "Purchase.pending" is written first and is the purchase's moment: a kill before it
// lands leaves coins and item as they were, a kill after it is finished at the next launch
// (the side file gets the journal's text, the record its coin figures), so coins are never
// taken without the item nor the item given without the coins.
#pragma once

#include <functional>
#include <string>

#include "platform/core/fields.h"
#include "state/save_data.h"

namespace sw {

class SideFile;

struct PendingPurchase {
    std::string file;  // the side file's name
    std::string text;  // its whole content after the purchase
    int totalCoins = 0;
    int TotalEarningInGame = 0;

    static void Describe(RecordBuilder<PendingPurchase>& r) {
        r.field<&PendingPurchase::file>("file");
        r.field<&PendingPurchase::text>("text");
        r.field<&PendingPurchase::totalCoins>("totalCoins");
        r.field<&PendingPurchase::TotalEarningInGame>("TotalEarningInGame");
    }
};

class PurchaseJournal {
  public:
    static constexpr const char* kName = "Purchase.pending";

    // Writes the journal; only when it landed does `apply` change memory, and then the side
    // file and the record (`saveRecord`) are written and the journal removed. False, with
    // nothing changed, when the journal could not be written, or while an earlier journal's
    // other side file has not been written since (it would be lost).
    static bool Commit(const PendingPurchase& p, SideFile& side, const std::function<void()>& apply,
                       const std::function<bool()>& saveRecord);

    // At launch, once the record is read: finishes a purchase a kill interrupted. A journal
    // that does not read, or names a file that is not a side file, is dropped and logged.
    // True when one was finished.
    static bool Finish(SaveData& record, const std::function<bool()>& saveRecord);

    static bool IsSideFile(const std::string& name);

    // A journal whose files were not both written when it was made is removed once each has
    // been written since (memory holds the purchase, so any later write carries it); left in
    // place, it would roll later coins back at the next launch.
    static void NoteSideFileWritten(const std::string& name);
    static void NoteRecordSaved();
};

}  // namespace sw
