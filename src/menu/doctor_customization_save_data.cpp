/*
 * Keeps the wardrobe list for other code to reach through instance, which the first component to
 * wake claims and gives up when destroyed. Start opens the store on the authored list, and
 * Save_Achive and Load_Achived then work through that store. Losing focus writes the list.
 */
#include "menu/doctor_customization_save_data.h"

#include "platform/data/prefs.h"
#include "state/pref_keys.h"

namespace sw {

DoctorCustomization_SaveData* DoctorCustomization_SaveData::instance = nullptr;

void DoctorCustomization_SaveData::Describe(ClassBuilder<DoctorCustomization_SaveData>& c) {
    c.base<Behaviour>();
    c.field<&DoctorCustomization_SaveData::Inv_SS>("Inv_SS");
}

void DoctorCustomization_SaveData::Awake() {
    if (!instance) instance = this;
}

void DoctorCustomization_SaveData::OnDestroy() {
    // A second component must not clear the pointer that the first one holds.
    if (instance == this) instance = nullptr;
}

void DoctorCustomization_SaveData::Start() {
    if (!instance) instance = this;
    store_.Open(kFileName, Inv_SS, SettleWornItems);
    Prefs::SetInt(pref_keys::IsOldUser, 1);
}

bool DoctorCustomization_SaveData::Save_Achive() {
    return store_.Write(Inv_SS);
}

bool DoctorCustomization_SaveData::Load_Achived() {
    return store_.Read(Inv_SS);
}

void DoctorCustomization_SaveData::OnApplicationFocus(bool focused) {
    if (!focused) Save_Achive();
}

SW_REGISTER(DoctorCustomization_SaveData)

}  // namespace sw
