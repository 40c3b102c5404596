/*
 * Feeds arbitrary bytes to the game's loaders (scenes, saves, preferences, scripts, pictures,
 * sounds, game data) and checks rules that must hold whether the bytes are accepted or refused. A
 * target quiets the log, puts its input in memory or in a scratch directory, runs the real loader,
 * often inside an Engine, and then writes and reads the result back. Rules go through Require,
 * which traps unless a sink has been set. The data directory, the preferences and the resource
 * root outlive a single input, so targets clear or restore what they touch to keep each result
 * dependent on its own bytes.
 */
#include "fuzz_targets.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "app/app_checks.h"
#include "menu/achivement_stats.h"
#include "menu/doctor_customization_save_data.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/data/assets.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/draw/drawer/pictures.h"
#include "platform/draw/drawer/svg_rasterizer.h"
#include "platform/draw/drawer/svg_subset.h"
#include "platform/draw/picture_header.h"
#include "platform/headless/script.h"
#include "platform/os/os.h"
#include "platform/services/notifications.h"
#include "platform/services/steering.h"
#include "state/game_data.h"
#include "state/general_manager.h"
#include "state/json_helper.h"
#include "state/save_data.h"

namespace sw::fuzz {

namespace {
// The length is passed along, so zero bytes inside the input are kept and do not end the string.
std::string Text(const uint8_t* d, size_t n) {
    return std::string(reinterpret_cast<const char*>(d), n);
}

// Called first by every target; the static flag makes the work happen once per process. The log
// sink drops all messages, so rejected inputs do not flood the output.
void Quiet() {
    static bool done = false;
    if (done) return;
    done = true;
    log::SetSink([](log::Level, std::string_view) {});
    // SDL keeps its error text in a buffer made on first use: made now, not inside an input.
    SDL_SetError("none");
}

// One directory per process, made on the first call and shared by all targets that write files.
// mkdtemp fills in the XXXXXX in place, which is why it is handed the string's own buffer. If that
// fails it traps at once, whatever sink is set, since no file target could run.
const std::string& ScratchDir() {
    static const std::string dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "sw-fuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) __builtin_trap();
        return tmpl;
    }();
    // Gone with the process, so runs of the suite and the fuzzers leave nothing behind.
    static const bool removed = std::atexit([] {
                                    // The handler is registered after dir is built, and exit work
                                    // runs in reverse order, so dir is still alive here. The error
                                    // code overload keeps a failed removal from throwing during
                                    // exit.
                                    std::error_code ec;
                                    std::filesystem::remove_all(dir, ec);
                                }) == 0;
    (void)removed;
    return dir;
}
// Holds the one sink of the process. It returns a reference so that SetBrokenSink can assign
// through it; null means a broken rule traps.
BrokenSink& Sink() {
    static BrokenSink sink = nullptr;
    return sink;
}

// Counts the object itself and all its descendants: a root with two children, one of which has a
// child, gives 4. The pointer must not be null.
int TreeSize(const Object* o) {
    int n = 1;
    for (const Object* c : o->children()) n += TreeSize(c);
    return n;
}
}  // namespace

// Passing null brings back the trap.
void SetBrokenSink(BrokenSink sink) {
    Sink() = sink;
}

// With a sink set, execution goes on after a broken rule if the sink returns. Code after a Require
// must therefore not rely on the rule having held, which is why later loops and pointer reads
// carry their own bounds and null checks.
void Require(bool holds, const char* rule) {
    if (holds) return;
    if (!Sink()) __builtin_trap();
    Sink()(rule);
}

// Input that is not JSON ends before an engine is made, which keeps the common useless input
// cheap.
int Assets(const uint8_t* data, size_t size) {
    Quiet();
    Json j;
    if (!json::Parse(Text(data, size), j)) return 0;
    Engine engine;
    (void)AssetLoader::Check(j, "fuzz.json");
    // Build it for real too, run a few frames, and tear it down.
    std::vector<AssetIssue> issues;
    // An object with an "objects" key is built as a scene; any other JSON value goes to the
    // single-asset builder, so both paths are reached from the same input.
    if (j.is_object() && j.contains("objects"))
        AssetLoader::BuildScene(j, "fuzz.json", issues);
    else
        AssetLoader::Build(j, nullptr, "fuzz.json", issues);
    engine.stepFrames(2);
    // The input may have built nothing, and then there is no object to copy.
    if (!engine.roots().empty()) {
        Object* original = engine.roots().front();
        // The counts are taken after the two frames and right before the copy, so whatever the
        // components did while running is already included. The component count covers the root
        // only; the tree size covers every level.
        const size_t components = original->components().size();
        const int size = TreeSize(original);
        Object* copy = Object::Instantiate(original, nullptr);
        Require(copy && TreeSize(copy) == size && copy->components().size() == components,
                "a copy has the original's objects and components");
    }
    // One more frame runs with the copy in place, before the engine and both trees are torn down.
    engine.stepFrames(1);
    return 0;
}

