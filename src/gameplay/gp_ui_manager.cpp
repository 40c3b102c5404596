#include "gameplay/gp_ui_manager.h"

#include "gameplay/game_manager.h"
#include "platform/fields.h"
#include "platform/tween.h"

namespace sw {

GP_UI_Manager* GP_UI_Manager::instance = nullptr;

void GP_UI_Manager::Describe(ClassBuilder<GP_UI_Manager>& c) {
    c.base<Behaviour>();
    c.field<&GP_UI_Manager::description_Canvas>("description_Canvas");
    c.field<&GP_UI_Manager::gamePlay_Canvas>("gamePlay_Canvas");
    c.field<&GP_UI_Manager::complete_Canvas>("complete_Canvas");
    c.field<&GP_UI_Manager::eventSystem>("eventSystem");
    c.field<&GP_UI_Manager::description_txt>("description_txt");
    c.field<&GP_UI_Manager::Notice_Txt>("Notice_Txt");
    c.field<&GP_UI_Manager::NoticeBar>("NoticeBar");
    c.field<&GP_UI_Manager::startPos_noticeBar>("startPos_noticeBar");
    c.field<&GP_UI_Manager::StepProgressObj>("StepProgressObj");
    c.field<&GP_UI_Manager::ToolImage>("ToolImage");
    c.field<&GP_UI_Manager::filler>("filler");
    c.op<&GP_UI_Manager::DisableNotice>("DisableNotice");
    c.op<&GP_UI_Manager::GameComplete>("GameComplete");
}

void GP_UI_Manager::OnEnable() {
    gameManager = GameManager::Instance;
}

void GP_UI_Manager::Start() {
    instance = this;
}

void GP_UI_Manager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GP_UI_Manager::FillProgressBar(float amount) {
    if (filler) filler->fillAmount = amount;
}

void GP_UI_Manager::ResetProgressBar() {
    FillProgressBar(0);
}

void GP_UI_Manager::ShowNotice(const std::string& Note) {
    if (Notice_Txt) Notice_Txt->text = Note;
    if (!NoticeBar) return;
    Tweens::Kill(NoticeBar.get());
    Tweens::MoveLocalX(NoticeBar.get(), 0, 0.5f).setDelay(0.25f);
}

void GP_UI_Manager::DisableNotice() {
    if (!NoticeBar) return;
    Tweens::Kill(NoticeBar.get());
    Tweens::MoveLocalX(NoticeBar.get(), startPos_noticeBar.x, 0.25f);
}

void GP_UI_Manager::GameComplete() {
    if (GameManager* gm = gameManager ? gameManager.get() : GameManager::Instance)
        gm->IsGamePlayHalted = true;
    if (gamePlay_Canvas) gamePlay_Canvas->setActive(false);
    if (complete_Canvas) complete_Canvas->setActive(true);
}

SW_REGISTER(GP_UI_Manager)

}  // namespace sw
