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
#include "engine/core/value.h"
#include "game/dailysign/res_download_ngr.h"
#include "game/login/denglu_mgr.h"
#include "game/scene/scene_model.h"
#include "services/game_net.h"
#include "services/view_manager.h"

namespace debug {

namespace {

// A layer of the map view's scene record; the view keeps its layers there as nodes.
engine::NodePtr sceneLayer(const char* name) {
    const engine::Value& scene = game::SceneModel::getInstance().getScene();
    return scene.isTable() ? scene[name].toObject<engine::Node>() : nullptr;
}

}  // namespace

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
        gm.registerCommand("reconnect", [](const std::vector<std::string>&) {
            game::DengluMgr::getInstance().is_re_connect = true;
            services::GameNet::getInstance().AsyncConnectLoginServer(3000);
        });
        gm.registerCommand("f2", [](const std::vector<std::string>&) {
            if (const auto roles = sceneLayer("role_layer")) roles->setVisible(!roles->isVisible());
        });
        // The five map layers follow the back layer: all shown or all hidden.
        gm.registerCommand("f3", [](const std::vector<std::string>&) {
            const auto back = sceneLayer("map_bLayer");
            if (!back) return;
            const bool show = !back->isVisible();
            for (const char* name :
                 {"map_bLayer", "map_mLayer", "map_eLayer", "map_sLayer", "map_fLayer"}) {
                if (const auto map = sceneLayer(name)) map->setVisible(show);
            }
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
