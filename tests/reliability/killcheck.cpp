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
// With --claims each round starts from a record of 1000 coins with four goals ready and plays
// the menu's claims: the goals, the daily reward on four days with its double by video, three
// free gifts and the play-time reward. After each kill the game's own start-up must give
// coins and claims in step: what the record earned is exactly what the claimed goals, the
// days and gifts it has moved past pay, plus at most each day's double and the play-time
// reward (which the record does not keep); nothing is claimed twice or without its coins.
//
// Kills fall at a random moment within one whole run: before the first kill the game plays
// once to its end, unkilled (with --fault, once more with failing writes), and that run's wall
// time is the longest delay (--max-ms sets it instead). A kill that finds the game already
// gone did not land and is counted apart; fewer than half landing fails the check.
//
//   killcheck --game build/debug/surgery-ward [--kills 200] [--seed 1] [--max-ms N]
//             [--fault diskfull|shortwrite] [--purchases] [--claims] [--powerups PRICE]
//             [--keep DIR]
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
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "menu/achivement_stats.h"
#include "menu/doctor_customization_save_data.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/eventlog.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/time/datetime.h"
#include "state/daily_ladder.h"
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
    bool claims = false;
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
        else if (a == "--claims")
            o.claims = true;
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
                     "[--fault diskfull|shortwrite] [--purchases] [--claims] [--powerups PRICE] "
                     "[--keep DIR] "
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
    // A fresh record's first visit opens on the doctor's story; a tap goes on.
    std::string s = "0.50 tap StoryPanel\n";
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

// One kind of round: the input script it plays, the flags it adds to the game's, how each
// round's data directory starts, what must hold after each kill, and its figures.
struct Mode {
    std::function<std::string(int round)> script;
    std::vector<std::string> flags;
    std::function<void(const fs::path&)> start;  // none: the record carries on across rounds
    // Prints what it found wrong after kill k (which came after `ms`); returns how many.
    std::function<int(int k, int ms)> check;
    std::string what;                      // after "N kills"
    std::function<std::string()> figures;  // after how many landed
};

// The claims session on the menu: four goals claimed, the daily reward claimed on four days
// (each doubled by a video, the clock a day on between them), three free gifts, and the
// play-time reward once its ten minutes have run, focus lost now and then. Kills fall where
// the run spends its time, mostly in the writes, so the rounds take turns in the order of the
// three parts, and every other round claims the play-time reward first.
std::string ClaimScript(int round) {
    std::vector<std::pair<double, std::string>> lines;
    double t = 1;
    auto at = [&](double dt, const std::string& line) { lines.emplace_back(t + dt, line); };
    auto playTime = [&] {
        // The bar is polled every 10.5 s and full after 600 s: at 609 s it shows the claim.
        t = std::max(t, 610.0);
        at(0, "focus lost");
        at(0.05, "focus gained");
        at(1.0, "tap-op ClaimReward");
        at(1.5, "tap-op CloseNotificationPanal");
        t += 3;
    };
    auto goals = [&] {
        at(0, "tap-op Goto_Achievements");
        for (int i = 0; i < 4; ++i) {
            at(1.5 + i * 1.0, "tap-op Reward");
            at(1.9 + i * 1.0, "tap-op CloseNotificationPanal");
        }
        at(3.2, "focus lost");
        at(3.25, "focus gained");
        at(5.6, "tap-op BackBtnPressed");
        t += 7;
    };
    // A video's answer, the ad break before it and the panel popping in take about 3 s.
    auto days = [&] {
        for (int day = 0; day < 4; ++day) {
            at(0, "tap-op Goto_DailyReward");
            at(1.5, "tap-op ClaimReward");
            at(2.5, "tap-op OnDoubleReward");
            at(6.0, "tap-op HideRewardPanels");
            at(6.5, "tap-op ClosePanel");
            at(7.0, "focus lost");
            at(7.05, "focus gained");
            at(7.5, "clock +24");
            t += 9;
        }
    };
    auto gifts = [&] {
        at(0, "tap-op Goto_FreeGift");
        for (int i = 0; i < 3; ++i) {
            at(1.5 + i * 4.5, "tap-op WatchAdForReward");
            at(5.0 + i * 4.5, "tap-op CloseNotificationPanal");
        }
        at(15.5, "tap-op BackBtnPressed");
        t += 17;
    };
    const std::function<void()> parts[] = {goals, days, gifts};
    if (round % 2 == 1) playTime();
    for (int i = 0; i < 3; ++i) parts[(round / 2 + i) % 3]();
    if (round % 2 == 0) playTime();
    // A fresh record's first visit opens on the doctor's story; a tap goes on.
    std::string s = "0.50 tap StoryPanel\n";
    for (const auto& [t, line] : lines) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.2f %s\n", t, line.c_str());
        s += buf;
    }
    return s;
}

