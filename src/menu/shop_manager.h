// The coin shop: the three power-ups for coins or a rewarded video, and free coins for a
// video. Stock and coins live in the save record.
//
// Where the plain rules would go wrong:
// - the balance is read at the press, and a buy moves coins and stock in the same record
//   write, so a kill never keeps the coins without the power-up or the power-up without the
//   price;
// - a video's power-up goes to the one chosen when the video was asked for, once;
// - the stock labels are refreshed after every change, whatever the level count.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menu/shop_ui.h"
#include "platform/core/behaviour.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"

namespace sw {

class Shop_Manager : public Behaviour {
    SW_COMPONENT(Shop_Manager)

  public:
    static void Describe(ClassBuilder<Shop_Manager>& c);

    static constexpr int kFreeCoins = 100;

    // Authored with the screen.
    std::vector<ShopUI> Shop_UI;
    Ref<Object> BuyPanel;
    Ref<Image> PowerupImageTOp;
    Ref<Text> PowerupamountRequired, PowerupDescription;
    Ref<Text> DeepCount, AmpleCount, C_SpeedCount;
    Ref<Button> DeepPocketBtn, AmpleTickBtn, C_SpeedBtn;

    int selectedPowerup = 0;
    int totalCoins = 0;

    void PowerupsButtonPressed(int i);
    void BuyItem();
    void onVideoBtnClick();
    void WatchVideoFreeCoins();
    void BackToPanel();
    void Buy_Deep_Pockets(int PowerUpNumber);
    void Buy_Ample_Ticks(int PowerUpNumber);
    void Buy_C_Speed(int PowerUpNumber);
    void PowerUpsCount();
    void UnlockedModeReward();
    void GiveReward();

    void Start() override;
    void OnEnable() override;

  private:
    // Adds one to power-up `number` for `price` coins (0: a video's), with one record write.
    bool Grant(int number, int price, const std::string& item);
    bool RequestVideo(std::function<void()> reward);
    void NotEnoughCash();
    void Popup(const std::string& top, const std::string& middle, const std::string& bottom,
               const SpriteRef& picture);
    void Popup(const std::string& top, const std::string& middle, const std::string& bottom,
               int picture);
    void Sound(const char* op);
    void BottomBar(bool on);
};

}  // namespace sw
