// The splash screen, the game's first scene: it counts its loading figure up while the
// services start, then routes the player to the first-time tutorial or the menu, using the
// wait to show an app-open ad or, late in a long wait, an interstitial.
//
// The ad wait never holds the player longer than Loading_Time + 0.5 s (not counting the ad
// itself); a Loading_Time outside 0..60 s counts as 20 s.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/data/resources.h"
#include "platform/time/tween.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"

namespace sw {

class Splash : public Behaviour {
    SW_COMPONENT(Splash)

  public:
    static void Describe(ClassBuilder<Splash>& c);

    static constexpr const char* kLoadingAd = "LOADING AD\n<size=40>Please Wait</size>";
    static constexpr const char* kLoading = "LOADING\n<size=40>Please Wait</size>";
    static constexpr int kMenuIndex = 1;
    static constexpr int kTutorialIndex = 3;
    static constexpr int kDefaultLoadingTime = 20;
    // From this second of the wait on an interstitial may end it.
    static constexpr int kInterstitialFrom = 14;

    float loadingTween = 0;
    Ref<Text> loadingTxt;
    // The bar under the figure, filled as far as the figure has come.
    Ref<Image> loadingFill;
    Ref<Image> DoctorLoading;
    std::vector<SpriteRef> Doctorsprites;
    Tween sliderTween;
    Ref<Text> loadingAd_Text;
    bool once = false;

    // The figure as the player reads it: rounded, at least two digits ("05", "50", "100").
    static std::string FigureText(float value);
    // The ad wait's length in whole seconds for a remote Loading_Time.
    static int LoadingSeconds(int remote);

    void Start() override;

  private:
    void ShowFigure(float value);
    Tween CountTo(float to, float seconds);
    void Decide();
    void LoadNextScene(bool withAd, int index);
    Routine AdWait(int index);
    void LoadAd();
    void LoadTarget(int index);
};

}  // namespace sw
