// Draws one frame of an engine onto an SDL renderer: the main camera's view of the world
// renderers in sorting order, then the canvases. The window and the headless capture both
// use it; it is the engine's drawing system (its Render phase).
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/draw/drawer/pictures.h"
#include "platform/draw/drawer/still_layer.h"
#include "platform/draw/drawer/text_cache.h"
#include "platform/draw/picture_table.h"
#include "platform/draw/render.h"
#include "platform/ui/ui_events.h"

namespace sw {
class SpriteRenderer;
class LineRenderer;
class ParticleSystem;
class Renderer;
class Image;
class RawImage;
class Text;
}  // namespace sw

namespace sw::sdl {

class FrameDrawer : public EngineSystem {
  public:
    explicit FrameDrawer(Engine& e);
    ~FrameDrawer() override;

    // Where to draw: the renderer, and the game's area in its output (the letterboxed view
    // of a window; the whole surface headless). The engine's screen size follows it. Given
    // the software renderer's target surface, plain picture copies are blitted onto it
    // directly from run-length encoded pictures, much the cheapest way to draw them there.
    void attach(SDL_Renderer* r, SDL_Rect area, SDL_Surface* target = nullptr);
    void detach();
    bool attached() const { return renderer_ != nullptr; }

    void Render() override;
    // Draws now, whether or not the engine renders this frame.
    void drawFrame();

    // Label layouts that rasterized glyphs, and label layouts in all.
    uint64_t textRenders() const { return text_ ? text_->renders() : 0; }
    uint64_t textLayouts() const { return text_ ? text_->layouts() : 0; }
    size_t spritesDrawn() const { return spritesDrawn_; }
    uint64_t rasterizations() const { return pictures_ ? pictures_->rasterizations() : 0; }
    // Pictures made, run-length encoded on their first visible blit, and copies of still
    // bottom pictures made, so far: a frame that adds to none draws only from what it has
    // drawn before.
    // Software frames that started from the kept copy of their still bottom pictures.
    uint64_t stillReused() const { return stillReused_; }
    uint64_t picturesMade() const {
        return (pictures_ ? pictures_->made() : 0) + encodings_ + still_.copiesMade();
    }
    // The pictures kept for the attached renderer (null when detached).
    const PictureCache* pictures() const { return pictures_.get(); }
    // Bytes of pictures kept at most; applies to the next attach too.
    void setPictureBudget(size_t bytes);

  private:
    static void PrimeCommands(SDL_Renderer* r);
    struct RawTexture {
        std::weak_ptr<char> watch;
        std::weak_ptr<Texture2D> source;
        uint64_t version = ~0ull;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    static constexpr int kCameraGraceFrames = 30;
    int framesWithoutCamera_ = 0;
    bool warnedNoCamera_ = false;
    void drawWorld();
    // Software: the opaque boxes of upright UI pictures, in output pixels; the world under
    // them never shows.
    void findCovers(const std::vector<UiNode>& nodes);
    bool covered(const SDL_Rect& r) const;
    void drawSprite(const SpriteRenderer* s, const Camera* cam);
    // Software: what decides a sprite's drawn pixels, without making its picture; false
    // when it draws nothing.
    struct Placement {
        PictureId id = 0;
        int w = 0, h = 0, deg = 0;
        bool fx = false, fy = false;
        SDL_Rect at{};
    };
    bool place(const SpriteRenderer* s, const Camera* cam, Placement& p) const;
    // Whether its size, angle or mirroring changed since it was last drawn, and had changed
    // the time before too: a picture in motion. A single change is drawn as at rest, so a
    // frame after it is the same as a first drawing of that scene.
    static bool Changed(const SpriteRenderer::DrawnPose& was, const SpriteRenderer::DrawnPose& now);
    static bool Moving(const SpriteRenderer* s, const Placement& p) {
        return s->drawnPose.changed && Changed(s->drawnPose, {p.w, p.h, p.deg, p.fx, p.fy});
    }
    // Keeps `now` as the pose s is drawn at and returns the ladder step to draw it from: in
    // motion, the one it set out from while that is near enough to `want`, else `want`.
    // Chosen from the motion alone, never from what happens to be kept, so frames are the
    // same whatever the cache holds.
    static int DrawnFrom(const SpriteRenderer* s, SpriteRenderer::DrawnPose now, int want);
    // Software: s's raster resampled straight onto the frame; false when it drew nothing.
    bool resampleOnto(const SpriteRenderer* s, const Placement& p, const SizedPicture* raster);
    uint64_t Look(const SpriteRenderer* s, const Camera* cam) const;
    // Software: the sprite's picture as drawn and where; false when it draws nothing.
    bool placeSprite(const SpriteRenderer* s, const Camera* cam, SizedPicture& pic, SDL_Rect& at);
    void drawLine(const LineRenderer* l, const Camera* cam);
    void drawParticles(const ParticleSystem* ps, const Camera* cam);
    void drawUi(const std::vector<UiNode>& nodes);
    void drawImage(const Image* img, const UiNode& n);
    void drawRawImage(const RawImage* img, const UiNode& n);
    void drawText(const Text* t, const UiNode& n);
    SDL_Texture* rawTexture(const RawImage* img);
    // The picture as a texture at least `size` pixels, for the renderer to scale and turn.
    SDL_Texture* texture(PictureId id, Vec2 size);
    // Screen point (origin bottom left) to renderer output pixels.
    SDL_FPoint toOutput(Vec2 p) const;
    // An unturned, unscaled copy of a sized picture; clip in output pixels (null: the area).
    void blit(const SizedPicture& pic, const SDL_Rect* src, SDL_Rect dst, Color c);
    // Onto the software surface, tinted by us and clipped as the frame is.
    void blitOnto(SDL_Surface* s, const SDL_Rect* src, SDL_Rect dst, Color c);
    const SDL_Rect* clip_ = nullptr;
    SDL_Rect clipRect_{};

    Engine& engine_;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;  // pictures are drawn from copies at their drawn size
    SDL_Surface* target_ = nullptr;
    SDL_Rect area_{};
    std::unique_ptr<PictureCache> pictures_;
    size_t pictureBudget_ = PictureCache::kDefaultBudget;
    std::unique_ptr<TextCache> text_;
    std::map<const RawImage*, RawTexture> raw_;
    struct Item {
        const Renderer* r;
        double order;
        size_t index;
    };
    static constexpr size_t kItemRoom = 1024;
    std::vector<Item> items_;
    std::vector<Object*> walk_;
    std::vector<SDL_Rect> covers_;
    StillLayer still_;
    // A radial fill's fan, kept between frames.
    std::vector<float> fanAngles_;
    std::vector<SDL_Vertex> fanVertices_;
    std::vector<int> fanIndices_;
    size_t spritesDrawn_ = 0;
    uint64_t encodings_ = 0;
    uint64_t stillReused_ = 0;
};

}  // namespace sw::sdl
