// Every sub-step kind is played somewhere in the game: the department and
// bonus levels are built as the game builds them, and the kinds of their sub-steps counted.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_session.h"
#include "gameplay/game_manager.h"
#include "platform/core/engine.h"
#include "platform/data/assets.h"
#include "platform/data/resources.h"
#include "procedure/sub_step.h"

namespace sw::test {
namespace {

void CountKinds(const Object* o, const std::string& level,
                std::map<std::string, std::vector<std::string>>& where) {
    for (const Component* c : o->components())
        if (c->classInfo().derivesFrom(SubStep::StaticClass())) {
            std::vector<std::string>& levels = where[c->classInfo().name];
            if (levels.empty() || levels.back() != level) levels.push_back(level);
        }
    for (const Object* child : o->children()) CountKinds(child, level, where);
}

// The kinds a level is made of, each with the levels that use it.
std::map<std::string, std::vector<std::string>> KindsInTheGame() {
    std::vector<std::string> paths;
    for (const AutoplayLevel& l : DepartmentLevels())
        paths.push_back(GameManager::LevelPath(l.mode, l.level));
    paths.push_back(GameManager::kGermsLevel);
    paths.push_back(GameManager::kPuzzleLevel);
    std::map<std::string, std::vector<std::string>> where;
    for (const std::string& path : paths) {
        auto tree = Resources::LoadJson(path);
        EXPECT_TRUE(tree) << path;
        if (!tree) continue;
        std::vector<AssetIssue> issues;
        Object* level = AssetLoader::Build(*tree, nullptr, path + ".json", issues);
        EXPECT_TRUE(issues.empty()) << path << ": " << issues.front().problem;
        if (!level) continue;
        CountKinds(level, path, where);
        Object::Destroy(level);
    }
    return where;
}

// The thirteen kinds a procedure is made of, and the bonus puzzle's.
const char* const kKinds[] = {"TransformChange",       "SpriteFade",           "ImageFill",
                              "MultipleObjectsAction", "PressCorrectItem",     "SelectionPanel",
                              "CheckEyeSight",         "ItemSelectionSubStep", "KillTheGerms",
                              "SequenceStep",          "AnimationStep",        "CameraZooming",
                              "StitchesController",    "PuzzleLevelManager"};

TEST(SubStepKindsTest, EveryKindIsPlayedInSomeLevel) {
    Engine engine;
    const std::map<std::string, std::vector<std::string>> where = KindsInTheGame();
    for (const char* kind : kKinds) {
        const ClassInfo* info = ClassRegistry::find(kind);
        ASSERT_NE(info, nullptr) << kind;
        EXPECT_TRUE(info->create && info->derivesFrom(SubStep::StaticClass())) << kind;
        EXPECT_TRUE(where.count(kind)) << kind << " is in no level";
    }
}

// The department that lacked them has its counting, fill, choice and playing kinds.
TEST(SubStepKindsTest, EmergencyLevelsUseTheCountingChoiceAndPlayingKinds) {
    Engine engine;
    const std::map<std::string, std::vector<std::string>> where = KindsInTheGame();
    const char* const kinds[] = {"ImageFill",      "MultipleObjectsAction", "ItemSelectionSubStep",
                                 "SelectionPanel", "SequenceStep",          "AnimationStep",
                                 "CameraZooming",  "StitchesController",    "KillTheGerms"};
    for (const char* kind : kinds) {
        bool emergency = false;
        auto it = where.find(kind);
        if (it != where.end())
            for (const std::string& level : it->second)
                emergency = emergency || level.rfind("Department/5/", 0) == 0;
        EXPECT_TRUE(emergency) << kind << " is in no Emergency level";
    }
}

}  // namespace
}  // namespace sw::test
