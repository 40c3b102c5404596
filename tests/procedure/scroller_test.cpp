// The strip of icons: moving on centres the next icon, which shows the selected picture once
// the move ends, while its neighbours go back to the default one.
#include "procedure/scroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace sw {
namespace {

TEST(Scroller, MovingOnCentresTheNextIconAndShowsItsSelectedPicture) {
    Engine engine;
    engine.renderEnabled = false;
    auto* strip = Object::Create("Strip")->addComponent<RectTransform>();
    strip->sizeDelta = {0, 0};  // the strip starts where its right edge is
    auto* s = Object::Create("Scroller")->addComponent<Scroller>();
    s->contant_Img = strip;
    s->stepAmount = 100;
    const std::string selected = "Sprites/UI/selected_icon_picture.png";
    s->selectedSprite.path = selected;
    s->defaultSprite.path = "Sprites/UI/default_icon_picture.png";
    std::vector<Image*> icons;
    for (int i = 0; i < 3; ++i) {
        icons.push_back(Object::Create("Icon", strip->object())->addComponent<Image>());
        s->itemList.emplace_back(icons.back());
    }
    auto pictures = [&] {
        std::vector<std::string> out;
        for (const Image* i : icons)
            out.push_back(i->sprite.path == selected ? "S" : i->sprite.path.empty() ? "-" : "D");
        return out;
    };
    engine.stepFrames(40);  // past the first 0.5 s move
    EXPECT_EQ(pictures(), (std::vector<std::string>{"S", "-", "-"}));
    s->MoveNext();
    EXPECT_EQ(pictures(), (std::vector<std::string>{"D", "-", "D"})) << "as the move starts";
    engine.stepFrames(40);
    EXPECT_NEAR(strip->anchoredPosition.x, -100, 1e-3);
    EXPECT_EQ(pictures(), (std::vector<std::string>{"D", "S", "D"}));
    // The scroller gone before its move ends: the strip still arrives, the icon stays as it was.
    s->MoveNext();
    Object::Destroy(s->object());
    engine.stepFrames(40);
    EXPECT_NEAR(strip->anchoredPosition.x, -200, 1e-3);
    EXPECT_EQ(pictures(), (std::vector<std::string>{"D", "D", "D"}));
}

}  // namespace
}  // namespace sw
