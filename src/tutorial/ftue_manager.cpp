/*
 * Runs the tutorial as a row of four slots, with flags on AnalyicsManager choosing which are
 * shown. Start counts the chosen slots, prepares the banner and the dots and makes the first
 * NextPressed call. Further calls open the next chosen slot, and the call that finds none left
 * goes to End, which stores the seen mark and loads the menu. The first three screens run looping
 * routines guarded by their active flags, while the fourth restarts a video. screenNo, activeSteps
 * and dotsIndex carry the position from one call to the next, so Start has to come before
 * NextPressed.
 */
#include "tutorial/ftue_manager.h"

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/data/eventlog.h"
#include "platform/data/prefs.h"
#include "platform/time/tween.h"
#include "services/ads_manager.h"
#include "services/analyics_manager.h"
#include "services/mediation_ads_controller.h"
#include "state/pref_keys.h"
#include "tutorial/video_player_manager.h"
#include "ui/text_typing.h"

namespace sw {

void Screen1::Describe(RecordBuilder<Screen1>& c) {
    c.field<&Screen1::parent>("parent");
    c.field<&Screen1::Titles>("Titles");
    c.field<&Screen1::descriptions>("descriptions");
    c.field<&Screen1::doctorImg>("doctorImg");
    c.field<&Screen1::badgeImg>("badgeImg");
    c.field<&Screen1::doctors>("doctors");
    c.field<&Screen1::badges>("badges");
}

void Screen2::Describe(RecordBuilder<Screen2>& c) {
    c.field<&Screen2::parent>("parent");
    c.field<&Screen2::Titles>("Titles");
    c.field<&Screen2::description>("description");
    c.field<&Screen2::hairBtn>("hairBtn");
    c.field<&Screen2::glassesBtn>("glassesBtn");
    c.field<&Screen2::stethescopeBtn>("stethescopeBtn");
    c.field<&Screen2::labcoatBtn>("labcoatBtn");
    c.field<&Screen2::selected_img>("selected_img");
    c.field<&Screen2::hair_img>("hair_img");
    c.field<&Screen2::glasses_img>("glasses_img");
    c.field<&Screen2::stethescope_img>("stethescope_img");
    c.field<&Screen2::labcoat_img>("labcoat_img");
    c.field<&Screen2::option1>("option1");
    c.field<&Screen2::option2>("option2");
    c.field<&Screen2::option3>("option3");
    c.field<&Screen2::option1_icon>("option1_icon");
    c.field<&Screen2::option2_icon>("option2_icon");
    c.field<&Screen2::option3_icon>("option3_icon");
    c.field<&Screen2::hairs>("hairs");
    c.field<&Screen2::glasses>("glasses");
    c.field<&Screen2::stethescope>("stethescope");
    c.field<&Screen2::labcoat>("labcoat");
    c.field<&Screen2::default_sp>("default_sp");
    c.field<&Screen2::selected_sp>("selected_sp");
}

void Screen3::Describe(RecordBuilder<Screen3>& c) {
    c.field<&Screen3::parent>("parent");
    c.field<&Screen3::departmentNames>("departmentNames");
    c.field<&Screen3::descriptions>("descriptions");
    c.field<&Screen3::departmentImg>("departmentImg");
    c.field<&Screen3::departmentName_txt>("departmentName_txt");
    c.field<&Screen3::department_sprites>("department_sprites");
}

void Screen4::Describe(RecordBuilder<Screen4>& c) {
    c.field<&Screen4::parent>("parent");
    c.field<&Screen4::title>("title");
    c.field<&Screen4::description>("description");
}

// The op names "ShowNextButton" and "PlayVideo" are also the strings handed to Invoke and
// CancelInvoke below, so a rename has to change both places. Run-time state such as screenNo and
// the active flags is not registered.
void FTUE_Manager::Describe(ClassBuilder<FTUE_Manager>& c) {
    c.base<Behaviour>();
    c.field<&FTUE_Manager::screen1_data>("screen1_data");
    c.field<&FTUE_Manager::screen2_data>("screen2_data");
    c.field<&FTUE_Manager::screen3_data>("screen3_data");
    c.field<&FTUE_Manager::screen4_data>("screen4_data");
    c.field<&FTUE_Manager::highlighter_bottom>("highlighter_bottom");
    c.field<&FTUE_Manager::HighlighterXPos>("HighlighterXPos");
    c.field<&FTUE_Manager::title_txt>("title_txt");
    c.field<&FTUE_Manager::description_txt>("description_txt");
    c.field<&FTUE_Manager::bottomBar>("bottomBar");
    c.field<&FTUE_Manager::doctors_list>("doctors_list");
    c.field<&FTUE_Manager::department_list>("department_list");
    c.field<&FTUE_Manager::nextButton>("nextButton");
    c.field<&FTUE_Manager::dots>("dots");
    c.field<&FTUE_Manager::nextBtn_Time>("nextBtn_Time");
    c.field<&FTUE_Manager::videoPlayerManager>("videoPlayerManager");
    c.field<&FTUE_Manager::textTypingController>("textTypingController");
    c.field<&FTUE_Manager::videoRawImage>("videoRawImage");
    c.op<&FTUE_Manager::NextPressed>("NextPressed");
    c.op<&FTUE_Manager::ActivateScreen1>("ActivateScreen1");
    c.op<&FTUE_Manager::ActivateScreen2>("ActivateScreen2");
    c.op<&FTUE_Manager::ActivateScreen3>("ActivateScreen3");
    c.op<&FTUE_Manager::ActivateScreen4>("ActivateScreen4");
    c.op<&FTUE_Manager::DeActivateScreen1>("DeActivateScreen1");
    c.op<&FTUE_Manager::DeActivateScreen2>("DeActivateScreen2");
    c.op<&FTUE_Manager::DeActivateScreen3>("DeActivateScreen3");
    c.op<&FTUE_Manager::DeActivateScreen4>("DeActivateScreen4");
    c.op<&FTUE_Manager::ShowNextButton>("ShowNextButton");
    c.op<&FTUE_Manager::PlayVideo>("PlayVideo");
}

namespace {

// Gives null both without an Ads_Manager and without a controller in it, so callers need one test
// to skip ads altogether.
MediationAds_Controller* Mediation() {
    Ads_Manager* ads = Ads_Manager::instance;
    return ads ? ads->mediation_ct.get() : nullptr;
}

void SetActive(const Ref<Object>& o, bool on) {
    if (Object* p = o.get()) p->setActive(on);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* p = t.get()) p->text = s;
}

// Turns an index past the end into null, which lets the animations run over lists shorter than
// their loops. The pointer goes into the vector, so it holds only while that vector is unchanged.
template <class T>
const T* At(const std::vector<T>& v, size_t i) {
    return i < v.size() ? &v[i] : nullptr;
}

// A missing image or list entry changes nothing: the picture shown before stays.
void SetSprite(const Ref<Image>& img, const std::vector<Sprite_List>& list, size_t i) {
    Image* p = img.get();
    const Sprite_List* s = At(list, i);
    if (p && s) p->sprite = s->icon;
}

void SetFrame(const Ref<Image>& img, const SpriteRef& sp) {
    if (Image* p = img.get()) p->sprite = sp;
}

void Mrec(bool show) {
    MediationAds_Controller* m = Mediation();
    if (!m) return;
    if (show)
        m->ShowLargeBanner();
    else
        m->HideLargeBanner(false);
}

void Interstitial() {
    if (MediationAds_Controller* m = Mediation()) m->ShowInterstitialAd();
}

// The text up to its first blank.
std::string FirstWord(const std::string& s) {
    // "Eye Care" gives "Eye". Without a blank, find returns npos and substr yields the whole text;
    // a leading blank yields an empty string.
    return s.substr(0, s.find(' '));
}

}  // namespace

