/*
 * Builds a named, empty layout as large as the visible screen, adds it to the requested layer and
 * tells the view manager that it has opened.
 */
#include "game/window_stand_in.h"

#include "engine/core/director.h"

namespace game_testing {

engine::LayoutPtr standInWindow(services::ViewMgrTag layer) {
    const auto& director = engine::Director::getInstance();
    auto window = engine::Layout::create();
    window->setName("stand_in_window");
    window->setContentSize(director.getVisibleSize());
    window->setPosition(director.getVisibleOrigin());
    auto& views = services::ViewManager::getInstance();
    views.addToLayerByTag(window, layer);
    views.noteOpened(window);
    return window;
}

}  // namespace game_testing
