/*
 * Turns a point in the game's screen pixels into a synthetic browser touch on the page's canvas.
 * TouchCanvas picks the phase, CanvasPoint converts the point to CSS pixels, and the JavaScript
 * half adds the canvas's place on the page and dispatches the event. Back takes its own path, as
 * an Escape press and release sent to the window. Nothing is remembered between calls, so the
 * caller has to supply the order of press, moves and release.
 */
#include "platform/web/canvas_touch.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/sdl/window.h"
#include "platform/web/browser_page.h"

// phase: 0 start, 1 move, 2 end; x, y in CSS pixels from the canvas's top left.
EM_JS(void, sw_web_dispatch_touch, (int phase, double x, double y), {
    var canvas = Module["canvas"];
    var r = canvas.getBoundingClientRect();
    var touch = new Touch({
        identifier : 1,
        target : canvas,
        clientX : r.left + x,
        clientY : r.top + y,
        pageX : r.left + x + window.scrollX,
        pageY : r.top + y + window.scrollY,
        screenX : r.left + x,
        screenY : r.top + y
    });
    var down = phase == 2 ? [] : [touch];
    canvas.dispatchEvent(new TouchEvent(["touchstart", "touchmove", "touchend"][phase], {
        bubbles:
            true, cancelable : true, touches : down, targetTouches : down, changedTouches : [touch]
    }));
});

EM_JS(void, sw_web_back_key, (), {
    var key = {key : "Escape", code : "Escape", keyCode : 27, which : 27, bubbles : true};
    window.dispatchEvent(new KeyboardEvent("keydown", key));
    window.dispatchEvent(new KeyboardEvent("keyup", key));
});

namespace sw::web {

Vec2 CanvasPoint(Vec2 screen) {
    int bw = 0, bh = 0;
    double cw = 0, ch = 0;
    emscripten_get_canvas_element_size("#canvas", &bw, &bh);
    emscripten_get_element_css_size("#canvas", &cw, &ch);
    // A canvas without pixels gives the zero point and keeps the divisions below from dividing by
    // zero.
    if (bw <= 0 || bh <= 0) return {};
    // The game's area inside the canvas's pixels, as the window lays it out.
    const SDL_Rect area = sdl::Letterbox(bw, bh);
    // The y axis flips, since CSS counts from the top. With area.h 800, area.y 100 and screen.y
    // 200, py is 700; a canvas 1000 pixels high shown at 500 CSS pixels then gives 350.
    const double px = screen.x + area.x, py = area.h - screen.y + area.y;
    return {static_cast<float>(px * cw / bw), static_cast<float>(py * ch / bh)};
}

void TouchCanvas(InputSystem::EventKind kind, Vec2 screen) {
    using K = InputSystem::EventKind;
    if (kind == K::Back) return sw_web_back_key();
    const Vec2 p = CanvasPoint(screen);
    const int phase = kind == K::Press ? 0 : kind == K::Move ? 1 : 2;
    sw_web_dispatch_touch(phase, p.x, p.y);
}

}  // namespace sw::web
