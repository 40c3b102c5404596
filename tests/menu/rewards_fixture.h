// The menu scene with the reward screens as shipped, a wall clock pinned by the test and,
// for the video cases, rewarded videos that load at once and last a second.
#pragma once

#include <string>

#include "menu_fixture.h"
#include "platform/data/files.h"
#include "platform/time/datetime.h"
#include "platform/ui/ui_text.h"

namespace sw::test {

class RewardsTest : public MenuTest {
  protected:
    RewardsTest() { DateTime::SetNowOverride(kStart); }
    ~RewardsTest() override {
        DateTime::SetNowOverride(std::nullopt);
        DateTime::ResetNowShift();
    }
    void Online(Json ads = Json::object()) {
        ads["rewarded_length"] = 1;
        ads["load_latency"] = 0.1;
        services::SetSteering(Json{{"os", {{"offline", false}}}, {"ads", ads}});
    }
    // The clock the game reads moves on.
    static void Later(double hours) { DateTime::ShiftNow(hours * 3600); }
    static std::string Words(const Ref<Text>& t) { return t ? t->text : "<none>"; }
    std::string Popup() const {
        if (!Shows(menu_->notification_Canvas)) return "";
        return Words(menu_->notificationTop) + " / " + Words(menu_->notificationMiddle) + " / " +
               Words(menu_->notificationBottom);
    }
    void ClosePopup() { menu_->CloseNotificationPanal(); }
    // The record as a relaunch would read it.
    Json OnDisk() const {
        std::string text;
        EXPECT_TRUE(files::ReadWhole(g_->path, text));
        return Json::parse(text, nullptr, false);
    }
    static inline const DateTime kStart = DateTime::FromParts(2026, 3, 2, 9, 30, 0, 60);
};

}  // namespace sw::test
