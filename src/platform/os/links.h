// Links and sharing through the operating system. Only the game's own links open: the game
// names them once from its own data, and any other text (a remote setting, a save, anything
// from outside) is refused and logged, so outside data can never send the player somewhere.
// Every request goes to the event log. On the desktop the backend opens a link in the
// browser and shares text to the clipboard; headless the log is the only trace.
//
// Steering ("os" section of the services file):
//   "open_link_fails" true: the system opens no link (false)
//   "no_store_app"    true: store ("market://") links cannot open, web links still do (false)
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sw::links {

// What the desktop backend supplies; either may be empty. Each returns false on failure.
using Opener = std::function<bool(const std::string& url)>;
using Clipboard = std::function<bool(const std::string& text)>;
void SetDevice(Opener open, Clipboard clipboard);

// Replaces the list. Entries that are not http(s) or store links are dropped, logged.
void SetOwnLinks(const std::vector<std::string>& links);
// Adds to the list (once each), for links the game builds from its own fixed parts.
void AddOwnLinks(const std::vector<std::string>& links);
bool IsOwnLink(const std::string& url);

// False when refused or when the system could not open it (both logged); headless a link
// that would open is only logged, and true.
bool OpenURL(const std::string& url);
// The share sheet with plain text; false when there is nothing to share it with.
bool ShareText(const std::string& text);

}  // namespace sw::links