void FTUE_Manager::Start() {
    // A controller from Mediation() implies that Ads_Manager::instance is set, so it is used here
    // without its own test. The position is changed while the banner is hidden, before it is shown
    // again.
    if (MediationAds_Controller* m = Mediation()) {
        m->HideBanner();
        Ads_Manager::instance->currentBan_pos = Position::Top;
        m->ShowBanner();
    }
    const AnalyicsManager* r = AnalyicsManager::Instance;
    activeSteps = 0;
    // Each flag adds 1, so on, off, on, off gives 2: the number of screens that will be shown, and
    // of dots that get a background.
    if (r)
        activeSteps =
            r->FTUE_Show_Step4 + r->FTUE_Show_Step6 + r->FTUE_Show_Step7 + r->FTUE_Show_Step9;
    // The background marks a screen to come and the dot itself a screen reached, so all dots start
    // off. Dots beyond the count lose their background too.
    for (size_t i = 0; i < dots.size(); ++i) {
        Object* dot = dots[i].get();
        if (Object* bg = dot ? dot->parent() : nullptr)
            bg->setActive(static_cast<int>(i) < activeSteps);
        if (dot) dot->setActive(false);
    }
    // The closing video loads whenever its screen can be reached, not only through screen 3.
    if (r && r->FTUE_Show_Step9)
        if (VideoPlayerManager* v = videoPlayerManager.get()) v->LoadVideo();
    screenNo = 0;
    NextPressed();
}

