#include "game/arena/arena_panel.h"

#include "common/global_constants.h"
#include "common/tab_select_bar.h"
#include "engine/widgets/layout.h"

namespace game {

std::shared_ptr<ArenaPanel> ArenaPanel::New() {
    return std::make_shared<ArenaPanel>();
}

ArenaPanel::ArenaPanel() {
    is_full_screen = true;
}

ArenaPanel::~ArenaPanel() = default;

void ArenaPanel::createRootWnd() {
    const common::GlobalConstants& k = common::GlobalConstants::getInstance();
    auto layer = engine::Layout::create();
    layer->setContentSize(k.SCREEN_WIDTH, k.SCREEN_HEIGHT);
    layer->setName("arena_panel");
    root_wnd = layer;
}

void ArenaPanel::closeCallback() {
    tab_bar.reset();
}

void ArenaPanel::handleArenaData(int64_t, const TrophyArenaInfoPtr&) {}

void ArenaPanel::handleArenaData(int64_t, const TrophyRiseInfoPtr&) {}

void ArenaPanel::onBoxUpdate() {}

engine::NodePtr ArenaPanel::findOnPage(int64_t, const std::string&) const {
    return nullptr;
}

}  // namespace game
