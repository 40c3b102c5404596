// The cross-promotion button: shows the maker's other games in turn, every 3 s, and opens
// the chosen one's store page with a referrer tag. Only the games of the fixed list below
// open, on the fixed store hosts, with their parts URL-encoded.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/data/resources.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"

namespace sw {

enum class GamesName { Mellowpine = 0, Gravelrun = 1, Loomcraft = 2 };

struct Info {
    GamesName Name = GamesName::Mellowpine;
    std::string Game_Link;  // the store package id
    SpriteRef Game_sprite;
    std::string Game_Name;
    static void Describe(RecordBuilder<Info>& c);
};

class InHouseAds : public Behaviour {
    SW_COMPONENT(InHouseAds)

  public:
    static void Describe(ClassBuilder<InHouseAds>& c);

    static constexpr float kRotateSeconds = 3;
    static constexpr const char* kReferrerPrefix = "utm_source=QZR_";
    static constexpr const char* kStoreApp = "market://details";
    static constexpr const char* kStoreWeb = "https://store.surgeryward.example/apps/details";
    // The only package ids that ever open.
    static const std::vector<std::string>& PromotedPackages();

    int counter = 0;
    std::string utm;
    std::vector<Info> GamesData;
    Ref<Image> Btn_Img;
    Ref<Text> Game_Name;
    bool IsSingleButtonForGames = true;
    bool IsName = false;

    // The store app's link and the web page's, or none for a package off the list.
    static std::vector<std::string> StoreLinks(const std::string& pkg, const std::string& utm);
    static std::string UrlEncode(const std::string& s);

    void OpenLink();
    void OpenGame(int game);
    void OpenGame(const std::string& pkgName);

    void OnEnable() override;

  private:
    void Show();
    Routine Rotate();
};

}  // namespace sw