void FTUE_Manager::NextPressed() {
    if (ended_) return;
    static const AnalyicsManager kDefaults;
    const AnalyicsManager& r = AnalyicsManager::Instance ? *AnalyicsManager::Instance : kDefaults;
    const bool shown[kSlots] = {r.FTUE_Show_Step4, r.FTUE_Show_Step6, r.FTUE_Show_Step7,
                                r.FTUE_Show_Step9};
    // Skipping a slot raises both counters, which keeps activeSteps comparable with a slot number.
    // With on, off, on, off it starts at 2. The second press skips slot 1, giving screenNo 2 and
    // activeSteps 3, so the third screen opens. The third press skips slot 3, giving 4 and 4, and
    // the tutorial ends. With no slot on, the first call already reaches 4 and 4.
    while (screenNo < kSlots && !shown[screenNo]) {
        ++screenNo;
        ++activeSteps;
    }
    switch (screenNo) {
        case 0:
            // This slot only ever switches the large banner on. The later ones pass their flag
            // straight to Mrec, because they may also have to take down the banner of the screen
            // before.
            if (r.FTUE_NLB_Show_Step4) Mrec(true);
            ActivateScreen1();
            break;
        case 1:
            // The interstitial belongs to this slot's opening: if the slot is skipped, its ad is
            // skipped with it.
            if (r.FTUE_Show_Step5) Interstitial();
            Mrec(r.FTUE_NLB_Show_Step6);
            ActivateScreen2();
            break;
        case 2:
            Mrec(r.FTUE_NLB_Show_Step7);
            ActivateScreen3();
            break;
        case 3:
            if (r.FTUE_Show_Step8) Interstitial();
            Mrec(r.FTUE_NLB_Show_Step9);
            ActivateScreen4();
            break;
        default:
            break;
    }
    // Screens are logged from 1, so slot 2 is recorded as screen 3. Past the last slot nothing is
    // logged.
    if (screenNo < kSlots) eventlog::Record("tutorial", "ScreenOpened", {{"screen", screenNo + 1}});
    // Tested before screenNo moves on, so it is true only on a press that found no further screen,
    // not on the one opening the last screen.
    if (screenNo >= activeSteps) {
        if (r.FTUE_Show_Step10) Interstitial();
        End();
        return;
    }
    ++screenNo;
    SetActive(nextButton, false);
    // Cancelling first leaves a single pending call. Otherwise one from the previous screen could
    // reveal the button before this screen's nextBtn_Time has passed.
    CancelInvoke("ShowNextButton");
    Invoke("ShowNextButton", nextBtn_Time);
    // Counts screens shown, not slots, and moves on after FillDot has used it. With slots 0 and 2
    // on, the third screen fills dot 1, so the filled dots have no gap.
    ++dotsIndex;
}

