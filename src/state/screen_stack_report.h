// The open screens of the menu's screen stack, bottom first, for the run's state report
// (--dump-state). The stack that keeps them installs itself while it lives and removes itself
// at its end; without one, no screen is open (the gameplay scene has no stack).
#pragma once

#include <string>
#include <vector>

namespace sw {

class ScreenStackReport {
  public:
    static void Install(const ScreenStackReport* report);
    // Only when it is the one installed, so a stack going away after its successor arrived
    // leaves the new one in place.
    static void Remove(const ScreenStackReport* report);
    static std::vector<std::string> OpenScreens();

    virtual std::vector<std::string> OpenScreenNames() const = 0;

  protected:
    ~ScreenStackReport() = default;
};

}  // namespace sw
