#include "startup/scene_loader.h"

#include "platform/core/fields.h"
#include "platform/core/scene.h"

namespace sw {

void SceneLoader::Describe(ClassBuilder<SceneLoader>& c) {
    c.base<Behaviour>();
    c.op<&SceneLoader::LoadCurrentScene>("LoadCurrentScene");
    c.op<&SceneLoader::LoadAnyScene>("LoadAnyScene");
}

void SceneLoader::LoadCurrentScene() {
    SceneManager::LoadSceneAsync(SceneManager::ActiveSceneIndex());
}

// An index the build does not have is logged by the scene manager and nothing changes.
void SceneLoader::LoadAnyScene(int sceneIndex) {
    SceneManager::LoadSceneAsync(sceneIndex);
}

SW_REGISTER(SceneLoader)

}  // namespace sw
