#include "app/app_browser.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "app/app_runner.h"
#include "app/app_state_dump.h"
#include "app/autoplay/autoplayer.h"
#include "platform/core/engine.h"
#include "platform/data/json.h"
#include "platform/headless/script.h"
#include "platform/web/browser_page.h"
#include "platform/web/canvas_touch.h"
#include "platform/web/lasting_storage.h"

namespace sw {

namespace {

// The page lives as long as the tab: nothing here is ever torn down.
std::unique_ptr<Engine> g_engine;
std::unique_ptr<web::BrowserPage> g_page;
bool g_pilotAsked = false;
std::unique_ptr<Autoplayer> g_pilot;
bool g_rewardOpened = false;
std::string g_reply;  // what the last call from the page returns

// The autoplayer's events for this frame, played through the canvas as touches.
void PilotFrame() {
    InputSystem& in = g_engine->input();
    const size_t before = in.queued();
    if (!g_pilot->finished())
        g_pilot->BeforeFrame();
    else if (g_pilot->result().completed && !g_rewardOpened)
        g_rewardOpened = g_pilot->TapButtonAfterLevel("OkayButtonPressed");
    for (const auto& [kind, at] : in.takeQueued(before)) web::TouchCanvas(kind, at);
}

}  // namespace

void PilotInBrowser(bool on) {
    g_pilotAsked = on;
}

int RunInBrowser(const AppOptions& o) {
    g_engine = std::make_unique<Engine>();
    g_page = std::make_unique<web::BrowserPage>();
    if (!g_page->open(*g_engine)) return 1;
    if (!StartScene(*g_engine, o)) return 1;
    if (g_pilotAsked) g_pilot = std::make_unique<Autoplayer>(*g_engine);
    g_page->run(g_pilot ? &PilotFrame : std::function<void()>());
    return 0;
}

}  // namespace sw

using sw::g_engine;

// What the page's test reads: the state a dump holds, the frames' figures, the storage's.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sw_web_status() {
    if (!g_engine || !sw::g_page) return "{}";
    sw::Json j = sw::StateDump(*g_engine);
    const sw::web::FrameStats& f = sw::g_page->stats();
    j["frames"] = {{"drawn", f.frames},
                   {"slow", f.slowFrames},
                   {"sumMs", f.sumMs},
                   {"longestMs", f.longestMs},
                   {"firstDrawnMs", f.firstDrawnMs}};
    j["storage"] = {{"stores", sw::web::LastingStorage::Stores()},
                    {"failures", sw::web::LastingStorage::Failures()},
                    {"pending", sw::web::LastingStorage::Pending()}};
    if (sw::g_pilot) {
        const sw::AutoplayResult r = sw::g_pilot->result();
        j["pilot"] = {{"finished", sw::g_pilot->finished()},
                      {"completed", r.completed},
                      {"stars", r.stars},
                      {"rewardOpened", sw::g_rewardOpened}};
    }
    sw::g_reply = j.dump(-1, ' ', false, sw::Json::error_handler_t::replace);
    return sw::g_reply.c_str();
}

// Where the button bound to `operation` is, in CSS pixels from the canvas's top left:
// {"x":..,"y":..}, or {} while there is none to press.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sw_web_locate(const char* operation) {
    sw::TapTarget t;
    if (!g_engine || !sw::FindTapOpTarget(*g_engine, operation, t)) return "{}";
    const sw::Vec2 p = sw::web::CanvasPoint(t.screen);
    sw::g_reply = sw::Json{{"x", p.x}, {"y", p.y}}.dump();
    return sw::g_reply.c_str();
}
