// Levels as a player's frames draw them: each level played by the autoplayer with
// every frame drawn by the software renderer at 720 x 1280, and its frames reported by the
// moment they belong to: the description screen, play (a tool in hand, patches fading) and
// the reward page (confetti). Per moment: median, 90th and 99th percentile of the drawing
// time in ms, and the heap allocations of a whole frame (autoplayer, engine step and
// drawing) as a median and a maximum, the share of steady frames (making no picture or
// label picture, reading no sound from disk, writing no file, not talking to an outside
// service; a label's new text composed from kept glyphs is steady, see
// tests/support/frame_work.h), and the share of those whose step and drawing made no
// allocation. "rasters" counts pictures rasterized in the level. The level's first frame,
// which makes its pictures, is reported apart ("first_ms", "first_allocs"); BM_FirstFrame*
// time it from process start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_gameplay.h"
#include "app/autoplay/autoplayer.h"
#include "gameplay/game_manager.h"
#include "gameplay/gp_ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/headless/capture.h"
#include "support/alloc_counter.h"
#include "support/frame_work.h"

namespace sw {
namespace {

struct Moment {
    std::vector<double> ms;
    std::vector<double> allocs;
    // Frames that drew only pictures and labels already made, and of those the ones whose
    // engine step and drawing made no allocation.
    int steady = 0, quiet = 0;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

bool OnDescription() {
    GameManager* gm = GameManager::Instance;
    GP_UI_Manager* ui = gm ? gm->ui_manager.get() : nullptr;
    Object* screen = ui ? ui->description_Canvas.get() : nullptr;
    return screen && screen->activeInHierarchy();
}

void BM_GameplayFrames(benchmark::State& state) {
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec) / "surgery-ward-frames-bench";
    std::filesystem::create_directories(dir, ec);
    files::SetDataDir(dir.string());
    log::SetMinLevel(log::Level::Error);
    Moment description, play, reward;
    double first = 0, firstAllocs = 0;
    uint64_t rasters = 0, stillReused = 0;
    for (auto _ : state) {
        Prefs::Reset();
        Engine engine;
        engine.renderEnabled = false;
        FrameCapture cap(engine, 720, 1280);
        if (!StartGameplay(engine, static_cast<int>(state.range(0)),
                           static_cast<int>(state.range(1)))) {
            state.SkipWithError("the gameplay scene did not start");
            break;
        }
        Autoplayer player(engine);
        bool seenFirst = false;
        auto frame = [&](Moment* m, bool tap) {
            test::AllocScope allocs;
            if (tap)
                player.TapButtonAfterLevel("OkayButtonPressed");
            else
                player.BeforeFrame();
            const test::FrameWork before = test::FrameWork::Now(engine, cap);
            test::AllocScope game;
            engine.step();
            auto t0 = std::chrono::steady_clock::now();
            cap.draw();
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            // Read before the figures are stored: storing them grows the lists.
            const long made = game.made(), whole = allocs.made();
            // The level's first frame makes its pictures: it is reported on its own.
            if (!seenFirst) {
                seenFirst = true;
                first = ms;
                firstAllocs = static_cast<double>(whole);
                return;
            }
            if (!m) m = OnDescription() ? &description : &play;
            m->ms.push_back(ms);
            m->allocs.push_back(static_cast<double>(whole));
            if (test::FrameWork::Now(engine, cap) == before) {
                ++m->steady;
                m->quiet += made == 0;
            }
        };
        while (!player.finished() && engine.clock().time < 600) frame(nullptr, false);
        const double until = engine.clock().unscaledTime + 9.0;
        while (engine.clock().unscaledTime < until) frame(&reward, true);
        rasters = cap.drawer().rasterizations();
        stillReused = cap.drawer().stillReused();
    }
    log::SetMinLevel(log::Level::Info);
    files::SetDataDir("");
    std::filesystem::remove_all(dir, ec);
    auto report = [&](const char* name, const Moment& m) {
        std::string n(name);
        state.counters[n + "_p50"] = Percentile(m.ms, 0.5);
        state.counters[n + "_p90"] = Percentile(m.ms, 0.9);
        state.counters[n + "_p99"] = Percentile(m.ms, 0.99);
        state.counters[n + "_allocs"] = Percentile(m.allocs, 0.5);
        state.counters[n + "_allocs_max"] = Percentile(m.allocs, 1.0);
        state.counters[n + "_steady_pct"] =
            m.ms.empty() ? 0 : 100.0 * m.steady / static_cast<double>(m.ms.size());
        state.counters[n + "_steady_zero_pct"] = m.steady ? 100.0 * m.quiet / m.steady : 0;
    };
    report("desc", description);
    report("play", play);
    report("reward", reward);
    state.counters["first_ms"] = first;
    state.counters["first_allocs"] = firstAllocs;
    state.counters["rasters"] = static_cast<double>(rasters);
    state.counters["still_reused"] = static_cast<double>(stillReused);
    state.counters["frames"] =
        static_cast<double>(1 + description.ms.size() + play.ms.size() + reward.ms.size());
}
// Department and level: FOOT 0 to 2, and BRAIN 2, whose close look draws the body past the
// largest kept picture.
BENCHMARK(BM_GameplayFrames)
    ->ArgNames({"mode", "level"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({2, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sw