// Closes the tutorial for good: once ended_ is set, NextPressed returns at once and ShowNextButton
// does nothing. A failed save is logged and recorded, but the menu loads all the same.
void FTUE_Manager::End() {
    // Every way out (all screens seen, none switched on) marks the tutorial as seen.
    ended_ = true;
    CancelInvoke("ShowNextButton");
    SetActive(nextButton, false);
    Mrec(false);
    Prefs::SetInt(pref_keys::FTUE_Enable, 1);
    const bool saved = Prefs::Save();
    if (!saved) log::Warn("tutorial: the preferences could not be saved");
    eventlog::Record("tutorial", "Ended",
                     {{"FTUE_Enable", 1}, {"saved", saved}, {"next", kMenuScene}});
    SceneManager::LoadSceneAsync(std::string(kMenuScene));
}

void FTUE_Manager::ShowNextButton() {
    if (!ended_) SetActive(nextButton, true);
}

void FTUE_Manager::FillDot() {
    if (dotsIndex >= 0) {
        const Ref<Object>* dot = At(dots, static_cast<size_t>(dotsIndex));
        if (dot) SetActive(*dot, true);
    }
}

// Without a typing controller the whole text appears at once in description_txt. An empty string
// is passed to clear the previous description.
void FTUE_Manager::Type(const std::string& text) {
    if (TextTyping* t = textTypingController.get())
        t->StartTypingInfo(text);
    else
        SetText(description_txt, text);
}

// Zero or negative seconds place the marker at once. An index without an entry in HighlighterXPos
// returns before the Kill, so a glide already under way carries on.
void FTUE_Manager::GlideMarker(size_t index, float seconds) {
    Object* m = highlighter_bottom.get();
    const float* x = At(HighlighterXPos, index);
    if (!m || !x) return;
    // An earlier glide would go on writing x and pull the marker away from its new place.
    Tweens::Kill(m);
    if (seconds <= 0)
        m->localPosition.x = *x;
    else
        Tweens::MoveLocalX(m, *x, seconds);
}

// Has to run before the next screen's StartRoutine, since it stops every routine of this behaviour
// and not just the previous screen's.
void FTUE_Manager::StopAnimations() {
    StopAllRoutines();
    CancelInvoke("PlayVideo");
}

// Leaves the other screens alone: it is the first slot, so NextPressed has opened none before it.
void FTUE_Manager::ActivateScreen1() {
    FillDot();
    isScreen1Active = true;
    SetActive(doctors_list, true);
    SetActive(department_list, false);
    SetActive(screen1_data.parent, true);
    StartRoutine(AnimationA());
}

void FTUE_Manager::ActivateScreen2() {
    FillDot();
    DeActivateScreen1();
    StopAnimations();
    isScreen2Active = true;
    SetActive(screen2_data.parent, true);
    SetActive(doctors_list, true);
    SetActive(department_list, false);
    StartRoutine(AnimationB());
}

void FTUE_Manager::ActivateScreen3() {
    FillDot();
    StopAnimations();
    // Screens switched off between two shown ones leave the earlier one open otherwise.
    DeActivateScreen1();
    // Both resets send the marker to entry 0 and kill its glide, so they come before AnimationC
    // starts moving it.
    DeActivateScreen2();
    isScreen3Active = true;
    SetActive(screen3_data.parent, true);
    SetActive(department_list, true);
    SetActive(doctors_list, false);
    StartRoutine(AnimationC());
    // The video starts kVideoDelay, 5 s, into this screen while the departments are still cycling.
    // ActivateScreen4 later rewinds it to the beginning.
    if (VideoPlayerManager* v = videoPlayerManager.get()) v->LoadVideo();
    Invoke("PlayVideo", kVideoDelay);
}

