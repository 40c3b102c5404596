// The shipped pictures and sounds: what the game's readers can take, and the set the
// scenes rely on. Pictures must keep to the shapes the SVG reader draws (it silently drops
// text, <defs>/<use>, gradients, clip paths and CSS, which would leave holes in a
// picture); overlays must share their base picture's canvas so they line up at the same
// position; sounds must be 16-bit mono 44.1 kHz, audible and unclipped, levelled per kind
// of sound, and the music long enough not to grate yet small enough to download.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The build defines SW_SOURCE_ASSETS as the path of the asset folder; every path below is built
// from it.
const fs::path kAssets = SW_SOURCE_ASSETS;

// Binary mode keeps the bytes of a WAV file unchanged on every platform. A file that can't be
// opened gives an empty string, which RootSize turns into zeros and ReadWav into ok == false.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct SvgSize {
    double width = 0, height = 0, viewW = 0, viewH = 0;
};

// Width, height and viewBox of the root element; zeros where missing.
SvgSize RootSize(const std::string& text) {
    SvgSize s;
    std::smatch m;
    // Only the text before the first '>' is searched, so sizes on inner shapes can't be taken for
    // the picture's own. It also means the root element has to come first: a declaration or
    // comment ahead of it would end the search there and leave zeros.
    std::string root = text.substr(0, text.find('>'));
    // The leading \s keeps stroke-width="3" from matching. The value must be a bare number up to
    // the closing quote, so width="100%" or width="512px" counts as missing.
    if (std::regex_search(root, m, std::regex(R"re(\swidth="([0-9.]+)")re")))
        s.width = std::stod(m[1]);
    if (std::regex_search(root, m, std::regex(R"re(\sheight="([0-9.]+)")re")))
        s.height = std::stod(m[1]);
    // Matches only a view box with its origin at 0 0 and single spaces between the numbers; any
    // other form leaves viewW and viewH at zero.
    if (std::regex_search(root, m, std::regex(R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re"))) {
        s.viewW = std::stod(m[1]);
        s.viewH = std::stod(m[2]);
    }
    return s;
}

// Searches subfolders too and compares the extension with its dot and exact case. A missing folder
// gives an empty list instead of an exception, so callers check that they found something. The
// order is whatever the file system returns.
std::vector<fs::path> Files(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> out;
    if (!fs::exists(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    return out;
}

TEST(ShippedPictures, UseOnlyWhatTheSvgReaderDraws) {
    // These are plain substrings looked for in the whole file, comments included. "Gradient" with
    // its capital covers both linearGradient and radialGradient, and "url(" catches any reference
    // to a paint or clip defined elsewhere.
    const std::vector<std::string> dropped = {
        "<text",  "<defs",  "<use",  "Gradient", "<clipPath", "clip-path",
        "<style", "class=", "<mask", "<pattern", "<image",    "url("};
    std::vector<fs::path> svgs = Files(kAssets, ".svg");
    ASSERT_FALSE(svgs.empty());
    for (const fs::path& p : svgs) {
        std::string text = ReadAll(p);
        const std::string folder = p.parent_path().filename().string();
        // Only the folder directly holding the picture counts, which is why Icons is listed beside
        // Tools: a file in Tools/Icons has Icons as its parent.
        const bool drawnByTheKit = folder == "Patient" || folder == "Tools" || folder == "Icons" ||
                                   folder == "UI" || folder == "Menu";
        for (const std::string& d : dropped)
            EXPECT_EQ(text.find(d), std::string::npos) << p << " uses " << d;
        // whoever edits a picture by hand learns where it really comes from (the engine
        // demo's Interface/ pictures are drawn by hand)
        if (drawnByTheKit) {
            EXPECT_NE(text.find("<!-- written by tools/kit/art ("), std::string::npos)
                << p << " does not name the script that writes it";
        }
        SvgSize s = RootSize(text);
        EXPECT_GT(s.width, 0) << p << " has no width";
        EXPECT_GT(s.height, 0) << p << " has no height";
        // A picture with width="512" and viewBox="0 0 512 512" passes; with a view box of 256 it
        // would draw at twice its size and fails here. A missing view box fails as well, since
        // viewW is then 0.
        EXPECT_EQ(s.width, s.viewW) << p << ": width and viewBox differ, so it would draw scaled";
        EXPECT_EQ(s.height, s.viewH) << p << ": height and viewBox differ, so it would draw scaled";
    }
}

TEST(ShippedPictures, OverlaysShareTheirBaseCanvas) {
    struct Group {
        const char* base;
        const char* prefix;
    };
    // A base may match its own prefix: foot_clean.svg and door_foot.svg do, and so count toward
    // the minimum of six below. patient_head.svg matches neither face_ nor patient_head_, and
    // bg_menu.svg doesn't match room_, so those groups need six files besides the base.
    const Group groups[] = {{"Sprites/Patient/foot_clean.svg", "foot_"},
                            {"Sprites/Patient/patient_head.svg", "face_"},
                            {"Sprites/Patient/patient_head.svg", "patient_head_"},
                            {"Sprites/Menu/door_foot.svg", "door_"},
                            {"Sprites/Menu/bg_menu.svg", "room_"}};
    for (const Group& g : groups) {
        SvgSize base = RootSize(ReadAll(kAssets / g.base));
        ASSERT_GT(base.width, 0) << g.base;
        int overlays = 0;
        for (const fs::path& p : Files((kAssets / g.base).parent_path(), ".svg")) {
            // rfind with position 0 can only match at the start of the name, so this skips files
            // that don't begin with the prefix.
            if (p.filename().string().rfind(g.prefix, 0) != 0) continue;
            SvgSize s = RootSize(ReadAll(p));
            EXPECT_EQ(s.width, base.width) << p;
            EXPECT_EQ(s.height, base.height) << p;
            ++overlays;
        }
        // If a prefix stopped matching after a rename, the loop would compare nothing and still
        // pass; the minimum catches that.
        EXPECT_GE(overlays, 6) << g.prefix;
    }
}

TEST(ShippedPictures, EveryToolHasATrayIcon) {
    std::vector<fs::path> tools;
    // This iterator does not go into subfolders. Files() would also return the pictures in
    // Tools/Icons, and each icon would then be asked for an icon of its own.
    for (const auto& e : fs::directory_iterator(kAssets / "Sprites/Tools"))
        if (e.path().extension() == ".svg") tools.push_back(e.path());
    EXPECT_GE(tools.size(), 14u);
    for (const fs::path& t : tools) {
        fs::path icon = kAssets / "Sprites/Tools/Icons" / t.filename();
        // An assertion, because a missing icon reads as width 0 and would pass the comparison
        // below.
        ASSERT_TRUE(fs::exists(icon)) << icon;
        EXPECT_LT(RootSize(ReadAll(icon)).width, RootSize(ReadAll(t)).width) << icon;
    }
}

TEST(ShippedPictures, ThePatientAndScreensHaveTheirPictures) {
    // Paths are relative to Sprites and leave out the .svg. The checks below are expectations, so
    // one run names every missing picture instead of stopping at the first.
    const char* required[] = {"Patient/foot_clean",
                              "Patient/foot_dirt",
                              "Patient/foot_splinter",
                              "Patient/foot_wound",
                              "Patient/foot_blood",
                              "Patient/foot_nail_ingrown",
                              "Patient/foot_swelling",
                              "Patient/foot_ointment",
                              "Patient/foot_bandage",
                              "Patient/patient_head",
                              "Patient/face_normal",
                              "Patient/face_smile",
                              "Patient/face_angry",
                              "Patient/face_confuse",
                              "Patient/face_eyes_closed",
                              "Patient/patient_head_1",
                              "Patient/patient_head_2",
                              "Patient/patient_head_3",
                              "Patient/patient_head_4",
                              "Patient/patient_head_5",
                              "Patient/patient_head_6",
                              "UI/face_frame",
                              "UI/arrow_stroke",
                              "UI/particle_mist",
                              "UI/particle_splash",
                              "UI/sparkle",
                              "UI/tray",
                              "UI/hint_hand",
                              "UI/btn_start",
                              "UI/btn_pause",
                              "UI/btn_resume",
                              "UI/btn_restart",
                              "UI/btn_home",
                              "UI/btn_next",
                              "UI/btn_claim",
                              "UI/btn_double",
                              "UI/panel_description",
                              "UI/panel_pause",
                              "UI/panel_fail",
                              "UI/panel_complete",
                              "UI/panel_reward",
                              "UI/icon_coin",
                              "UI/icon_star_filled",
                              "UI/icon_star_empty",
                              "UI/icon_clock",
                              "UI/icon_lock",
                              "UI/icon_video",
                              "UI/icon_gift",
                              "UI/icon_settings",
                              "UI/progress_bg",
                              "UI/progress_fill",
                              "UI/notice_bar",
                              "UI/glow",
                              "UI/confetti_1",
                              "UI/particle_sparkle",
                              "UI/particle_bubble",
                              "UI/particle_drop",
                              "UI/bg_clinic",
                              "Menu/bg_menu",
                              "Menu/splash",
                              "Menu/loading_bg",
                              "Menu/doctor_0",
                              "Menu/doctor_1",
                              "Menu/doctor_2",
                              "Menu/door_lock",
                              "Menu/top_bar",
                              "Menu/bottom_bar",
                              "Menu/nav_slot",
                              "Menu/nav_slot_selected",
                              "Menu/popup",
                              "Menu/popup_no_internet",
                              "Menu/popup_no_video",
                              "Menu/popup_success",
                              "Menu/popup_failed_buy",
                              "Menu/popup_coins",
                              "Menu/popup_no_coins",
                              "Menu/level_open",
                              "Menu/level_done",
                              "Menu/level_locked",
                              "Menu/level_selected",
                              "Menu/level_star_on",
                              "Menu/level_star_off",
                              "Menu/btn_play",
                              "Menu/btn_back",
                              "Menu/btn_unlock_coins",
                              "Menu/btn_unlock_video"};
    // every department has its room, icon and door
    for (const char* d : {"foot", "dermotology", "brain", "knee", "cancer", "emergency"})
        for (const char* kind : {"Menu/room_", "Menu/dept_", "Menu/door_"})
            EXPECT_TRUE(fs::exists(kAssets / "Sprites" / (std::string(kind) + d + ".svg")))
                << kind << d;
    // These are the navigation icons, each stored as nav_ plus the name, such as
    // Menu/nav_home.svg.
    for (const char* n :
         {"home", "shop", "doctors", "achievements", "profile", "gift", "daily", "settings"})
        EXPECT_TRUE(fs::exists(kAssets / "Sprites/Menu" / (std::string("nav_") + n + ".svg"))) << n;
    for (const char* r : required)
        EXPECT_TRUE(fs::exists(kAssets / "Sprites" / (std::string(r) + ".svg"))) << r;
}

// What ReadWav could take from a file. ok turns true only once a 16-bit data chunk has been read;
// until then the other fields may be zero or half filled. Samples are kept in file order, so with
// more than one channel they would be interleaved.
struct Wav {
    bool ok = false;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

// Reads four bytes, lowest first, as WAV stores them: 44 AC 00 00 in hex gives 0xAC44, or 44100.
// Each byte passes through uint8_t because char may be signed, and a byte of 0x80 or more would
// otherwise fill the upper bits with ones. The caller makes sure that at + 3 lies inside the
// string.
uint32_t U32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// Walks the file's chunks, takes the format from "fmt " and the samples from "data", and steps
// over all others. The format has to come first: bits is 0 until it is read, so an earlier data
// chunk is ignored and ok stays false.
Wav ReadWav(const fs::path& p) {
    Wav w;
    std::string b = ReadAll(p);
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        size_t size = U32(b, at + 4);
        size_t body = at + 8;
        // A chunk that claims more bytes than the file has ends the walk, so the reads below stay
        // inside the string. A truncated data chunk therefore leaves ok false.
        if (body + size > b.size()) return w;
        // Sixteen bytes is the least that holds all the fields read here; the last, bits, takes
        // bytes 14 and 15.
        if (id == "fmt " && size >= 16) {
            w.format = U16(b, body);
            w.channels = U16(b, body + 2);
            w.rate = U32(b, body + 4);
            w.bits = U16(b, body + 14);
        } else if (id == "data" && w.bits == 16) {
            // The i + 1 bound drops an odd last byte. The cast to int16_t restores the sign: FF FF
            // is read as 65535 and stored as -1.
            for (size_t i = 0; i + 1 < size; i += 2) w.samples.push_back(int16_t(U16(b, body + i)));
            w.ok = true;
        }
        // Chunks are padded to an even length and the padding is not part of size. A 5-byte chunk
        // with its body at 20 is followed by the next header at 26, not 25.
        at = body + size + (size & 1);
    }
    return w;
}

// Every sound the game ships, by the kind whose level it shares. A cue from another kind
// may be louder or softer, but two cues of one kind should sit together.
enum class Kind { Ui, Tool, Outcome, Music };

// name is the file name without .wav, and maxSeconds is the longest a cue may last, the limit
// itself included.
struct Sound {
    std::string name;
    Kind kind;
    double maxSeconds;
};

// The list comes to 32 sounds: 14 named here, 8 step clips and 10 tool clips. The folder must hold
// exactly these, so a sound added to or removed from the game has to change here too.
std::vector<Sound> AllSounds() {
    std::vector<Sound> all = {{"button", Kind::Ui, 0.3},
                              {"tick", Kind::Ui, 0.3},
                              {"alert", Kind::Ui, 1.0},
                              {"click", Kind::Ui, 0.3},
                              {"fail", Kind::Outcome, 2.5},
                              {"unlock", Kind::Outcome, 2.0},
                              {"reward", Kind::Outcome, 2.0},
                              {"complete", Kind::Outcome, 1.5},
                              {"chime", Kind::Outcome, 1.5},
                              {"level_complete_1", Kind::Outcome, 3.0},
                              {"level_complete_2", Kind::Outcome, 3.0},
                              {"drill", Kind::Tool, 1.5},
                              {"music_menu", Kind::Music, 70.0},
                              {"music_gameplay", Kind::Music, 70.0}};
    // the gameplay service reaches step clip 7 and tool clips 3 and 6 by fixed index
    for (int i = 1; i <= 8; ++i)
        all.push_back({"step_complete_" + std::to_string(i), Kind::Outcome, 1.5});
    for (const char* t : {"tool_click", "tool_whoosh", "tool_scrub", "tool_pop", "tool_spray",
                          "tool_snip", "tool_drop", "tool_water", "tool_squeeze", "tool_inject"})
        all.push_back({t, Kind::Tool, 1.5});
    return all;
}

// RMS of the loudest 100 ms (10 ms hops) in dB below full scale, as the generator levels.
double LoudnessDb(const Wav& w) {
    const size_t win = w.rate / 10, hop = w.rate / 100;
    std::vector<double> acc(w.samples.size() + 1, 0.0);
    for (size_t i = 0; i < w.samples.size(); ++i) {
        double v = w.samples[i] / 32767.0;
        acc[i + 1] = acc[i] + v * v;
    }
    double best = 0;
    // The s == 0 case measures a clip shorter than one window once, with its end clamped to the
    // last sample. The sum is still divided by a full window, so a steady 50 ms clip reads about 3
    // dB quieter than the same tone held for 100 ms.
    for (size_t s = 0; s == 0 || s + win <= w.samples.size(); s += hop)
        best = std::max(best, acc[std::min(w.samples.size(), s + win)] - acc[s]);
    // Ten times the log of the mean square equals twenty times the log of the RMS: a constant
    // half-scale signal has a mean square of 0.25 and gives about -6 dB. The floor of 1e-12 turns
    // silence into -120 dB instead of minus infinity.
    return 10 * std::log10(std::max(1e-12, best / double(win)));
}

TEST(ShippedSounds, AreAllPlainSixteenBitMonoAtOneRate) {
    std::vector<std::string> known;
    for (const Sound& s : AllSounds()) known.push_back(s.name + ".wav");
    std::vector<fs::path> wavs = Files(kAssets / "Sounds", ".wav");
    // The count finds a listed sound that has no file, while the name search in the loop finds a
    // file that isn't listed.
    EXPECT_EQ(wavs.size(), known.size());
    for (const fs::path& p : wavs) {
        // a file nobody writes or plays drifts out of level with the rest
        EXPECT_NE(std::find(known.begin(), known.end(), p.filename().string()), known.end())
            << p << " is not one of the game's sounds";
        Wav w = ReadWav(p);
        ASSERT_TRUE(w.ok) << p;
        EXPECT_EQ(w.format, 1) << p << " is not plain PCM";
        EXPECT_EQ(w.channels, 1) << p;
        EXPECT_EQ(w.bits, 16) << p;
        EXPECT_EQ(w.rate, 44100u) << p;
    }
}

TEST(ShippedSounds, CuesAreShortAudibleAndUnclipped) {
    for (const Sound& c : AllSounds()) {
        if (c.kind == Kind::Music) continue;
        Wav w = ReadWav(kAssets / "Sounds" / (c.name + ".wav"));
        ASSERT_TRUE(w.ok) << c.name;
        // Samples divided by rate is the length in seconds only because the files are mono, which
        // the format test above checks.
        double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GT(seconds, 0.02) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
        int peak = 0;
        // Widened to int before abs, because the magnitude of -32768 doesn't fit in 16 bits.
        for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
        // The peak must lie between these two bounds: above 3276, a tenth of full scale, and below
        // 32700, a little short of the 32767 maximum.
        EXPECT_GT(peak, 32767 / 10) << c.name << " is nearly silent";
        EXPECT_LT(peak, 32700) << c.name << " clips";
        // a clip that starts or stops on a loud sample clicks
        EXPECT_LT(std::abs(int(w.samples.front())), 2000) << c.name;
        EXPECT_LT(std::abs(int(w.samples.back())), 2000) << c.name;
    }
}

TEST(ShippedSounds, CuesOfOneKindSitWithinAFewDecibels) {
    const std::map<Kind, const char*> names = {{Kind::Ui, "interface"},
                                               {Kind::Tool, "tool"},
                                               {Kind::Outcome, "outcome"},
                                               {Kind::Music, "music"}};
    std::map<Kind, std::vector<std::pair<double, std::string>>> levels;
    for (const Sound& c : AllSounds()) {
        Wav w = ReadWav(kAssets / "Sounds" / (c.name + ".wav"));
        ASSERT_TRUE(w.ok) << c.name;
        levels[c.kind].push_back({LoudnessDb(w), c.name});
    }
    for (auto& [kind, list] : levels) {
        // Pairs sort by loudness first, so front() is the quietest sound of the kind and back()
        // the loudest. A kind running from -20 to -17 dB spreads 3 dB and passes. The loudest()
        // lookup below relies on this order as well.
        std::sort(list.begin(), list.end());
        EXPECT_LE(list.back().first - list.front().first, 4.0)
            << names.at(kind) << " sounds: " << list.front().second << " at " << list.front().first
            << " dB, " << list.back().second << " at " << list.back().first << " dB";
    }
    // music plays under the cues, never over them
    auto loudest = [&](Kind k) { return levels[k].back().first; };
    EXPECT_LT(loudest(Kind::Music), loudest(Kind::Outcome));
}

TEST(ShippedSounds, MusicLoopsLastAMinuteAndJoinWithoutAClick) {
    for (const char* name : {"music_menu", "music_gameplay"}) {
        Wav w = ReadWav(kAssets / "Sounds" / (std::string(name) + ".wav"));
        ASSERT_TRUE(w.ok) << name;
        // Makes sure there are samples for front() and back() and at least one step to rank below.
        ASSERT_GT(w.samples.size(), 2u);
        double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GE(seconds, 60.0) << name;
        EXPECT_LE(seconds, 70.0) << name;
        // every second of a loop carries sound, the last one included (no dead air at the seam)
        for (size_t s = 0; s + w.rate <= w.samples.size(); s += w.rate) {
            int peak = 0;
            for (size_t i = s; i < s + w.rate; ++i)
                peak = std::max(peak, std::abs(int(w.samples[i])));
            // The floor is 1638, half the one for cues, and it applies to each second by itself,
            // so a loud passage can't hide a silent one.
            EXPECT_GT(peak, 32767 / 20) << name << " is silent around second " << s / w.rate;
        }
        // the step from the last sample back to the first is no bigger than the steps the
        // music itself takes: a note cut off at the end, or a held offset, would stand out
        std::vector<int> steps;
        double sum = 0;
        for (size_t i = 0; i + 1 < w.samples.size(); ++i) {
            steps.push_back(std::abs(int(w.samples[i + 1]) - int(w.samples[i])));
            sum += w.samples[i];
        }
        std::sort(steps.begin(), steps.end());
        // The step that 99.9% of all steps don't exceed. A 60-second loop has 2,645,999 steps and
        // takes the one at index 2,643,353, leaving 2,645 above it. Using the largest step instead
        // would let a single click inside the music raise the limit for the seam.
        int usual = steps[steps.size() * 999 / 1000];
        // The subtraction is done in int, since two 16-bit samples can lie as far as 65535 apart.
        int seam = std::abs(int(w.samples.front()) - int(w.samples.back()));
        EXPECT_LE(seam, usual) << name << " jumps " << seam << " at the seam";
        // The average sample must stay within about 327 of zero. An offset shared by the whole
        // loop cancels out in the steps, so the seam check can't see it.
        EXPECT_LT(std::abs(sum / double(w.samples.size())), 32767 * 0.01)
            << name << " has a DC offset";
    }
}

TEST(ShippedSounds, StayUnderTheDownloadBudget) {
    // two music loops of at most 70 s are 12.3 MB at this format; the cues share the rest
    uintmax_t total = 0;
    for (const fs::path& p : Files(kAssets / "Sounds", ".wav")) total += fs::file_size(p);
    // The limit is 14,680,064 bytes. Two 70-second loops take 2 * 70 * 44100 * 2 = 12,348,000,
    // which leaves about 2.3 million for the 30 cues, or some 26 seconds of sound among them.
    // Lengthening a cue within its own maxSeconds can still break this total.
    EXPECT_LT(total, 14u * 1024 * 1024);
}

}  // namespace