// Loads the input as the preferences file, then checks that a save and a second load give the same
// values.
int Prefs(const uint8_t* data, size_t size) {
    Quiet();
    files::SetDataDir(ScratchDir());
    files::WriteAtomic(files::DataPath("prefs.json"),
                       std::string_view(reinterpret_cast<const char*>(data), size));
    // The sw:: is needed: inside this namespace plain Prefs names this function, not the class.
    sw::Prefs::Reset();
    sw::Prefs::Load();
    // The fallbacks here are the same as in the second read, so a key that is missing or refused
    // compares equal too: -1 both times for AppVersion, for example.
    const int version = sw::Prefs::GetInt("AppVersion", -1);
    const float volume = sw::Prefs::GetFloat("Volume", 1);
    const std::string installed = sw::Prefs::GetString("InstallTime");
    sw::Prefs::SetInt("Haptics", 1);
    sw::Prefs::Save();
    // What was read and written comes back from the file unchanged.
    sw::Prefs::Reset();
    // Load follows a Reset, so the values below come from the file and not from what was still in
    // memory.
    sw::Prefs::Load();
    Require(sw::Prefs::GetInt("AppVersion", -1) == version, "a saved int reads back");
    const float again = sw::Prefs::GetFloat("Volume", 1);
    // NaN is not equal to itself, so a NaN volume passes only when both reads give NaN.
    Require(again == volume || (again != again && volume != volume), "a saved float reads back");
    Require(sw::Prefs::GetString("InstallTime") == installed, "a saved string reads back");
    Require(sw::Prefs::GetInt("Haptics", 0) == 1, "a value set before saving reads back");
    return 0;
}

// Parses the input as an input script and, if it is accepted, plays it into a running engine.
int Script(const uint8_t* data, size_t size) {
    Quiet();
    InputScript s;
    std::string err;
    if (!s.parse(Text(data, size), err)) {
        Require(err.rfind("line ", 0) == 0, "a rejected script names its bad line");
        Require(s.events().empty(), "a rejected script keeps no events");
        return 0;
    }
    // Starts at 1 to compare each event with the one before it, so a script with no event or a
    // single one passes without a check.
    for (size_t i = 1; i < s.events().size(); ++i)
        Require(s.events()[i - 1].time <= s.events()[i].time, "events play in time order");
    Engine engine;
    // Play it through a short run; long scripts are cut to keep each input fast.
    for (int i = 0; i < 120 && !s.finished(); ++i) {
        // Feeds up to the time the coming step will reach, so events due within that step arrive
        // before it runs.
        s.feed(engine, engine.clock().unscaledTime + engine.config().fixedStep);
        engine.step();
    }
    // The loop stops at 120 steps, so a script may be left unfinished only if its last event lies
    // beyond 1.9 seconds. One whose last event is at 1.5 must have finished.
    Require(s.finished() || s.lastTime() > 1.9, "every event due in the run was delivered");
    // A script can leave a quit request behind in Application, which outlives this engine;
    // clearing it keeps it from reaching the next input.
    Application::resetQuit();
    return 0;
}

