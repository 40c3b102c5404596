// Links open in the desktop's browser; shared text goes to the clipboard, where the player can
// paste it anywhere; the screen saver is held off while the game asks for it.
#include <SDL.h>

#include <string>

#include "platform/core/log.h"
#include "platform/sdl/desktop_backend.h"

namespace sw::sdl {

bool OpenLinkInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log::Warn(std::string("open link: ") + SDL_GetError());
    return false;
}

bool CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    log::Warn(std::string("clipboard: ") + SDL_GetError());
    return false;
}

void HoldOffScreenSaver(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace sw::sdl
