/*
 * Builds and runs the ads drawn over the game. Create puts a canvas on a new root object, fills it
 * as a full-screen ad or as a strip, and returns the component so that the caller can set its
 * callbacks. For a full-screen ad, Update adds up unscaled time, and that one sum ends the video,
 * reveals the close button, drives the countdown and, if a closing time is set, closes the ad.
 * Close, reached from the button, from Update or from outside, reports once whether the end was
 * reached. Strips have no timeline.
 */
#include "platform/services/ad_overlay.h"

#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/input.h"
#include "platform/time/time.h"
#include "platform/ui/ui.h"

namespace sw {
namespace {

// Above every canvas the game authors; full-screen ads above the strips.
constexpr int kFullScreenOrder = 32000;
constexpr int kStripOrder = 31000;

RectTransform* Place(Object* o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 at) {
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->anchoredPosition = at;
    return rt;
}

Text* Label(Object* parent, const char* name, const std::string& text, int size, Vec2 at,
            Color color) {
    Object* o = Object::Create(name, parent);
    Place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {820, 120}, at);
    auto* t = o->addComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    return t;
}

}  // namespace

void AdOverlay::Describe(ClassBuilder<AdOverlay>& c) {
    c.base<Behaviour>();
}

// The component is added before its fields are set, so Cover(full) has to settle the input again
// once the real kind is known. A strip makes no use of length, closeAfter or closeAt, and top
// matters only to a banner.
AdOverlay* AdOverlay::Create(Kind kind, float length, float closeAfter, float closeAt, bool top) {
    const bool full = FullScreen(kind);
    Object* root = Object::Create(kind == Kind::AppOpen ? "AppOpenAd"
                                  : full                ? "AdOverlay"
                                                        : "AdStrip");
    root->dontDestroyOnLoad();
    root->addComponent<Canvas>()->sortingOrder = full ? kFullScreenOrder : kStripOrder;
    root->addComponent<CanvasScaler>();
    auto* self = root->addComponent<AdOverlay>();
    self->kind_ = kind;
    self->length_ = length;
    self->closeAfter_ = closeAfter;
    self->closeAt_ = closeAt;
    self->Cover(full);
    const Color ink{0.15f, 0.17f, 0.22f, 1};

    if (full) {
        Object* blocker = Object::Create("AdBlocker", root);
        blocker->addComponent<RectTransform>()->stretch();
        blocker->addComponent<Image>()->color = {0.05f, 0.06f, 0.09f, 0.94f};

        Object* card = Object::Create("AdCard", root);
        Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {860, 1100}, {0, 0});
        card->addComponent<Image>()->color = {0.97f, 0.97f, 0.95f, 1};
        // The listener looks up onClicked at the press, so a callback assigned after Create
        // returns still runs and an empty one is skipped.
        card->addComponent<Button>()->AddListener([self] {
            if (self->onClicked) self->onClicked();
        });
        Text* head = Label(card, "AdLabel", "Advertisement", 72, {0, 420}, ink);
        head->fontStyle = FontStyle::Bold;
        const char* caption = kind == Kind::Rewarded  ? "Rewarded video"
                              : kind == Kind::AppOpen ? "App open ad"
                                                      : "Interstitial";
        Label(card, "AdKind", caption, 44, {0, 300}, {0.45f, 0.47f, 0.52f, 1});
        self->countdown_ = Ref<Text>(Label(card, "AdCountdown", "", 56, {0, 0}, ink));
        self->card_ = Ref<Object>(card);

        Object* close = Object::Create("AdClose", root);
        Place(close, {1, 1}, {1, 1}, {1, 1}, {150, 150}, {-30, -30});
        close->addComponent<Image>()->color = {0.25f, 0.27f, 0.32f, 1};
        auto* button = close->addComponent<Button>();
        button->AddListener([self] { self->Close(); });
        // Label makes a box of 820 by 120; this cuts it to the button's own 150 by 150.
        Label(close, "AdCloseLabel", "X", 72, {0, 0}, {1, 1, 1, 1})
            ->object()
            ->getComponent<RectTransform>()
            ->sizeDelta = {150, 150};
        // With closeAfter at 0 or below the button shows from the start; otherwise Update turns it
        // on.
        close->setActive(closeAfter <= 0);
        self->close_ = Ref<Button>(button);
    } else {
        Object* card = Object::Create("AdCard", root);
        if (kind == Kind::Banner) {
            Place(card, {0, 0}, {1, 0}, {0.5f, 0}, {0, 170}, {0, 0});
        } else {
            Place(card, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {600, 500}, {0, 0});
        }
        card->addComponent<Image>()->color = {0.86f, 0.88f, 0.92f, 1};
        card->addComponent<Button>()->AddListener([self] {
            if (self->onClicked) self->onClicked();
        });
        Label(card, "AdLabel", "Advertisement", 48, {0, 0}, ink);
        self->card_ = Ref<Object>(card);
        self->MoveTo(top);
    }
    self->Refresh();
    return self;
}

