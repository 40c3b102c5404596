// The desktop sound device, installed as the game's executable installs it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/os/os.h"

namespace sw {
namespace {

const AudioRef kChime{"Sounds/chime.wav"};  // 0.9 s

// A window run: the device plays the sound, or, when it cannot open, the game goes on silent.
TEST(AudioDeviceTest, DevicePlaysOrTheGameGoesOnSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Application::setHeadless(false);
    {
        Engine engine;
        auto& sys = engine.system<AudioSystem>();
        EXPECT_FALSE(sys.silent());
        auto* s = Object::Create("Sfx")->addComponent<AudioSource>();
        s->clip = kChime;
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        s->Stop();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_TRUE(sys.played().empty());  // a real device plays; nothing is recorded
    }
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        Engine engine;
        auto& sys = engine.system<AudioSystem>();
        EXPECT_TRUE(sys.silent());
        auto* s = Object::Create("Sfx")->addComponent<AudioSource>();
        s->clip = kChime;
        s->Play();
        engine.stepFrames(3);
        EXPECT_TRUE(s->isPlaying());  // the clip's time still passes
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Application::setHeadless(true);
}

}  // namespace
}  // namespace sw
