/*
 * Tracks progress towards the goals, marks those that reach their target as ready and reports
 * them. Start opens the side file on the goal list, so it has to run before progress is saved.
 * From then on DataAdd changes the list, writes it and runs Achive_Stats, which writes again for
 * the goals it finds reached. Claiming is done elsewhere, on this same list.
 */
#include "menu/achivement_stats.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/prefs.h"
#include "services/attribution_manager.h"
#include "state/pref_keys.h"

namespace sw {

Achivement_Stats* Achivement_Stats::Instance = nullptr;

std::string Achievement_TypeName(Achievement_Type t) {
    switch (t) {
        case Achievement_Type::Foot_Mode:
            return "Foot_Mode";
        case Achievement_Type::Foot_Levels:
            return "Foot_Levels";
        case Achievement_Type::Dermatology_Mode:
            return "Dermatology_Mode";
        case Achievement_Type::Dermatology_Levels:
            return "Dermatology_Levels";
        case Achievement_Type::Brain_Mode:
            return "Brain_Mode";
        case Achievement_Type::Brain_Levels:
            return "Brain_Levels";
        case Achievement_Type::Knee_Mode:
            return "Knee_Mode";
        case Achievement_Type::Knee_Levels:
            return "Knee_Levels";
        case Achievement_Type::Cancer_Mode:
            return "Cancer_Mode";
        case Achievement_Type::Cancer_Levels:
            return "Cancer_Levels";
        case Achievement_Type::Daily_Reward:
            return "Daily_Reward";
    }
    // A number outside the enum, such as 11, comes back as the text 11.
    return std::to_string(static_cast<int>(t));
}

void Achivement_Stats::Describe(ClassBuilder<Achivement_Stats>& c) {
    c.base<Behaviour>();
    c.field<&Achivement_Stats::Data>("Data");
}

void Achivement_Stats::Awake() {
    Instance = this;
}

void Achivement_Stats::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Achivement_Stats::Start() {
    Instance = this;
    store_.Open(kFileName, Data);
    // Taken only after Open has been given the file name.
    path = store_.file().path();
    Prefs::SetInt(pref_keys::IsOldUser, 1);
}

bool Achivement_Stats::Save_Achive() {
    return store_.Write(Data);
}

bool Achivement_Stats::Load_Achived() {
    return store_.Read(Data);
}

void Achivement_Stats::DataAdd(Achievement_Type Cat, float Value, bool isAppend) {
    // Every goal of the category moves, so several targets can share one type. With Current at 3,
    // a Value of 2 gives 5 when appending and 2 when not.
    for (Achive_Data& d : Data)
        if (d.Category == Cat) d.Current = isAppend ? d.Current + Value : Value;
    Save_Achive();
    Achive_Stats();
}

void Achivement_Stats::Achive_Stats() {
    for (Achive_Data& d : Data) {
        // A target of 0 passes with no progress at all. A ready goal whose progress was replaced
        // by a lower value is skipped here and stays ready.
        if (d.Current < d.Val_Complete || d.Claimed) continue;
        if (!d.ready && AttributionManager::Instance) {
            const std::string name = Achievement_TypeName(d.Category);
            AttributionManager::Instance->SendLvlAchUnlocked(name);
            // Matches a name ending in _Levels with something before it: Foot_Levels also sends
            // its coins, Foot_Mode does not.
            if (name.size() > 7 && name.compare(name.size() - 7, 7, "_Levels") == 0)
                AttributionManager::Instance->SendLvlAch(std::to_string(d.Coins));
        }
        d.ready = true;
        // Runs for goals already ready too: at a target of 10, one more step makes 11 and is set
        // back to 10 and saved.
        d.Current = d.Val_Complete;
        Save_Achive();
    }
}

SW_REGISTER(Achivement_Stats)

}  // namespace sw
