#include "fuzz_targets.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "menu/achivement_stats.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/assets.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "platform/headless/script.h"
#include "platform/os/os.h"
#include "platform/services/notifications.h"
#include "platform/services/steering.h"
#include "state/general_manager.h"
#include "state/save_data.h"

namespace sw::fuzz {

namespace {
std::string Text(const uint8_t* d, size_t n) {
    return std::string(reinterpret_cast<const char*>(d), n);
}

void Quiet() {
    static bool done = false;
    if (done) return;
    done = true;
    log::SetSink([](log::Level, std::string_view) {});
}

const std::string& ScratchDir() {
    static const std::string dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "sw-fuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) __builtin_trap();
        return tmpl;
    }();
    // Gone with the process, so runs of the suite and the fuzzers leave nothing behind.
    static const bool removed = std::atexit([] {
                                    std::error_code ec;
                                    std::filesystem::remove_all(dir, ec);
                                }) == 0;
    (void)removed;
    return dir;
}
BrokenSink& Sink() {
    static BrokenSink sink = nullptr;
    return sink;
}

int TreeSize(const Object* o) {
    int n = 1;
    for (const Object* c : o->children()) n += TreeSize(c);
    return n;
}
}  // namespace

void SetBrokenSink(BrokenSink sink) {
    Sink() = sink;
}

void Require(bool holds, const char* rule) {
    if (holds) return;
    if (!Sink()) __builtin_trap();
    Sink()(rule);
}

int Assets(const uint8_t* data, size_t size) {
    Quiet();
    Json j;
    if (!json::Parse(Text(data, size), j)) return 0;
    Engine engine;
    (void)AssetLoader::Check(j, "fuzz.json");
    // Build it for real too, run a few frames, and tear it down.
    std::vector<AssetIssue> issues;
    if (j.is_object() && j.contains("objects"))
        AssetLoader::BuildScene(j, "fuzz.json", issues);
    else
        AssetLoader::Build(j, nullptr, "fuzz.json", issues);
    engine.stepFrames(2);
    if (!engine.roots().empty()) {
        Object* original = engine.roots().front();
        const size_t components = original->components().size();
        const int size = TreeSize(original);
        Object* copy = Object::Instantiate(original, nullptr);
        Require(copy && TreeSize(copy) == size && copy->components().size() == components,
                "a copy has the original's objects and components");
    }
    engine.stepFrames(1);
    return 0;
}

int Prefs(const uint8_t* data, size_t size) {
    Quiet();
    files::SetDataDir(ScratchDir());
    files::WriteAtomic(files::DataPath("prefs.json"),
                       std::string_view(reinterpret_cast<const char*>(data), size));
    sw::Prefs::Reset();
    sw::Prefs::Load();
    const int version = sw::Prefs::GetInt("AppVersion", -1);
    const float volume = sw::Prefs::GetFloat("Volume", 1);
    const std::string installed = sw::Prefs::GetString("InstallTime");
    sw::Prefs::SetInt("Haptics", 1);
    sw::Prefs::Save();
    // What was read and written comes back from the file unchanged.
    sw::Prefs::Reset();
    sw::Prefs::Load();
    Require(sw::Prefs::GetInt("AppVersion", -1) == version, "a saved int reads back");
    const float again = sw::Prefs::GetFloat("Volume", 1);
    Require(again == volume || (again != again && volume != volume), "a saved float reads back");
    Require(sw::Prefs::GetString("InstallTime") == installed, "a saved string reads back");
    Require(sw::Prefs::GetInt("Haptics", 0) == 1, "a value set before saving reads back");
    return 0;
}

int Script(const uint8_t* data, size_t size) {
    Quiet();
    InputScript s;
    std::string err;
    if (!s.parse(Text(data, size), err)) {
        Require(err.rfind("line ", 0) == 0, "a rejected script names its bad line");
        Require(s.events().empty(), "a rejected script keeps no events");
        return 0;
    }
    for (size_t i = 1; i < s.events().size(); ++i)
        Require(s.events()[i - 1].time <= s.events()[i].time, "events play in time order");
    Engine engine;
    // Play it through a short run; long scripts are cut to keep each input fast.
    for (int i = 0; i < 120 && !s.finished(); ++i) {
        s.feed(engine, engine.clock().unscaledTime + engine.config().fixedStep);
        engine.step();
    }
    Require(s.finished() || s.lastTime() > 1.9, "every event due in the run was delivered");
    Application::resetQuit();
    return 0;
}

