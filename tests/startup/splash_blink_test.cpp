// The splash's doctor blinks as the menu's faces do: the open eyes shown for their open time,
// hidden for the short close time, over and over, on the real clock even while the game's
// clock stands still.
#include <gtest/gtest.h>

#include "../state/temp_data_dir.h"
#include "app/app_services.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"
#include "platform/time/time.h"
#include "startup/splash.h"
#include "ui/ui_character_anim.h"

namespace sw::test {
namespace {

TEST(SplashBlinkTest, TheDoctorBlinksOnTheRealClock) {
    Application::setHeadless(true);
    services::SetSteering(Json{{"os", {{"offline", true}}}});
    TempDataDir dir;
    Engine engine;
    ASSERT_TRUE(StartServices(engine));
    ASSERT_TRUE(engine.scenes().loadNow(0));
    UI_Character_Anim* face = nullptr;
    for (Object* o : engine.roots())
        if (Splash* s = o->getComponent<Splash>())
            face = s->DoctorLoading ? s->DoctorLoading->object()->getComponent<UI_Character_Anim>()
                                    : nullptr;
    ASSERT_TRUE(face);
    Image* eyes = face->target_Img.get();
    // The game's clock stopped changes nothing: the waits are unscaled.
    Time::setTimeScale(0);
    int blinks = 0;
    double shut = 0, shutFrom = -1;
    bool wasOpen = true;
    const double start = Time::unscaledTimeD();
    while (Time::unscaledTimeD() - start < 5.5) {
        engine.step();
        const bool open = eyes->enabled();
        const double now = Time::unscaledTimeD();
        if (wasOpen && !open) {
            ++blinks;
            shutFrom = now;
        }
        if (!wasOpen && open) shut = now - shutFrom;
        wasOpen = open;
    }
    Time::setTimeScale(1);
    EXPECT_EQ(blinks, 2);  // after 2.6 s and again 2.75 s later
    EXPECT_NEAR(shut, face->CloseTime, 0.05);
    services::SetSteering(Json::object());
}

}  // namespace
}  // namespace sw::test
