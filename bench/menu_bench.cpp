// The menu scene: loading it with the services already running (as after the splash or a
// level), and the first opening of each screen resource, the heaviest being what a player
// waits for on a first tap (target: one frame, 16 ms). Files are read and parsed afresh each
// run; drawing is off, so pictures are not decoded here.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "menu/menu_ui_manager.h"
#include "menu/mode_selection_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/services/steering.h"

namespace sw {
namespace {

class MenuBenchRun {
  public:
    MenuBenchRun() {
        std::error_code ec;
        dir_ = std::filesystem::temp_directory_path(ec) / "surgery-ward-menu-bench";
        std::filesystem::create_directories(dir_, ec);
        files::SetDataDir(dir_.string());
        log::SetMinLevel(log::Level::Error);
        services::SetSteering(Json{{"os", {{"offline", true}}}});
    }
    ~MenuBenchRun() {
        services::SetSteering(Json::object());
        log::SetMinLevel(log::Level::Info);
        files::SetDataDir("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // The services as the splash leaves them; false when the build has no menu scene.
    bool Services(Engine& engine) {
        Prefs::Reset();
        // Every run reads and parses the scene and its screens as the first one does.
        Resources::ClearCache();
        if (!Resources::Instantiate("Prefabs/Services/Services")) return false;
        engine.step();
        return SceneManager::IndexOf("Menu") >= 0;
    }

  private:
    std::filesystem::path dir_;
};

void BM_MenuSceneLoad(benchmark::State& state) {
    MenuBenchRun run;
    std::unique_ptr<Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset();  // the last run's teardown is not the load's
        engine = std::make_unique<Engine>();
        engine->renderEnabled = false;
        if (!run.Services(*engine)) {
            state.SkipWithError("no scene named Menu in Scenes/build.json");
            break;
        }
        state.ResumeTiming();
        engine->scenes().loadNow(SceneManager::IndexOf("Menu"));
        engine->step();
        benchmark::DoNotOptimize(MenuUI_Manager::instance);
    }
}
BENCHMARK(BM_MenuSceneLoad)->UseRealTime()->Unit(benchmark::kMillisecond);

// Arg: 0 settings, 1 shop, 2 doctor customization, 3 achievements, 4 the department screen,
// 5 the level screen (play on the department screen, which is made before timing).
void BM_MenuScreenFirstOpening(benchmark::State& state) {
    MenuBenchRun run;
    std::unique_ptr<Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset();
        engine = std::make_unique<Engine>();
        engine->renderEnabled = false;
        if (!run.Services(*engine)) {
            state.SkipWithError("no scene named Menu in Scenes/build.json");
            break;
        }
        engine->scenes().loadNow(SceneManager::IndexOf("Menu"));
        engine->step();
        MenuUI_Manager* menu = MenuUI_Manager::instance;
        if (state.range(0) == 5) {
            menu->Goto_ModeSelection();
            engine->step();
        }
        state.ResumeTiming();
        switch (state.range(0)) {
            case 0:
                menu->Goto_Settings();
                break;
            case 1:
                menu->Goto_Shop();
                break;
            case 2:
                menu->DoctorCanvas();
                break;
            case 4:
                menu->Goto_ModeSelection();
                break;
            case 5:
                // Play on FOOT: its nine levels laid out.
                ModeSelection_Manager::instance->OpenLevelSelection();
                break;
            default:
                menu->Goto_Achievements();
                break;
        }
        engine->step();
    }
}
BENCHMARK(BM_MenuScreenFirstOpening)
    ->DenseRange(0, 5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sw
