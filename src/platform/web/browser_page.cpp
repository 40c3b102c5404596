#include "platform/web/browser_page.h"

#include <emscripten.h>

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/data/prefs.h"
#include "platform/os/os.h"
#include "platform/web/lasting_storage.h"

namespace sw::web {

namespace {

BrowserPage* g_current = nullptr;

// The gap after which a frame counts as slow: two frames at 60 per second, and a little.
constexpr double kSlowFrameMs = 33.0;

}  // namespace

BrowserPage* BrowserPage::Current() {
    return g_current;
}

bool BrowserPage::open(Engine& engine) {
    // The page's frames first: the vsynced renderer sets their timing and wants them there.
    g_current = this;
    emscripten_set_main_loop_arg(&BrowserPage::Frame, this, 0, 0);
    emscripten_pause_main_loop();
    if (!window_.open("Surgery Ward", 540, 960)) {
        emscripten_cancel_main_loop();
        g_current = nullptr;
        return false;
    }
    engine_ = &engine;
    window_.attach(engine);
    return true;
}

void BrowserPage::run(std::function<void()> beforeFrame) {
    beforeFrame_ = std::move(beforeFrame);
    emscripten_resume_main_loop();
}

void BrowserPage::Frame(void* page) {
    static_cast<BrowserPage*>(page)->frame();
}

void BrowserPage::frame() {
    if (!engine_ || hidden_) return;
    if (Application::quitRequested()) return end();
    if (beforeFrame_) beforeFrame_();
    if (!window_.pump()) return end();
    const double now = emscripten_get_now();
    const double gap = last_ < 0 ? 0 : now - last_;
    last_ = now;
    if (!window_.step(gap / 1000.0)) return;
    window_.present();
    if (stats_.frames == 0) stats_.firstDrawnMs = now;
    ++stats_.frames;
    if (gap > 0) {
        stats_.sumMs += gap;
        if (gap > stats_.longestMs) stats_.longestMs = gap;
        if (gap > kSlowFrameMs) ++stats_.slowFrames;
    }
}

void BrowserPage::setHidden(bool hidden) {
    if (!engine_ || hidden == hidden_) return;
    hidden_ = hidden;
    // Time in the background never reaches the game, as on a phone.
    last_ = -1;
    engine_->sendPause(hidden);
    if (hidden) {
        // The page may be closed without another word: everything is stored now.
        Prefs::Save();
        LastingStorage::StoreNow();
    }
}

void BrowserPage::back() {
    if (engine_) engine_->input().push(InputSystem::EventKind::Back);
}

void BrowserPage::end() {
    emscripten_cancel_main_loop();
    engine_->sendQuit();
    Prefs::Save();
    LastingStorage::StoreNow();
    log::Info("the game has ended; reload the page to play again");
    engine_ = nullptr;
}

}  // namespace sw::web

// Called by the page (web/shell.html).
extern "C" EMSCRIPTEN_KEEPALIVE void sw_web_page_hidden(int hidden) {
    if (auto* page = sw::web::BrowserPage::Current()) page->setHidden(hidden != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void sw_web_back() {
    if (auto* page = sw::web::BrowserPage::Current()) page->back();
}
