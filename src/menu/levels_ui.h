// One button of the level grid and the parts of it the level screen sets.
#pragma once

#include <vector>

#include "platform/core/fields.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"

namespace sw {

// Bundles one tile's references so that LayOutGrid can switch it between its locked, complete and
// next-to-play looks. A tile without levelBtn is skipped there, while its other single references
// may be left unset.
struct LevelsUI {
    Ref<Button> levelBtn;
    Ref<Image> levelBtn_Img;
    Ref<Image> levelStatus_Img;
    Ref<Text> levelNo_Txt;
    // Lit in list order, so the first entry should be the first star on screen.
    std::vector<Ref<Image>> stars;
    Ref<Object> LockedLevelStarParent;
    Ref<Object> UnlockedLevelStarParent;

    static void Describe(RecordBuilder<LevelsUI>& r) {
        r.field<&LevelsUI::levelBtn>("levelBtn");
        r.field<&LevelsUI::levelBtn_Img>("levelBtn_Img");
        r.field<&LevelsUI::levelStatus_Img>("levelStatus_Img");
        r.field<&LevelsUI::levelNo_Txt>("levelNo_Txt");
        r.field<&LevelsUI::stars>("stars");
        r.field<&LevelsUI::LockedLevelStarParent>("LockedLevelStarParent");
        r.field<&LevelsUI::UnlockedLevelStarParent>("UnlockedLevelStarParent");
    }
};

}  // namespace sw