// The fields of the first component of that type in a scene or screen resource.
sw::Json FieldsOf(const sw::Json& node, const std::string& type) {
    for (const auto& c : node.value("components", sw::Json::array()))
        if (c.value("type", "") == type) return c.value("fields", sw::Json::object());
    for (const char* list : {"objects", "children"})
        for (const auto& child : node.value(list, sw::Json::array()))
            if (sw::Json f = FieldsOf(child, type); !f.empty()) return f;
    return sw::Json::object();
}
sw::Json AuthoredFields(const std::string& resource, const std::string& type) {
    auto tree = sw::Resources::LoadJson(resource);
    return tree ? FieldsOf(*tree, type) : sw::Json::object();
}

// What the claims pay, as the menu authors it.
struct ClaimPrices {
    std::vector<sw::Achive_Data> goals;
    std::vector<int> daily, gifts;
    int playTime = 0;
};

ClaimPrices AuthoredClaims() {
    ClaimPrices c;
    struct Goals {
        std::vector<sw::Achive_Data> Data;
        static void Describe(sw::RecordBuilder<Goals>& r) { r.field<&Goals::Data>("Data"); }
    } goals;
    sw::json::OverlayTree(AuthoredFields("Scenes/Menu", "Achivement_Stats"), goals);
    c.goals = goals.Data;
    c.daily = AuthoredFields("UI/Canvas_DailyReward", "DailyReward_New")
                  .value("rewardList", std::vector<int>{});
    for (const auto& g :
         AuthoredFields("UI/Canvas_FreeGift", "FreeGift").value("GiftList", sw::Json::array()))
        c.gifts.push_back(g.value("rewardAmount", 0));
    const auto list =
        AuthoredFields("Scenes/Menu", "MenuScreen_Handler").value("rewardList", std::vector<int>{});
    c.playTime = list.size() > 3 ? list[3] : 0;
    return c;
}

// The goals the script claims: the first four, ready, paying 1, 2, 4 and 8 coins, so the
// goals' share of what was earned is known apart from the other claims (all multiples of 25).
constexpr int kGoalsClaimed = 4;
constexpr long kClaimPurse = 1000;

void StartClaimRound(const fs::path& data, const ClaimPrices& prices) {
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data);
    sw::SaveData r = sw::GameData::Shared().FreshRecord();
    r.totalCoins = r.TotalEarningInGame = static_cast<int>(kClaimPurse);
    r.FirstTimeOpen = true;
    r.M_Tutorials = true;
    r.DR_RewardCollected = 0;
    r.freeGiftCount = 0;
    r.DR_LastClaimTime = sw::daily_ladder::NextClaimTime(sw::DateTime::Now(), -1);
    sw::files::WriteAtomic((data / "SaveData.json").string(), sw::json::ToJson(r, true));
    std::vector<sw::Achive_Data> goals = prices.goals;
    for (size_t i = 0; i < goals.size(); ++i) {
        goals[i].Claimed = false;
        goals[i].ready = i < kGoalsClaimed;
        goals[i].Current = goals[i].ready ? goals[i].Val_Complete : 0;
        if (goals[i].ready) goals[i].Coins = 1 << i;
    }
    sw::files::WriteAtomic((data / sw::Achivement_Stats::kFileName).string(),
                           sw::JsonHelper::ToJson(goals));
}

// Claims as the event log has them: the coins each source paid out, in order.
std::map<std::string, std::vector<long>> LoggedEarnings() {
    std::map<std::string, std::vector<long>> out;
    for (const auto& r : sw::eventlog::ReadAll()) {
        if (r.value("service", "") != "analytics") continue;
        const sw::Json params = r.value("params", sw::Json::object());
        if (!params.contains("source")) continue;
        out[params.value("source", "")].push_back(params.value("value", 0L));
    }
    return out;
}

