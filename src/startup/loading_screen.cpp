#include "startup/loading_screen.h"

#include "platform/core/fields.h"
#include "state/general_manager.h"

namespace sw {

void LoadingScreen::Describe(ClassBuilder<LoadingScreen>& c) {
    c.base<Behaviour>();
    c.field<&LoadingScreen::DoctorPhoto>("DoctorPhoto");
    c.field<&LoadingScreen::doctors>("doctors");
}

void LoadingScreen::OnEnable() {
    const General_Manager* g = General_Manager::Instance;
    Image* photo = DoctorPhoto.get();
    if (!g || !photo) return;
    // A department without a doctor of its own keeps the authored picture.
    const auto mode = static_cast<size_t>(g->selectedMode);
    if (mode < doctors.size() && !doctors[mode].empty()) photo->sprite = doctors[mode];
}

SW_REGISTER(LoadingScreen)

}  // namespace sw
