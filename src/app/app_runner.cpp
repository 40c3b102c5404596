/*
 * Takes the game from parsed options to an exit code. RunGame applies the process-wide settings,
 * refuses combinations of options that cannot work, takes the lock on the data directory, and
 * hands over to the autoplayer, the headless loop or the caller's window runner. The headless loop
 * feeds input, steps the engine, then checks and captures. Exit code 0 is a good run, 1 a run that
 * failed, 2 a request that cannot be carried out, and kAlreadyRunning a data directory in use.
 */
#include "app/app_runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include "app/app_gameplay.h"
#include "app/app_monkey.h"
#include "app/app_services.h"
#include "app/app_state_dump.h"

#include "app/autoplay/autoplay_session.h"
#include "app/autoplay/journey.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/data/files.h"
#include "platform/data/instance_lock.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/draw/drawer/raster_store.h"
#include "platform/headless/capture.h"
#include "platform/headless/script.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"

namespace sw {

namespace {

// Set as the program's statics are, just after its libraries are loaded.
const std::chrono::steady_clock::time_point g_started = std::chrono::steady_clock::now();

// A number names a scene of the build list; a name may also name one off it (the demo).
int SceneIndex(const std::string& scene) {
    char* end = nullptr;
    long v = std::strtol(scene.c_str(), &end, 10);
    // The whole text must be a number, so "3rd" is looked up as a name. A number past the end of
    // the list becomes -1; a negative one passes through, and StartScene refuses both.
    if (!scene.empty() && *end == 0)
        return v < SceneManager::SceneCount() ? static_cast<int>(v) : -1;
    return SceneManager::IndexOf(scene);
}

// Six digits make the files sort in frame order: frame 42 becomes frame_000042.png.
std::string FramePath(const std::string& dir, int64_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06lld.png", static_cast<long long>(frame));
    return dir + name;
}

// Returns 0 only if the scene started, every requested picture and state dump was written, each
// scripted tap found its target and the monkey saw no violation.
int RunHeadless(const AppOptions& o) {
    InputScript script;
    if (!o.inputFile.empty()) {
        std::string err;
        if (!script.load(o.inputFile, err)) {
            log::Error("input script: " + err);
            return 2;
        }
    }
    Engine engine;
    engine.renderEnabled = false;
    std::unique_ptr<FrameCapture> capture;
    if (!o.captureDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.captureDir, ec);
        capture = std::make_unique<FrameCapture>(engine);
        // create_directories reports through ec instead of throwing, and a directory that already
        // exists is no error.
        if (ec || !capture->ok()) {
            log::Error("cannot capture frames into " + o.captureDir);
            return 1;
        }
    }
    if (!StartScene(engine, o)) return 1;
    std::unique_ptr<Monkey> monkey;
    // Without --seed the monkey draws from seed 1, so plain runs start from the same random
    // numbers.
    if (o.monkeyFrames > 0) monkey = std::make_unique<Monkey>(o.seedGiven ? o.seed : 1);
    // Without a limit a headless run plays its script, or ten seconds.
    double seconds = o.seconds;
    // A script whose last event comes at 7 s runs for 8 s, which leaves a second for that event to
    // take effect.
    if (o.frames < 0 && seconds < 0) seconds = o.inputFile.empty() ? 10.0 : script.lastTime() + 1.0;
    int64_t lastSaved = -1;
    bool ok = true;
    while (!Application::quitRequested()) {
        // A monkey run ends by its own frame count; --frames and --seconds do not shorten it.
        if (monkey && engine.clock().frameCount >= o.monkeyFrames) break;
        if (!monkey && LimitReached(engine, o, seconds)) break;
        // A limit in game time cannot be reached while game time stands still, so unscaled time
        // bounds the run: with a limit of 10 s it gives up after 610 s.
        if (!monkey && o.frames < 0 && engine.clock().unscaledTime > seconds + 600) {
            log::Warn("game time stood still for ten minutes; ending the run");
            break;
        }
        // Passes the time at which the coming step ends, so that an event is queued before the
        // step it falls in.
        script.feed(engine, engine.clock().unscaledTime + engine.config().fixedStep);
        if (monkey) monkey->feed(engine);
        engine.step();
        if (monkey) monkey->check(engine);
        int64_t frame = engine.clock().frameCount;
        if (capture && o.captureEvery > 0 && frame % o.captureEvery == 0) {
            capture->draw();
            // savePng stands left of the && so that it still runs after an earlier failure, while
            // ok, once false, stays false.
            ok = capture->savePng(FramePath(o.captureDir, frame), FrameCapture::kWidth,
                                  FrameCapture::kHeight) &&
                 ok;
            NoteFirstFrame("saved");
            lastSaved = frame;
        }
    }
    // Saves the last frame unless the loop has just done so: with --capture-every 10, a run of 30
    // frames skips this and one of 35 saves frame 35 here.
    if (capture && lastSaved != engine.clock().frameCount) {
        capture->draw();
        ok = capture->savePng(FramePath(o.captureDir, engine.clock().frameCount),
                              FrameCapture::kWidth, FrameCapture::kHeight) &&
             ok;
        NoteFirstFrame("saved");
    }
    // Quit is sent before the save, so that preferences set in answer to it can still be written.
    engine.sendQuit();
    Prefs::Save();
    if (!o.dumpStateFile.empty()) ok = WriteStateDump(engine, o.dumpStateFile) && ok;
    // A tap that found nothing fails the run, after it has played to its end.
    ok = ok && script.failures().empty();
    if (monkey) {
        std::printf("%s\n", monkey->summary(engine.clock().frameCount).c_str());
        ok = ok && monkey->violations() == 0;
    }
    return ok ? 0 : 1;
}

// SURGERY_WARD_WRITE_FAULT=diskfull:N or shortwrite:N makes every write fail after N bytes,
// for the kill harness's full-disk runs.
void InjectFaultFromEnvironment() {
    const char* v = std::getenv("SURGERY_WARD_WRITE_FAULT");
    if (!v || !*v) return;
    std::string s = v;
    auto colon = s.find(':');
    // "diskfull:100" splits into the kind and 100. Without a colon, substr takes the whole text
    // and the count is 0, so writes fail from the first byte; a negative count is also raised to
    // 0.
    std::string kind = s.substr(0, colon);
    int after = colon == std::string::npos ? 0 : std::atoi(s.c_str() + colon + 1);
    files::WriteFault f;
    if (kind == "diskfull")
        f.kind = files::WriteFault::DiskFull;
    else if (kind == "shortwrite")
        f.kind = files::WriteFault::ShortWrite;
    else {
        log::Warn("SURGERY_WARD_WRITE_FAULT: unknown fault '" + kind + "' ignored");
        return;
    }
    f.afterBytes = after < 0 ? 0 : after;
    files::InjectWriteFault(f);
    log::Warn("writes fail on purpose: " + s);
}

}  // namespace

