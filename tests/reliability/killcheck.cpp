// Kills the game at seeded random moments while it plays and saves, and checks after every
// kill that what had reached the disk is still there:
//   - the save file parses, or its backup does and the game's own loader uses it;
//   - the record the game loads holds at least the progress of the last save the event log
//     confirmed (a save is logged only after its file was renamed into place).
// With --fault every other child's writes fail (full disk, short write) through the files
// layer, and nothing the rounds between them saved may be lost.
//
// With --powerups PRICE the game opens a level (give --mode and --level after "--"), asks for
// C Speed with none owned, which opens its buy panel, and buys it four times a second while
// focus comes and goes; each round starts with a full purse and none held. After every kill
// the coins spent must pay for exactly the C Speed held at PRICE.
//
// With --purchases each round starts again from a record of 5000 coins and plays the doctor
// screen: unlocking a doctor with coins and buying outfit items, focus lost now and then. After
// each kill the game's own start-up (the record, an interrupted purchase finished, then the
// wardrobe) must give coins and items in step: what the record says was spent
// (TotalEarningInGame - totalCoins) is exactly the price of the items owned beyond the
// authored wardrobe and of the departments opened beyond the fresh record; the wardrobe file
// or its backup reads.
//
// Kills fall at a random moment within one whole run: before the first kill the game plays
// once to its end, unkilled (with --fault, once more with failing writes), and that run's wall
// time is the longest delay (--max-ms sets it instead). A kill that finds the game already
// gone did not land and is counted apart; fewer than half landing fails the check.
//
//   killcheck --game build/debug/surgery-ward [--kills 200] [--seed 1] [--max-ms N]
//             [--fault diskfull|shortwrite] [--purchases] [--powerups PRICE] [--keep DIR]
//             -- [extra game flags]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "menu/doctor_customization_save_data.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/eventlog.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "state/game_data.h"
#include "state/general_manager.h"
#include "state/json_helper.h"
#include "state/purchase_journal.h"

namespace {

namespace fs = std::filesystem;

struct Progress {
    long earned = 0;
    long stars = 0;
};

struct Options {
    std::string game;
    int kills = 200;
    uint64_t seed = 1;
    int maxMs = 0;  // 0: measured
    std::string fault;
    std::string keep;
    bool purchases = false;
    int powerupPrice = 0;  // 0: no power-up purchases
    std::vector<std::string> extra;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--game")
            o.game = next();
        else if (a == "--kills")
            o.kills = std::atoi(next().c_str());
        else if (a == "--seed")
            o.seed = std::strtoull(next().c_str(), nullptr, 10);
        else if (a == "--max-ms")
            o.maxMs = std::atoi(next().c_str());
        else if (a == "--fault")
            o.fault = next();
        else if (a == "--purchases")
            o.purchases = true;
        else if (a == "--powerups")
            o.powerupPrice = std::atoi(next().c_str());
        else if (a == "--keep")
            o.keep = next();
        else if (a == "--") {
            for (++i; i < argc; ++i) o.extra.push_back(argv[i]);
        } else {
            std::fprintf(stderr, "killcheck: unknown option %s\n", a.c_str());
            return false;
        }
    }
    if (o.game.empty() || o.kills <= 0 || o.maxMs < 0) {
        std::fprintf(stderr,
                     "usage: killcheck --game PATH [--kills N] [--seed N] [--max-ms N] "
                     "[--fault diskfull|shortwrite] [--purchases] [--powerups PRICE] [--keep DIR] "
                     "-- [game flags]\n");
        return false;
    }
    return true;
}

// Focus is lost and regained every quarter second of play, so saves come thick and fast.
std::string FocusScript() {
    std::string s;
    for (int i = 1; i <= 2400; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%.3f focus lost\n%.3f focus gained\n", i * 0.25,
                      i * 0.25 + 0.05);
        s += line;
    }
    return s;
}

