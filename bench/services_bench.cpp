// What the outside services' stand-ins add to a gameplay frame, on FOOT level 0's scene, with
// drawing off (the game's own update alone) and on (a half-size picture each frame). "ads:0" is
// offline (the services stay idle), "ads:1" keeps the stand-ins at work: banner up, an ad break
// asked for as soon as the last one answered, its countdown panel, the interstitial drawn and
// closing itself, loads and the event log.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/app_gameplay.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "platform/headless/capture.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"
#include "services/ads_manager.h"

namespace sw {
namespace {

void BM_ServicesFrame(benchmark::State& state) {
    const bool ads = state.range(0) != 0;
    const bool draw = state.range(1) != 0;
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec) / "surgery-ward-services-bench";
    std::filesystem::create_directories(dir, ec);
    files::SetDataDir(dir.string());
    log::SetMinLevel(log::Level::Error);
    Application::setHeadless(true);
    services::SetSteering(Json{{"os", {{"offline", !ads}}}});
    Prefs::Reset();
    Engine engine;
    engine.renderEnabled = false;
    if (!StartGameplay(engine, 0, 0)) {
        state.SkipWithError("the gameplay scene did not open");
        return;
    }
    engine.stepFrames(240);  // services started, first ads loaded
    FrameCapture capture(engine, FrameCapture::kWidth, FrameCapture::kHeight);
    int breaks = 0;
    for (auto _ : state) {
        Ads_Manager* m = Ads_Manager::instance;
        if (ads && m && !m->awaitingAnswer()) {
            m->ShowAdBreak(
                0, [] {}, nullptr);
            ++breaks;
        }
        engine.step();
        if (draw) capture.draw();
    }
    state.counters["breaks"] = breaks;
    log::SetMinLevel(log::Level::Info);
    services::SetSteering(Json::object());
    files::SetDataDir("");
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_ServicesFrame)
    ->ArgNames({"ads", "draw"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw
