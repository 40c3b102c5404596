#include "platform/web/web_backend.h"

#include <emscripten.h>

#include "platform/sdl/desktop_backend.h"
#include "platform/web/lasting_storage.h"

// A pop-up blocker may refuse: that is a link that did not open.
EM_JS(int, sw_web_open_link, (const char* url), {
    var opened = window.open(UTF8ToString(url), "_blank");
    if (!opened) return 0;
    opened.opener = null;
    return 1;
});

namespace sw::web {

Backend WebBackend() {
    Backend b;
    b.audio = &sdl::OpenSoundDevice;
    b.openLink = [](const std::string& url) { return sw_web_open_link(url.c_str()) != 0; };
    b.storeData = &LastingStorage::Changed;
    return b;
}

}  // namespace sw::web
