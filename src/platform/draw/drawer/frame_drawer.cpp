/*
 * Draws one frame: the world's renderers in sorted order, then the UI nodes over them. There are
 * two ways to the pixels: through the SDL renderer, or, when a target surface is attached,
 * straight onto that surface after flushing what the renderer has queued. The opaque UI boxes are
 * found before the world is drawn, so sprites hidden under them are skipped. On a target surface,
 * the unchanging bottom run of sprites is copied back from an earlier frame. attach must come
 * before the first frame, and the caches it makes live until detach or a change of renderer or
 * target.
 */
#include "platform/draw/drawer/frame_drawer.h"

#include "platform/data/resources.h"
#include "platform/draw/drawer/picture_raster.h"
#include "platform/draw/drawer/surface_blend.h"
#include "platform/draw/particles.h"
#include "platform/draw/picture_header.h"
#include "platform/draw/picture_table.h"

#include <algorithm>
#include <cmath>

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/draw/render.h"
#include "platform/ui/ui.h"

namespace sw::sdl {

namespace {
// Clamped, then rounded: 0.5 gives 128, and 0.999 gives 255, so Tinted treats it as full.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Only what changed is set again.
void Modulate(SDL_Texture* t, Color c) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureColorMod(t, &r, &g, &b);
    SDL_GetTextureAlphaMod(t, &a);
    if (r != Byte(c.r) || g != Byte(c.g) || b != Byte(c.b))
        SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    if (a != Byte(c.a)) SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// Drawn with a colour or alpha other than the picture's own.
bool Tinted(Color c) {
    return Byte(c.r) != 255 || Byte(c.g) != 255 || Byte(c.b) != 255 || Byte(c.a) != 255;
}

// Orders the corners so that min is at most max, and reports each swapped axis as a flip instead
// of losing it.
Rect Normalized(Rect r, bool& flipX, bool& flipY) {
    flipX = r.max.x < r.min.x;
    flipY = r.max.y < r.min.y;
    return {{std::min(r.min.x, r.max.x), std::min(r.min.y, r.max.y)},
            {std::max(r.min.x, r.max.x), std::max(r.min.y, r.max.y)}};
}

// Starting value of every look, and also the look of a sprite that draws nothing.
constexpr uint64_t kLookSeed = 1469598103934665603ull;

// One more word into a look: a 64-bit mix with every bit of v spread over the result.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

// Positive degrees turn counterclockwise with y up: (1, 0) about the origin by 90 becomes (0, 1).
// SDL's angles run clockwise on its y-down output, which is why angles are negated when passed to
// it.
Vec2 Rotate(Vec2 p, Vec2 about, float degrees) {
    float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
    Vec2 d = p - about;
    return about + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
}
}  // namespace

FrameDrawer::FrameDrawer(Engine& e) : engine_(e) {
    // Room for a busy frame's sprites (a reward page's confetti over the level), so drawing
    // more than any frame before does not grow the lists mid-level.
    items_.reserve(kItemRoom);
    walk_.reserve(kItemRoom);
}

FrameDrawer::~FrameDrawer() {
    // The renderer must still exist here, as detach destroys textures made with it.
    detach();
}

void FrameDrawer::attach(SDL_Renderer* r, SDL_Rect area, SDL_Surface* target) {
    // Textures belong to the renderer that made them, so a new renderer or target drops every
    // cache. A call that changes only the area keeps them all and just moves the view.
    if (r != renderer_ || target != target_) {
        detach();
        renderer_ = r;
        target_ = target;
        pictures_ = std::make_unique<PictureCache>(r, target != nullptr, pictureBudget_);
        text_ = std::make_unique<TextCache>(r, target);
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        if (target_) PrimeCommands(r);
    }
    area_ = area;
}

// SDL keeps the records of the draw commands it has run for the next ones, but makes a new
// one whenever a draw needs more at once than any draw before: a new viewport, clip and
// colour, and the draw itself. Needing all of them once now keeps that out of play. The
// points drawn are fully clear, so nothing shows.
void FrameDrawer::PrimeCommands(SDL_Renderer* r) {
    // The state read here is put back at the end, so the caller's viewport, clip, colour and blend
    // mode survive.
    SDL_Rect viewport{}, clip{};
    SDL_RenderGetViewport(r, &viewport);
    SDL_RenderGetClipRect(r, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(r);
    Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
    SDL_GetRenderDrawColor(r, &cr, &cg, &cb, &ca);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(r, &mode);
    const SDL_Rect small{0, 0, 1, 1};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderSetViewport(r, &small);
    SDL_RenderSetClipRect(r, &small);
    SDL_SetRenderDrawColor(r, 1, 2, 3, 0);
    SDL_RenderDrawPoint(r, 0, 0);
    SDL_RenderSetViewport(r, &viewport);
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
    SDL_SetRenderDrawBlendMode(r, mode);
    SDL_RenderFlush(r);
}

void FrameDrawer::setPictureBudget(size_t bytes) {
    // Remembered even when nothing is attached, because attach hands it to the cache it creates.
    pictureBudget_ = bytes;
    if (pictures_) pictures_->setBudget(bytes);
}

void FrameDrawer::detach() {
    // The map holds plain texture pointers, so they are destroyed by hand before it is cleared.
    // Every member ends empty or null, so a second call does nothing.
    for (auto& [img, t] : raw_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    raw_.clear();
    still_.clear();
    text_.reset();
    pictures_.reset();
    renderer_ = nullptr;
    target_ = nullptr;
}

// Draws a cached picture the way it is stored: a surface goes directly onto the target, a texture
// through the renderer. With neither, nothing is drawn.
void FrameDrawer::blit(const SizedPicture& pic, const SDL_Rect* src, SDL_Rect dst, Color c) {
    if (target_ && pic.surface) {
        blitOnto(pic.surface, src, dst, c);
        return;
    }
    if (!pic.texture) return;
    Modulate(pic.texture, c);
    SDL_RenderCopy(renderer_, pic.texture, src, &dst);
}

void FrameDrawer::blitOnto(SDL_Surface* s, const SDL_Rect* src, SDL_Rect dst, Color c) {
    // Whatever the renderer queued goes first, to keep the drawing order.
    SDL_RenderFlush(renderer_);
    // A plain picture's run-length surface is never modulated (that would undo its
    // encoding); a tinted one has a plain surface of its own, which we blend ourselves.
    if (Tinted(c)) {
        TintedBlit(s, src, target_, {dst.x, dst.y}, clip_ ? *clip_ : area_, ToSdl(c));
        return;
    }
    // The renderer's clip does not apply to direct blits, so the surface gets its own: the UI clip
    // while one is set, otherwise the whole view.
    SDL_SetClipRect(target_, clip_ ? clip_ : &area_);
    // SDL encodes a run-length picture on its first blit that shows anything.
    const bool encoding = !(s->flags & SDL_RLEACCEL) && SDL_HasSurfaceRLE(s);
    // This blit never scales: the size comes from `src`, and only the position of `dst` counts.
    SDL_BlitSurface(s, src, target_, &dst);
    if (encoding && (s->flags & SDL_RLEACCEL)) ++encodings_;
}

void FrameDrawer::Render() {
    drawFrame();
}

// Flips the y axis: screen points count up from the bottom of the view, SDL's count down from the
// top. With an area at (10, 20) and 600 high, (5, 100) becomes (15, 520).
SDL_FPoint FrameDrawer::toOutput(Vec2 p) const {
    return {static_cast<float>(area_.x) + p.x,
            static_cast<float>(area_.y) + static_cast<float>(area_.h) - p.y};
}

void FrameDrawer::drawFrame() {
    if (!renderer_) return;
    pictures_->beginFrame();
    clip_ = nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const std::vector<UiNode>& nodes = UiSystem::of(engine_).layout();
    // Has to precede drawWorld, where place() asks covered() about every sprite; stale boxes would
    // hide the wrong ones.
    findCovers(nodes);
    drawWorld();
    drawUi(nodes);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (target_) SDL_SetClipRect(target_, nullptr);
    text_->sweep();
    for (auto it = raw_.begin(); it != raw_.end();) {
        // Entries are keyed by the image's address. Once the image is gone its texture must go
        // too, or it would stay allocated until detach.
        if (it->second.watch.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = raw_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- world ----

void FrameDrawer::findCovers(const std::vector<UiNode>& nodes) {
    // Emptied before the early return, so outside software capture covered() is always false and
    // no sprite is skipped.
    covers_.clear();
    if (!software_ || !target_) return;
    // Only what drawImage blits plainly, whole and unfaded, counts.
    for (const UiNode& n : nodes) {
        if (!n.object || std::fabs(n.angle) >= 0.01f) continue;
        // Such a node's graphics are not drawn by drawUi, so they hide nothing.
        if (auto* m = n.object->getComponent<Mask>(); m && !m->showMaskGraphic) continue;
        for (Component* comp : n.object->components()) {
            auto* img = dynamic_cast<Image*>(comp);
            // preserveAspect may shrink the picture inside its frame, so the frame would claim
            // more than is really covered.
            if (!img || !img->isActiveAndEnabled() || img->preserveAspect) continue;
            const Color col = img->drawColor();
            if (Byte(col.a) != 255 ||
                (img->type == Image::Type::Filled && Clamp01(img->fillAmount) < 1))
                continue;
            const PictureId id = PictureTable::Of(img->sprite);
            if (!id || !pictures_->available(id)) continue;
            bool fx, fy;
            const Rect r = Normalized(n.frame.screen(), fx, fy);
            // drawImage sends flipped pictures down its quad path, not the plain copy that this
            // box describes.
            if (fx || fy) continue;
            const int fw = static_cast<int>(std::lround(r.size().x)),
                      fh = static_cast<int>(std::lround(r.size().y));
            if (fw < 1 || fh < 1) continue;
            // Asked for with the same rounded size and tint flag as in drawImage, so the solid
            // part belongs to the picture that will really be drawn.
            const SizedPicture pic = pictures_->sized(id, fw, fh, Tinted(col));
            if (pic.solid.w <= 0 || pic.solid.h <= 0) continue;
            const SDL_FPoint tl = toOutput({r.min.x, r.max.y});
            // `solid` is relative to the picture's top left corner, so it is shifted by where that
            // corner lands on the output.
            SDL_Rect box{static_cast<int>(std::lround(tl.x)) + pic.solid.x,
                         static_cast<int>(std::lround(tl.y)) + pic.solid.y, pic.solid.w,
                         pic.solid.h};
            if (n.clipped) {
                const SDL_FPoint lo = toOutput({n.clip.min.x, n.clip.max.y});
                // Rounded exactly as drawUi rounds its clip, so the box never reaches past what
                // the UI will paint.
                const SDL_Rect clip{static_cast<int>(std::floor(lo.x)),
                                    static_cast<int>(std::floor(lo.y)),
                                    static_cast<int>(std::ceil(n.clip.size().x)),
                                    static_cast<int>(std::ceil(n.clip.size().y))};
                if (!SDL_IntersectRect(&box, &clip, &box)) continue;
            }
            covers_.push_back(box);
        }
    }
}

// True only when a single box contains the whole rectangle. One hidden by two boxes together still
// counts as visible, which costs a draw but never loses a sprite.
bool FrameDrawer::covered(const SDL_Rect& r) const {
    for (const SDL_Rect& c : covers_)
        if (r.x >= c.x && r.y >= c.y && r.x + r.w <= c.x + c.w && r.y + r.h <= c.y + c.h)
            return true;
    return false;
}

void FrameDrawer::drawWorld() {
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color{0.93f, 0.96f, 0.97f, 1};
    // A scene loading in the background has no camera for a few frames; only a lasting
    // absence is worth a word.
    framesWithoutCamera_ = cam ? 0 : framesWithoutCamera_ + 1;
    // Tested for equality, so the warning comes on exactly one frame of an absence; a camera
    // appearing earlier sets the count back to 0.
    if (framesWithoutCamera_ == kCameraGraceFrames && !warnedNoCamera_) {
        log::Warn("no camera: the world is not drawn");
        warnedNoCamera_ = true;
    }
    SDL_Color c = ToSdl(bg);
    spritesDrawn_ = 0;
    auto clear = [&] {
        // Without blending the fill replaces what the last frame left, and alpha is forced to 255
        // whatever the camera's colour says.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &area_);
    };
    if (!cam) return clear();

    items_.clear();
    // A member serves as the stack so that its capacity is kept from frame to frame.
    std::vector<Object*>& stack = walk_;
    // The stack is popped from its end, so roots and children are pushed in reverse to be visited
    // in their own order, parents before children.
    stack.assign(engine_.roots().rbegin(), engine_.roots().rend());
    size_t index = 0;
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Skipping here also leaves out the children, which are pushed only further down.
        if (!o->activeSelf()) continue;
        for (Component* comp : o->components())
            if (auto* r = dynamic_cast<Renderer*>(comp); r && r->isActiveAndEnabled())
                items_.push_back({r, r->drawOrder(), index++});
        const auto& ch = o->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // std::sort does not keep equal elements in order, so the visiting index decides ties: of
        // two renderers with the same draw order, the later one in the tree is drawn on top.
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    // Nothing of the clear would show under an opaque picture that covers the whole view.
    bool covered = false;
    if (software_ && !items_.empty())
        if (auto* s = dynamic_cast<const SpriteRenderer*>(items_.front().r)) {
            SizedPicture pic;
            SDL_Rect at{};
            Placement now;
            // One in motion is drawn straight from a raster, with no picture to ask.
            covered = !Tinted(s->color) && place(s, cam, now) && !Moving(s, now) &&
                      placeSprite(s, cam, pic, at) && pic.opaque && at.x <= area_.x &&
                      at.y <= area_.y && at.x + at.w >= area_.x + area_.w &&
                      at.y + at.h >= area_.y + area_.h;
        }
    // The bottom run of plain pictures, each by its look; a run that looks as it did is
    // copied back whole.
    size_t from = 0, keepAfter = 0;
    if (target_) {
        std::vector<uint64_t>& looks = still_.looks();
        looks.clear();
        // The first look stands for the background: its colour, whether the clear is skipped, and
        // the asset root, since the same sprite path can mean another picture after SetRoot.
        looks.push_back(
            Mix(Mix(kLookSeed, Resources::RootGeneration()),
                (uint64_t(covered) << 32) | (uint64_t(c.r) << 16) | (uint64_t(c.g) << 8) | c.b));
        for (const Item& it : items_) {
            auto* s = dynamic_cast<const SpriteRenderer*>(it.r);
            // Only sprites have a look, so the run ends at the first line or particle system, even
            // if more sprites follow.
            if (!s) break;
            looks.push_back(Look(s, cam));
        }
        if (const size_t n = still_.reusable(target_, area_)) {
            // Draws still waiting in the renderer would otherwise run after the restore and land
            // on top of it.
            SDL_RenderFlush(renderer_);
            still_.restore(target_, area_);
            ++stillReused_;
            // With n = 4, the clear and three sprites are already in the restored copy, so drawing
            // goes on at item 3.
            from = n - 1;  // the first look is the clear's
        }
        const size_t steady = still_.steady();
        // A new copy is worth taking only when it holds more sprites than the one just restored.
        // With 6 steady looks, five of them sprites, it is taken once item 4 has been drawn.
        if (steady > 1 && steady - 1 > from) keepAfter = steady - 1;
        still_.endFrame();
    }
    if (!covered && from == 0) clear();
    if (keepAfter == 0 && from == 0 && target_) still_.keep(target_, area_, 0);
    for (size_t i = from; i < items_.size(); ++i) {
        const Item& it = items_[i];
        if (auto* s = dynamic_cast<const SpriteRenderer*>(it.r))
            drawSprite(s, cam);
        else if (auto* l = dynamic_cast<const LineRenderer*>(it.r))
            drawLine(l, cam);
        else if (auto* ps = dynamic_cast<const ParticleSystem*>(it.r))
            drawParticles(ps, cam);
        if (keepAfter && i + 1 == keepAfter) {
            // Queued draws have not reached the surface yet; without the flush the copy would lack
            // them. The count passed on is one higher than keepAfter because it includes the
            // clear's look.
            SDL_RenderFlush(renderer_);
            still_.keep(target_, area_, keepAfter + 1);
        }
    }
}

// Condenses into one number what decides a sprite's pixels: picture, size, angle, flips, position
// and colour. Since place() also checks the covers, a sprite that becomes hidden under the UI
// changes its look as well.
uint64_t FrameDrawer::Look(const SpriteRenderer* s, const Camera* cam) const {
    Placement p;
    if (!place(s, cam, p)) return kLookSeed;  // draws nothing
    const SDL_Color col = ToSdl(s->color);
    uint64_t h = Mix(kLookSeed, p.id);
    // Each value is cut to 16 unsigned bits before widening; a negative angle would otherwise set
    // all the higher bits and wipe out the width and height.
    h = Mix(h, (uint64_t(uint16_t(p.w)) << 48) | (uint64_t(uint16_t(p.h)) << 32) |
                   (uint64_t(uint16_t(p.deg)) << 16) | (p.fx ? 2u : 0u) | (p.fy ? 1u : 0u));
    h = Mix(h, (uint64_t(uint32_t(p.at.x)) << 32) | uint32_t(p.at.y));
    return Mix(h,
               (uint64_t(col.r) << 24) | (uint64_t(col.g) << 16) | (uint64_t(col.b) << 8) | col.a);
}

// Particles live in world space; each is its sprite (or a plain square) `size` units wide.
void FrameDrawer::drawParticles(const ParticleSystem* ps, const Camera* cam) {
    float k = cam->unitsPerPixel();
    if (k <= 0) return;
    for (const Particle& p : ps->particles()) {
        if (p.color.a <= 0) continue;
        // `k` is world units per pixel: a size of 0.5 at 0.01 units per pixel is 50 pixels.
        int w = static_cast<int>(std::lround(p.size / k));
        if (w < 1) continue;
        Vec3 at = cam->WorldToScreenPoint(p.position);
        SDL_FPoint c = toOutput({at.x, at.y});
        SDL_Rect dst{static_cast<int>(std::lround(c.x - w * 0.5f)),
                     static_cast<int>(std::lround(c.y - w * 0.5f)), w, w};
        if (dst.x + w < area_.x || dst.x > area_.x + area_.w || dst.y + w < area_.y ||
            dst.y > area_.y + area_.h)
            continue;
        if (ps->sprite.empty()) {
            SDL_Color col = ToSdl(p.color);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRect(renderer_, &dst);
            continue;
        }
        PictureId id = PictureTable::Of(ps->sprite);
        if (software_) {
            int deg = SnapAngle(-p.rotation, w, w);
            if (target_) {
                // Drawn straight from the raster: a particle's size and angle seldom come
                // again, so a picture kept for each would only be made, once, every frame.
                const SDL_Point box = TurnedSize(w, w, static_cast<float>(deg));
                // The turned picture's box differs in size from the particle's square, so it is
                // placed from the centre, which turning leaves where it was.
                const SDL_Point at{static_cast<int>(std::lround(c.x - box.x * 0.5f)),
                                   static_cast<int>(std::lround(c.y - box.y * 0.5f))};
                SDL_RenderFlush(renderer_);
                const SizedPicture* raster = pictures_->rasterPicture(id, w, w);
                // When there is no raster or the resampling declines, control falls through to the
                // cached turned picture below.
                if (raster && ResampleOnto(raster->surface, w, w, static_cast<float>(deg), target_,
                                           at, clip_ ? *clip_ : area_, ToSdl(p.color), false, false,
                                           &raster->painted))
                    continue;
            }
            SizedPicture pic = pictures_->turned(id, w, w, deg, false, false, Tinted(p.color));
            if (!pic.surface && !pic.texture) continue;
            SDL_Rect d{static_cast<int>(std::lround(c.x - pic.w * 0.5f)),
                       static_cast<int>(std::lround(c.y - pic.h * 0.5f)), pic.w, pic.h};
            blit(pic, nullptr, d, p.color);
        } else {
            SizedPicture pic = pictures_->texture(id, w, w);
            if (!pic.texture) continue;
            Modulate(pic.texture, p.color);
            // Here the renderer does the turning, so one upright texture serves every angle.
            SDL_RenderCopyEx(renderer_, pic.texture, nullptr, &dst, -p.rotation, nullptr,
                             SDL_FLIP_NONE);
        }
    }
}

// Works out where and how a sprite lands on the output. False means there is nothing to draw, and
// `p` may then be only partly filled, so it must not be used.
bool FrameDrawer::place(const SpriteRenderer* s, const Camera* cam, Placement& p) const {
    if (s->sprite.empty() || s->color.a <= 0) return false;
    Vec2 size = s->localSize();
    float k = cam->unitsPerPixel();
    if (size.x <= 0 || size.y <= 0 || k <= 0) return false;
    const Object* o = s->object();
    Vec3 scale = o->lossyScale();
    // A scale's sign affects only the flips below: 2 units at scale -1.5 and 0.01 units per pixel
    // are 300 pixels wide.
    p.w = static_cast<int>(std::round(size.x * std::fabs(scale.x) / k));
    p.h = static_cast<int>(std::round(size.y * std::fabs(scale.y) / k));
    if (p.w < 1 || p.h < 1) return false;
    Vec3 at = cam->WorldToScreenPoint(o->position());
    SDL_FPoint c = toOutput({at.x, at.y});
    // Off screen (by the bounding circle): skip.
    float r = 0.5f * std::sqrt(static_cast<float>(p.w * p.w + p.h * p.h));
    if (c.x + r < area_.x || c.x - r > area_.x + area_.w || c.y + r < area_.y ||
        c.y - r > area_.y + area_.h)
        return false;
    // A negative scale mirrors as well, so together with flipX the two cancel out.
    p.fx = s->flipX != (scale.x < 0);
    p.fy = s->flipY != (scale.y < 0);
    // Made once per size and (snapped) angle, then copied like an upright one.
    p.deg = SnapAngle(-o->eulerAngles().z, p.w, p.h);
    const SDL_Point box = TurnedSize(p.w, p.h, static_cast<float>(p.deg));
    p.at = {static_cast<int>(std::lround(c.x - box.x * 0.5f)),
            static_cast<int>(std::lround(c.y - box.y * 0.5f)), box.x, box.y};
    p.id = PictureTable::Of(s->sprite);
    // Under an opaque UI picture it would never show: not even made.
    return !covered(p.at);
}

// Compares size, angle and flips but not position, so a sprite that only slides along is not in
// motion. A width of 0 means no pose has been recorded yet, and a first draw is no change.
bool FrameDrawer::Changed(const SpriteRenderer::DrawnPose& was,
                          const SpriteRenderer::DrawnPose& now) {
    return was.w != 0 && (was.w != now.w || was.h != now.h || was.deg != now.deg ||
                          was.fx != now.fx || was.fy != now.fy);
}

// Picks the ladder step of the raster to draw from, and records this pose on the sprite for the
// next frame. It should run once per drawn frame: a second call with the same pose would compare
// it with itself and see the sprite at rest.
int FrameDrawer::DrawnFrom(const SpriteRenderer* s, SpriteRenderer::DrawnPose now, int want) {
    const SpriteRenderer::DrawnPose& was = s->drawnPose;
    now.changed = Changed(was, now);
    // Up to an octave larger than its raster (a moving picture's softness does not show), and
    // under twice smaller, which resampling takes without halving first.
    const bool near =
        was.step >= want - kLadderStepsPerOctave && was.step <= want + kLadderStepsPerOctave - 2;
    // The old step is kept only after two changes in a row, and only while close enough. Were
    // there 4 steps an octave, a wanted step of 10 would accept an old one from 6 to 12. A single
    // change, as in a resize, goes straight to the wanted step.
    now.step = now.changed && was.changed && near ? was.step : want;
    s->drawnPose = now;
    return now.step;
}

// Writes directly to the target surface, so target_ must be set. False means nothing was drawn and
// the caller may try another way; only a success counts as a drawn sprite.
bool FrameDrawer::resampleOnto(const SpriteRenderer* s, const Placement& p,
                               const SizedPicture* raster) {
    SDL_RenderFlush(renderer_);
    if (!raster || !ResampleOnto(raster->surface, p.w, p.h, static_cast<float>(p.deg), target_,
                                 {p.at.x, p.at.y}, clip_ ? *clip_ : area_, ToSdl(s->color), p.fx,
                                 p.fy, &raster->painted))
        return false;
    ++spritesDrawn_;
    return true;
}

// Finds the picture drawSprite would use for a sprite at rest, without drawing it, so that
// drawWorld can tell whether the lowest sprite hides the background.
bool FrameDrawer::placeSprite(const SpriteRenderer* s, const Camera* cam, SizedPicture& pic,
                              SDL_Rect& at) {
    Placement p;
    if (!place(s, cam, p)) return false;
    at = p.at;
    pic = pictures_->turned(p.id, p.w, p.h, p.deg, p.fx, p.fy, Tinted(s->color));
    return pic.surface || pic.texture;
}

// Chooses among four ways: resampling onto the target while in motion, the same for sprites past
// the picture limit, a cached turned picture, and last a texture that the renderer scales and
// turns.
void FrameDrawer::drawSprite(const SpriteRenderer* s, const Camera* cam) {
    Placement p;
    if (software_ && !place(s, cam, p)) return;
    const bool huge = p.w > kMaxPictureSide || p.h > kMaxPictureSide;
    if (software_ && target_ && !huge) {
        // Asked before DrawnFrom, which overwrites the pose stored on the sprite.
        const bool moving = Moving(s, p);
        const int from =
            DrawnFrom(s, {p.w, p.h, p.deg, p.fx, p.fy}, pictures_->stepOf(p.id, p.w, p.h));
        // In motion: resampled straight from the raster it set out from, rather than a
        // picture made and kept for every size and angle it passes through and a raster for
        // every ladder step; at rest it gets its own again.
        if (moving && resampleOnto(s, p, pictures_->rasterPictureAt(p.id, from))) return;
    }
    if (software_ && huge && target_) {
        // Past the largest picture kept (a close-up): the capped raster scaled up straight
        // onto the frame, worked out only where it shows.
        resampleOnto(s, p, pictures_->rasterPicture(p.id, p.w, p.h));
        return;
    }
    if (software_ && !huge) {
        const SizedPicture pic =
            pictures_->turned(p.id, p.w, p.h, p.deg, p.fx, p.fy, Tinted(s->color));
        if (!pic.surface && !pic.texture) return;
        blit(pic, nullptr, p.at, s->color);
        ++spritesDrawn_;
        return;
    }
    // A window's renderer scales and turns a texture capped at the largest raster.
    if (s->sprite.empty() || s->color.a <= 0) return;
    // Reached with a hardware renderer, and with a software one that has no target when the sprite
    // is past the picture limit. The size is worked out again because this path keeps fractions of
    // a pixel, where place() rounds.
    Vec2 size = s->localSize();
    float k = cam->unitsPerPixel();
    if (size.x <= 0 || size.y <= 0 || k <= 0) return;
    const Object* o = s->object();
    Vec3 scale = o->lossyScale();
    float w = size.x * std::fabs(scale.x) / k, h = size.y * std::fabs(scale.y) / k;
    if (w < 1 || h < 1) return;
    Vec3 at = cam->WorldToScreenPoint(o->position());
    SDL_FPoint c = toOutput({at.x, at.y});
    float r = 0.5f * std::sqrt(w * w + h * h);
    if (c.x + r < area_.x || c.x - r > area_.x + area_.w || c.y + r < area_.y ||
        c.y - r > area_.y + area_.h)
        return;
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    bool fx = s->flipX != (scale.x < 0), fy = s->flipY != (scale.y < 0);
    float angle = -o->eulerAngles().z;
    // Rounded up so that the step asked for is not chosen for a size below the drawn one. The pose
    // given to DrawnFrom leaves out angle and flips, so on this path only a change of size counts
    // as motion.
    const int tw = static_cast<int>(std::ceil(w)), th = static_cast<int>(std::ceil(h));
    const PictureId id = PictureTable::Of(s->sprite);
    // In motion: the texture it set out from, scaled, rather than one made for each ladder
    // step it passes through; at rest, or changed once, it gets its own.
    SDL_Texture* tex =
        pictures_->textureAt(id, DrawnFrom(s, {tw, th}, pictures_->stepOf(id, tw, th))).texture;
    if (!tex) return;
    Modulate(tex, s->color);
    if (std::fabs(angle) < 0.01f && !fx && !fy) {
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    } else {
        int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    ++spritesDrawn_;
}

// A line is a filled rectangle along its two end points, made of two triangles.
void FrameDrawer::drawLine(const LineRenderer* l, const Camera* cam) {
    float k = cam->unitsPerPixel();
    if (k <= 0 || l->color.a <= 0) return;
    Vec3 a3 = cam->WorldToScreenPoint(l->worldStart()), b3 = cam->WorldToScreenPoint(l->worldEnd());
    Vec2 a{a3.x, a3.y}, b{b3.x, b3.y}, d = b - a;
    float len = d.length();
    // Without a length there is no direction, and the division below would be by zero.
    if (len <= 0) return;
    // At least half a pixel to each side, so a thin line stays one pixel wide: a width of 0.005 at
    // 0.01 units per pixel would be only half a pixel.
    float half = std::max(0.5f, l->width / k * 0.5f);
    // The direction turned by 90 degrees and scaled to half the width: for d = (3, 4) and half = 1
    // it is (-0.8, 0.6).
    Vec2 n{-d.y / len * half, d.x / len * half};
    SDL_Color col = ToSdl(l->color);
    Vec2 pts[4] = {a + n, b + n, b - n, a - n};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {toOutput(pts[i]), col, {0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

// ---- UI ----

void FrameDrawer::drawUi(const std::vector<UiNode>& nodes) {
    // Nodes are drawn in layout order, later ones over earlier ones. The clip is set only when a
    // node's first visible graphic turns up, so nodes without one cost no renderer calls.
    for (const UiNode& n : nodes) {
        if (!n.object) continue;
        if (auto* m = n.object->getComponent<Mask>(); m && !m->showMaskGraphic) continue;
        bool anything = false;
        for (Component* comp : n.object->components()) {
            auto* g = dynamic_cast<Graphic*>(comp);
            if (!g || !g->isActiveAndEnabled() || g->drawColor().a <= 0) continue;
            if (!anything) {
                anything = true;
                if (n.clipped) {
                    SDL_FPoint lo = toOutput({n.clip.min.x, n.clip.max.y});
                    SDL_Rect clip{static_cast<int>(std::floor(lo.x)),
                                  static_cast<int>(std::floor(lo.y)),
                                  static_cast<int>(std::ceil(n.clip.size().x)),
                                  static_cast<int>(std::ceil(n.clip.size().y))};
                    // Leaves the component loop, since nothing else on this node could show
                    // either.
                    if (clip.w <= 0 || clip.h <= 0) break;
                    SDL_RenderSetClipRect(renderer_, &clip);
                    // Copied into a member because clip_ still points at it when the surface
                    // drawing reads it, after the local rectangle is gone.
                    clipRect_ = clip;
                    clip_ = &clipRect_;
                } else {
                    SDL_RenderSetClipRect(renderer_, &area_);
                    // For the direct blits, null means the whole view, the same area the renderer
                    // has just been clipped to.
                    clip_ = nullptr;
                }
            }
            if (auto* t = dynamic_cast<Text*>(g))
                drawText(t, n);
            else if (auto* img = dynamic_cast<Image*>(g))
                drawImage(img, n);
            else if (auto* raw = dynamic_cast<RawImage*>(g))
                drawRawImage(raw, n);
        }
    }
}

namespace {
// A textured (or flat, without texture) quad from screen-space corners, turned about a point.
void Quad(SDL_Renderer* r, SDL_Texture* tex, const Vec2 (&corner)[4], const SDL_FPoint (&uv)[4],
          SDL_Color col, const std::function<SDL_FPoint(Vec2)>& out) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {out(corner[i]), col, uv[i]};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, idx, 6);
}
}  // namespace

// Draws a picture, or a flat colour when no sprite is set, by the first path that fits: radial
// fan, plain copy, flat fill, then a textured quad for turned or flipped images.
void FrameDrawer::drawImage(const Image* img, const UiNode& n) {
    PictureId id = PictureTable::Of(img->sprite);
    // A sprite that is named but not available draws nothing, rather than passing for a flat
    // colour.
    if (id && !pictures_->available(id)) return;
    bool fx, fy;
    Rect r = Normalized(n.frame.screen(), fx, fy);
    Color col = img->drawColor();
    auto out = [this](Vec2 p) { return toOutput(p); };
    if (id && img->preserveAspect) {
        Vec2 authored = PictureTable::Size(id);
        float tw = authored.x, th = authored.y;
        if (tw > 0 && th > 0) {
            Vec2 sz = r.size();
            // The smaller ratio lets both sides fit: a 200 by 100 picture in a 100 by 100 frame
            // gets k = 0.5 and is drawn 100 by 50, centred.
            float k = std::min(sz.x / tw, sz.y / th);
            Vec2 fit{tw * k, th * k}, c = r.center();
            r = {c - fit * 0.5f, c + fit * 0.5f};
        }
    }
    float u0 = fx ? 1.0f : 0.0f, u1 = 1 - u0, v0 = fy ? 0.0f : 1.0f,
          v1 = 1 - v0;  // v0 at the bottom
    // Measured against the full rectangle, not the filled part, so a partly filled image shows a
    // cut-off picture instead of a squeezed one.
    auto uvAt = [&](Vec2 p) -> SDL_FPoint {
        Vec2 s = r.size();
        float tx = s.x > 0 ? (p.x - r.min.x) / s.x : 0, ty = s.y > 0 ? (p.y - r.min.y) / s.y : 0;
        return {Lerp(u0, u1, tx), Lerp(v0, v1, ty)};
    };
    SDL_Color sc = ToSdl(col);
    float fill = Clamp01(img->fillAmount);
    if (img->type == Image::Type::Filled && fill <= 0) return;
    if (img->type == Image::Type::Filled && img->fillMethod == Image::FillMethod::Radial360 &&
        fill < 1) {
        // A fan from the centre, swept from the origin side.
        Vec2 c = r.center(), half = r.size() * 0.5f;
        // Degrees with y up, so fill origins 0 to 3 start at the bottom, right, top and left.
        static const float kStart[4] = {-90, 0, 90, 180};
        float start = kStart[std::clamp(img->fillOrigin, 0, 3)];
        // Clockwise is negative: a fill of 0.25 from the top goes from 90 to 0 degrees, covering
        // the quarter between top and right.
        float sweep = 360 * fill * (img->fillClockwise ? -1.0f : 1.0f);
        // Where a ray from the centre leaves the rectangle: the nearer of its crossings with a
        // vertical and a horizontal side. With half sizes 50 and 20 at 45 degrees, the top comes
        // first and the point lies (20, 20) from the centre.
        auto edge = [&](float deg) {
            float a = deg * kDegToRad;
            Vec2 d{std::cos(a), std::sin(a)};
            float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
            float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
            float t = std::min(tx, ty);
            return c + d * t;
        };
        SDL_Texture* tex = id ? texture(id, r.size()) : nullptr;
        if (id && !tex) return;
        fanAngles_.clear();
        fanAngles_.push_back(start);
        // Corners inside the sweep, so the edge stays straight.
        for (int q = 0; q < 4; ++q) {
            float corner =
                std::atan2((q < 2 ? 1 : -1) * half.y, (q == 0 || q == 3 ? 1 : -1) * half.x) *
                kRadToDeg;
            // atan2 stays within -180 to 180 while the sweep may run past that, so whole turns are
            // tried. Starting at 180 and sweeping 270, the corner at -135 is found as 225.
            for (float k = -720; k <= 720; k += 360) {
                float a = corner + k;
                // The fraction of the sweep at which the corner comes. Both signs cancel out, so
                // it works clockwise too, and the strict bounds keep a corner from repeating the
                // first or last angle. The sweep is not zero, as an empty fill returned earlier.
                float rel = (a - start) / sweep;
                if (rel > 0 && rel < 1) fanAngles_.push_back(a);
            }
        }
        fanAngles_.push_back(start + sweep);
        // Sorted by that fraction, not by angle, since angles fall when sweeping clockwise.
        std::sort(fanAngles_.begin(), fanAngles_.end(),
                  [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
        std::vector<SDL_Vertex>& v = fanVertices_;
        std::vector<int>& idx = fanIndices_;
        v.clear();
        idx.clear();
        v.push_back({out(c), sc, uvAt(c)});
        for (float a : fanAngles_) {
            Vec2 p = edge(a);
            v.push_back({out(p), sc, uvAt(p)});
        }
        // Each triangle joins the centre, vertex 0, to two neighbouring rim points: four rim
        // points make three triangles.
        for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
            idx.push_back(0);
            idx.push_back(i);
            idx.push_back(i + 1);
        }
        SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
        return;
    }
    Rect shown = r;
    if (img->type == Image::Type::Filled && fill < 1) {
        if (img->fillMethod == Image::FillMethod::Horizontal) {
            float w = r.size().x * fill;
            // Origin 1 fills from the right, or from the top in the vertical case; other values
            // fill from the left or bottom. A frame 100 wide filled to 0.3 keeps 30 pixels at that
            // side.
            if (img->fillOrigin == 1)
                shown.min.x = r.max.x - w;
            else
                shown.max.x = r.min.x + w;
        } else {
            float h = r.size().y * fill;
            if (img->fillOrigin == 1)
                shown.min.y = r.max.y - h;
            else
                shown.max.y = r.min.y + h;
        }
    }
    Vec2 corner[4] = {{shown.min.x, shown.min.y},
                      {shown.max.x, shown.min.y},
                      {shown.max.x, shown.max.y},
                      {shown.min.x, shown.max.y}};
    SDL_FPoint uv[4];
    // Taken before the corners are turned, because uvAt expects points in the upright rectangle.
    for (int i = 0; i < 4; ++i) uv[i] = uvAt(corner[i]);
    bool turned = std::fabs(n.angle) >= 0.01f;
    if (turned)
        for (Vec2& p : corner) p = Rotate(p, n.frame.origin, n.angle);
    if (id && !turned && !fx && !fy) {
        // Axis-aligned: a plain copy is the fast path of every renderer.
        SizedPicture pic;
        SDL_Texture* tex = nullptr;
        if (software_) {
            Vec2 full = r.size();
            int fw = static_cast<int>(std::lround(full.x)),
                fh = static_cast<int>(std::lround(full.y));
            if (fw < 1 || fh < 1) return;
            // Made for the full size even when only part is shown; the source rectangle below cuts
            // out that part.
            pic = pictures_->sized(id, fw, fh, Tinted(col));
        } else {
            pic = pictures_->texture(id, static_cast<int>(std::ceil(r.size().x)),
                                     static_cast<int>(std::ceil(r.size().y)));
            tex = pic.texture;
        }
        // A window's software renderer keeps its pictures as textures, a capture as surfaces.
        if (!pic.surface && !pic.texture) return;
        int tw = pic.w, th = pic.h;
        // uv[0] is the bottom left corner and uv[2] the top right, so uv[2].y gives the top row. A
        // picture 200 wide filled to 0.3 from the left gives x = 0 and w = 60.
        SDL_Rect src{static_cast<int>(std::lround(uv[0].x * tw)),
                     static_cast<int>(std::lround(uv[2].y * th)),
                     static_cast<int>(std::lround((uv[1].x - uv[0].x) * tw)),
                     static_cast<int>(std::lround((uv[0].y - uv[2].y) * th))};
        SDL_FPoint tl = toOutput({shown.min.x, shown.max.y});
        SDL_FRect dst{tl.x, tl.y, shown.size().x, shown.size().y};
        if (src.w <= 0 || src.h <= 0) return;
        if (software_) {
            // The destination takes the source's size, so each picture pixel lands on one output
            // pixel without scaling.
            blit(pic, &src,
                 SDL_Rect{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)),
                          src.w, src.h},
                 col);
            return;
        }
        Modulate(tex, col);
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
        return;
    }
    if (!id && !turned) {
        SDL_FPoint tl = toOutput({shown.min.x, shown.max.y});
        SDL_FRect dst{tl.x, tl.y, shown.size().x, shown.size().y};
        if (target_) {
            // SDL's own blended fill is several times slower, and these cover the screen.
            SDL_RenderFlush(renderer_);
            // Cut to whole pixels as the software renderer's own fill cuts them.
            SDL_Rect rect{static_cast<int>(dst.x), static_cast<int>(dst.y),
                          std::max(static_cast<int>(dst.w), 1),
                          std::max(static_cast<int>(dst.h), 1)};
            SDL_Rect clip = clip_ ? *clip_ : area_;
            if (sc.a < 255) {
                BlendFill(target_, rect, clip, sc);
            } else {
                // The surface's own clip is whatever the last blit left.
                SDL_SetClipRect(target_, &clip);
                // This fill overwrites instead of blending, so it serves only full alpha; anything
                // less goes through BlendFill above.
                SDL_FillRect(target_, &rect, SDL_MapRGBA(target_->format, sc.r, sc.g, sc.b, 255));
            }
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, sc.r, sc.g, sc.b, sc.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SDL_Texture* tex = id ? texture(id, r.size()) : nullptr;
    if (id && !tex) return;
    // Without a picture the texture is null and the quad is filled with the colour alone.
    Quad(renderer_, tex, corner, uv, sc, out);
}

SDL_Texture* FrameDrawer::texture(PictureId id, Vec2 size) {
    return pictures_
        ->texture(id, static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)))
        .texture;
}

// Keeps one streaming texture per image and uploads pixels only when the source's version has
// moved on. The image must have a texture set, which drawRawImage checks before calling.
SDL_Texture* FrameDrawer::rawTexture(const RawImage* img) {
    const Texture2D* src = img->texture.get();
    RawTexture& e = raw_[img];
    if (e.watch.expired()) e = RawTexture{img->lifetime().watch(), {}, ~0ull, nullptr, 0, 0};
    if (e.source.lock() != img->texture) {
        e.source = img->texture;
        // Another source may carry the same version number as the old one, so the version is reset
        // to force an upload.
        e.version = ~0ull;
    }
    // `pixels` holds one element per pixel; a shorter list would make the upload read past its
    // end.
    if (src->width <= 0 || src->height <= 0 ||
        src->pixels.size() < static_cast<size_t>(src->width) * static_cast<size_t>(src->height))
        return nullptr;
    if (e.version == src->version && e.texture) return e.texture;
    // The texture is reused while the size stays the same, so changed pixels need only the upload
    // below.
    if (!e.texture || e.w != src->width || e.h != src->height) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888,
                                      SDL_TEXTUREACCESS_STREAMING, src->width, src->height);
        e.w = src->width;
        e.h = src->height;
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    if (!e.texture) return nullptr;
    SDL_UpdateTexture(e.texture, nullptr, src->pixels.data(), src->width * 4);
    // Set only after the upload. If the texture could not be created, the old version stays and
    // the next frame tries again.
    e.version = src->version;
    return e.texture;
}

void FrameDrawer::drawRawImage(const RawImage* img, const UiNode& n) {
    bool fx, fy;
    Rect r = Normalized(n.frame.screen(), fx, fy);
    // A live texture takes precedence over a named picture; with neither there is nothing to draw.
    SDL_Texture* tex = img->texture           ? rawTexture(img)
                       : img->picture.empty() ? nullptr
                                              : texture(PictureTable::Of(img->picture), r.size());
    if (!tex) return;
    SDL_FPoint tl = toOutput({r.min.x, r.max.y});
    SDL_FRect dst{tl.x, tl.y, r.size().x, r.size().y};
    Modulate(tex, img->drawColor());
    int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    if (flip || std::fabs(n.angle) >= 0.01f) {
        SDL_FPoint pivot = toOutput(n.frame.origin);
        // SDL wants the pivot relative to the destination's top left corner: a pivot at (110, 60)
        // with the corner at (100, 40) gives (10, 20).
        SDL_FPoint center{pivot.x - dst.x, pivot.y - dst.y};
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -n.angle, &center,
                          static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
}

// Places the cached text picture within its frame by alignment, then draws it by direct blit,
// turned copy or plain copy.
void FrameDrawer::drawText(const Text* t, const UiNode& n) {
    if (t->text.empty()) return;
    float k = n.canvasScale;
    if (k <= 0) return;
    // Rendered at the canvas scale; the element's own scale (a popping label) only stretches it.
    Vec2 local = n.frame.local.size();
    TextPicture pic = text_->get(t, k, local.x * k);
    if (!pic.texture) return;
    bool fx, fy;
    Rect r = Normalized(n.frame.screen(), fx, fy);
    // What is left of the scale after the canvas's share, already in the picture, is taken out: a
    // frame scale of 3 on a canvas scale of 2 stretches it by 1.5.
    float sx = std::fabs(n.frame.scale.x) / k, sy = std::fabs(n.frame.scale.y) / k;
    float w = pic.width * sx, h = pic.height * sy;
    // Alignments are numbered in rows of three, left to right and top to bottom: 5 gives column 2
    // and row 1, right-aligned at mid height.
    int col = static_cast<int>(t->alignment) % 3, row = static_cast<int>(t->alignment) / 3;
    float x = col == 0 ? r.min.x : col == 1 ? r.center().x - w / 2 : r.max.x - w;
    // The text's top edge with y still pointing up, so bottom alignment adds the height to the
    // frame's lower side.
    float yTop = row == 0 ? r.max.y : row == 1 ? r.center().y + h / 2 : r.min.y + h;
    SDL_FPoint tl = toOutput({x, yTop});
    SDL_FRect dst{tl.x, tl.y, w, h};
    const SDL_Rect src{0, 0, pic.width, pic.height};
    // Upright and at its own size on a software surface: blitted as the renderer would
    // (whole pixels, truncated), without SDL's per-tint bookkeeping.
    if (target_ && pic.surface && std::fabs(n.angle) < 0.01f && static_cast<int>(w) == pic.width &&
        static_cast<int>(h) == pic.height) {
        blitOnto(pic.surface, &src,
                 {static_cast<int>(dst.x), static_cast<int>(dst.y), pic.width, pic.height},
                 t->drawColor());
        return;
    }
    Modulate(pic.texture, t->drawColor());
    if (std::fabs(n.angle) >= 0.01f) {
        // The text turns about the frame's origin, not its own middle, so it stays in place
        // relative to its element.
        SDL_FPoint pivot = toOutput(n.frame.origin);
        SDL_FPoint center{pivot.x - dst.x, pivot.y - dst.y};
        SDL_RenderCopyExF(renderer_, pic.texture, &src, &dst, -n.angle, &center, SDL_FLIP_NONE);
    } else {
        SDL_RenderCopyF(renderer_, pic.texture, &src, &dst);
    }
}

}  // namespace sw::sdl
