/*
 * Writes each noted event to one shared journal as "object.event" and can fire a test's action
 * from inside the event that matches. The routines wait first and then note a numbered step, so an
 * entry proves its wait has ended.
 */
#include "probe.h"

#include "platform/core/fields.h"
#include "platform/time/time.h"

namespace sw::test {

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

void Probe::Describe(ClassBuilder<Probe>& c) {
    c.base<Behaviour>();
    c.field<&Probe::count>("count");
    c.field<&Probe::speed>("speed");
    c.field<&Probe::label>("label");
    c.field<&Probe::offset>("offset");
    c.field<&Probe::target>("target");
    c.field<&Probe::partner>("partner");
    c.field<&Probe::targets>("targets");
    c.field<&Probe::picture>("picture");
    c.op<&Probe::Ping>("Ping");
    c.op<&Probe::PingWith>("PingWith");
}
SW_REGISTER(Probe)

void Probe::note(const std::string& what) {
    Journal().push_back(object()->name + "." + what);
    if (action && actIn == what) {
        // The copy keeps the callable alive while it runs, since action may be cleared or
        // replaced. Clearing before the call stops an action that triggers the same handler from
        // running again.
        auto a = action;
        if (!repeat) action = nullptr;
        a();
    }
}

Routine Probe::Countdown(float step, int times) {
    for (int i = 0; i < times; ++i) {
        co_await Wait{step};
        note("Tick" + std::to_string(i));
    }
}

Routine Probe::CountdownUnscaled(float step, int times) {
    for (int i = 0; i < times; ++i) {
        co_await WaitUnscaled{step};
        note("RealTick" + std::to_string(i));
    }
}

Routine Probe::EveryFrame(int times) {
    for (int i = 0; i < times; ++i) {
        co_await NextFrame{};
        note("Frame" + std::to_string(i));
    }
}

}  // namespace sw::test
