#include "fuzz_targets.h"

#include <unistd.h>

#include <filesystem>

#include "menu/achivement_stats.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/assets.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "platform/headless/script.h"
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
        auto p = std::filesystem::temp_directory_path() / ("sw_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p.string();
    }();
    return dir;
}
}  // namespace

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
    if (!engine.roots().empty()) Object::Instantiate(engine.roots().front(), nullptr);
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
    (void)sw::Prefs::GetInt("AppVersion", -1);
    (void)sw::Prefs::GetFloat("Volume", 1);
    (void)sw::Prefs::GetString("InstallTime");
    sw::Prefs::SetInt("Haptics", 1);
    sw::Prefs::Save();
    return 0;
}

int Script(const uint8_t* data, size_t size) {
    Quiet();
    InputScript s;
    std::string err;
    if (!s.parse(Text(data, size), err)) return 0;
    Engine engine;
    // Play it through a short run; long scripts are cut to keep each input fast.
    for (int i = 0; i < 120 && !s.finished(); ++i) {
        s.feed(engine, engine.clock().unscaledTime + engine.config().fixedStep);
        engine.step();
    }
    return 0;
}

int Record(const uint8_t* data, size_t size) {
    Quiet();
    // The serializer alone: an overlay either fits whole or changes nothing.
    SaveData rec;
    const std::string before = json::ToJson(rec);
    if (!json::FromJsonOverwrite(Text(data, size), rec) && json::ToJson(rec) != before)
        __builtin_trap();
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
    gm->SaveDataToJson();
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
    return 0;
}

const std::vector<Named>& All() {
    static const std::vector<Named> all = {{"assets", Assets},
                                           {"prefs", Prefs},
                                           {"script", Script},
                                           {"record", Record},
                                           {"achievements", Achievements}};
    return all;
}

}  // namespace sw::fuzz