Mode ClaimMode(const fs::path& dir) {
    struct State {
        ClaimPrices prices;
        // Kills that came inside each kind of claim: after it began (its coins logged, or its
        // journal written) and before the record held it.
        std::map<std::string, int> inside;
        std::map<std::string, int> paid;
        int journals = 0;
    };
    auto st = std::make_shared<State>();
    st->prices = AuthoredClaims();
    if (static_cast<int>(st->prices.goals.size()) < kGoalsClaimed || st->prices.daily.size() < 5 ||
        st->prices.gifts.size() < 4 || st->prices.playTime <= 0) {
        std::fprintf(stderr, "killcheck: the menu does not author the claims this mode plays\n");
        return Mode{};
    }
    Mode m;
    m.script = ClaimScript;
    // Videos that load at once and last a second; no interstitials in the way of the taps.
    const std::string services = (dir / "claims_services.json").string();
    std::ofstream(services)
        << R"({"os": {"offline": false}, "ads": {"rewarded_length": 1, "load_latency": 0.05,)"
           R"( "interstitial_fill": 0}})";
    // Long enough for the latest claim of any round's order.
    m.flags = {"--scene", "Menu", "--seconds", "684", "--services", services};
    m.start = [st](const fs::path& data) { StartClaimRound(data, st->prices); };
    m.what = " in claims";
    m.check = [st](int k, int ms) {
        const std::string side = sw::files::DataPath(sw::Achivement_Stats::kFileName);
        const bool journal = sw::files::Exists(sw::files::DataPath(sw::PurchaseJournal::kName));
        st->journals += journal;
        const auto logged = LoggedEarnings();
        auto count = [&](const char* source) {
            auto it = logged.find(source);
            return it == logged.end() ? 0 : static_cast<int>(it->second.size());
        };
        // The game's own start-up: the record (finishing an interrupted claim), then the goals.
        sw::Prefs::Reset();
        sw::Engine engine;
        auto* gm = sw::Object::Create("General_Manager")->addComponent<sw::General_Manager>();
        auto* stats = sw::Object::Create("Achievements")->addComponent<sw::Achivement_Stats>();
        stats->Data = st->prices.goals;
        engine.step();
        const sw::SaveData& r = gm->SaveData;
        int bad = 0;
        auto wrong = [&](const std::string& what) {
            std::printf("kill %d after %d ms: %s\n", k, ms, what.c_str());
            ++bad;
        };
        std::string text;
        if (!sw::files::ReadWhole(side, text) && !sw::files::ReadWhole(side + ".bak", text))
            wrong("neither the goals' file nor its backup reads");
        long goals = 0;
        int claimed = 0;
        for (size_t i = 0; i < stats->Data.size(); ++i) {
            const sw::Achive_Data& d = stats->Data[i];
            if (!d.Claimed) continue;
            if (i >= static_cast<size_t>(kGoalsClaimed)) wrong("a goal never reached is claimed");
            goals += d.Coins;
            ++claimed;
        }
        const int days = r.DR_RewardCollected, gifts = r.freeGiftCount;
        long base = goals;
        for (int i = 0; i < days && i < static_cast<int>(st->prices.daily.size()); ++i)
            base += st->prices.daily[size_t(i)];
        for (int i = 0; i < gifts && i < static_cast<int>(st->prices.gifts.size()); ++i)
            base += st->prices.gifts[size_t(i)];
        // What the record does not count: each day's double by video, the play-time reward.
        std::vector<long> extras;
        for (int i = 0; i < days; ++i) extras.push_back(2L * st->prices.daily[size_t(i)]);
        extras.push_back(st->prices.playTime);
        const long earned = long(r.TotalEarningInGame) - kClaimPurse;
        const long rest = earned - base;
        // The extras paid, fewest first, among the subsets that make up the rest.
        int paidMask = -1;
        for (int mask = 0; mask < (1 << extras.size()) && paidMask < 0; ++mask) {
            long sum = 0;
            for (size_t i = 0; i < extras.size(); ++i)
                if (mask >> i & 1) sum += extras[i];
            if (sum == rest) paidMask = mask;
        }
        if (r.totalCoins != r.TotalEarningInGame)
            wrong("coins " + std::to_string(r.totalCoins) + " but earned " +
                  std::to_string(r.TotalEarningInGame) + " with nothing bought");
        if (paidMask < 0)
            wrong("earned " + std::to_string(earned) + " for " + std::to_string(claimed) +
                  " goals (" + std::to_string(goals) + " coins), " + std::to_string(days) +
                  " days and " + std::to_string(gifts) + " gifts, which pay " +
                  std::to_string(base) + " and at most the doubles and the play-time reward");
        int doubles = 0;
        for (int i = 0; paidMask > 0 && i < days; ++i) doubles += paidMask >> i & 1;
        const bool playTime = paidMask > 0 && (paidMask >> days & 1);
        st->inside["goal"] += journal || count("ACH") < claimed;
        st->inside["daily"] += count("DR_Claim") > days;
        st->inside["double"] += count("DR_Duble") > doubles;
        st->inside["gift"] += count("FG_FreeCoins") > gifts;
        st->inside["play-time"] += count("PT_Reward") > (playTime ? 1 : 0);
        st->paid["goal"] += claimed;
        st->paid["daily"] += days;
        st->paid["double"] += doubles;
        st->paid["gift"] += gifts;
        st->paid["play-time"] += playTime;
        return bad;
    };
    m.figures = [st] {
        std::string s = ", inside a claim (claims held after the kills):";
        for (const char* kind : {"goal", "daily", "double", "gift", "play-time"})
            s += std::string(" ") + kind + " " + std::to_string(st->inside[kind]) + " (" +
                 std::to_string(st->paid[kind]) + ")";
        s += ", " + std::to_string(st->journals) + " found an interrupted claim's journal";
        return s;
    };
    return m;
}

