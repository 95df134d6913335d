#pragma once

#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/widget.h"
#include "game/chat/chat_fixture.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace chat_testing {

// The chat over the loopback peer with the game's main scene and its screen layers running,
// so that the chat windows live on their layers as in the game.
class WindowTest : public ChatTest {
  protected:
    engine::ScenePtr makeScene() override {
        return services::ViewManager::getInstance().getMainScene();
    }
    static void fire(const char* event, std::vector<engine::Value> args = {}) {
        services::GlobalEvent::getInstance().Fire(event, args);
    }
    // A tap at the screen point of the middle of the node.
    static void tapOn(const engine::NodePtr& node) {
        const engine::Size size = node->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    static std::string screen(const engine::NodePtr& node) {
        return node ? engine::dumpScreenTree(*node) : std::string();
    }
};

}  // namespace chat_testing
