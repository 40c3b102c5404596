// One department's doctor as the department screen's card shows it while browsing.
#pragma once

#include <string>

#include "platform/core/fields.h"
#include "platform/data/resources.h"

namespace sw {

// Holds a locked doctor's pictures and words, which the selection screen copies onto its unlock
// panel when that doctor is pressed; Describe ties each field to a string key, so a new field
// needs its own line there.
struct DoctorLockedInfo {
    SpriteRef DoctorImage;
    SpriteRef DoctorBadge;
    std::string DoctorName;
    SpriteRef DoctorDepImage;
    std::string DoctorSpecialization;

    static void Describe(RecordBuilder<DoctorLockedInfo>& r) {
        r.field<&DoctorLockedInfo::DoctorImage>("DoctorImage");
        r.field<&DoctorLockedInfo::DoctorBadge>("DoctorBadge");
        r.field<&DoctorLockedInfo::DoctorName>("DoctorName");
        r.field<&DoctorLockedInfo::DoctorDepImage>("DoctorDepImage");
        r.field<&DoctorLockedInfo::DoctorSpecialization>("DoctorSpecialization");
    }
};

}  // namespace sw
