#include "state/purchase_journal.h"

#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "state/side_file.h"

namespace sw {

bool PurchaseJournal::IsSideFile(const std::string& name) {
    return name == "DoctorCustomization.json" || name == "Achivement.json";
}

bool PurchaseJournal::Commit(const PendingPurchase& p, SideFile& side,
                             const std::function<void()>& apply,
                             const std::function<bool()>& saveRecord) {
    const std::string journal = files::DataPath(kName);
    if (journal.empty() || !side.writable() || !files::WriteAtomic(journal, json::ToJson(p))) {
        log::Error("purchase not made: its journal could not be written");
        return false;
    }
    apply();
    const bool sideWritten = side.Write(p.text);
    const bool recordWritten = saveRecord();
    // Until both files hold the purchase the journal stays, and the next launch finishes it.
    if (sideWritten && recordWritten) files::Remove(journal);
    return true;
}

bool PurchaseJournal::Finish(SaveData& record, const std::function<bool()>& saveRecord) {
    const std::string journal = files::DataPath(kName);
    if (journal.empty() || !files::Exists(journal)) return false;
    std::string text, err;
    PendingPurchase p;
    Json side;
    if (!files::ReadWhole(journal, text, files::kMaxRecordBytes) ||
        !json::FromJsonOverwrite(text, p, &err) || !IsSideFile(p.file) ||
        !json::Parse(p.text, side) || !side.is_object() || !side.contains("Items") ||
        p.totalCoins < 0 || p.TotalEarningInGame < 0) {
        log::Error(std::string("an interrupted purchase's journal does not read") +
                   (err.empty() ? "" : " (" + err + ")") + "; dropped");
        files::Remove(journal);
        return false;
    }
    SideFile file(p.file);
    const bool sideWritten = file.Write(p.text);
    record.totalCoins = p.totalCoins;
    record.TotalEarningInGame = p.TotalEarningInGame;
    const bool recordWritten = saveRecord();
    log::Info("finished a purchase interrupted in " + p.file);
    if (sideWritten && recordWritten) files::Remove(journal);
    return true;
}

}  // namespace sw
