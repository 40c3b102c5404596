/*
 * Owns the SDL window and its renderer, feeds their input to the engine and keeps the game's
 * drawing area at 9:16 inside them. The window has to exist before the renderer, and the renderer
 * before attach; pump, step and present then each do one part of a frame. The area from Letterbox
 * is kept in area_ and serves both the drawer and the conversion of pointer positions, so the two
 * agree. pump compares the renderer's output size with output_ and calls layout when it has
 * changed.
 */
#include "platform/sdl/window.h"

#include <algorithm>

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/draw/drawer/frame_drawer.h"
#include "platform/sdl/software_rule.h"
#include "platform/ui/ui_events.h"

namespace sw::sdl {

// Works in whole pixels, at full width first and at full height if that is too tall. 1080 x 2400
// gives 1080 x 1920 at y 240; 1920 x 1080 would need a height of 3413, so it becomes 607 x 1080 at
// x 656. A size without width or height gives an empty rectangle.
SDL_Rect Letterbox(int w, int h) {
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    // The widest 9:16 area that fits.
    int gw = w, gh = w * 16 / 9;
    if (gh > h) {
        gh = h;
        gw = h * 9 / 16;
    }
    return {(w - gw) / 2, (h - gh) / 2, gw, gh};
}

// The drawer lets go of the renderer before it is destroyed, so an attached engine must still be
// alive here. The renderer then goes before the window it draws into.
GameWindow::~GameWindow() {
    if (engine_)
        if (auto* d = engine_->findSystem<FrameDrawer>()) d->detach();
    if (textInput_) SDL_StopTextInput();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool GameWindow::open(const char* title, int width, int height) {
    return openWindow(title, width, height) && createRenderer();
}

bool GameWindow::openWindow(const char* title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error(std::string("no display: ") + SDL_GetError());
        return false;
    }
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log::Error(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    // Nearest-pixel sampling blurs nothing; linear keeps scaled pictures smooth.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Keeps SDL from sending mouse input a second time as finger events, which pump would handle
    // as another press.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    return true;
}

// Tries the software renderer where PreferSoftware asks for it, then an accelerated one with
// vsync, then whatever SDL can make without flags. Each failure falls through to the next, and
// vsync_ ends up true only for the second.
bool GameWindow::createRenderer() {
    if (!window_) return false;
    if (PreferSoftware(window_)) {
        // Its window surface by shared memory: a GL texture would make the GL renderer after all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_) {
            log::Info("drawing in software: the display has no direct rendering");
            vsync_ = false;
            SDL_StopTextInput();
            return true;
        }
    }
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    vsync_ = renderer_ != nullptr;
    if (!renderer_) {
        log::Warn(std::string("no accelerated renderer (") + SDL_GetError() +
                  "), drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (!renderer_) {
        log::Error(std::string("cannot draw into the window: ") + SDL_GetError());
        return false;
    }
    // Text input is on by default on desktops; it is only wanted while a field is edited.
    SDL_StopTextInput();
    return true;
}

void GameWindow::prepare(Engine& e, int width, int height) {
    // First among the engine's systems, as when attached before anything else.
    e.system<FrameDrawer>();
    // This is the size asked for. layout later replaces screenSize with one measured from the
    // renderer's output, which can be larger on a high-DPI display.
    const SDL_Rect area = Letterbox(width, height);
    e.input().screenSize = {static_cast<float>(area.w), static_cast<float>(area.h)};
}

void GameWindow::attach(Engine& e) {
    engine_ = &e;
    layout();
}

// Does nothing until both engine and renderer are there. It measures the output in pixels, not the
// window's own units, and gives the same area to the drawer and to screenSize.
void GameWindow::layout() {
    if (!engine_ || !renderer_) return;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    output_ = {ow, oh};
    area_ = Letterbox(ow, oh);
    engine_->system<FrameDrawer>().attach(renderer_, area_);
    engine_->input().screenSize = {static_cast<float>(area_.w), static_cast<float>(area_.h)};
}

void GameWindow::toggleFullscreen() {
    // Full screen is a borderless window over the whole display, moved and sized by us: the
    // system's full-screen mode needs a window manager to move and size the window, and
    // without one the window kept its place and size while the game drew for the display.
    if (!fullscreen_) {
        SDL_Rect display{};
        // The display is the one the window is on now. Nothing has been changed yet at this point,
        // so a failure leaves the window as it was.
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) {
            log::Warn(std::string("full screen: ") + SDL_GetError());
            return;
        }
        // Read before the border goes and the window moves, as the way back needs these values.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        SDL_RaiseWindow(window_);
        fullscreen_ = true;
    } else {
        // The border returns before size and place, which were read with the border on.
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        fullscreen_ = false;
    }
    layout();
}

bool GameWindow::step(double elapsedSeconds) {
    if (!engine_ || minimised_) return false;
    engine_->stepReal(elapsedSeconds);
    return true;
}

void GameWindow::setMinimised(bool minimised) {
    // SDL can send several of restored, maximised and shown for one return. Only a real change
    // passes, so the game gets one pause and one resume.
    if (minimised == minimised_) return;
    minimised_ = minimised;
    // As a phone sends the game to the background and brings it back.
    engine_->sendPause(minimised);
}

// Scales window units to output pixels, subtracts the area's corner, then turns y to count up from
// the bottom. With window and output both 1000 x 960, area_ is 540 x 960 at x 230, so (500, 100)
// becomes (270, 860). A point in the bars is passed on unclamped: x 100 gives -130.
Vec2 GameWindow::toScreen(float wx, float wy) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // On a high-DPI display the output has more pixels than the window has units: 1080 over 540
    // gives 2. A window without size gives 1 instead of a division by zero.
    float sx = ww > 0 ? static_cast<float>(ow) / ww : 1,
          sy = wh > 0 ? static_cast<float>(oh) / wh : 1;
    float x = wx * sx - area_.x, y = wy * sy - area_.y;
    return {x, static_cast<float>(area_.h) - y};
}

