#include "app/app_runner.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/script.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace sw {

static int SceneIndex(const std::string& scene) {
    char* end = nullptr;
    long v = std::strtol(scene.c_str(), &end, 10);
    if (!scene.empty() && *end == 0) return static_cast<int>(v);
    return SceneManager::IndexOf(scene);
}

int RunGame(const AppOptions& o) {
    if (!o.dataDir.empty()) files::SetDataDir(o.dataDir);
    if (!o.assetsDir.empty()) Resources::SetRoot(o.assetsDir);
    if (o.seedGiven) Random::InitState(o.seed);
    Application::setHeadless(o.headless);
    Application::resetQuit();
    if (!o.headless) {
        log::Error("this build has no desktop window yet; run with --headless");
        return 1;
    }

    InputScript script;
    if (!o.inputFile.empty()) {
        std::string err;
        if (!script.load(o.inputFile, err)) {
            log::Error("input script: " + err);
            return 2;
        }
    }

    Engine engine;
    engine.renderEnabled = false;
    int first = SceneIndex(o.scene);
    if (!engine.scenes().loadNow(first)) {
        log::Error("cannot start: no scene '" + o.scene + "'");
        return 1;
    }
    // Without a limit a headless run plays its script, or ten seconds.
    double seconds = o.seconds;
    if (o.frames < 0 && seconds < 0) seconds = o.inputFile.empty() ? 10.0 : script.lastTime() + 1.0;
    while (!Application::quitRequested()) {
        if (o.frames >= 0 && engine.clock().frameCount >= o.frames) break;
        if (o.frames < 0 && engine.clock().time >= seconds - 1e-9) break;
        if (o.frames < 0 && engine.clock().unscaledTime > seconds + 600) {
            log::Warn("game time stood still for ten minutes; ending the run");
            break;
        }
        script.feed(engine, engine.clock().unscaledTime + engine.config().fixedStep);
        engine.step();
    }
    engine.sendQuit();
    Prefs::Save();
    return 0;
}

}  // namespace sw
