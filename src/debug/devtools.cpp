#include "debug/devtools.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/custom_button.h"
#include "common/debug_layer.h"
#include "common/gm_cmd.h"
#include "debug/debug_ui_helper.h"
#include "debug/debugger/ui_debugger.h"
#include "debug/fmod_scene.h"
#include "debug/particle_attribute.h"
#include "debug/sync_load.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/dailysign/res_download_ngr.h"
#include "services/view_manager.h"

namespace debug {

void installDevtools() {
    common::DebugLayer::getInstance().installTools([](const engine::NodePtr& layer) {
        common::GmCmd& gm = common::GmCmd::getInstance();
        // "UI调试": the node inspector on the GM button, the GM panel hidden.
        gm.registerCommand("debugUi", [](const std::vector<std::string>&) {
            common::GmCmd& console = common::GmCmd::getInstance();
            const auto button = console.open_button();
            engine::NodePtr target =
                button && button->getRoot() ? button->getRoot()->shared_from_this() : nullptr;
            DebugUIHelper::getInstance(target).open();
            console.hidePanel();
        });
        // The background skeleton download, started at once: the game's, which the tools stand on.
        gm.registerCommand("downloadSpine", [](const std::vector<std::string>&) {
            const int64_t left = game::ResDownloadNgr::getInstance().downloadSpineResAll();
            engine::logInfo("downloadSpine: %lld left", static_cast<long long>(left));
        });
        gm.registerCommand("uitool", [](const std::vector<std::string>&) {
            UIDebug(
                services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG));
        });
        // The developer scenes no screen opens: "@<scene>" makes one the running scene.
        const auto scene = [&gm](const char* name, auto create) {
            gm.registerCommand(name, [create](const std::vector<std::string>&) {
                engine::Director::getInstance().replaceScene(create());
            });
        };
        scene("ParticleAttribute", [] { return ParticleAttribute::create(); });
        scene("FmodScene", [] { return FmodScene::create(); });
        scene("SyncLoad", [] { return SyncLoad::create(); });
        gm.add_gm_button(layer);
    });
}

}  // namespace debug