// Has no routine of its own: it shows fixed texts and the restarted video. It closes all three
// earlier screens because any of them may have been the last one shown.
void FTUE_Manager::ActivateScreen4() {
    FillDot();
    if (RawImage* raw = videoRawImage.get()) raw->object()->setActive(true);
    if (VideoPlayerManager* v = videoPlayerManager.get()) {
        // The player needs its url before RestartVideo can play, so a manager that was not loaded
        // earlier is loaded here.
        if (!v->loaded()) v->LoadVideo();
        v->RestartVideo();
    }
    DeActivateScreen1();
    DeActivateScreen2();
    DeActivateScreen3();
    SetActive(bottomBar, false);
    SetActive(doctors_list, false);
    SetActive(department_list, false);
    SetActive(screen4_data.parent, true);
    SetText(title_txt, screen4_data.title);
    Type(screen4_data.description);
}

void FTUE_Manager::PlayVideo() {
    if (VideoPlayerManager* v = videoPlayerManager.get()) v->PlayVideo();
}

void FTUE_Manager::DeActivateScreen1() {
    isScreen1Active = false;
    SetActive(screen1_data.parent, false);
    GlideMarker(0, 0);
}

void FTUE_Manager::DeActivateScreen2() {
    isScreen2Active = false;
    SetActive(screen2_data.parent, false);
    GlideMarker(0, 0);
}

// Unlike the first two, this also stops every routine, including a loop left from screen 1 or 2
// when ActivateScreen4 calls it. Calling it after starting a routine would stop that one too.
void FTUE_Manager::DeActivateScreen3() {
    isScreen3Active = false;
    SetActive(screen3_data.parent, false);
    GlideMarker(0, 0);
    StopAllRoutines();
}

void FTUE_Manager::DeActivateScreen4() {
    SetActive(screen4_data.parent, false);
}

// Cycles through six doctors, 3 s each, after a one-second lead-in showing the first with an empty
// description. A full round takes 18 s. Where a list is shorter than six, the missing entries
// leave the previous text or picture in place.
Routine FTUE_Manager::AnimationA() {
    const Screen1& s = screen1_data;
    s1_index = 0;
    if (const std::string* t = At(s.Titles, 0)) SetText(title_txt, *t);
    Type("");
    SetSprite(s.doctorImg, s.doctors, 0);
    SetSprite(s.badgeImg, s.badges, 0);
    co_await Wait{1.0f};
    // A screen closed during a wait is left alone: the loop looks before it touches anything.
    while (isScreen1Active) {
        const auto i = static_cast<size_t>(s1_index);
        SetSprite(s.doctorImg, s.doctors, i);
        SetSprite(s.badgeImg, s.badges, i);
        if (const std::string* t = At(s.Titles, i)) SetText(title_txt, *t);
        if (const std::string* d = At(s.descriptions, i)) Type(*d);
        GlideMarker(i, kMarkerGlide);
        co_await Wait{3.0f};
        // Runs 0 to 5 and back to 0. AnimationC uses the same counter, so each routine sets it to
        // 0 at its start.
        s1_index = (s1_index + 1) % 6;
    }
}

