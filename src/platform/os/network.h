// Network reachability as the machine reports it: reachable while some interface other than
// loopback is up and running. The services file's "os" section can decide instead:
// "offline": true is never reachable, "offline": false always is (tests and captures that
// must not depend on the machine they run on).
#pragma once

namespace sw::os {

bool NetworkReachable();

}  // namespace sw::os