// Tries the bytes three ways: as an overlay on a default record, as the save file, and as the
// backup behind a broken save file. The last two must give the same record.
int Record(const uint8_t* data, size_t size) {
    Quiet();
    // The serializer alone: an overlay either fits whole or changes nothing.
    SaveData rec;
    const std::string before = json::ToJson(rec);
    if (!json::FromJsonOverwrite(Text(data, size), rec))
        Require(json::ToJson(rec) == before, "a rejected overlay changes nothing");
    // The game's start-up load of the same bytes as a save file, then a save.
    files::SetDataDir(ScratchDir());
    // A backup, set-aside copy or preference left by an earlier input would change how this one
    // loads.
    files::Remove(files::DataPath("SaveData.json.bak"));
    files::Remove(files::DataPath("SaveData.json.corrupt"));
    files::Remove(files::DataPath("prefs.json"));
    files::WriteAtomic(files::DataPath("SaveData.json"),
                       std::string_view(reinterpret_cast<const char*>(data), size));
    sw::Prefs::Reset();
    Engine engine;
    auto* gm = Object::Create("General_Manager")->addComponent<General_Manager>();
    engine.step();
    for (const auto& m : gm->SaveData.gameMode_Data) (void)m.stars.size();
    // The first save of a record stamps its first opening and daily-reward time (a restore
    // from the backup saves at once); the rest must match.
    auto held = [](SaveData r) {
        // The record is taken by value, so clearing these two fields leaves the game's own record
        // alone.
        r.DR_LastClaimTime.clear();
        r.FirstTimeOpen = false;
        return json::ToJson(r);
    };
    // Taken before SaveDataToJson below, and kept as text, so the later save cannot alter what the
    // backup load is compared with.
    const std::string loadedAsMain = held(gm->SaveData);
    if (gm->SaveDataToJson()) {
        // The save holds what the game has: loading it again gives the same record.
        std::string text;
        // Starts as a default record, so a field lost in the written file shows up as a
        // difference. The comparison uses the record as it stands after the save, stamps included.
        SaveData reread;
        Require(files::ReadWhole(files::DataPath("SaveData.json"), text) &&
                    json::FromJsonOverwrite(text, reread) &&
                    json::ToJson(reread) == json::ToJson(gm->SaveData),
                "the written save reads back as the record in memory");
    }
    // The same bytes as the backup of a save file cut short: the game gets what they hold
    // as if they were the save file itself.
    files::Remove(files::DataPath("SaveData.json.corrupt"));
    files::Remove(files::DataPath("prefs.json"));  // both loads start from the same markers
    files::WriteAtomic(files::DataPath("SaveData.json.bak"),
                       std::string_view(reinterpret_cast<const char*>(data), size));
    // The object and its array are left open, so this text can never parse and the load has to
    // turn to the backup.
    files::WriteAtomic(files::DataPath("SaveData.json"), "{\"gameMode_Data\": [");
    sw::Prefs::Reset();
    Engine again;
    auto* restored = Object::Create("General_Manager")->addComponent<General_Manager>();
    again.step();
    Require(held(restored->SaveData) == loadedAsMain,
            "a backup gives the record its bytes give as the save file");
    return 0;
}

// A side file's earlier backup and set-aside copies would make one input's result depend on
// the inputs before it.
void ClearSideFile(const std::string& name) {
    // The empty suffix removes the file itself.
    for (const char* suffix : {"", ".bak", ".corrupt"})
        files::Remove(files::DataPath(name + suffix));
    // Numbered copies run from .corrupt.1 to .corrupt.9.
    for (int n = 1; n < 10; ++n)
        files::Remove(files::DataPath(name + ".corrupt." + std::to_string(n)));
}

