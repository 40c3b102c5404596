// The gameplay scene's screens. This holds what the level and its steps use: the
// description label, the notice bar, the step progress bar, the input-event object and the
// level-complete hand-over; the screen flow around a level (description countdown, pause,
// fail, rewards) is added here by the gameplay flow.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/ui_graphic.h"
#include "platform/ui_text.h"

namespace sw {

class GameManager;

class GP_UI_Manager : public Behaviour {
    SW_COMPONENT(GP_UI_Manager)

  public:
    static void Describe(ClassBuilder<GP_UI_Manager>& c);

    static GP_UI_Manager* instance;

    Ref<GameManager> gameManager;
    Ref<Object> description_Canvas, gamePlay_Canvas, complete_Canvas;
    Ref<Object> eventSystem;
    Ref<Text> description_txt;
    Ref<Text> Notice_Txt;
    Ref<Object> NoticeBar;
    Vec2 startPos_noticeBar{};
    Ref<Object> StepProgressObj;
    Ref<Image> ToolImage, filler;  // the step progress bar's tool icon and fill

    void ShowNotice(const std::string& Note);
    void DisableNotice();
    // The step progress bar's fill, 0 to 1.
    void FillProgressBar(float amount);
    void ResetProgressBar();
    // The level is done: play stops and the complete screen replaces the gameplay screen.
    void GameComplete();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace sw
