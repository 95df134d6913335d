/*
 * Builds two windows of the guild defence: the award preview and the score shop. The preview lays
 * out a dimmed root, a centred panel and a scroll list, then feeds the list with the rows
 * GangDungModel returns for the selected difficulty and group. The shop supplies only a frame and
 * background, and reaches the exchange page inside it through FeatureLinks calls on a handle it
 * keeps. Each window lets go of what it built in its close callback.
 */
#include "game/dungeon/gang/view/gang_dung_award_preview_panel.h"

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/scroll_vertical_view.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_award_preview_unit.h"
#include "game/dungeon/gang/view/gang_dung_frame.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kAwardLightHeight = 16;
constexpr double kAwardLineWidth = 555;
constexpr engine::Size kShopBgSize{1053, 576};

}  // namespace

// ---- award preview

std::shared_ptr<GangDungAwardPreviewPanel> GangDungAwardPreviewPanel::New(GangDungCtrl& ctrl) {
    // The object must live in a shared_ptr, because createRootWnd takes weak_from_this for its
    // close handlers. Without an owner that pointer would be empty and a touch would close
    // nothing.
    return std::make_shared<GangDungAwardPreviewPanel>(ctrl);
}

GangDungAwardPreviewPanel::GangDungAwardPreviewPanel(GangDungCtrl& owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

GangDungAwardPreviewPanel::~GangDungAwardPreviewPanel() = default;

// Builds the whole window and ends by filling the list, so the scroll view has to exist before
// showAwards is called at the bottom.
void GangDungAwardPreviewPanel::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("gang_award");
    root_wnd = root;
    const std::weak_ptr<GangDungAwardPreviewPanel> weak = weak_from_this();
    // Shared by the backdrop and the close button. It holds the panel weakly, so the widgets'
    // listeners don't keep the panel alive and a touch after its end does nothing.
    const auto closer = [weak] {
        if (auto self = weak.lock()) self->close();
    };
    root->addTouchEventListener([closer](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) closer();
    });
    auto panel = dungeon_ui::createCentrePanel(root, kWidth, kHeight, "panel");
    panel->setPositionY(panel->getPositionY() + 20);  // slightly above the middle
    root_panel = panel;
    gang_view::dressPanel(panel, kAwardLightHeight);
    common::createImage(panel, PathTool::getTxtRes("award_show"), 30, kHeight - 10, {0, 1});
    // The separators below the title and above the bottom edge.
    for (const double y : {kHeight - 60, 40.0}) {
        auto line = common::createImage(panel, PathTool::getCommonRes("line1"), kWidth / 2, y);
        // The name follows from the height: 428 lies above the middle of 244 and gives line_top,
        // 40 gives line_bottom.
        line->setName(y > kHeight / 2 ? "line_top" : "line_bottom");
        common::sizeImage(*line, {kAwardLineWidth, 2});
    }
    auto closeBtn = common::CustomButton::New(panel, PathTool::getBtnRes("btn_close"));
    closeBtn->setPosition(kWidth - 10, kHeight - 10);
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->addTouchEventListener([closer](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) closer();
    });
    common::ScrollVerticalParams params;
    // The list is 378 high and starts at 45, so it ends at 423, between the separators at 40 and
    // 428. Five rows of 63 with gaps of 5 take 335 and six take 403, so the sixth is partly cut
    // and the list scrolls to it.
    params.size = {GangDungAwardPreviewUnit::kWidth, 378};
    params.count = 6;
    params.delay = 0.02;
    params.gap = 5;
    params.height = GangDungAwardPreviewUnit::kHeight;
    // GangDungAwardPreviewUnit::setData ignores its row unless it has been given exactly this
    // code.
    params.uicode = Value("gang_dung");
    params.nullres = PathTool::getChatRes("monkey");
    scroll = common::ScrollVerticalView::create([] { return GangDungAwardPreviewUnit::create(); },
                                                params);
    scroll->setName("award_list");
    // Centres the rows across the panel: (560 - 542) / 2 leaves 9 on either side.
    scroll->setPosition((kWidth - GangDungAwardPreviewUnit::kWidth) / 2, 45);
    panel->addChild(scroll);
    auto arrow = common::createImage(panel, PathTool::getCommonRes("btn_jiantou1"), kWidth / 2, 25);
    arrow->setRotation(-90);
    // The selection is put back to its start values each time the window is built, before the
    // first fill.
    selectHard = 1;
    selectGroup = Tag::Base;
    showAwards();
}

void GangDungAwardPreviewPanel::showAwards() {
    // Does nothing before the list is built or after closeView has dropped it.
    if (scroll) scroll->initView(GangDungModel::getHardAwardData(selectHard, selectGroup));
}

void GangDungAwardPreviewPanel::closeView() {
    // Gives up the panel's own references; showAwards and tabBarParent then see null.
    scroll.reset();
    root_panel.reset();
}

// ---- score shop

std::shared_ptr<GangDungScoreShopPanel> GangDungScoreShopPanel::New(GangDungCtrl& ctrl) {
    return std::make_shared<GangDungScoreShopPanel>(ctrl);
}

GangDungScoreShopPanel::GangDungScoreShopPanel(GangDungCtrl& owner) : ctrl(owner) {
    title_assets = PathTool::getTxtRes("exchange_shop_title");
}

GangDungScoreShopPanel::~GangDungScoreShopPanel() = default;

engine::Vec2 GangDungScoreShopPanel::tabBarPosition() const {
    const auto panel = getRootPanel();
    // Without a root panel there is no size to measure from, so the position is the origin.
    return panel ? engine::Vec2{panel->getContentSize().width - 4,
                                panel->getContentSize().height - 60}
                 : engine::Vec2{};
}

void GangDungScoreShopPanel::loadCallBack() {
    const auto panel = getRootPanel();
    const auto container = getPanelContainer();
    // Both parts of the frame are required, although only the panel's size and node are used
    // below.
    if (!panel || !container) return;
    const engine::Size size = panel->getContentSize();
    auto bg = common::createImage(panel, PathTool::getBgRes("bg_1"), size.width / 2,
                                  size.height / 2 - 25);
    // The size is set explicitly, so the background covers 1053 by 576 whatever the size of its
    // texture.
    common::sizeImage(*bg, kShopBgSize);
    bg->setName("shop_bg");
    // The exchange page is the shop feature's; it builds itself into the background.
    shopV = base::FeatureLinks::call("ShopExchangeView.New",
                                     {Value::object(engine::NodePtr(bg)), Value(kShopType)});
    base::FeatureLinks::call("ShopExchangeView.setPosition", {shopV, Value(-5), Value(-13)});
}

void GangDungScoreShopPanel::closeCallBack() {
    // The page was made by the shop feature, so it is also deleted through it. Clearing the handle
    // afterwards makes a second close harmless, and a close before loading finds it nil and skips
    // the call.
    if (!shopV.isNil()) base::FeatureLinks::call("ShopExchangeView.DeleteMe", {shopV});
    shopV = Value();
}

}  // namespace game