// Plays a customization by itself: per category it moves the marker, loads three option icons and
// picks them in turn, one a second. Hair takes 3 s and the other three categories 4 s each, so a
// round lasts 15 s before starting over.
Routine FTUE_Manager::AnimationB() {
    const Screen2& s = screen2_data;
    GlideMarker(3, kMarkerGlide);
    if (const std::string* t = At(s.Titles, 0)) SetText(title_txt, *t);
    Type("");
    // These arrays put the separate members in a common order, hair, glasses, stethoscope, lab
    // coat, so that one index cat picks the button, the sprite list and the preview together.
    const Ref<Image> icons[3] = {s.option1_icon, s.option2_icon, s.option3_icon};
    const Ref<Image> frames[3] = {s.option1, s.option2, s.option3};
    const Ref<Object> buttons[4] = {s.hairBtn, s.glassesBtn, s.stethescopeBtn, s.labcoatBtn};
    const std::vector<Sprite_List>* items[4] = {&s.hairs, &s.glasses, &s.stethescope, &s.labcoat};
    const Ref<Image> previews[4] = {s.hair_img, s.glasses_img, s.stethescope_img, s.labcoat_img};
    // Icon k shows entry k + 1, since entry 0 is the plain look and not offered as an option.
    for (int k = 0; k < 3; ++k) SetSprite(icons[k], s.hairs, static_cast<size_t>(k + 1));
    co_await Wait{1.0f};
    while (isScreen2Active) {
        // Hair takes three beats (its first option is picked on the category's first beat),
        // the other categories four (the first beat only moves the marker).
        for (int cat = 0; cat < 4 && isScreen2Active; ++cat) {
            // The previous category ended with its third option framed, and the loop below clears
            // only the frame before the current one, so this one is cleared here.
            SetFrame(frames[2], s.default_sp);
            if (Object* marker = s.selected_img.get())
                if (Object* b = buttons[cat].get())
                    Tweens::MoveLocalX(marker, b->localPosition.x, 0.5f);
            for (int k = 0; k < 3; ++k)
                SetSprite(icons[k], *items[cat], static_cast<size_t>(k + 1));
            if (const std::string* t = At(s.Titles, static_cast<size_t>(cat)))
                SetText(title_txt, *t);
            if (const std::string* d = At(s.description, static_cast<size_t>(cat))) Type(*d);
            if (cat == 0) {
                // Each round starts with the other three previews back at their plain entry 0.
                // Hair needs no reset, because its first option replaces the old one in this same
                // beat.
                for (int p = 1; p < 4; ++p) SetSprite(previews[p], *items[p], 0);
            } else {
                co_await Wait{1.0f};
                // The screen may have closed during the wait. Leaving here keeps the option loop
                // from touching it, and the outer loop then ends on the same flag.
                if (!isScreen2Active) break;
            }
            for (int k = 0; k < 3 && isScreen2Active; ++k) {
                if (k > 0) SetFrame(frames[k - 1], s.default_sp);
                SetFrame(frames[k], s.selected_sp);
                // The preview keeps the last option picked, so by the end of a round all four
                // categories show their third option together.
                SetSprite(previews[cat], *items[cat], static_cast<size_t>(k + 1));
                co_await Wait{1.0f};
            }
        }
    }
}

// Works like AnimationA with six departments of 3 s each, but writes every name twice: in full as
// the title and cut to its first word beside the picture.
Routine FTUE_Manager::AnimationC() {
    const Screen3& s = screen3_data;
    s1_index = 0;
    if (const std::string* n = At(s.departmentNames, 0)) {
        SetText(title_txt, *n);
        SetText(s.departmentName_txt, FirstWord(*n));
    }
    GlideMarker(0, kMarkerGlide);
    Type("");
    co_await Wait{1.0f};
    // The flag is read again after each wait, so a department is drawn only while this screen is
    // open.
    while (isScreen3Active) {
        const auto i = static_cast<size_t>(s1_index);
        SetSprite(s.departmentImg, s.department_sprites, i);
        if (const std::string* n = At(s.departmentNames, i)) {
            SetText(title_txt, *n);
            SetText(s.departmentName_txt, FirstWord(*n));
        }
        if (const std::string* d = At(s.descriptions, i)) Type(*d);
        GlideMarker(i, kMarkerGlide);
        co_await Wait{3.0f};
        s1_index = (s1_index + 1) % 6;
    }
}

SW_REGISTER(FTUE_Manager)

}  // namespace sw