// Loads the input as the goals file, moves two kinds of progress, then checks that a save and a
// load keep every goal.
int Achievements(const uint8_t* data, size_t size) {
    Quiet();
    files::SetDataDir(ScratchDir());
    ClearSideFile("Achivement.json");
    files::WriteAtomic(files::DataPath("Achivement.json"),
                       std::string_view(reinterpret_cast<const char*>(data), size));
    sw::Prefs::Reset();
    Engine engine;
    auto* a = Object::Create("Achievements")->addComponent<Achivement_Stats>();
    engine.step();
    a->DataAdd(Achievement_Type::Foot_Levels, 1, true);
    a->DataAdd(Achievement_Type::Daily_Reward, 7, false);
    // Claimed goals are left out of the check. For an unclaimed one with a goal of 30, setting 7
    // must leave 7; with a goal of 5, holding 5 is accepted as well.
    for (const Achive_Data& d : a->Data)
        if (d.Category == Achievement_Type::Daily_Reward && !d.Claimed)
            Require(d.Current == 7 || d.Current == d.Val_Complete,
                    "progress set to a value holds it, or the goal once reached");
    // The file holds what is in memory.
    const std::vector<Achive_Data> kept = a->Data;
    if (a->Save_Achive()) {
        Require(a->Load_Achived() && a->Data.size() == kept.size(), "the saved goals read back");
        // Bounded by both sizes, since a sink may let the run continue after the size check above
        // has failed.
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

namespace {

// The authored wardrobe that a loaded file is laid over: 2 doctors with 4 categories of 4 items
// each. Wardrobe requires these same counts after loading, so change them together.
std::vector<Inventory_SS> FuzzWardrobe() {
    std::vector<Inventory_SS> w(2);
    for (Inventory_SS& d : w) {
        d.CharacterName = "Dr";
        d.itemData.resize(4);
        for (ItemData& c : d.itemData) {
            c.Name = "Cat";
            c.item = {{true, true, 0, true},
                      {false, true, 150, false},
                      {false, false, 0, false},
                      {false, true, 300, false}};
        }
    }
    return w;
}

}  // namespace

// Whatever the file says, the authored shape must survive, at most one item per category may be
// worn, and that item must be owned.
int Wardrobe(const uint8_t* data, size_t size) {
    Quiet();
    files::SetDataDir(ScratchDir());
    const std::string name = DoctorCustomization_SaveData::kFileName;
    // The input is the file, then the backup behind a file that does not read.
    for (const bool asBackup : {false, true}) {
        // Done in each round, since the first one leaves a save, and perhaps a set-aside copy,
        // that the second must not see.
        ClearSideFile(name);
        files::WriteAtomic(files::DataPath(asBackup ? name + ".bak" : name), Text(data, size));
        // A lone brace never parses, so the load has to go on to the backup holding the input.
        if (asBackup) files::WriteAtomic(files::DataPath(name), "{");
        sw::Prefs::Reset();
        Engine engine;
        auto* w = Object::Create("Wardrobe")->addComponent<DoctorCustomization_SaveData>();
        // Set before the first step, so the authored lists are in place when the component starts
        // to run.
        w->Inv_SS = FuzzWardrobe();
        engine.step();
        Require(w->Inv_SS.size() == 2, "the wardrobe keeps the authored doctors");
        for (const Inventory_SS& d : w->Inv_SS) {
            Require(d.itemData.size() == 4, "each doctor keeps the authored categories");
            for (const ItemData& c : d.itemData) {
                Require(c.item.size() == 4, "each category keeps the authored items");
                int worn = 0;
                for (const Item& it : c.item) {
                    // The flag adds 0 or 1, so worn ends as the number of items worn in this
                    // category.
                    worn += it.last_Selected;
                    Require(!it.last_Selected || it.isUnlocked, "only an owned item is worn");
                }
                Require(worn <= 1, "at most one item is worn per category");
            }
        }
        const SideFile::Outcome o = w->store().outcome();
        std::string kept;
        // Checked only when the input was the file itself; in the backup round the unreadable file
        // is the lone brace, not the input.
        if (!asBackup && o == SideFile::Outcome::Unreadable)
            Require(files::ReadWhole(files::DataPath(name + ".corrupt"), kept) &&
                        kept == Text(data, size),
                    "a file that does not read is kept aside as it was");
        // Taken before saving, because Load_Achived writes into the same Inv_SS it is compared
        // with.
        const std::string before = JsonHelper::ToJson(w->Inv_SS);
        if (w->Save_Achive())
            Require(w->Load_Achived() && JsonHelper::ToJson(w->Inv_SS) == before,
                    "the saved wardrobe reads back unchanged");
    }
    return 0;
}

// Starts the engine twice over the same data directory: the first run reads the input and
// schedules a probe reminder, the second must still find that probe.
int Notifications(const uint8_t* data, size_t size) {
    Quiet();
    files::SetDataDir(ScratchDir());
    files::WriteAtomic(files::DataPath("notifications.json"), Text(data, size));
    // Steering is set to an empty object, so settings made earlier in the process do not affect
    // this run.
    services::SetSteering(Json::object());
    constexpr int kProbe = 987654;
    {
        // The block ends this engine before the next is made, which is what stands for a restart.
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
        // Three days ahead, so the reminder is still pending when the second run reads it.
        probe.fireTime = n.Now().AddDays(3);
        Require(n.SendWithId(probe, "fuzz", kProbe), "a registered channel takes a reminder");
        engine.step();
    }
    // Whatever the old file held, what the game scheduled since is what the next run reads.
    Engine engine;
    LocalNotifications& n = LocalNotifications::instance();
    engine.step();
    // Looked up by the fixed id; the check below reads the entry only if it was found.
    auto it = n.scheduled().find(kProbe);
    Require(
        it != n.scheduled().end() && it->second.notification.text == "Still here after a restart",
        "a reminder scheduled before a restart is still scheduled after it");
    return 0;
}

// Writes the input as a picture file, then checks that the header reader, the decoder and the
// level checker agree on it.
int Pictures(const uint8_t* data, size_t size) {
    Quiet();
    // The first byte is read below, so an empty input has to stop here. An input of one byte goes
    // on as an empty picture.
    if (size == 0) return 0;
    // The first byte says which kind the rest is read as, as the asset's extension would.
    const bool svg = data[0] & 1;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string rel = svg ? "fuzz.svg" : "fuzz.png";
    files::WriteAtomic(ScratchDir() + "/" + rel, bytes);
    // The root is shared by the whole process. It is set back to the source assets at the end, so
    // nothing between may return early.
    Resources::SetRoot(ScratchDir());
    const PictureHeader header = ReadPictureHeader(bytes, svg);
    // Checked both ways: an accepted header has both sides above zero, and a rejected one must
    // not.
    Require(header.ok() == (header.size.x > 0 && header.size.y > 0),
            "an accepted header declares a size and a rejected one none");
    Require(header.size.x <= kMaxPictureSide && header.size.y <= kMaxPictureSide,
            "no accepted picture is larger than the cap");
    SDL_Surface* s = sdl::LoadPictureSurface(rel);
    Require(header.ok() || !s, "a rejected header decodes nothing");
    if (s) {
        Require(s->w <= kMaxPictureSide && s->h <= kMaxPictureSide,
                "a decoded picture is within the cap");
        // The surface belongs to the caller, so it is freed here for each decoded input.
        SDL_FreeSurface(s);
    }
    std::vector<AssetIssue> issues;
    CheckAssetFile(rel, issues);
    // One direction only: a picture with a good header may still have issues, for instance when
    // its body does not decode.
    Require(header.ok() || !issues.empty(), "the level checker reports what the game refuses");
    Resources::SetRoot(SW_SOURCE_ASSETS);
    return 0;
}

// Parses the input as an SVG, checks the numbers it yields, then draws it at two sizes and checks
// the pixels.
int Svg(const uint8_t* data, size_t size) {
    Quiet();
    if (size == 0) return 0;
    const std::string bytes = Text(data, size);
    sdl::SvgSubset shapes;
    if (!sdl::SvgSubset::Parse(bytes, shapes)) return 0;
    const float box[] = {shapes.boxX(), shapes.boxY(), shapes.boxW(), shapes.boxH()};
    for (float v : box)
        Require(std::isfinite(v) && std::fabs(v) <= sdl::SvgSubset::kMaxCoordinate,
                "a read picture's box is finite and in range");
    Require(shapes.boxW() > 0 && shapes.boxH() > 0, "a read picture's box has an area");
    for (const Vec2& p : shapes.points())
        Require(std::isfinite(p.x) && std::isfinite(p.y), "every point read is finite");
    // Small sizes, one of them from the input, so the fuzzer reaches the rasterizer often.
    sdl::SvgRasterizer rasterizer;
    // Width falls in 1 to 97 and height in 1 to 61, never zero. A first byte of 200 gives 200 % 97
    // = 6, so a width of 7. An input of one byte uses that byte for both.
    const int w = 1 + data[0] % 97, h = 1 + data[size / 2] % 61;
    // Both sizes go through the same rasterizer, so state left over from the first drawing would
    // show in the second.
    for (const SDL_Point at : {SDL_Point{w, h}, SDL_Point{64, 64}}) {
        SDL_Surface* s = rasterizer.rasterize(shapes, at.x, at.y);
        // Drawing may yield no surface; that is accepted and there is nothing to free.
        if (!s) continue;
        Require(s->w == at.x && s->h == at.y && s->format->format == SDL_PIXELFORMAT_ARGB8888,
                "a raster is exactly the size asked, in the game's pixel format");
        bool clearIsZero = true;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                // The pitch is counted in bytes and may be more than four times the width, so the
                // row is found through a char pointer before the pixels are indexed.
                const Uint32 p = reinterpret_cast<const Uint32*>(
                    static_cast<const char*>(s->pixels) + y * s->pitch)[x];
                // Alpha is the top byte in this format. A pixel of 0x00000000 passes, while
                // 0x00FF0000, clear but with red left in it, fails.
                clearIsZero = clearIsZero && (p >> 24 != 0 || p == 0);
            }
        Require(clearIsZero, "a clear pixel is all zero");
        SDL_FreeSurface(s);
    }
    return 0;
}

// Checks the game's own header reader first, then hands the same bytes to SDL's WAV loader,
// whether or not the header was accepted.
int Sounds(const uint8_t* data, size_t size) {
    Quiet();
    const std::string bytes = Text(data, size);
    AudioClip clip;
    if (AudioClip::ReadHeader(bytes, clip)) {
        Require(clip.channels >= 1 && clip.channels <= 8 && clip.frequency >= 1000 &&
                    clip.frequency <= 384000,
                "an accepted sound has a channel count and a rate a device plays");
        Require(
            std::isfinite(clip.length) && clip.length >= 0 && clip.length <= AudioClip::kMaxLength,
            "an accepted sound lasts no longer than any clip of the game may");
    }
    // What the level checker decodes, as the mixer would.
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL gives no stream for an empty input, which skips the load. The 1 makes SDL close the
    // stream whether or not loading succeeds, so only a loaded buffer is left to free.
    if (SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size)))
        if (SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) SDL_FreeWAV(buffer);
    return 0;
}

