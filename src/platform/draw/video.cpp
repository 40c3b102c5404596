/*
 * Plays a list of image files as a video by turning elapsed time into a frame index and putting
 * that frame's decoded pixels into a texture. Play calls load, which derives a manifest path from
 * url and has ReadManifest check it; Update then advances time_ and calls show, which decodes
 * through the function set by SetFrameDecoder. The frame list and rate are stored together, and
 * only after the whole manifest passes. Stop drops the picture and the time but keeps the list,
 * and a changed url takes effect at the next Play.
 */
#include "platform/draw/video.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/resources.h"
#include "platform/ui/ui_graphic.h"

namespace sw {

namespace {

// Built on first use, so a decoder can be installed even during static initialisation. Until one
// is set the function is empty, which show tests for.
VideoPlayer::FrameDecoder& Decoder() {
    static VideoPlayer::FrameDecoder d;
    return d;
}

// A path inside the folder, written relative to it: no climbing out, no absolute parts.
bool SafeRelative(const std::string& p) {
    if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos ||
        p.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // The loop also runs when start equals the size, so a trailing slash as in "Intro/" yields an
    // empty last part and is refused.
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        std::string part =
            p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

bool EndsWith(const std::string& s, const char* x) {
    std::string t(x);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

bool VideoPlayer::ReadManifest(const Json& j, const std::string& manifest, float& rate,
                               std::vector<std::string>& frames, std::string& why) {
    // The range test is negated as a whole so that a NaN, which fails both comparisons, is refused
    // too.
    if (!j.is_object() || !j.contains("frameRate") || !j["frameRate"].is_number() ||
        !(j["frameRate"].get<double>() > 0 && j["frameRate"].get<double>() <= 240)) {
        why = "manifest needs a frameRate above 0 and up to 240";
        return false;
    }
    if (!j.contains("frames") || !j["frames"].is_array() || j["frames"].empty()) {
        why = "manifest needs a list of frames";
        return false;
    }
    // The folder keeps its slash: "clips/Intro.json" gives "clips/", so frame "a.png" becomes
    // "clips/a.png". A manifest at the top level gives an empty folder.
    size_t slash = manifest.rfind('/');
    const std::string dir =
        slash == std::string::npos ? std::string() : manifest.substr(0, slash + 1);
    // After a failure frames may hold the entries before the bad one, while rate is still
    // untouched, so callers use neither unless the result is true.
    frames.clear();
    for (const Json& f : j["frames"]) {
        if (!f.is_string() || !EndsWith(f.get<std::string>(), ".png") ||
            !SafeRelative(dir + f.get<std::string>())) {
            why = "frames must be .png paths inside the streaming-assets folder";
            return false;
        }
        frames.push_back(dir + f.get<std::string>());
    }
    rate = j["frameRate"].get<float>();
    return true;
}

void VideoPlayer::CheckManifest(const Json& j, const std::string& assetPath,
                                std::vector<AssetIssue>& issues) {
    const std::string prefix = "StreamingAssets/";
    std::string rel = assetPath.rfind(prefix, 0) == 0 ? assetPath.substr(prefix.size()) : assetPath;
    float rate = 0;
    std::vector<std::string> frames;
    std::string why;
    // A malformed manifest gives one issue with the first reason found; a well-formed one gives an
    // issue for each missing frame, located by its index.
    if (!ReadManifest(j, rel, rate, frames, why)) {
        issues.push_back({assetPath, "/", why});
        return;
    }
    for (size_t i = 0; i < frames.size(); ++i)
        if (!files::Exists(StreamingAssets::Path() + "/" + frames[i]))
            issues.push_back(
                {assetPath, "/frames/" + std::to_string(i), "missing frame '" + frames[i] + "'"});
}

std::string StreamingAssets::Path() {
    return Resources::Root() + "/StreamingAssets";
}

void VideoPlayer::SetFrameDecoder(FrameDecoder d) {
    Decoder() = std::move(d);
}

void VideoPlayer::Describe(ClassBuilder<VideoPlayer>& c) {
    c.base<Behaviour>();
    c.field<&VideoPlayer::url>("url");
    c.field<&VideoPlayer::playOnAwake>("playOnAwake");
    c.field<&VideoPlayer::isLooping>("isLooping");
    c.field<&VideoPlayer::targetImage>("targetImage");
    c.op<&VideoPlayer::Play>("Play");
    c.op<&VideoPlayer::Pause>("Pause");
    c.op<&VideoPlayer::Stop>("Stop");
}
SW_REGISTER(VideoPlayer)

bool VideoPlayer::load() {
    // The outcome is remembered per url, so repeated Play calls neither reread a good manifest nor
    // log a bad one again.
    if (url == loaded_) return !failed_;
    loaded_ = url;
    // Failure is assumed until the last step, so each early return below leaves it recorded with
    // an empty frame list.
    failed_ = true;
    frames_.clear();
    frameRate_ = 0;
    release();
    auto fail = [&](const std::string& why) {
        log::Error("video '" + url + "': " + why + "; showing nothing");
        return false;
    };
    // The source, relative to the streaming-assets folder.
    const std::string root = StreamingAssets::Path();
    std::string rel = url;
    if (rel.rfind(root + "/", 0) == 0) rel = rel.substr(root.size() + 1);
    if (!SafeRelative(rel)) return fail("not a file inside the streaming-assets folder");
    // "Intro.mp4" becomes "Intro.json" and "Intro" gains the ending. In "clips.v2/Intro" the dot
    // belongs to the folder, so the result is "clips.v2/Intro.json".
    size_t slash = rel.rfind('/');
    size_t dot = rel.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
        !EndsWith(rel, ".json"))
        rel = rel.substr(0, dot) + ".json";
    else if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        rel += ".json";
    std::string text;
    if (!files::ReadWhole(root + "/" + rel, text)) return fail("no manifest '" + rel + "'");
    Json j;
    std::string err;
    if (!json::Parse(text, j, &err)) return fail("manifest is not valid JSON: " + err);
    float rate = 0;
    std::vector<std::string> frames;
    if (!ReadManifest(j, rel, rate, frames, err)) return fail(err);
    // show hands these paths straight to the decoder, so they are made absolute here.
    for (std::string& f : frames) f = root + "/" + f;
    frames_ = std::move(frames);
    frameRate_ = rate;
    failed_ = false;
    return true;
}

// Clears the image only if it still shows this player's texture, so a picture set by other code
// survives. The comparison has to come before texture_ is reset.
void VideoPlayer::release() {
    shown_ = -1;
    if (RawImage* img = targetImage.get())
        if (img->texture == texture_) img->texture = nullptr;
    texture_.reset();
}

void VideoPlayer::show(int frame) {
    if (frame == shown_ || frame < 0 || frame >= frameCount()) return;
    // Set before decoding, so a frame that cannot be decoded is logged once and not retried on
    // every Update while it stays current.
    shown_ = frame;
    if (!Decoder()) {
        log::Error("video '" + url + "': no frame decoder in this build");
        return;
    }
    // The same texture object is refilled for each frame, so holders of the pointer see the new
    // picture. Decoding goes into a separate texture first, which keeps the old picture intact on
    // failure.
    auto next = texture_ ? texture_ : std::make_shared<Texture2D>();
    Texture2D decoded;
    if (!Decoder()(frames_[static_cast<size_t>(frame)], decoded)) {
        log::Warn("video '" + url + "': frame " + std::to_string(frame) + " is unreadable");
        return;
    }
    next->width = decoded.width;
    next->height = decoded.height;
    next->pixels = std::move(decoded.pixels);
    next->markChanged();
    texture_ = next;
    if (RawImage* img = targetImage.get()) img->texture = texture_;
}

void VideoPlayer::Play() {
    if (!load()) return;
    playing_ = true;
    show(static_cast<int>(std::floor(time_ * frameRate_)));
}

void VideoPlayer::Pause() {
    playing_ = false;
}

// The loaded manifest stays, so playing again with the same url starts without reading files.
void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
    release();
}

void VideoPlayer::setTime(double seconds) {
    time_ = std::max(0.0, seconds);
    // A player that shows nothing only stores the time; the picture appears at the next Play.
    // Times past the end show the last frame.
    if (isPrepared() && shown_ >= 0)
        show(std::min(frameCount() - 1, static_cast<int>(std::floor(time_ * frameRate_))));
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    if (!playing_ || !isPrepared()) return;
    time_ += object()->engine().clock().unscaledDeltaTime;
    // The check for loaded frames above also keeps a frame rate of 0 out of this division.
    const double length = frameCount() / static_cast<double>(frameRate_);
    if (time_ >= length) {
        if (isLooping) {
            // The overshoot carries over: 24 frames at 12 per second last 2 s, so 2.1 s becomes
            // 0.1 s and frame 1.
            time_ = std::fmod(time_, length);
        } else {
            // The last frame stays on show.
            time_ = length;
            playing_ = false;
            show(frameCount() - 1);
            return;
        }
    }
    // The small addition absorbs rounding in the summed time: 2.9999999 frames counts as 3. It can
    // also reach the frame count just before the end, hence the limit. A slow update skips frames
    // instead of delaying the video.
    show(std::min(frameCount() - 1, static_cast<int>(std::floor(time_ * frameRate_ + 1e-6))));
}

}  // namespace sw
