/*
 * Builds the popup's frame and hands the later stages to the derived window's hooks. createRootWnd
 * reads WIDTH, HEIGHT and title_assets as they stand, so a derived class sets them before the
 * first open, in init.
 */
#include "common/mine_guild_rank.h"

#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/screen_root.h"
#include "engine/widgets/image_view.h"

namespace game {

namespace {

constexpr double kRankCloseInset = 20;

}  // namespace

MineGuildRank::MineGuildRank() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

MineGuildRank::~MineGuildRank() = default;

void MineGuildRank::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto layer = common::ScreenRoot::create(128);
    layer->setName("popup");
    root_wnd = layer;

    root_panel = engine::Layout::create();
    root_panel->setName("root_panel");
    root_panel->setContentSize({WIDTH, HEIGHT});
    root_panel->setAnchorPoint({0.5, 0.5});
    root_panel->setPosition({g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0});
    root_panel->setTouchEnabled(true);
    layer->addChild(root_panel);
    open_actionUi = root_panel;
    auto bg =
        common::createImage(root_panel, common::PathTool::getBgRes("bg_31"), WIDTH / 2, HEIGHT / 2);
    common::sizeImage(*bg, {WIDTH, HEIGHT});
    // Without a title picture the frame simply has no title node.
    if (!title_assets.empty())
        common::createImage(root_panel, title_assets, WIDTH / 2, HEIGHT)->setName("title");
    close_btn = common::CustomButton::New(root_panel, common::PathTool::getBtnRes("close"));
    // In a 600 x 400 panel the button stands at (580, 380).
    close_btn->setPosition(WIDTH - kRankCloseInset, HEIGHT - kRankCloseInset);
    close_btn->getRoot()->setName("close_btn");
}

void MineGuildRank::loadCallback() {
    // The content comes first, so registerEvents can attach to the nodes overrideView made.
    overrideView();
    registerEvents();
}

void MineGuildRank::closeCallback() {
    closeCallBack();
}

}  // namespace game