// Reads the input as game data: refused data must leave the target object untouched, and accepted
// data must give a record that survives padding and saving.
int Gamedata(const uint8_t* data, size_t size) {
    Quiet();
    Json j;
    if (!json::Parse(Text(data, size), j)) return 0;
    GameData d;
    // A marker value set beforehand, so a refused load that still wrote to the object can be
    // noticed.
    d.AppBundleIDForSaveData = 7;
    std::vector<LoadIssue> problems;
    if (!GameData::FromJson(j, d, problems)) {
        Require(!problems.empty() && d.AppBundleIDForSaveData == 7 && d.departments.empty(),
                "rejected game data names a problem and changes nothing");
        return 0;
    }
    // Accepted data makes a fresh record that pads nothing more and saves as it reads.
    SaveData fresh = d.FreshRecord();
    const std::string text = json::ToJson(fresh);
    // Padding runs on the record itself; the text taken just before is what shows whether anything
    // was added.
    d.PadRecord(fresh);
    Require(json::ToJson(fresh) == text, "a fresh record is already as long as the data says");
    SaveData reread;
    Require(json::FromJsonOverwrite(text, reread) && json::ToJson(reread) == text,
            "a fresh record reads back as it was written");
    Require(fresh.gameMode_Data.size() == d.departments.size(),
            "a fresh record holds every department");
    return 0;
}

