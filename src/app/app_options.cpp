/*
 * Turns the command line into AppOptions and supplies the help text. ParseOptions walks the
 * arguments once from left to right and stops at the first bad one with a message. Options that
 * take a value fetch it through one shared lambda, and numbers are checked as they are read. A
 * repeated option overwrites its earlier value. The rule for --unhurried is tested after the loop,
 * so the order of the options does not matter; RunGame checks other combinations, such as
 * --capture with --headless.
 */
#include "app/app_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace sw {

// Nothing ties this text to the parser, so a new option needs a line here as well as a branch in
// ParseOptions.
const char* UsageText() {
    return "usage: surgery-ward [options]\n"
           "  --headless           run without a window, with a fixed time step\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of game time\n"
           "  --data-dir DIR       where the save file and preferences live\n"
           "  --assets DIR         the assets folder\n"
           "  --services FILE      steers the ad, analytics and other service stand-ins\n"
           "                       (default: services.json in the data directory)\n"
           "  --seed N             seed of the game's random numbers\n"
           "  --scene N|NAME       first scene, by build index or name (default: 0, the splash)\n"
           "  --input FILE         scripted pointer and app events, taps by name (see README)\n"
           "  --dump-state FILE    at the end of the run, write the scene, the open screens,\n"
           "                       the coins and the progress as one JSON object\n"
           "  --monkey N           headless: N frames of seeded random input, checking the\n"
           "                       game's invariants every frame\n"
           "  --capture DIR        headless: save frames as PNG in DIR (always the last one)\n"
           "  --capture-every N    headless: also every N frames\n"
           "  --capture-on step    autoplay: also the description, each step reached and\n"
           "                       done, the task list and the reward page\n"
           "  --mode M --level N   start the gameplay scene on department M, level N\n"
           "  --autoplay           headless: play that level through the pointer, print a\n"
           "                       JSON line (completed, stars, time left, frames, wall ms)\n"
           "  --autoplay-all       headless: the same for every department level (with\n"
           "                       --mode M, every level of department M)\n"
           "  --autoplay-journey   headless: from the splash through the menu into every level,\n"
           "                       a line per level and a summary line\n"
           "  --unhurried          with --autoplay or --autoplay-all: play at the pace of a\n"
           "                       player who reads each notice and looks before moving\n";
}

// Accepts a whole decimal number or nothing: "12" gives 12, while "12x" fails because end stops at
// the x. On failure out keeps its old value.
static bool ParseInt(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an earlier error would
    // otherwise make a good number fail.
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno || *end) return false;
    out = v;
    return true;
}

// On failure, o may already hold the options that came before the bad one.
bool ParseOptions(int argc, char** argv, AppOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on, so that the loop does not read the value as an option. It takes whatever
        // comes next, even another option: in "--seed --headless" the seed gets the text
        // "--headless", which ParseInt then refuses.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // 0 is a valid count: LimitReached is then true before the first step. The comma form
            // below sets the message and returns false in one statement.
            if (!ParseInt(v, o.frames) || o.frames < 0)
                return error = "--frames needs a count >= 0", false;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.seconds = std::strtod(v.c_str(), &end);
            // strtod leaves end at the first character it cannot use, so trailing text is refused.
            // It also reads "inf" and "nan", which the isfinite test turns away.
            if (*end || !std::isfinite(o.seconds) || o.seconds < 0)
                return error = "--seconds needs a number >= 0", false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            int64_t s;
            if (!ParseInt(v, s)) return error = "--seed needs an integer", false;
            // Negative seeds are allowed and wrap around: -1 becomes the largest 64-bit value.
            // seedGiven tells a seed of 0 from no seed at all.
            o.seed = static_cast<uint64_t>(s);
            o.seedGiven = true;
        } else if (a == "--monkey") {
            if (!value(v)) return false;
            if (!ParseInt(v, o.monkeyFrames) || o.monkeyFrames <= 0)
                return error = "--monkey needs a frame count > 0", false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return false;
        } else if (a == "--services") {
            if (!value(o.servicesFile)) return false;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--input") {
            if (!value(o.inputFile)) return false;
        } else if (a == "--dump-state") {
            if (!value(o.dumpStateFile)) return false;
        } else if (a == "--capture") {
            if (!value(o.captureDir)) return false;
        } else if (a == "--capture-every") {
            if (!value(v)) return false;
            if (!ParseInt(v, o.captureEvery) || o.captureEvery < 1)
                return error = "--capture-every needs a count >= 1", false;
        } else if (a == "--capture-on") {
            if (!value(v)) return false;
            if (v != "step") return error = "--capture-on takes 'step'", false;
            o.captureOnStep = true;
        } else if (a == "--mode" || a == "--level") {
            if (!value(v)) return false;
            int64_t n;
            // A coarse bound that keeps the cast to int in range; StartGameplay checks the number
            // against the departments and levels that exist.
            if (!ParseInt(v, n) || n < 0 || n > 99)
                return error = a + " needs a number 0..99", false;
            (a == "--mode" ? o.mode : o.level) = static_cast<int>(n);
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--autoplay-all") {
            o.autoplayAll = true;
        } else if (a == "--autoplay-journey") {
            o.autoplayJourney = true;
        } else if (a == "--unhurried") {
            o.unhurried = true;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // A pace means nothing without the autoplayer; saying so beats ignoring it.
    if (o.unhurried && !o.autoplay && !o.autoplayAll)
        return error = "--unhurried needs --autoplay or --autoplay-all", false;
    return true;
}

}  // namespace sw
