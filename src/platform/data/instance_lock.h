// Keeps a second run of the game off a data directory that a live run is using: two runs
// saving one record in turns would each overwrite what the other earned.
//
// The lock is an advisory lock on "instance.lock" in the directory, held while the object
// lives; the kernel drops it when the process dies, so a killed run never leaves it taken.
#pragma once

#include <string>

namespace sw {

class InstanceLock {
  public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Result {
        Held,    // this run has the directory to itself
        Taken,   // another live run holds it
        Failed,  // the lock file cannot be opened or locked (logged)
    };
    // `holder` is set to the other run's process id (as it wrote it) when Taken.
    Result Acquire(const std::string& dir, std::string* holder = nullptr);
    void Release();

  private:
    int fd_ = -1;
};

}  // namespace sw
