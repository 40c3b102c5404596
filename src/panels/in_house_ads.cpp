/*
 * Shows promoted games on a single button, moving to the next one at a fixed interval, and opens a
 * game's store page when pressed. The rotation and OpenLink share counter, so a press opens the
 * game currently shown. Every way of opening a game ends in the OpenGame overload that takes a
 * package name, where StoreLinks turns away packages not on the fixed list.
 */
#include "panels/in_house_ads.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/os/links.h"

namespace sw {

void Info::Describe(RecordBuilder<Info>& c) {
    c.field<&Info::Name>("Name");
    c.field<&Info::Game_Link>("Game_Link");
    c.field<&Info::Game_sprite>("Game_sprite");
    c.field<&Info::Game_Name>("Game_Name");
}

void InHouseAds::Describe(ClassBuilder<InHouseAds>& c) {
    c.base<Behaviour>();
    c.field<&InHouseAds::counter>("counter");
    c.field<&InHouseAds::utm>("utm");
    c.field<&InHouseAds::GamesData>("GamesData");
    c.field<&InHouseAds::Btn_Img>("Btn_Img");
    c.field<&InHouseAds::Game_Name>("Game_Name");
    c.field<&InHouseAds::IsSingleButtonForGames>("IsSingleButtonForGames");
    c.field<&InHouseAds::IsName>("IsName");
    c.op<&InHouseAds::OpenLink>("OpenLink");
    // OpenGame is overloaded, so the cast is needed to pick the version that takes an index.
    c.op<static_cast<void (InHouseAds::*)(int)>(&InHouseAds::OpenGame)>("OpenGame");
}

const std::vector<std::string>& InHouseAds::PromotedPackages() {
    static const std::vector<std::string> list = {
        "com.surgeryward.mellowpine", "com.surgeryward.gravelrun", "com.surgeryward.loomcraft"};
    return list;
}

// Keeps letters, digits and - _ . ~ and writes other bytes as % and two hex digits: '=' is 0x3D,
// so 3 and 13 pick "%3D". The unsigned cast keeps bytes above 127 from becoming negative indices
// into hex.
std::string InHouseAds::UrlEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Gives the store app link first and the web link second, an order OpenGame relies on, or an empty
// list for an unlisted package. Encoding the whole referrer keeps an '&' in utm from starting a
// new query parameter.
std::vector<std::string> InHouseAds::StoreLinks(const std::string& pkg, const std::string& utm) {
    const auto& list = PromotedPackages();
    if (std::find(list.begin(), list.end(), pkg) == list.end()) return {};
    const std::string query =
        "?id=" + UrlEncode(pkg) + "&referrer=" + UrlEncode(kReferrerPrefix + utm);
    return {kStoreApp + query, kStoreWeb + query};
}

void InHouseAds::OnEnable() {
    if (!IsSingleButtonForGames) return;
    if (GamesData.empty()) {
        // Nothing to promote: the button shows nothing rather than a stale or missing game.
        if (Image* img = Btn_Img.get()) img->setEnabled(false);
        if (Text* t = Game_Name.get()) t->text.clear();
        return;
    }
    if (Image* img = Btn_Img.get()) img->setEnabled(true);
    // A saved counter may exceed the list: 7 with three games becomes 2. The empty case has to
    // return earlier, because the upper bound would then be -1, below the lower one.
    counter = std::clamp(counter, 0, static_cast<int>(GamesData.size()) - 1);
    Show();
    StartRoutine(Rotate());
}

void InHouseAds::Show() {
    if (counter < 0 || counter >= static_cast<int>(GamesData.size())) return;
    const Info& g = GamesData[static_cast<size_t>(counter)];
    if (Image* img = Btn_Img.get()) img->sprite = g.Game_sprite;
    if (IsName)
        if (Text* t = Game_Name.get()) t->text = g.Game_Name;
}

Routine InHouseAds::Rotate() {
    // Ends with the object: a hidden button does not rotate.
    for (;;) {
        co_await WaitUnscaled{kRotateSeconds};
        // The list is checked again after each wait, since the remainder below would divide by
        // zero if it had been emptied. With three games, counter goes 0, 1, 2 and back to 0.
        if (GamesData.empty()) co_return;
        counter = (counter + 1) % static_cast<int>(GamesData.size());
        Show();
    }
}

void InHouseAds::OpenLink() {
    if (counter < 0 || counter >= static_cast<int>(GamesData.size())) return;
    OpenGame(GamesData[static_cast<size_t>(counter)].Game_Link);
}

void InHouseAds::OpenGame(int game) {
    if (game < 0 || game >= static_cast<int>(GamesData.size())) {
        log::Warn("cross-promotion: no game " + std::to_string(game));
        return;
    }
    OpenGame(GamesData[static_cast<size_t>(game)].Game_Link);
}

void InHouseAds::OpenGame(const std::string& pkgName) {
    const std::vector<std::string> l = StoreLinks(pkgName, utm);
    if (l.empty()) {
        log::Warn("cross-promotion: \"" + pkgName + "\" is not one of the promoted games");
        return;
    }
    // Both links are registered before the first is tried, as the second may be opened right after
    // it.
    links::AddOwnLinks(l);
    // No store app: the store's web page.
    if (!links::OpenURL(l[0])) links::OpenURL(l[1]);
}

SW_REGISTER(InHouseAds)

}  // namespace sw
