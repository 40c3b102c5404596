// Video playback from the streaming-assets folder (assets/StreamingAssets/).
//
// There is no video codec here: a video is a manifest of PNG frames with a frame rate,
//
//   assets/StreamingAssets/Intro.json
//   { "frameRate": 12, "frames": ["Intro/000.png", "Intro/001.png", ...] }
//
// with frame paths relative to the manifest's folder and inside the streaming-assets folder.
// A source may name the manifest itself, or a file of any other kind beside it
// ("<folder>/Intro.mp4" plays "Intro.json"), so code written for real video files runs
// unchanged. Sources outside the streaming-assets folder are refused. A missing or
// unreadable source is logged and shows nothing; an unreadable frame is logged and the
// previous frame stays.
//
// The player keeps time in unscaled (real) time, so a paused game does not freeze a video.
// Its current frame is a Texture2D shown by `targetImage` (a RawImage) or read through
// texture().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/data/assets.h"
#include "platform/draw/render.h"

namespace sw {

class RawImage;

class StreamingAssets {
  public:
    // Absolute path of the streaming-assets folder.
    static std::string Path();
};

class VideoPlayer : public Behaviour {
    SW_COMPONENT(VideoPlayer)

  public:
    static void Describe(ClassBuilder<VideoPlayer>& c);

    // A path relative to the streaming-assets folder, or an absolute path inside it.
    std::string url;
    bool playOnAwake = true;
    bool isLooping = false;
    Ref<RawImage> targetImage;

    // Decodes a PNG file into pixels; installed with the backend (core/backend.h).
    using FrameDecoder = std::function<bool(const std::string& filePath, Texture2D& out)>;
    static void SetFrameDecoder(FrameDecoder d);
    // Reads a manifest at `manifest` (relative to the streaming-assets folder): the frame
    // rate and the frame paths, relative to that folder; false with the reason.
    static bool ReadManifest(const Json& j, const std::string& manifest, float& rate,
                             std::vector<std::string>& frames, std::string& why);
    // The level checker's view of a manifest asset ("StreamingAssets/Intro.json").
    static void CheckManifest(const Json& j, const std::string& assetPath,
                              std::vector<AssetIssue>& issues);

    // Loads the source if it changed and plays from where it stands.
    void Play();
    void Pause();
    // Back to the start, showing nothing until played again.
    void Stop();
    void setTime(double seconds);
    double time() const { return time_; }
    bool isPlaying() const { return playing_; }
    bool isPrepared() const { return !frames_.empty(); }
    float frameRate() const { return frameRate_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    // The frame on show, -1 when none.
    int frame() const { return shown_; }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    bool load();
    void show(int frame);
    void release();
    std::string loaded_;
    bool failed_ = false;
    std::vector<std::string> frames_;  // absolute paths
    float frameRate_ = 0;
    bool playing_ = false;
    double time_ = 0;
    int shown_ = -1;
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace sw
