#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/error_handling.h"
#include "common/safe_call.h"
#include "config/protocal/catalogue_modules.h"
#include "config/protocal/protocal_listing.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/screen_dump.h"
#include "services/view_manager.h"

namespace {

struct Options {
    int frames = 10;
    bool keepRunning = false;
    bool json = false;
    bool listMessages = false;
};

void usage() {
    std::printf(
        "usage: kestrava [--frames N] [--keep-running] [--json] [--list-messages]\n"
        "  --frames N       frames to run before printing the screen tree (default 10)\n"
        "  --keep-running   keep the frame loop running on the real clock until killed\n"
        "  --json           print the screen tree as JSON\n"
        "  --list-messages  print every message class and nested record class of the catalogue,\n"
        "                   then exit\n");
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            o.frames = std::atoi(argv[++i]);
        } else if (a == "--keep-running") {
            o.keepRunning = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--list-messages") {
            o.listMessages = true;
        } else if (a == "--help" || a == "-h") {
            usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "kestrava: unknown argument %s\n", a.c_str());
            usage();
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    if (options.listMessages) {
        config::loadWholeCatalogue();
        std::fputs(config::listMessages().c_str(), stdout);
        return 0;
    }

    auto& director = engine::Director::getInstance();
    director.useRealClock();
    engine::logInfo("kestrava: starting headless");
    common::installErrorBoundaries();
    common::installBaseViewServices();
    auto scene = services::ViewManager::getInstance().getMainScene();

    int frames = 0;
    director.mainLoop([&] { return options.keepRunning || frames++ < options.frames; });

    const std::string tree =
        options.json ? engine::dumpScreenTreeJson(*scene) : engine::dumpScreenTree(*scene);
    std::fputs(tree.c_str(), stdout);
    std::printf("kestrava: %llu frames run\n",
                static_cast<unsigned long long>(director.getTotalFrames()));
    director.reset();
    return 0;
}
