/*
 * Drives one VideoPlayer: LoadVideo gives it the file, after which PlayVideo or RestartVideo can
 * run it. Without a player every call does nothing.
 */
#include "tutorial/video_player_manager.h"

#include "platform/core/fields.h"

namespace sw {

void VideoPlayerManager::Describe(ClassBuilder<VideoPlayerManager>& c) {
    c.base<Behaviour>();
    c.field<&VideoPlayerManager::videoName>("videoName");
    c.field<&VideoPlayerManager::videoPlayer>("videoPlayer");
    c.op<&VideoPlayerManager::LoadVideo>("LoadVideo");
    c.op<&VideoPlayerManager::PlayVideo>("PlayVideo");
    c.op<&VideoPlayerManager::RestartVideo>("RestartVideo");
}

// Adds ".mp4" itself, so videoName carries no extension. loaded_ means that a url was set, not
// that the file was found.
void VideoPlayerManager::LoadVideo() {
    VideoPlayer* p = videoPlayer.get();
    if (!p) return;
    // The player reads the frame list beside the named file (see platform/draw/video.h).
    p->url = StreamingAssets::Path() + "/" + videoName + ".mp4";
    loaded_ = true;
}

void VideoPlayerManager::PlayVideo() {
    if (VideoPlayer* p = videoPlayer.get()) p->Play();
}

// Starts from time 0 even if the video is already running, whereas PlayVideo does not rewind.
void VideoPlayerManager::RestartVideo() {
    VideoPlayer* p = videoPlayer.get();
    if (!p) return;
    p->Stop();
    p->setTime(0);
    p->Play();
}

void VideoPlayerManager::OnDisable() {
    if (VideoPlayer* p = videoPlayer.get()) p->Stop();
}

SW_REGISTER(VideoPlayerManager)

}  // namespace sw
