// The first-time tutorial: up to four self-running screens (doctors and badges, the
// customization demo, the departments, a closing video), each picked by a remote setting,
// with ads placed between them as the remote settings ask. It ends by marking the tutorial
// as seen and loading the menu.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "tutorial/ftue_screens.h"

namespace sw {

class TextTyping;
class VideoPlayerManager;
class RawImage;

class FTUE_Manager : public Behaviour {
    SW_COMPONENT(FTUE_Manager)

  public:
    static void Describe(ClassBuilder<FTUE_Manager>& c);

    static constexpr const char* kMenuScene = "Menu";
    static constexpr int kSlots = 4;
    static constexpr float kMarkerGlide = 0.25f;
    static constexpr float kVideoDelay = 5.0f;

    Screen1 screen1_data;
    Screen2 screen2_data;
    Screen3 screen3_data;
    Screen4 screen4_data;
    Ref<Object> highlighter_bottom;
    std::vector<float> HighlighterXPos;
    Ref<Text> title_txt, description_txt;
    Ref<Object> bottomBar, doctors_list, department_list;
    Ref<Object> nextButton;
    // Each dot's parent is its empty background.
    std::vector<Ref<Object>> dots;
    float nextBtn_Time = 6;
    Ref<VideoPlayerManager> videoPlayerManager;
    Ref<TextTyping> textTypingController;
    bool isScreen1Active = false, isScreen2Active = false, isScreen3Active = false;
    int s1_index = 0;
    int screenNo = 0;
    int activeSteps = 0;
    int dotsIndex = 0;
    Ref<RawImage> videoRawImage;

    void NextPressed();
    void ActivateScreen1();
    void ActivateScreen2();
    void ActivateScreen3();
    void ActivateScreen4();
    void DeActivateScreen1();
    void DeActivateScreen2();
    void DeActivateScreen3();
    void DeActivateScreen4();
    void ShowNextButton();
    void PlayVideo();
    bool ended() const { return ended_; }

    void Start() override;

  private:
    void End();
    void FillDot();
    void Type(const std::string& text);
    void GlideMarker(size_t index, float seconds);
    void StopAnimations();
    Routine AnimationA();
    Routine AnimationB();
    Routine AnimationC();
    bool ended_ = false;
};

}  // namespace sw
