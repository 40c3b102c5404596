// What the stand-in of the ad mediation service draws: a canvas above everything, with a
// full-screen ad (interstitial, rewarded video, app-open ad) or a strip / box (banner, medium
// rectangle) built from plain UI objects. A full-screen ad lays a picture over the whole screen
// that takes every press, so nothing beneath it can be touched while it is up. The ad runs on real
// time, as the service's own player does while the game's clock may stand still.
#pragma once

#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace sw {

class Text;
class Button;

class AdOverlay : public Behaviour {
    SW_COMPONENT(AdOverlay)

  public:
    enum class Kind { Interstitial, Rewarded, AppOpen, Banner, MRec };
    static void Describe(ClassBuilder<AdOverlay>& c);

    // Builds the overlay as a new root object that survives scene changes.
    //   length: the video's nominal length (full-screen kinds), seconds;
    //   closeAfter: when the close button appears;
    //   closeAt: when the ad closes by itself (headless runs, or a steered early close);
    //            negative: only the player closes it.
    static AdOverlay* Create(Kind kind, float length, float closeAfter, float closeAt, bool top);
    static bool FullScreen(Kind kind) { return kind != Kind::Banner && kind != Kind::MRec; }

    // The video reached its end (rewarded: the reward is earned).
    std::function<void()> onEnded;
    // Closed, by the close button or by itself; `watched`: the video had reached its end.
    std::function<void(bool watched)> onClosed;
    std::function<void()> onClicked;

    Kind kind() const { return kind_; }
    // Interstitials, rewarded videos and app-open ads cover the whole screen.
    bool fullScreen() const { return FullScreen(kind_); }
    float elapsed() const { return elapsed_; }
    bool ended() const { return ended_; }
    void Close();
    // Banners and the MREC: shown or hidden without being rebuilt.
    void SetVisible(bool visible);
    void MoveTo(bool top);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh();
    // A full-screen ad covers the game's input while it is up (see InputSystem::cover).
    void Cover(bool on);

    Kind kind_ = Kind::Interstitial;
    float length_ = 0;
    float closeAfter_ = 0;
    float closeAt_ = -1;
    float elapsed_ = 0;
    bool ended_ = false;
    bool closed_ = false;
    bool covering_ = false;
    Ref<Object> card_;
    Ref<Text> countdown_;
    Ref<Button> close_;
};

}  // namespace sw
