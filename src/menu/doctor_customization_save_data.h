// The wardrobe of the six doctors, authored with the component and kept in
// "DoctorCustomization.json" in the data directory (as the save record is: atomically, with a
// backup; a file that does not read is set aside, never overwritten; README: The side files).
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "state/side_list.h"
#include "state/wardrobe.h"

namespace sw {

class DoctorCustomization_SaveData : public Behaviour {
    SW_COMPONENT(DoctorCustomization_SaveData)

  public:
    static void Describe(ClassBuilder<DoctorCustomization_SaveData>& c);

    static constexpr const char* kFileName = "DoctorCustomization.json";
    static DoctorCustomization_SaveData* instance;

    std::vector<Inventory_SS> Inv_SS;

    // False when the file could not be written (the wardrobe stays in memory).
    bool Save_Achive();
    // False when the file does not read; the wardrobe in memory is then unchanged.
    bool Load_Achived();

    SideList<Inventory_SS>& store() { return store_; }

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

  private:
    SideList<Inventory_SS> store_;
};

}  // namespace sw
