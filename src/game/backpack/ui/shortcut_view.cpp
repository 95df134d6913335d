/*
 * Holds a single full-screen layout that is made on first use, attached to the top layer when
 * first shown, and dropped by a director reset.
 */
#include "game/backpack/ui/shortcut_view.h"

#include "base/error.h"
#include "common/global_constants.h"
#include "engine/core/director.h"
#include "services/view_manager.h"

namespace game {

namespace {

std::unique_ptr<ShortcutView>& viewSlot() {
    static std::unique_ptr<ShortcutView> slot;
    return slot;
}

}  // namespace

ShortcutView::ShortcutView(Key) {
    if (viewSlot()) base::error("[ShortcutView] accempt to create a singleton twice!");
    const auto& k = common::GlobalConstants::getInstance();
    root_wnd = engine::Layout::create();
    root_wnd->setName("shortcut_view");
    root_wnd->setContentSize(k.SCREEN_WIDTH, k.SCREEN_HEIGHT);
}

ShortcutView::~ShortcutView() {
    if (root_wnd) root_wnd->removeFromParent();
}

ShortcutView& ShortcutView::getInstance() {
    auto& slot = viewSlot();
    if (!slot) {
        static const bool hooked = [] {
            // Registered once for the whole run; the lambda clears whichever instance the slot
            // holds at the reset.
            engine::Director::getInstance().addResetHook("ShortcutView",
                                                         [] { viewSlot().reset(); });
            return true;
        }();
        (void)hooked;
        slot = std::make_unique<ShortcutView>(Key{});
    }
    return *slot;
}

void ShortcutView::show(const engine::Value& shown) {
    data = shown;
    // Only a layout without a parent is added, so showing it repeatedly does not attach it twice.
    // If the layer is absent, the next call tries again.
    if (!root_wnd->getParent()) {
        if (const auto top = services::ViewManager::getInstance().getLayerByName("top"))
            top->addChild(root_wnd);
    }
    redraw();
    root_wnd->setVisible(true);
}

// Only hides: the layout stays attached and data keeps its last value.
void ShortcutView::close() {
    root_wnd->setVisible(false);
}

}  // namespace game
