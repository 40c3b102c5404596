/*
 * Keeps one non-owning pointer to the installed report and asks it on demand, so a report must be
 * removed before it is destroyed.
 */
#include "state/screen_stack_report.h"

namespace sw {

namespace {
const ScreenStackReport* installed = nullptr;
}

void ScreenStackReport::Install(const ScreenStackReport* report) {
    installed = report;
}

void ScreenStackReport::Remove(const ScreenStackReport* report) {
    if (installed == report) installed = nullptr;
}

std::vector<std::string> ScreenStackReport::OpenScreens() {
    return installed ? installed->OpenScreenNames() : std::vector<std::string>{};
}

}  // namespace sw
