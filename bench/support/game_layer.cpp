/*
 * Prepares a benchmark process: one function makes a scratch folder, the other brings the game up
 * in a fixed order, tables and codec first, then modules, then controllers.
 */
#include "support/game_layer.h"

#include <unistd.h>

#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "config/config_loader.h"
#include "config/protocal/catalogue_modules.h"
#include "file_update/game_hand_over.h"
#include "game/feature_modules.h"
#include "game/service_modules.h"

namespace bench_support {

std::filesystem::path writableFolder(const std::string& name) {
    // The process id keeps binaries running at once apart; the same name again in one process
    // gives the same folder, files included.
    const auto path = std::filesystem::temp_directory_path() /
                      ("kestrava_bench_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
}

void loadGameLayer() {
    config::ConfigLoader::install();
    config::loadCatalogueModules();
    base::MessageCodec::install();
    auto& loader = base::LazyLoader::getInstance();
    // Services go before features, and each module is loaded before the next one is registered.
    for (const auto& list : {game::serviceModules(), game::featureModules()}) {
        for (const base::ModuleEntry& m : list) {
            loader.registerModule(m.path, m.fn);
            loader.loadModule(m.path);
        }
    }
    // Every controller as the boot makes them: the handlers bound, the links filled.
    file_update::GameHandOver::createInstances();
}

}  // namespace bench_support
