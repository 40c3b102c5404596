// Scene changes bound to buttons: reload the scene the player is on, or go to a build index.
#pragma once

#include "platform/core/behaviour.h"

namespace sw {

class SceneLoader : public Behaviour {
    SW_COMPONENT(SceneLoader)

  public:
    static void Describe(ClassBuilder<SceneLoader>& c);

    void LoadCurrentScene();
    void LoadAnyScene(int sceneIndex);
};

}  // namespace sw
