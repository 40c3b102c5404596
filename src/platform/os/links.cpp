/*
 * Opens links and shares text, with a list of exact URLs deciding what may open. SetOwnLinks and
 * AddOwnLinks fill that list through the Openable filter, and OpenURL refuses whatever is not on
 * it before steering or the device is consulted. The device callbacks are used when the
 * application is not headless and they were supplied; otherwise the event log stands in for them.
 */
#include "platform/os/links.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/data/eventlog.h"
#include "platform/os/os.h"
#include "platform/services/steering.h"

namespace sw::links {

namespace {

struct Device {
    Opener open;
    Clipboard clipboard;
};
Device& TheDevice() {
    static Device d;
    return d;
}
std::vector<std::string>& Own() {
    static std::vector<std::string> own;
    return own;
}

bool Openable(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "market://"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme))
            return std::none_of(url.begin(), url.end(), [](char c) {
                // The cast keeps bytes above 0x7f from turning negative where char is signed,
                // which would make them count as control characters.
                return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
            });
    return false;
}

}  // namespace

void SetDevice(Opener open, Clipboard clipboard) {
    TheDevice() = {std::move(open), std::move(clipboard)};
}

void SetOwnLinks(const std::vector<std::string>& links) {
    Own().clear();
    for (const std::string& l : links) {
        if (Openable(l))
            Own().push_back(l);
        else
            log::Warn("links: \"" + l + "\" is not a web or store link; it will not open");
    }
}

void AddOwnLinks(const std::vector<std::string>& links) {
    for (const std::string& l : links) {
        if (!Openable(l))
            log::Warn("links: \"" + l + "\" is not a web or store link; it will not open");
        else if (!IsOwnLink(l))
            Own().push_back(l);
    }
}

bool IsOwnLink(const std::string& url) {
    // The whole string must match, so a different case or a trailing slash makes another link.
    return std::find(Own().begin(), Own().end(), url) != Own().end();
}

bool OpenURL(const std::string& url) {
    if (!IsOwnLink(url)) {
        eventlog::Record("os", "OpenURL", {{"url", url}, {"refused", true}});
        log::Warn("links: refused to open \"" + url + "\": not one of the game's own links");
        return false;
    }
    // Steered faults: nothing opens at all, or there is no store app for store links.
    const bool fails =
        services::Flag("os", "open_link_fails", false) ||
        (url.rfind("market://", 0) == 0 && services::Flag("os", "no_store_app", false));
    const bool device = !Application::isHeadless() && TheDevice().open;
    // With no device to ask, a link counts as opened unless a steered fault applies.
    const bool opened = !fails && (device ? TheDevice().open(url) : true);
    eventlog::Record("os", "OpenURL",
                     {{"url", url}, {"refused", false}, {"opened", opened}, {"logOnly", !device}});
    if (!opened) log::Warn("links: the system could not open " + url);
    return opened;
}

bool ShareText(const std::string& text) {
    const bool device = !Application::isHeadless() && TheDevice().clipboard;
    const bool shared = device && TheDevice().clipboard(text);
    eventlog::Record("os", "ShareText", {{"text", text}, {"toClipboard", shared}});
    if (shared)
        log::Info("share: copied to the clipboard: " + text);
    else
        log::Info("share: " + text);
    // False just when a clipboard was there and reported failure.
    return shared || !device;
}

}  // namespace sw::links
