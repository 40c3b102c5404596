// The data directory of the browser build lives in the browser's IndexedDB: the page mounts
// it and loads the stored record before the game starts (web/storage.js). Every finished
// write asks for it to be stored again; one store runs at a time and what is written
// meanwhile goes in the next. A store the browser refuses is logged and tried again, later
// each time, until it goes through: a record is never dropped unsaid.
#pragma once

#include <string>

namespace sw::web {

// Where the page mounts the stored data directory.
inline constexpr const char* kDataDir = "/save";

class LastingStorage {
  public:
    // Something under the data directory changed; other paths are not stored.
    static void Changed(const std::string& path);
    // Stores now (the page is being hidden or closed), unless a store is under way.
    static void StoreNow();
    // The browser's answer to the store under way.
    static void Finished(bool ok);

    static int Stores();    // stores that went through
    static int Failures();  // stores refused, retried since
    static bool Pending();  // a change waits to be stored

  private:
    static void Start();
    static void Retry(void*);
};

}  // namespace sw::web