// The level starts, the power-up bar opens, C Speed with none owned opens its buy panel, and
// from then on a buy follows every focus change (a focus loss pauses a running level, so the
// panel opens first; it stays on top of the pause screen).
std::string PowerupScript() {
    std::string s =
        "0.500 tap-op StartButton_Pressed\n1.000 tap-op SlidePowerups\n"
        "2.000 tap-op StopTimerGame\n";
    for (int i = 9; i <= 160; ++i) {
        char line[96];
        std::snprintf(line, sizeof line,
                      "%.3f focus lost\n%.3f focus gained\n%.3f tap-op BuyItem\n", i * 0.25,
                      i * 0.25 + 0.05, i * 0.25 + 0.15);
        s += line;
    }
    return s;
}

// The coins a power-up round starts with.
constexpr long kPurse = 1000000;

// A record with a full purse and no C Speed.
void StartPowerupRound(const fs::path& dataDir) {
    sw::files::SetDataDir(dataDir.string());
    sw::Prefs::Reset();
    sw::Engine engine;
    auto* gm = sw::Object::Create("General_Manager")->addComponent<sw::General_Manager>();
    engine.step();
    gm->SaveData.totalCoins = static_cast<int>(kPurse);
    gm->SaveData.TotalEarningInGame = static_cast<int>(kPurse);
    gm->SaveData.C_Speed = 0;
    gm->SaveDataToJson();
    sw::Prefs::Save();
}

// The doctor screen: the FOOT doctor's outfit bought item by item, the DERMOTOLOGY doctor
// unlocked with coins and dressed too, focus lost between purchases.
constexpr int kStartCoins = 5000;
std::string PurchaseScript() {
    std::vector<std::string> taps = {"tap-op DoctorCanvas", "tap Doctor1"};
    for (const char* tab : {"Tab1", "Tab2", "Tab3", "Tab4"})
        for (const char* item : {tab, "Item2", "Item4"}) taps.push_back(std::string("tap ") + item);
    taps.push_back("tap-op CloseDoctorPanels");
    taps.push_back("tap Doctor2");
    taps.push_back("tap-op DoctorUnlockWithCash");
    taps.push_back("tap-op CloseNotificationPanal");
    taps.push_back("tap Doctor2");
    for (const char* tab : {"Tab1", "Tab2", "Tab3", "Tab4"})
        for (const char* item : {tab, "Item2", "Item4"}) taps.push_back(std::string("tap ") + item);
    std::string s;
    double t = 1.0;
    for (size_t i = 0; i < taps.size(); ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "%.2f %s\n", t, taps[i].c_str());
        s += line;
        if (i % 3 == 2) {
            std::snprintf(line, sizeof line, "%.2f focus lost\n%.2f focus gained\n", t + 0.2,
                          t + 0.3);
            s += line;
        }
        t += 0.8;
    }
    return s;
}

// A fresh data directory holding a record with coins to spend.
void StartPurchaseRound(const fs::path& data) {
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data);
    sw::SaveData r = sw::GameData::Shared().FreshRecord();
    r.totalCoins = r.TotalEarningInGame = kStartCoins;
    r.FirstTimeOpen = true;
    r.M_Tutorials = true;
    sw::files::WriteAtomic((data / "SaveData.json").string(), sw::json::ToJson(r, true));
}

// The wardrobe as the menu scene authors it.
std::vector<sw::Inventory_SS> AuthoredWardrobe() {
    struct Items {
        std::vector<sw::Inventory_SS> Inv_SS;
        static void Describe(sw::RecordBuilder<Items>& r) { r.field<&Items::Inv_SS>("Inv_SS"); }
    };
    Items items;
    if (auto scene = sw::Resources::LoadJson("Scenes/Menu"))
        for (const auto& o : scene->value("objects", sw::Json::array()))
            for (const auto& c : o.value("components", sw::Json::array()))
                if (c.value("type", "") == "DoctorCustomization_SaveData")
                    sw::json::OverlayTree(c.value("fields", sw::Json::object()), items);
    return items.Inv_SS;
}

struct Purchases {
    long spent = 0;   // by the record
    long priced = 0;  // by what is owned
    int items = 0, doctors = 0;
    bool finished = false;  // an interrupted purchase was finished at start-up
};

