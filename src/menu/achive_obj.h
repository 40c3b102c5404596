// One row of the achievements screen, in the order of the goals.
#pragma once

#include "platform/core/fields.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"

namespace sw {

struct Achive_Obj {
    Ref<Button> Go;
    Ref<Text> BtnTxt;
    Ref<Object> Filler;
    Ref<Text> PercentageTxt;
    Ref<Image> ClaimImg;
    Ref<Image> TickIcon;

    static void Describe(RecordBuilder<Achive_Obj>& r) {
        r.field<&Achive_Obj::Go>("Go");
        r.field<&Achive_Obj::BtnTxt>("BtnTxt");
        r.field<&Achive_Obj::Filler>("Filler");
        r.field<&Achive_Obj::PercentageTxt>("PercentageTxt");
        r.field<&Achive_Obj::ClaimImg>("ClaimImg");
        r.field<&Achive_Obj::TickIcon>("TickIcon");
    }
};

}  // namespace sw
