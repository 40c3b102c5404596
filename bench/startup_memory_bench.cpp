// What a player waits for and what the machine holds:
// - the first presented frame of a level from process start: the game itself run as a child
//   process with one frame (headless, saving the frame; and in a window, which needs a display:
//   run under `xvfb-run`), timed from fork to the line the game logs once that frame is saved
//   or presented ("exit_median_ms" is to its exit);
// - the peak memory of a FOOT level played with every frame drawn in software at the game's
//   own 1080 x 1920, by a fresh copy of this program that runs only that level ("peak_mb").
#include <benchmark/benchmark.h>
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

// This benchmark program, and the game built beside it.
std::filesystem::path Self() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

std::string GameBinary() {
    return (Self().parent_path() / "surgery-ward").string();
}

struct RunTimes {
    double firstFrameMs = -1;  // fork to the game's "first frame ..." line
    double exitMs = -1;        // fork to its exit
};

// Runs the game with `args`, its log read through a pipe; times < 0 when it could not run,
// failed, or never said it showed a frame.
RunTimes RunGame(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string bin = GameBinary();
    argv.push_back(bin.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    RunTimes times;
    int fds[2];
    if (pipe(fds) != 0) return times;
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (dup2(fds[1], STDERR_FILENO) < 0) _exit(126);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    auto since = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    };
    double first = -1;
    std::string pending;
    char buf[4096];
    for (ssize_t n; pid > 0 && (n = read(fds[0], buf, sizeof buf)) > 0;) {
        if (first >= 0) continue;
        pending.append(buf, static_cast<size_t>(n));
        if (pending.find("first frame ") != std::string::npos) first = since();
    }
    close(fds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return times;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return times;
    times.exitMs = since();
    times.firstFrameMs = first;
    return times;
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
    std::vector<double> times, exits;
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
        const RunTimes run = RunGame(args);
        if (run.firstFrameMs < 0) {
            state.SkipWithError("the game did not run to its first frame");
            break;
        }
        state.SetIterationTime(run.firstFrameMs / 1000.0);
        times.push_back(run.firstFrameMs);
        exits.push_back(run.exitMs);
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
    std::sort(exits.begin(), exits.end());
    state.counters["exit_median_ms"] = exits[exits.size() / 2];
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

// The child's report of its own peak, for BM_LevelPeakMemory.
constexpr const char* kPeakFileVar = "SW_BENCH_PEAK_FILE";

// This process's peak resident memory in kB since it started its program (the kernel's
// high-water mark of the address space exec made), or -1.
long PeakKbSinceExec() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

// FOOT level N played by the autoplayer with every frame drawn; the peak memory benchmark runs
// it alone in a fresh process.
void BM_LevelPlayedDrawn(benchmark::State& state) {
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec) /
                     ("surgery-ward-peak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir, ec);
    files::SetDataDir(dir.string());
    log::SetMinLevel(log::Level::Error);
    for (auto _ : state) {
        Prefs::Reset();
        Engine engine;
        engine.renderEnabled = false;
        FrameCapture cap(engine);
        if (!StartGameplay(engine, 0, static_cast<int>(state.range(0)))) {
            state.SkipWithError("the level did not start");
            break;
        }
        Autoplayer player(engine);
        while (!player.finished() && engine.clock().time < 600) {
            player.BeforeFrame();
            engine.step();
            cap.draw();
        }
        if (!player.result().completed) state.SkipWithError("the level did not complete");
    }
    log::SetMinLevel(log::Level::Info);
    files::SetDataDir("");
    std::filesystem::remove_all(dir, ec);
    if (const char* out = std::getenv(kPeakFileVar))
        if (std::FILE* f = std::fopen(out, "w")) {
            std::fprintf(f, "%ld\n", PeakKbSinceExec());
            std::fclose(f);
        }
}
BENCHMARK(BM_LevelPlayedDrawn)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

// The peak resident memory of BM_LevelPlayedDrawn run by a fresh copy of this program, so
// nothing this process holds counts. The child reports its own high-water mark: the rusage of
// a forked child also counts the pages it shared with this process until its exec (after the
// 100k-object benchmarks, some 85 MB whatever the level).
void BM_LevelPeakMemory(benchmark::State& state) {
    const std::string self = Self().string();
    const std::string report = (std::filesystem::temp_directory_path() /
                                ("surgery-ward-peak-" + std::to_string(::getpid()) + ".txt"))
                                   .string();
    const std::string filter =
        "--benchmark_filter=^BM_LevelPlayedDrawn/" + std::to_string(state.range(0)) + "/";
    double peak = 0;
    for (auto _ : state) {
        std::remove(report.c_str());
        pid_t pid = fork();
        if (pid == 0) {
            if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(126);
            setenv(kPeakFileVar, report.c_str(), 1);
            execl(self.c_str(), self.c_str(), filter.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        long kb = -1;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the level did not complete in the child");
            break;
        }
        if (std::FILE* f = std::fopen(report.c_str(), "r")) {
            if (std::fscanf(f, "%ld", &kb) != 1) kb = -1;
            std::fclose(f);
        }
        std::remove(report.c_str());
        if (kb < 0) {
            state.SkipWithError("the child did not report its peak");
            break;
        }
        peak = static_cast<double>(kb) / 1024.0;
    }
    state.counters["peak_mb"] = peak;
}
BENCHMARK(BM_LevelPeakMemory)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sw
