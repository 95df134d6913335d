#include "file_update/game_hand_over.h"

#include <string>

#include "base/lazy_loader.h"
#include "common/error_handling.h"
#include "common/spine_pool.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "file_update/update_settings.h"
#include "services/game_net.h"
#include "services/view_manager.h"

namespace file_update {

size_t GameHandOver::createInstances() {
    size_t calls = 0;
    base::LazyLoader::getInstance().forEachGlobalWithInstance(
        [&calls](const std::string& name, const base::InstanceGetter& getInstance) {
            ++calls;
            common::callAtBoundary(getInstance,
                                   "initInstance: in function '" + name + ".getInstance'");
        });
    engine::logInfo("boot: %zu controllers and managers created", calls);
    return calls;
}

void GameHandOver::beginGame(const UpdateSettings& settings) {
    engine::Director& director = engine::Director::getInstance();
    const auto main = services::ViewManager::getInstance().getMainScene();
    if (director.getRunningScene() != main) director.replaceScene(main);
    // Parked skeleton nodes are freed from now on, once they have stayed out their time.
    common::SpinePool::getInstance().starSpineTimeTicketFunc();

    if (settings.gameServerHost.empty()) {
        engine::logInfo("boot: no game server set; the client stays on its main scene");
        return;
    }
    services::GameNet& net = services::GameNet::getInstance();
    net.setServerAddress(settings.gameServerHost, settings.gameServerPort);
    if (net.AsyncConnectLoginServer(settings.gameServerTimeoutMs))
        engine::logInfo("boot: connecting to the game server %s:%u",
                        settings.gameServerHost.c_str(),
                        static_cast<unsigned>(settings.gameServerPort));
    else
        engine::logError("boot: cannot connect to the game server %s:%u",
                         settings.gameServerHost.c_str(),
                         static_cast<unsigned>(settings.gameServerPort));
}

}  // namespace file_update
