#include "state/purchase_journal.h"

#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "state/side_file.h"

namespace sw {

namespace {

// The journal this run left in place, and which of its two files have been written since.
struct Open {
    std::string file;
    std::string journal;  // its path: a journal of another data directory is none of ours
    bool side = false, record = false;
};
Open& Left() {
    static Open open;
    return open;
}

void RemoveOnceSettled() {
    Open& o = Left();
    if (o.file.empty() || !o.side || !o.record) return;
    files::Remove(files::DataPath(PurchaseJournal::kName));
    o = Open{};
}

}  // namespace

void PurchaseJournal::NoteSideFileWritten(const std::string& name) {
    if (Left().file != name) return;
    Left().side = true;
    RemoveOnceSettled();
}

void PurchaseJournal::NoteRecordSaved() {
    if (Left().file.empty()) return;
    Left().record = true;
    RemoveOnceSettled();
}

bool PurchaseJournal::IsSideFile(const std::string& name) {
    return name == "DoctorCustomization.json" || name == "Achivement.json";
}

bool PurchaseJournal::Commit(const PendingPurchase& p, SideFile& side,
                             const std::function<void()>& apply,
                             const std::function<bool()>& saveRecord) {
    const std::string journal = files::DataPath(kName);
    // One journal at a time: replacing one whose side file has not been written since would
    // leave that purchase's coins in the record without its item after a kill.
    if (!Left().file.empty() && Left().journal == journal && Left().file != p.file &&
        !Left().side) {
        log::Error("purchase not made: one in " + Left().file + " has not reached its file yet");
        return false;
    }
    if (journal.empty() || !side.writable() || !files::WriteAtomic(journal, json::ToJson(p))) {
        log::Error("purchase not made: its journal could not be written");
        return false;
    }
    apply();
    Left() = Open{p.file, journal};
    // Until both files hold the purchase the journal stays, and the next launch finishes it.
    side.Write(p.text);
    saveRecord();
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
    Left() = Open{p.file, journal};
    SideFile file(p.file);
    file.Write(p.text);
    record.totalCoins = p.totalCoins;
    record.TotalEarningInGame = p.TotalEarningInGame;
    saveRecord();
    log::Info("finished a purchase interrupted in " + p.file);
    return true;
}

}  // namespace sw