// Empties the event queue, then brings the drawing area and the text input up to date. SDL_QUIT
// returns at once and leaves the rest of the queue unread.
bool GameWindow::pump() {
    if (!engine_) return false;
    InputSystem& in = engine_->input();
    UiSystem& ui = UiSystem::of(*engine_);
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine_->sendFocus(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine_->sendFocus(true);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        setMinimised(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        setMinimised(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches, marked SDL_TOUCH_MOUSEID. They are
                // dropped, as the finger events below already carry the same touch.
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                    in.push(InputSystem::EventKind::Press, toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                    in.push(InputSystem::EventKind::Release, toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID)
                    in.push(InputSystem::EventKind::Move, toScreen(ev.motion.x, ev.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The first finger down is the pointer until it lifts.
                if (ev.type == SDL_FINGERDOWN && !fingerDown_) {
                    fingerDown_ = true;
                    finger_ = ev.tfinger.fingerId;
                } else if (!fingerDown_ || ev.tfinger.fingerId != finger_) {
                    // Events of other fingers end here, their lifts included, so a second finger
                    // neither moves nor releases the pointer.
                    break;
                }
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                // Finger positions come as fractions of the window, so 0.5 across a window 540
                // wide is 270 before toScreen.
                Vec2 p = toScreen(ev.tfinger.x * ww, ev.tfinger.y * wh);
                auto kind = ev.type == SDL_FINGERDOWN ? InputSystem::EventKind::Press
                            : ev.type == SDL_FINGERUP ? InputSystem::EventKind::Release
                                                      : InputSystem::EventKind::Move;
                if (ev.type == SDL_FINGERUP) fingerDown_ = false;
                in.push(kind, p);
                break;
            }
            case SDL_KEYDOWN:
                if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) {
                    in.push(InputSystem::EventKind::Back);
                } else if (ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat) {
                    // Key repeats are left out, or holding F11 would keep switching back and
                    // forth.
                    toggleFullscreen();
                } else if (ev.key.keysym.sym == SDLK_BACKSPACE) {
                    ui.backspace();
                } else if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) {
                    ui.submit();
                }
                break;
            case SDL_TEXTINPUT:
                ui.typeText(ev.text.text);
                break;
            default:
                break;
        }
    }
    // The drawing area follows the output size itself, not a resize event: without a window
    // manager a full-screen change may come with none, or with one sent before the change.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ow != output_.x || oh != output_.y) layout();
    bool wantText = ui.focusedField() != nullptr;
    // SDL is told only of a change, so textInput_ matches its state and the destructor knows
    // whether to stop it.
    if (wantText != textInput_) {
        textInput_ = wantText;
        if (wantText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    return true;
}

// Clears after showing the frame, so the next one starts on black, with the drawer's viewport and
// clip rectangle reset.
void GameWindow::present() {
    if (!renderer_) return;
    SDL_RenderPresent(renderer_);
    // Letterbox bars: the drawer fills only the game's area.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

}  // namespace sw::sdl