// The game's own start-up: the record (finishing a purchase), then the wardrobe.
Purchases LoadedPurchases(const std::vector<sw::Inventory_SS>& authored) {
    sw::Prefs::Reset();
    Purchases p;
    p.finished = sw::files::Exists(sw::files::DataPath(sw::PurchaseJournal::kName));
    sw::Engine engine;
    auto* gm = sw::Object::Create("General_Manager")->addComponent<sw::General_Manager>();
    auto* w = sw::Object::Create("Wardrobe")->addComponent<sw::DoctorCustomization_SaveData>();
    w->Inv_SS = authored;
    engine.step();
    const sw::SaveData& r = gm->SaveData;
    p.spent = long(r.TotalEarningInGame) - r.totalCoins;
    const sw::SaveData fresh = sw::GameData::Shared().FreshRecord();
    const auto modes = sw::GameData::Shared().modes();
    for (size_t d = 0; d < r.gameMode_Data.size() && d < fresh.gameMode_Data.size(); ++d)
        if (r.gameMode_Data[d].isUnlocked && !fresh.gameMode_Data[d].isUnlocked &&
            d < modes.size()) {
            p.priced += modes[d].price_Coins;
            ++p.doctors;
        }
    for (size_t d = 0; d < w->Inv_SS.size() && d < authored.size(); ++d)
        for (size_t c = 0; c < w->Inv_SS[d].itemData.size(); ++c)
            for (size_t k = 0; k < w->Inv_SS[d].itemData[c].item.size(); ++k) {
                const sw::Item& now = w->Inv_SS[d].itemData[c].item[k];
                const sw::Item& was = authored[d].itemData[c].item[k];
                if (now.isUnlocked && !was.isUnlocked && now.unlockedwithcash) {
                    p.priced += now.Cash;
                    ++p.items;
                }
            }
    return p;
}

bool WardrobeReads(const std::vector<sw::Inventory_SS>& authored) {
    const std::string path = sw::files::DataPath(sw::DoctorCustomization_SaveData::kFileName);
    for (const std::string& f : {path, path + ".bak"}) {
        std::string text;
        std::vector<sw::Inventory_SS> w = authored;
        if (sw::files::ReadWhole(f, text) && sw::JsonHelper::FromJson(text, w)) return true;
    }
    return !sw::files::Exists(path) && !sw::files::Exists(path + ".bak");
}

