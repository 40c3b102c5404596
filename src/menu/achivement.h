// The achievements screen: one row per goal with its progress, and the claim of a reached
// goal's coins. "Achivement" is spelled as the data binds it.
//
// Where the plain rules would go wrong:
// - a claim tests again at the press that the goal is ready and not yet claimed, so two
//   presses in one frame pay once;
// - a goal with a target of 0 (or less) shows complete instead of dividing by zero;
// - rows and goals are paired only as far as both lists go;
// - the claim and its coins go through the purchase journal, so after a kill the goal is
//   claimed exactly when its coins are in the record.
#pragma once

#include <vector>

#include "menu/achive_obj.h"
#include "platform/core/behaviour.h"
#include "platform/draw/render.h"
#include "platform/ui/ui_scrollbar.h"

namespace sw {

class Achivement : public Behaviour {
    SW_COMPONENT(Achivement)

  public:
    static void Describe(ClassBuilder<Achivement>& c);

    std::vector<Achive_Obj> Obj;
    SpriteRef Claim_Sp, UnClaim_Sp, Claim_Sp_Tick;
    // The scroll bar the scroll button lowers.
    Ref<Scrollbar> ScrolVal;

    void StatsCheck();
    void Reward(int Indx);
    void ScrolMove();

    void OnEnable() override;
};

}  // namespace sw