// Either --mode or --level is enough, the other counting as 0, and both take precedence over
// --scene: "--level 3" starts department 0, level 3.
bool StartScene(Engine& engine, const AppOptions& o) {
    // --mode/--level start the gameplay scene on that level, as the menu's level screen would.
    if (o.mode >= 0 || o.level >= 0)
        return StartGameplay(engine, o.mode < 0 ? 0 : o.mode, o.level < 0 ? 0 : o.level);
    // The game opens on the splash, build index 0.
    const int index = o.scene.empty() ? 0 : SceneIndex(o.scene);
    if (index < 0) {
        log::Error("cannot start: no scene '" + o.scene + "'");
        return false;
    }
    // The game's own scenes find the services running, as after the splash; the demo has none.
    if (index < SceneManager::SceneCount() && !StartServices(engine)) return false;
    if (engine.scenes().loadNow(index)) return true;
    log::Error("cannot start: scene " + std::to_string(index) + " did not load");
    return false;
}

void NoteFirstFrame(const char* how) {
    // The flag lasts for the whole process, so callers may call this for every frame and only the
    // first is logged.
    static bool noted = false;
    if (noted) return;
    noted = true;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - g_started)
                        .count();
    log::Info(std::string("first frame ") + how + " " + std::to_string(ms) + " ms after start");
}

// --frames wins when both limits are given, and negative seconds mean no limit. Game time is a sum
// of steps, so 10 s may come out as 9.9999999999; the 1e-9 keeps such rounding from costing an
// extra frame.
bool LimitReached(Engine& engine, const AppOptions& o, double seconds) {
    if (o.frames >= 0) return engine.clock().frameCount >= o.frames;
    return seconds >= 0 && engine.clock().time >= seconds - 1e-9;
}

int RunGame(const AppOptions& o, WindowedRunner windowed) {
    InjectFaultFromEnvironment();
    if (!o.dataDir.empty()) files::SetDataDir(o.dataDir);
    if (!o.assetsDir.empty()) Resources::SetRoot(o.assetsDir);
    // Rasters of the last run's pictures: the first frame need not rasterize them again.
    sdl::RasterStore::SetDir(sdl::RasterStore::DefaultDir());
    // Must follow SetDataDir, because without --services the settings come from services.json in
    // the data directory.
    services::LoadSteering(o.servicesFile);
    if (o.seedGiven) Random::InitState(o.seed);
    Application::setHeadless(o.headless);
    Application::resetQuit();
    if (!o.captureDir.empty() && !o.headless) {
        log::Error("--capture needs --headless");
        return 2;
    }
    if (o.captureOnStep && (o.captureDir.empty() || !(o.autoplay || o.autoplayAll))) {
        log::Error("--capture-on step needs --capture DIR and --autoplay or --autoplay-all");
        return 2;
    }
    // An autoplay run without a data directory plays on a scratch record of its own.
    InstanceLock lock;
    // The lock is declared outside this block so that it lives until the chosen runner has
    // returned.
    if (!((o.autoplay || o.autoplayAll || o.autoplayJourney) && o.dataDir.empty())) {
        const std::string dir = files::DataDir();
        std::string holder;
        switch (lock.Acquire(dir, &holder)) {
            case InstanceLock::Result::Taken:
                log::Error("Surgery Ward is already running with the data directory " + dir +
                           (holder.empty() ? std::string() : " (process " + holder + ")") +
                           "; close it before starting another");
                return kAlreadyRunning;
            case InstanceLock::Result::Failed:
                // Without a lock file (a read-only directory) the run cannot save anyway.
                log::Warn("playing without the instance lock on " + dir);
                break;
            case InstanceLock::Result::Held:
                // Done only when the lock is held: otherwise the temporary files could belong to a
                // game that is still running.
                files::RemoveStaleTemps(dir);
                break;
        }
    }
    if (o.autoplay || o.autoplayAll || o.autoplayJourney) {
        if (!o.headless) {
            log::Error("--autoplay needs --headless");
            return 2;
        }
        return o.autoplayJourney ? RunJourney(o) : RunAutoplay(o);
    }
    if (o.headless) return RunHeadless(o);
    if (!windowed) {
        log::Error("this build has no window; run with --headless");
        return 2;
    }
    return windowed(o);
}

}  // namespace sw
