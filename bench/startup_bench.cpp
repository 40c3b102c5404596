// Start-up figures, headless: a cold start up to the splash's first drawn frame, the menu
// scene's load, the first opening of each menu screen (a screen is made from its resource
// then), and the whole journey through the menu with drawing off ("x_realtime": game seconds
// per wall second).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/app_services.h"
#include "app/autoplay/journey.h"
#include "menu/menu_ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/headless/capture.h"
#include "platform/services/steering.h"

namespace sw {
namespace {

// A scratch data directory and a quiet log for one benchmark; the machine's network is
// left out, so every run takes the same paths.
class Scratch {
  public:
    // In the temporary folder, or in memory (/dev/shm, when the machine has it) to leave the
    // disk's flush time out of the figure.
    explicit Scratch(const char* name, bool inMemory = false) {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        dir_ = (inMemory && std::filesystem::is_directory(shm, ec)
                    ? shm
                    : std::filesystem::temp_directory_path(ec)) /
               name;
        std::filesystem::remove_all(dir_, ec);
        std::filesystem::create_directories(dir_, ec);
        files::SetDataDir(dir_.string());
        log::SetMinLevel(log::Level::Error);
        services::SetSteering(Json{{"os", {{"offline", true}}}});
    }
    ~Scratch() {
        services::SetSteering(Json::object());
        log::SetMinLevel(log::Level::Info);
        files::SetDataDir("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A first launch: no save file, no preferences.
    void Fresh() {
        Prefs::Reset();
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir_, ec))
            std::filesystem::remove_all(e.path(), ec);
    }

  private:
    std::filesystem::path dir_;
};

void BM_ColdStartToSplashFrame(benchmark::State& state) {
    Scratch scratch("surgery-ward-bench-start");
    for (auto _ : state) {
        state.PauseTiming();
        scratch.Fresh();
        Resources::ClearCache();
        state.ResumeTiming();
        Engine engine;
        engine.renderEnabled = false;
        FrameCapture capture(engine);
        if (!StartServices(engine) || !engine.scenes().loadNow(0)) {
            state.SkipWithError("the splash did not start");
            break;
        }
        engine.step();
        capture.draw();
    }
}
BENCHMARK(BM_ColdStartToSplashFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MenuSceneLoad(benchmark::State& state) {
    Scratch scratch("surgery-ward-bench-menu");
    Engine engine;
    engine.renderEnabled = false;
    if (!StartServices(engine)) state.SkipWithError("no services");
    const int menu = SceneManager::IndexOf("Menu");
    for (auto _ : state) {
        state.PauseTiming();
        Resources::ClearCache();
        state.ResumeTiming();
        // The load and the frame that starts the scene's behaviours.
        if (!engine.scenes().loadNow(menu)) {
            state.SkipWithError("the menu did not load");
            break;
        }
        engine.step();
    }
}
BENCHMARK(BM_MenuSceneLoad)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same up to the menu's first drawn frame, its pictures rasterized afresh.
void BM_MenuSceneToFirstFrame(benchmark::State& state) {
    Scratch scratch("surgery-ward-bench-menu-frame");
    Engine engine;
    engine.renderEnabled = false;
    if (!StartServices(engine)) state.SkipWithError("no services");
    const int menu = SceneManager::IndexOf("Menu");
    for (auto _ : state) {
        state.PauseTiming();
        Resources::ClearCache();
        state.ResumeTiming();
        FrameCapture capture(engine);
        if (!engine.scenes().loadNow(menu)) {
            state.SkipWithError("the menu did not load");
            break;
        }
        engine.step();
        capture.draw();
    }
}
BENCHMARK(BM_MenuSceneToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// The menu's screens by their opener; each is created from its resource on its first opening.
const char* const kOpeners[] = {"Goto_ModeSelection", "Goto_FreeGift",    "Goto_DailyReward",
                                "Goto_Settings",      "Goto_Exit",        "Goto_Achievements",
                                "Goto_PlayerProfile", "Goto_Shop",        "DoctorCanvas",
                                "OpenCredits",        "ShowLoadingScreen"};

void BM_MenuScreenFirstOpening(benchmark::State& state) {
    Scratch scratch("surgery-ward-bench-screens");
    const char* opener = kOpeners[state.range(0)];
    state.SetLabel(opener);
    Engine engine;
    engine.renderEnabled = false;
    if (!StartServices(engine)) state.SkipWithError("no services");
    const int menu = SceneManager::IndexOf("Menu");
    for (auto _ : state) {
        state.PauseTiming();
        Resources::ClearCache();
        engine.scenes().loadNow(menu);
        engine.stepFrames(2);
        MenuUI_Manager* hub = MenuUI_Manager::instance;
        state.ResumeTiming();
        // The opening and its frame, which must fit in one 60 fps frame.
        if (!hub || !hub->CallOperation(opener)) {
            state.SkipWithError("no menu to open the screen on");
            break;
        }
        engine.step();
    }
}
BENCHMARK(BM_MenuScreenFirstOpening)
    ->DenseRange(0, static_cast<int>(std::size(kOpeners)) - 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Arg 0: the record on disk, as a player's; 1: in memory.
void BM_Journey(benchmark::State& state) {
    Scratch scratch("surgery-ward-bench-journey", state.range(0) == 1);
    state.SetLabel(state.range(0) == 1 ? "record in memory" : "record on disk");
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scratch.Fresh();
        state.ResumeTiming();
        Engine engine;
        engine.renderEnabled = false;
        Journey journey(engine);
        const JourneySummary s = journey.Run();
        if (!s.finished || s.failures) {
            state.SkipWithError("the journey did not finish");
            break;
        }
        gameSeconds += s.gameSeconds;
        state.counters["levels"] = s.levels;
    }
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Journey)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace sw