Mode RecordMode(const Options& o) {
    struct State {
        Progress best;
        int recovered = 0;
    };
    auto st = std::make_shared<State>();
    Mode m;
    m.script = [](int) { return FocusScript(); };
    m.check = [st](int k, int ms) {
        Progress confirmed = Confirmed();
        st->best.earned = std::max(st->best.earned, confirmed.earned);
        st->best.stars = std::max(st->best.stars, confirmed.stars);
        std::string save = sw::files::DataPath("SaveData.json");
        bool main = Parses(save), backup = Parses(save + ".bak");
        bool anySaved = sw::files::Exists(save) || sw::files::Exists(save + ".bak");
        if (anySaved && !main && !backup) {
            std::printf("kill %d after %d ms: neither the save file nor its backup reads\n", k, ms);
            return 1;
        }
        if (anySaved && !main) ++st->recovered;
        Progress now = Loaded();
        if (now.earned < st->best.earned || now.stars < st->best.stars) {
            std::printf(
                "kill %d after %d ms: loaded earned %ld stars %ld, saved earned %ld stars %ld\n", k,
                ms, now.earned, now.stars, st->best.earned, st->best.stars);
            return 1;
        }
        return 0;
    };
    m.what = o.fault.empty() ? "" : " with " + o.fault;
    m.figures = [st] {
        char line[200];
        std::snprintf(line, sizeof line,
                      ", saved progress earned %ld stars %ld, %d recovered from the backup",
                      st->best.earned, st->best.stars, st->recovered);
        return std::string(line);
    };
    return m;
}