int Record(const uint8_t* data, size_t size) {
    Quiet();
    // The serializer alone: an overlay either fits whole or changes nothing.
    SaveData rec;
    const std::string before = json::ToJson(rec);
    if (!json::FromJsonOverwrite(Text(data, size), rec))
        Require(json::ToJson(rec) == before, "a rejected overlay changes nothing");
    // The game's start-up load of the same bytes as a save file, then a save.
    files::SetDataDir(ScratchDir());
    files::Remove(files::DataPath("SaveData.json.bak"));
    files::Remove(files::DataPath("SaveData.json.corrupt"));
    files::WriteAtomic(files::DataPath("SaveData.json"),
                       std::string_view(reinterpret_cast<const char*>(data), size));
    sw::Prefs::Reset();
    Engine engine;
    auto* gm = Object::Create("General_Manager")->addComponent<General_Manager>();
    engine.step();
    for (const auto& m : gm->SaveData.gameMode_Data) (void)m.stars.size();
    if (gm->SaveDataToJson()) {
        // The save holds what the game has: loading it again gives the same record.
        std::string text;
        SaveData reread;
        Require(files::ReadWhole(files::DataPath("SaveData.json"), text) &&
                    json::FromJsonOverwrite(text, reread) &&
                    json::ToJson(reread) == json::ToJson(gm->SaveData),
                "the written save reads back as the record in memory");
    }
    return 0;
}

int Achievements(const uint8_t* data, size_t size) {
    Quiet();
    files::SetDataDir(ScratchDir());
    files::WriteAtomic(files::DataPath("Achivement.json"),
                       std::string_view(reinterpret_cast<const char*>(data), size));
    sw::Prefs::Reset();
    Engine engine;
    auto* a = Object::Create("Achievements")->addComponent<Achivement_Stats>();
    engine.step();
    a->DataAdd(Achievement_Type::Foot_Levels, 1, true);
    a->DataAdd(Achievement_Type::Daily_Reward, 7, false);
    for (const Achive_Data& d : a->Data)
        if (d.Category == Achievement_Type::Daily_Reward && !d.Claimed)
            Require(d.Current == 7 || d.Current == d.Val_Complete,
                    "progress set to a value holds it, or the goal once reached");
    // The file holds what is in memory.
    const std::vector<Achive_Data> kept = a->Data;
    if (a->Save_Achive()) {
        Require(a->Load_Achived() && a->Data.size() == kept.size(), "the saved goals read back");
        for (size_t i = 0; i < kept.size() && i < a->Data.size(); ++i)
            Require(a->Data[i].Current == kept[i].Current &&
                        a->Data[i].Val_Complete == kept[i].Val_Complete &&
                        a->Data[i].Claimed == kept[i].Claimed &&
                        a->Data[i].ready == kept[i].ready && a->Data[i].Coins == kept[i].Coins &&
                        a->Data[i].Category == kept[i].Category,
                    "a saved goal reads back unchanged");
    }
    return 0;
}

int Notifications(const uint8_t* data, size_t size) {
    Quiet();
    files::SetDataDir(ScratchDir());
    files::WriteAtomic(files::DataPath("notifications.json"), Text(data, size));
    services::SetSteering(Json::object());
    constexpr int kProbe = 987654;
    {
        Engine engine;
        LocalNotifications& n = LocalNotifications::instance();
        engine.step();
        for (const auto& [id, e] : n.scheduled())
            Require(n.Status(id) == NotificationStatus::Scheduled, "a kept reminder is scheduled");
        NotificationChannel channel;
        channel.id = "fuzz";
        channel.name = "Fuzz";
        n.RegisterChannel(channel);
        LocalNotification probe;
        probe.title = "Probe";
        probe.text = "Still here after a restart";
        probe.fireTime = n.Now().AddDays(3);
        Require(n.SendWithId(probe, "fuzz", kProbe), "a registered channel takes a reminder");
        engine.step();
    }
    // Whatever the old file held, what the game scheduled since is what the next run reads.
    Engine engine;
    LocalNotifications& n = LocalNotifications::instance();
    engine.step();
    auto it = n.scheduled().find(kProbe);
    Require(
        it != n.scheduled().end() && it->second.notification.text == "Still here after a restart",
        "a reminder scheduled before a restart is still scheduled after it");
    return 0;
}

const std::vector<Named>& All() {
    static const std::vector<Named> all = {{"assets", Assets},
                                           {"prefs", Prefs},
                                           {"script", Script},
                                           {"record", Record},
                                           {"achievements", Achievements},
                                           {"notifications", Notifications}};
    return all;
}

}  // namespace sw::fuzz
