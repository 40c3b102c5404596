// A whole FOOT level played headless by the autoplayer, drawing off: scene load, description,
// every step and the completion. "x_realtime" is game seconds played per wall second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/autoplay/autoplay_session.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"

namespace sw {
namespace {

// Plays one level to its end per iteration, in a scratch data directory with only errors logged.
// Preferences are reset and the engine rebuilt each time, so no run starts from the progress or
// clock of the last; that setup and the engine's teardown are inside the timing.
void BM_AutoplayLevel(benchmark::State& state) {
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec) / "surgery-ward-autoplay-bench";
    std::filesystem::create_directories(dir, ec);
    files::SetDataDir(dir.string());
    log::SetMinLevel(log::Level::Error);
    const AutoplayLevel which{0, static_cast<int>(state.range(0))};
    double gameSeconds = 0;
    int64_t frames = 0;
    bool completed = true;
    for (auto _ : state) {
        Prefs::Reset();
        Engine engine;
        engine.renderEnabled = false;
        AutoplayResult r;
        std::string error;
        // Breaking rather than returning lets the log level, data directory and scratch folder be
        // restored below.
        if (!PlayLevel(engine, which, r, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        // One unfinished run marks the whole benchmark as failed, even if later runs complete.
        completed = completed && r.completed;
        gameSeconds += engine.clock().time;
        frames += r.frames;
    }
    log::SetMinLevel(log::Level::Info);
    files::SetDataDir("");
    std::filesystem::remove_all(dir, ec);
    if (!completed) state.SkipWithError("the level did not complete");
    // The summed game time is divided by the elapsed time: 120 game seconds played in 2 s gives
    // 60.
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
// UseRealTime makes that elapsed time wall time, not CPU time.
BENCHMARK(BM_AutoplayLevel)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sw
