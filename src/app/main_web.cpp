// The browser build's executable. The page passes its address's query as arguments
// (?mode=0&level=2 is --mode 0 --level 2; ?pilot plays that level by itself, for the test).
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/app_browser.h"
#include "app/app_options.h"
#include "app/app_runner.h"
#include "platform/web/lasting_storage.h"
#include "platform/web/web_backend.h"

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    bool pilot = false;
    for (auto it = args.begin() + 1; it != args.end();)
        if (std::strcmp(*it, "--pilot") == 0) {
            pilot = true;
            it = args.erase(it);
        } else {
            ++it;
        }
    sw::AppOptions options;
    std::string error;
    if (!sw::ParseOptions(static_cast<int>(args.size()), args.data(), options, error) ||
        options.headless || options.autoplay || options.autoplayAll || options.autoplayJourney) {
        std::fprintf(stderr, "the page's address asks for something a page cannot do: %s\n",
                     error.empty() ? "a headless run" : error.c_str());
        return 2;
    }
    // The record is kept where the page stores it in the browser.
    if (options.dataDir.empty()) options.dataDir = sw::web::kDataDir;
    sw::PilotInBrowser(pilot);
    sw::InstallBackend(sw::web::WebBackend());
    return sw::RunGame(options, &sw::RunInBrowser);
}
