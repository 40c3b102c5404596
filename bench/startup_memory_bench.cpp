// What a player waits for and what the machine holds:
// - the first presented frame of a level from process start: the game itself run as a child
//   process with one frame (headless, saving the frame; and in a window, which needs a display:
//   run under `xvfb-run`), timed from fork to exit;
// - the peak memory of a FOOT level played with every frame drawn in software at the game's
//   own 1080 x 1920, in a forked child ("peak_mb"; "parent_mb" is what the child started with,
//   so run it on its own, `--benchmark_filter=PeakMemory`, for a figure of the level alone).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_gameplay.h"
#include "app/autoplay/autoplayer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/headless/capture.h"

namespace sw {
namespace {

std::string GameBinary() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / "surgery-ward").string();
}

double ResidentMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Runs the game with `args`; wall milliseconds, or < 0 when it could not run or failed.
double RunGame(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string bin = GameBinary();
    argv.push_back(bin.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

void FirstFrame(benchmark::State& state, bool window) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec) / "surgery-ward-first-frame";
    // The kept rasters start empty, so the first run is a cold start and the rest warm ones,
    // unless SURGERY_WARD_CACHE_DIR already names a folder to measure with.
    const auto cache = std::filesystem::temp_directory_path(ec) / "surgery-ward-first-frame-cache";
    const bool ownCache = !std::getenv("SURGERY_WARD_CACHE_DIR");
    if (ownCache) {
        std::filesystem::remove_all(cache, ec);
        setenv("SURGERY_WARD_CACHE_DIR", cache.string().c_str(), 1);
    }
    std::vector<double> times;
    for (auto _ : state) {
        std::filesystem::remove_all(dir, ec);
        std::filesystem::create_directories(dir / "data", ec);
        std::vector<std::string> args{"--mode",   "0", "--level",    "0",
                                      "--frames", "1", "--data-dir", (dir / "data").string()};
        if (!window) {
            args.push_back("--headless");
            args.push_back("--capture");
            args.push_back((dir / "frames").string());
        }
        double ms = RunGame(args);
        if (ms < 0) {
            state.SkipWithError("the game did not run to its first frame");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    std::filesystem::remove_all(dir, ec);
    if (ownCache) {
        unsetenv("SURGERY_WARD_CACHE_DIR");
        std::filesystem::remove_all(cache, ec);
    }
    if (times.empty()) return;
    state.counters["first_run_ms"] = times[0];
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p90_ms"] = times[std::min(times.size() - 1, times.size() * 9 / 10)];
}

void BM_FirstFrameHeadlessCapture(benchmark::State& state) {
    FirstFrame(state, false);
}
BENCHMARK(BM_FirstFrameHeadlessCapture)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

void BM_FirstFrameWindow(benchmark::State& state) {
    FirstFrame(state, true);
}
BENCHMARK(BM_FirstFrameWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_LevelPeakMemory(benchmark::State& state) {
    const double parent = ResidentMb();
    double peak = 0;
    for (auto _ : state) {
        pid_t pid = fork();
        if (pid == 0) {
            std::error_code ec;
            const auto dir = std::filesystem::temp_directory_path(ec) / "surgery-ward-peak";
            std::filesystem::create_directories(dir, ec);
            files::SetDataDir(dir.string());
            log::SetMinLevel(log::Level::Error);
            Prefs::Reset();
            int code = 1;
            {
                Engine engine;
                engine.renderEnabled = false;
                FrameCapture cap(engine);
                if (StartGameplay(engine, 0, static_cast<int>(state.range(0)))) {
                    Autoplayer player(engine);
                    while (!player.finished() && engine.clock().time < 600) {
                        player.BeforeFrame();
                        engine.step();
                        cap.draw();
                    }
                    code = player.result().completed ? 0 : 1;
                }
            }
            std::filesystem::remove_all(dir, ec);
            _exit(code);
        }
        int status = 0;
        rusage usage{};
        if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the level did not complete in the child");
            break;
        }
        peak = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    state.counters["peak_mb"] = peak;
    state.counters["parent_mb"] = parent;
}
BENCHMARK(BM_LevelPeakMemory)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sw