Mode PurchaseMode() {
    struct State {
        std::vector<sw::Inventory_SS> authored;
        int finished = 0, itemsSeen = 0, maxItems = 0;
    };
    auto st = std::make_shared<State>();
    st->authored = AuthoredWardrobe();
    Mode m;
    m.script = [](int) { return PurchaseScript(); };
    // The menu, run to a second after the script's last tap.
    m.flags = {"--scene", "Menu", "--seconds", std::to_string(1.0 + 0.8 * 36 + 1)};
    m.start = StartPurchaseRound;
    m.check = [st](int k, int ms) {
        if (!WardrobeReads(st->authored)) {
            std::printf("kill %d after %d ms: neither the wardrobe nor its backup reads\n", k, ms);
            return 1;
        }
        const Purchases p = LoadedPurchases(st->authored);
        st->finished += p.finished;
        st->itemsSeen += p.items;
        st->maxItems = std::max(st->maxItems, p.items);
        if (p.spent == p.priced) return 0;
        std::printf(
            "kill %d after %d ms: the record spent %ld coins, the owned items and doctors are "
            "worth %ld (%d items, %d doctors)\n",
            k, ms, p.spent, p.priced, p.items, p.doctors);
        return 1;
    };
    m.what = " in purchases";
    m.figures = [st] {
        char line[200];
        std::snprintf(line, sizeof line,
                      ", %d found an interrupted purchase and finished it, %d items "
                      "owned after the kills (at most %d in one)",
                      st->finished, st->itemsSeen, st->maxItems);
        return std::string(line);
    };
    return m;
}

Mode PowerupMode(int price) {
    struct State {
        long bought = 0, mostHeld = 0;
    };
    auto st = std::make_shared<State>();
    Mode m;
    m.script = [](int) { return PowerupScript(); };
    // A use of C Speed never mixes into what the purchases left: none is held to use.
    m.start = StartPowerupRound;
    m.check = [st, price](int k, int ms) {
        sw::Prefs::Reset();
        sw::Engine engine;
        auto* gm = sw::Object::Create("General_Manager")->addComponent<sw::General_Manager>();
        engine.step();
        const long spent =
            static_cast<long>(gm->SaveData.TotalEarningInGame) - gm->SaveData.totalCoins;
        const long held = gm->SaveData.C_Speed;
        st->bought += held;
        st->mostHeld = std::max(st->mostHeld, held);
        if (spent == held * price) return 0;
        std::printf("kill %d after %d ms: %ld coins spent for %ld C Speed at %d\n", k, ms, spent,
                    held, price);
        return 1;
    };
    m.what = " in power-up purchases";
    m.figures = [st] {
        char line[160];
        std::snprintf(line, sizeof line, ", %ld bought over the rounds (up to %ld in one)",
                      st->bought, st->mostHeld);
        return std::string(line);
    };
    return m;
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
    fs::path data = dir / "data";
    fs::create_directories(data);
    sw::files::SetDataDir(data.string());

    Mode mode = o.claims         ? ClaimMode(dir)
                : o.purchases    ? PurchaseMode()
                : o.powerupPrice ? PowerupMode(o.powerupPrice)
                                 : RecordMode(o);
    if (!mode.check) return 1;
    const std::string script = (dir / "script.txt").string();
    o.extra.insert(o.extra.begin(), mode.flags.begin(), mode.flags.end());

    // Whole runs, each on a record of its own, set how late a kill may come: one good run, and
    // with faults one faulty run too (failing writes skip their syncs and end sooner).
    int runMs[2] = {o.maxMs, o.maxMs};
    if (o.maxMs == 0) {
        for (int kind = 0; kind < (o.fault.empty() ? 1 : 2); ++kind) {
            fs::path measured = dir / ("measured" + std::to_string(kind));
            fs::create_directories(measured);
            if (mode.start) {
                sw::files::SetDataDir(measured.string());
                mode.start(measured);
                sw::files::SetDataDir(data.string());
            }
            std::ofstream(script, std::ios::trunc) << mode.script(kind);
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
    int violations = 0, landed = 0;
    for (int k = 0; k < o.kills; ++k) {
        if (mode.start) mode.start(data);
        std::ofstream(script, std::ios::trunc) << mode.script(k);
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
        sw::files::SetDataDir(data.string());
        violations += mode.check(k, ms);
    }
    // Most kills must find the game running, or the check proves little (runs vary with the
    // machine's load, so a few finish before their kill).
    if (landed * 2 < o.kills) {
        std::printf("killcheck: only %d of %d kills landed in a live game\n", landed, o.kills);
        ++violations;
    }
    std::printf("killcheck: %d kills%s within %d ms, %d landed in a live game%s, %d violations\n",
                o.kills, mode.what.c_str(), std::max(runMs[0], runMs[1]), landed,
                mode.figures().c_str(), violations);
    if (o.keep.empty()) fs::remove_all(dir);
    return violations == 0 ? 0 : 1;
}