void AdOverlay::SetVisible(bool visible) {
    object()->setActive(visible);
}

// Anchors and pivot share the same y, so the bar lies against the chosen edge and extends inward
// from it. An MRec keeps the place Create gave it.
void AdOverlay::MoveTo(bool top) {
    Object* card = card_.get();
    if (!card || kind_ != Kind::Banner) return;
    auto* rt = card->getComponent<RectTransform>();
    const float y = top ? 1.0f : 0.0f;
    rt->anchorMin = {0, y};
    rt->anchorMax = {1, y};
    rt->pivot = {0.5f, y};
}

void AdOverlay::Update() {
    if (closed_ || !fullScreen()) return;
    elapsed_ += Time::unscaledDeltaTime();
    // The end is tested before the closing time. With length 5 and closeAt 5, the frame that
    // reaches 5 s calls onEnded and then onClosed(true); with closeAt 3, a frame landing between 3
    // and 5 s gives onClosed(false) alone.
    if (!ended_ && elapsed_ >= length_) {
        ended_ = true;
        if (onEnded) onEnded();
    }
    if (Button* b = close_.get(); b && !b->object()->activeSelf() && elapsed_ >= closeAfter_) {
        b->object()->setActive(true);
    }
    Refresh();
    if (closeAt_ >= 0 && elapsed_ >= closeAt_) Close();
}

void AdOverlay::Refresh() {
    Text* t = countdown_.get();
    // Create calls this for strips too, and they have no countdown.
    if (!t) return;
    // Rounded up, so 0.2 s left still reads 1 s; the max keeps the count from going negative.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, length_ - elapsed_)));
    if (kind_ == Kind::Rewarded) {
        t->text = ended_ ? "Reward earned" : "Reward in " + std::to_string(left) + " s";
    } else {
        t->text = ended_ ? "Ad over" : "Ad ends in " + std::to_string(left) + " s";
    }
}

void AdOverlay::OnEnable() {
    // Before Create has set the kind, this takes the default (full-screen); Create corrects it.
    Cover(fullScreen() && !closed_);
}

// A hidden ad gives the input back, and OnEnable takes it again unless the ad has closed.
void AdOverlay::OnDisable() {
    Cover(false);
}

// Passes on changes only: OnEnable and Create can ask for the same state in turn, and covering_
// stops a repeated request from reaching the InputSystem.
void AdOverlay::Cover(bool on) {
    if (on == covering_) return;
    covering_ = on;
    InputSystem::instance().cover(on);
}

void AdOverlay::Close() {
    if (closed_) return;
    closed_ = true;
    // The callback and the watched flag move to locals before the object is destroyed, so the
    // final call reads no member. closed_ is already set by then, so a Close made from inside the
    // callback returns at once.
    auto closed = std::move(onClosed);
    onEnded = nullptr;
    onClicked = nullptr;
    const bool watched = ended_;
    Object::Destroy(object());
    if (closed) closed(watched);
}

SW_REGISTER(AdOverlay)

}  // namespace sw
