// The tutorial's closing video, played from the streaming-assets folder.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/draw/video.h"

namespace sw {

class VideoPlayerManager : public Behaviour {
    SW_COMPONENT(VideoPlayerManager)

  public:
    static void Describe(ClassBuilder<VideoPlayerManager>& c);

    std::string videoName;
    Ref<VideoPlayer> videoPlayer;

    void LoadVideo();
    void PlayVideo();
    void RestartVideo();
    bool loaded() const { return loaded_; }

    void OnDisable() override;

  private:
    bool loaded_ = false;
};

}  // namespace sw
