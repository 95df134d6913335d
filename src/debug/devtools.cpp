#include "debug/devtools.h"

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