// Uses the input as the list of scenes, loads what it lists, and compares the count with what the
// level checker reports.
int Buildlist(const uint8_t* data, size_t size) {
    Quiet();
    std::filesystem::create_directories(ScratchDir() + "/Scenes");
    files::WriteAtomic(ScratchDir() + "/Scenes/build.json", Text(data, size));
    // A small valid scene, so a list that names it has something real to load.
    files::WriteAtomic(ScratchDir() + "/Scenes/One.json", R"({"objects": [{"name": "One"}]})");
    Resources::SetRoot(ScratchDir());
    {
        Engine engine;
        const int count = SceneManager::SceneCount();
        Require(count >= 0, "a scene count is never negative");
        // Capped at 8 loads, so a very long list does not slow the input down.
        for (int i = 0; i < count && i < 8; ++i) {
            Require(SceneManager::LoadScene(i), "every listed scene may be asked for");
            engine.step();
        }
        // Indices start at 0, so count is the first one past the end: with 3 scenes, 0 to 2 load
        // and 3 must be refused.
        Require(!SceneManager::LoadScene(count), "no scene past the list");
        std::vector<AssetIssue> issues;
        CheckAssetFile("Scenes/build.json", issues);
        Json j;
        const bool listed = json::Parse(Text(data, size), j) && j.is_array();
        // If the input is an array of 5 entries and the game counts only 4, the checker must have
        // reported at least one issue. Input that is not an array is not held to this.
        Require(!listed || issues.size() > 0 || count == static_cast<int>(j.size()),
                "the level checker passes a list only when the game keeps every entry");
    }
    // Put back only after the block above has ended its engine, so no engine that used the scratch
    // root is still running.
    Resources::SetRoot(SW_SOURCE_ASSETS);
    return 0;
}

// The table of targets by name, built on the first call. A new target has to be added here to be
// found through this list.
const std::vector<Named>& All() {
    static const std::vector<Named> all = {{"assets", Assets},
                                           {"prefs", Prefs},
                                           {"script", Script},
                                           {"record", Record},
                                           {"achievements", Achievements},
                                           {"wardrobe", Wardrobe},
                                           {"notifications", Notifications},
                                           {"pictures", Pictures},
                                           {"svg", Svg},
                                           {"sounds", Sounds},
                                           {"gamedata", Gamedata},
                                           {"buildlist", Buildlist}};
    return all;
}

}  // namespace sw::fuzz
