/*
 * Takes the player from launch to the next scene. Start counts the figure to 10 and then to 50,
 * Decide picks the target from connectivity, the saved first-run marker and the remote settings,
 * and LoadNextScene either finishes the count or runs AdWait before LoadTarget. The figure lives
 * in loadingTween, and each CountTo carries on from its current value, so the counts have to
 * follow one another. Tween callbacks hold a Ref to the splash and do nothing once it is gone.
 */
#include "startup/splash.h"

#include <cmath>
#include <cstdio>

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/data/prefs.h"
#include "platform/os/os.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "services/mediation_ads_controller.h"
#include "state/general_manager.h"
#include "state/pref_keys.h"

namespace sw {

namespace {

bool Online() {
    Ads_Manager* ads = Ads_Manager::instance;
    return ads && ads->IsInternetConnection();
}

bool AppOpenLoaded() {
    Ads_Manager* ads = Ads_Manager::instance;
    return ads && ads->isAppOpenLoaded();
}

MediationAds_Controller* Mediation() {
    Ads_Manager* ads = Ads_Manager::instance;
    return ads ? ads->mediation_ct.get() : nullptr;
}

void SetText(const Ref<Text>& label, const std::string& s) {
    if (Text* t = label.get()) t->text = s;
}

}  // namespace

void Splash::Describe(ClassBuilder<Splash>& c) {
    c.base<Behaviour>();
    c.field<&Splash::loadingTween>("loadingTween");
    c.field<&Splash::loadingTxt>("loadingTxt");
    c.field<&Splash::loadingFill>("loadingFill");
    c.field<&Splash::DoctorLoading>("DoctorLoading");
    c.field<&Splash::Doctorsprites>("Doctorsprites");
    c.field<&Splash::loadingAd_Text>("loadingAd_Text");
}

// Non-finite input is shown as 0, since rounding it to a long has no dependable result. 4.6 gives
// "05" and 130 gives "100".
std::string Splash::FigureText(float value) {
    if (!std::isfinite(value)) value = 0;
    const long n = std::lround(std::fmin(std::fmax(value, 0.0f), 100.0f));
    char s[24];  // room for any long: g++ -O3 cannot see the clamp above
    std::snprintf(s, sizeof s, "%02ld", n);
    return s;
}

// 0 is accepted and skips the ad loop altogether; -1 and 61 both give 20.
int Splash::LoadingSeconds(int remote) {
    return remote < 0 || remote > 60 ? kDefaultLoadingTime : remote;
}

void Splash::Start() {
    if (!Prefs::HasKey(pref_keys::FTUE_Enable)) Prefs::SetInt(pref_keys::FTUE_Enable, 0);
    if (General_Manager* g = General_Manager::Instance) g->IsshowDailyReward = true;
    Application::KeepScreenAwake(true);
    ShowFigure(loadingTween);
    Ref<Splash> self(this);
    // One second to 10 and four more to 50, so Decide runs about five seconds in. The second count
    // is started from the first one's completion because CountTo reads its start value when
    // called.
    CountTo(10, 1).onComplete([self] {
        if (Splash* s = self.get())
            s->CountTo(50, 4).onComplete([self] {
                if (Splash* s2 = self.get()) s2->Decide();
            });
    });
}

void Splash::ShowFigure(float value) {
    loadingTween = value;
    SetText(loadingTxt, FigureText(value));
    if (Image* fill = loadingFill.get())
        fill->fillAmount = std::fmin(std::fmax(value, 0.0f), 100.0f) / 100;
}

Tween Splash::CountTo(float to, float seconds) {
    Ref<Splash> self(this);
    return Tweens::Value(object(), loadingTween, to, seconds,
                         [self](float v) {
                             if (Splash* s = self.get()) s->ShowFigure(v);
                         })
        .setEase(Ease::Linear);
}

void Splash::Decide() {
    if (AnalyicsManager* a = AnalyicsManager::Instance) a->LogEventNoParam("Splash Screen");
    // Offline: no ads and no tutorial this run; the marker stays, so a later run may offer it.
    if (!Online()) {
        LoadNextScene(false, kMenuIndex);
        return;
    }
    const AnalyicsManager* remote = AnalyicsManager::Instance;
    const bool firstRun = Prefs::GetInt(pref_keys::FTUE_Enable, 0) == 0;
    if (firstRun && remote && remote->FTUE_Show) {
        // The marker stays 0 on this branch. The branch below writes 1, so a later online launch
        // takes the ad route to the menu.
        LoadNextScene(remote->FTUE_Show_Step3, kTutorialIndex);
    } else if (firstRun) {
        Prefs::SetInt(pref_keys::FTUE_Enable, 1);
        LoadNextScene(false, kMenuIndex);
    } else {
        LoadNextScene(true, kMenuIndex);
    }
}

void Splash::LoadNextScene(bool withAd, int index) {
    // Set before either route starts, so a second call can neither load another scene nor begin a
    // second wait.
    if (once) return;
    once = true;
    if (!withAd) {
        Ref<Splash> self(this);
        CountTo(100, 2).onComplete([self, index] {
            if (Splash* s = self.get()) s->LoadTarget(index);
        });
        return;
    }
    StartRoutine(AdWait(index));
}

// Makes one pass per second. With T = 20 an app-open ad can end the wait from i = 0 and an
// interstitial from i = 14; a T of 14 or less never reaches the interstitial. An ad found on the
// last pass gives 19 + 1 + 0.5 = 20.5 s, the same as finding none.
Routine Splash::AdWait(int index) {
    const AnalyicsManager* remote = AnalyicsManager::Instance;
    const int T = LoadingSeconds(remote ? remote->Loading_Time : kDefaultLoadingTime);
    sliderTween = CountTo(100, static_cast<float>(T));
    for (int i = 0; i < T; ++i) {
        MediationAds_Controller* ct = Mediation();
        const bool interstitial = i >= kInterstitialFrom && ct && ct->Is_Int_Avail();
        if (AppOpenLoaded() || interstitial) {
            SetText(loadingAd_Text, kLoadingAd);
            // Stopped first, or the long count and the one-second count would both write the
            // figure.
            sliderTween.kill();
            CountTo(100, 1);
            co_await Wait{1.0f};
            // Asked again because the ad state may change during the wait. If only the app-open ad
            // was ready and it has gone, the player moves on without an ad.
            if (AppOpenLoaded()) {
                Ads_Manager::instance->ShowAppOpenAd();
            } else if (interstitial) {
                if (MediationAds_Controller* now = Mediation()) now->ShowInterstitialAd();
            }
            SetText(loadingAd_Text, kLoading);
            co_await Wait{0.5f};
            LoadTarget(index);
            co_return;
        }
        co_await Wait{1.0f};
        // Requests go out after passes 0, 4, 8 and so on, so a missing ad is asked for again
        // without a request each second.
        if (i % 4 == 0) LoadAd();
    }
    SetText(loadingAd_Text, kLoading);
    co_await Wait{0.5f};
    LoadTarget(index);
}

void Splash::LoadAd() {
    Ads_Manager* ads = Ads_Manager::instance;
    if (!ads) return;
    if (!ads->isAppOpenLoaded()) ads->LoadAppOpenAd();
    MediationAds_Controller* ct = ads->mediation_ct.get();
    if (ct && !ct->Is_Int_Avail()) ct->RequestInterstitialAd();
}

// An operation already done on return is taken as a refused load, one still running as a scene on
// its way. A refused tutorial falls back to the menu; a refused menu is not tried twice.
void Splash::LoadTarget(int index) {
    if (!SceneManager::LoadSceneAsync(index)->isDone()) return;
    // The build lacks that scene (logged): the menu is where everyone can go on from.
    if (index != kMenuIndex && !SceneManager::LoadSceneAsync(kMenuIndex)->isDone()) return;
    log::Error("Splash: no scene to go on to; staying on the splash");
}

SW_REGISTER(Splash)

}  // namespace sw