pid_t Spawn(const Options& o, const std::string& dataDir, const std::string& script, int round,
            bool faults = true) {
    std::vector<std::string> args = {
        o.game,    "--headless", "--data-dir", dataDir,
        "--input", script,       "--seed",     std::to_string(o.seed + round)};
    for (const auto& e : o.extra) args.push_back(e);
    std::fflush(stdout);  // or the child would print our pending lines again
    pid_t pid = fork();
    if (pid != 0) return pid;
    // Faulty rounds alternate with good ones, so there is saved progress for them to lose.
    if (faults && !o.fault.empty() && round % 2 == 1) {
        std::string v = (o.fault == "diskfull" ? "diskfull:" : "shortwrite:") +
                        std::to_string(200 + round * 37 % 3000);
        setenv("SURGERY_WARD_WRITE_FAULT", v.c_str(), 1);
    }
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// The best progress any confirmed save reported.
Progress Confirmed() {
    Progress p;
    for (const auto& r : sw::eventlog::ReadAll()) {
        if (r.value("service", "") != "save") continue;
        p.earned = std::max<long>(p.earned, r.value("TotalEarningInGame", 0L));
        p.stars = std::max<long>(p.stars, r.value("stars", 0L));
    }
    return p;
}

bool Parses(const std::string& path) {
    std::string text;
    sw::SaveData probe;
    return sw::files::ReadWhole(path, text) && sw::json::FromJsonOverwrite(text, probe);
}

int TempFiles(const fs::path& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        n += e.path().filename().string().find(".tmp-") != std::string::npos;
    return n;
}

// What the game's own start-up load gives the player now.
Progress Loaded() {
    sw::Prefs::Reset();
    sw::Engine engine;
    auto* gm = sw::Object::Create("General_Manager")->addComponent<sw::General_Manager>();
    engine.step();  // start-up reads the file in the start handler
    Progress p;
    p.earned = gm->SaveData.TotalEarningInGame;
    for (const auto& m : gm->SaveData.gameMode_Data)
        for (int s : m.stars) p.stars += s;
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return 2;
    sw::log::SetMinLevel(sw::log::Level::Error);
    sw::log::SetSink([](sw::log::Level, std::string_view) {});
    fs::path dir = o.keep.empty()
                       ? fs::temp_directory_path() / ("killcheck_" + std::to_string(getpid()))
                       : fs::path(o.keep);
    fs::create_directories(dir);
    std::string script = (dir / "focus.txt").string();
    const bool powerups = o.powerupPrice > 0;
    std::ofstream(script) << (o.purchases ? PurchaseScript()
                              : powerups  ? PowerupScript()
                                          : FocusScript());
    if (o.purchases) {
        // The menu, run to a second after the script's last tap.
        const std::string seconds = std::to_string(1.0 + 0.8 * 36 + 1);
        o.extra.insert(o.extra.begin(), {"--scene", "Menu", "--seconds", seconds});
    }
    fs::path data = dir / "data";
    fs::create_directories(data);
    sw::files::SetDataDir(data.string());

    // Whole runs, each on a record of its own, set how late a kill may come: one good run, and
    // with faults one faulty run too (failing writes skip their syncs and end sooner).
    int runMs[2] = {o.maxMs, o.maxMs};
    if (o.maxMs == 0) {
        for (int kind = 0; kind < (o.fault.empty() ? 1 : 2); ++kind) {
            fs::path measured = dir / ("measured" + std::to_string(kind));
            fs::create_directories(measured);
            if (o.purchases) StartPurchaseRound(measured);
            if (powerups) StartPowerupRound(measured);
            const auto start = std::chrono::steady_clock::now();
            pid_t pid = Spawn(o, measured.string(), script, kind, kind == 1);
            int status = 0;
            if (pid < 0 || waitpid(pid, &status, 0) != pid ||
                (WIFEXITED(status) && WEXITSTATUS(status) == 127)) {
                std::fprintf(stderr, "killcheck: cannot run %s\n", o.game.c_str());
                return 1;
            }
            runMs[kind] =
                std::max(1, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 std::chrono::steady_clock::now() - start)
                                                 .count()));
        }
        if (o.fault.empty()) runMs[1] = runMs[0];
        std::printf("killcheck: a whole run takes %d ms (%d ms with %s); kills fall within it\n",
                    runMs[0], runMs[1], o.fault.empty() ? "no fault" : o.fault.c_str());
    }

    sw::Rng rng(o.seed);
    int violations = 0, unreadable = 0, recovered = 0, landed = 0;
    Progress best;
    const std::vector<sw::Inventory_SS> authored =
        o.purchases ? AuthoredWardrobe() : std::vector<sw::Inventory_SS>{};
    if (o.purchases && authored.empty()) {
        std::fprintf(stderr, "killcheck: the menu scene authors no wardrobe\n");
        return 1;
    }
    int finished = 0, itemsSeen = 0, maxItems = 0;
    long powerupsBought = 0, mostHeld = 0;
    for (int k = 0; k < o.kills; ++k) {
        if (o.purchases) StartPurchaseRound(data);
        // A use of C Speed never mixes into what the purchases left: none is held to use.
        if (powerups) StartPowerupRound(data);
        pid_t pid = Spawn(o, data.string(), script, k);
        if (pid < 0) {
            std::perror("killcheck: fork");
            return 1;
        }
        const bool faulty = !o.fault.empty() && k % 2 == 1;
        int ms = rng.Range(1, runMs[faulty ? 1 : 0] + 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        int status = 0;
        // Still running: the kill lands in a live game.
        if (waitpid(pid, &status, WNOHANG) == 0) {
            ++landed;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
            std::fprintf(stderr, "killcheck: cannot run %s\n", o.game.c_str());
            return 1;
        }
        // Each start clears what earlier kills left, and one run writes one file at a time.
        if (int temps = TempFiles(data); temps > 1) {
            ++violations;
            std::printf("kill %d after %d ms: %d temporary files left in the data directory\n", k,
                        ms, temps);
        }
        if (o.purchases) {
            if (!WardrobeReads(authored)) {
                ++violations;
                std::printf("kill %d after %d ms: neither the wardrobe nor its backup reads\n", k,
                            ms);
                continue;
            }
            const Purchases p = LoadedPurchases(authored);
            finished += p.finished;
            itemsSeen += p.items;
            maxItems = std::max(maxItems, p.items);
            if (p.spent != p.priced) {
                ++violations;
                std::printf(
                    "kill %d after %d ms: the record spent %ld coins, the owned items and "
                    "doctors are worth %ld (%d items, %d doctors)\n",
                    k, ms, p.spent, p.priced, p.items, p.doctors);
            }
            continue;
        }
        if (powerups) {
            sw::files::SetDataDir(data.string());
            sw::Prefs::Reset();
            sw::Engine engine;
            auto* gm = sw::Object::Create("General_Manager")->addComponent<sw::General_Manager>();
            engine.step();
            const long spent =
                static_cast<long>(gm->SaveData.TotalEarningInGame) - gm->SaveData.totalCoins;
            const long held = gm->SaveData.C_Speed;
            powerupsBought += held;
            mostHeld = std::max(mostHeld, held);
            if (spent != held * o.powerupPrice) {
                ++violations;
                std::printf("kill %d after %d ms: %ld coins spent for %ld C Speed at %d\n", k, ms,
                            spent, held, o.powerupPrice);
            }
            continue;
        }
        Progress confirmed = Confirmed();
        best.earned = std::max(best.earned, confirmed.earned);
        best.stars = std::max(best.stars, confirmed.stars);
        std::string save = sw::files::DataPath("SaveData.json");
        bool main = Parses(save), backup = Parses(save + ".bak");
        bool anySaved = sw::files::Exists(save) || sw::files::Exists(save + ".bak");
        if (anySaved && !main && !backup) {
            ++unreadable;
            ++violations;
            std::printf("kill %d after %d ms: neither the save file nor its backup reads\n", k, ms);
            continue;
        }
        if (anySaved && !main) ++recovered;
        Progress now = Loaded();
        if (now.earned < best.earned || now.stars < best.stars) {
            ++violations;
            std::printf(
                "kill %d after %d ms: loaded earned %ld stars %ld, saved earned %ld stars %ld\n", k,
                ms, now.earned, now.stars, best.earned, best.stars);
        }
    }
    // Most kills must find the game running, or the check proves little (runs vary with the
    // machine's load, so a few finish before their kill).
    if (landed * 2 < o.kills) {
        std::printf("killcheck: only %d of %d kills landed in a live game\n", landed, o.kills);
        ++violations;
    }
    if (o.purchases) {
        std::printf(
            "killcheck: %d kills in purchases within %d ms, %d landed in a live game, %d found an "
            "interrupted purchase and finished it, %d items owned after the kills (at most %d in "
            "one), %d violations\n",
            o.kills, std::max(runMs[0], runMs[1]), landed, finished, itemsSeen, maxItems,
            violations);
        if (o.keep.empty()) fs::remove_all(dir);
        return violations == 0 ? 0 : 1;
    }
    if (powerups) {
        std::printf(
            "killcheck: %d kills in power-up purchases within %d ms, %d landed in a live game, "
            "%ld bought over the rounds (up to %ld in one), %d violations\n",
            o.kills, std::max(runMs[0], runMs[1]), landed, powerupsBought, mostHeld, violations);
        if (o.keep.empty()) fs::remove_all(dir);
        return violations == 0 ? 0 : 1;
    }
    std::printf(
        "killcheck: %d kills%s within %d ms, %d landed in a live game, saved progress earned "
        "%ld stars %ld, %d recovered from the backup, %d violations\n",
        o.kills, o.fault.empty() ? "" : (" with " + o.fault).c_str(), std::max(runMs[0], runMs[1]),
        landed, best.earned, best.stars, recovered, violations);
    if (o.keep.empty()) fs::remove_all(dir);
    return violations == 0 ? 0 : 1;
}
