// Achievement progress: the authored goals, their progress and claims, kept in
// "Achivement.json" in the data directory
// (a side file: README: The side files). Gameplay and the menu screens report progress by
// type; a goal that reaches its target is marked ready (once) and reported to attribution.
// "Achivement" (class, file, Save_Achive) is spelled as the data binds it (README: Names bound by
// their spelling).
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/fields.h"
#include "state/side_list.h"

namespace sw {

enum class Achievement_Type {
    Foot_Mode = 0,
    Foot_Levels = 1,
    Dermatology_Mode = 2,
    Dermatology_Levels = 3,
    Brain_Mode = 4,
    Brain_Levels = 5,
    Knee_Mode = 6,
    Knee_Levels = 7,
    Cancer_Mode = 8,
    Cancer_Levels = 9,
    Daily_Reward = 10,
};

std::string Achievement_TypeName(Achievement_Type t);

struct Achive_Data {
    float Val_Complete = 0;
    float Current = 0;
    bool Claimed = false;
    bool ready = false;
    int Coins = 0;
    Achievement_Type Category = Achievement_Type::Foot_Mode;

    static void Describe(RecordBuilder<Achive_Data>& r) {
        r.field<&Achive_Data::Val_Complete>("Val_Complete");
        r.field<&Achive_Data::Current>("Current");
        r.field<&Achive_Data::Claimed>("Claimed");
        r.field<&Achive_Data::ready>("ready");
        r.field<&Achive_Data::Coins>("Coins");
        r.field<&Achive_Data::Category>("Category");
    }
};

class Achivement_Stats : public Behaviour {
    SW_COMPONENT(Achivement_Stats)

  public:
    static void Describe(ClassBuilder<Achivement_Stats>& c);

    static constexpr const char* kFileName = "Achivement.json";
    static Achivement_Stats* Instance;

    std::vector<Achive_Data> Data;
    std::string path;

    void DataAdd(Achievement_Type Cat, float Value, bool isAppend);
    // False when the file could not be written (the list stays in memory).
    bool Save_Achive();
    // False when the file does not read; the list in memory is then unchanged.
    bool Load_Achived();
    void Achive_Stats();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    SideList<Achive_Data>& store() { return store_; }

  private:
    SideList<Achive_Data> store_;
};

}  // namespace sw
