#include "game/action/view/action_page.h"

#include "common/node_utils.h"

namespace game {

void ActionPage::holdWithRoot() {
    const engine::NodePtr root = rootWnd();
    // A page built into a gone area has no root: it lives with whoever made it.
    if (!engine::isLive(root)) return;
    common::keepAliveWith(root, shared_from_this());
}

}  // namespace game
