#include "platform/web/lasting_storage.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/core/log.h"

// The JavaScript half: FS.syncfs copies the mounted folder to IndexedDB and answers through
// sw_web_stored. 0 when the record could not be loaded at start: storing this session's
// fresh record then would overwrite the player's real one.
EM_JS(int, sw_web_store_begin, (), {
    if (Module.swStorageUnreadable) return 0;
    FS.syncfs(
        false, function(err) {
            if (err) console.warn("save: " + err);
            Module._sw_web_stored(err ? 0 : 1);
        });
    return 1;
});

namespace sw::web {

namespace {

bool g_inFlight = false;
bool g_pending = false;
bool g_retryQueued = false;
bool g_unreadable = false;
int g_stores = 0;
int g_failures = 0;
int g_streak = 0;  // refusals in a row

}  // namespace

void LastingStorage::Changed(const std::string& path) {
    const std::string dir = std::string(kDataDir) + "/";
    if (path.compare(0, dir.size(), dir) != 0) return;
    g_pending = true;
    if (!g_inFlight && !g_retryQueued) Start();
}

void LastingStorage::StoreNow() {
    if (g_pending && !g_inFlight) Start();
}

void LastingStorage::Start() {
    if (g_unreadable) return;
    if (!sw_web_store_begin()) {
        g_unreadable = true;
        log::Error(
            "save: the browser's stored record could not be read at start, so this "
            "session's progress is not stored over it");
        return;
    }
    g_inFlight = true;
    g_pending = false;
}

void LastingStorage::Finished(bool ok) {
    g_inFlight = false;
    if (ok) {
        ++g_stores;
        if (g_streak > 0)
            log::Info("save: stored in the browser after " + std::to_string(g_streak) +
                      " refused tries");
        g_streak = 0;
        if (g_pending) Start();
        return;
    }
    ++g_failures;
    ++g_streak;
    g_pending = true;
    // One second, doubling to half a minute: a full or busy store gets time to recover.
    const int ms = 1000 << std::min(g_streak - 1, 5);
    log::Error("save: the browser refused to store the record (try " + std::to_string(g_streak) +
               "); trying again in " + std::to_string(std::min(ms, 30000) / 1000) + " s");
    g_retryQueued = true;
    emscripten_async_call(&LastingStorage::Retry, nullptr, std::min(ms, 30000));
}

void LastingStorage::Retry(void*) {
    g_retryQueued = false;
    if (!g_inFlight) Start();
}

int LastingStorage::Stores() {
    return g_stores;
}
int LastingStorage::Failures() {
    return g_failures;
}
bool LastingStorage::Pending() {
    return g_pending || g_inFlight;
}

}  // namespace sw::web

extern "C" EMSCRIPTEN_KEEPALIVE void sw_web_stored(int ok) {
    sw::web::LastingStorage::Finished(ok != 0);
}
