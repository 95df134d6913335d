/*
 * Shows a notice over the other windows, with a close button and a button that opens the daily
 * window first and then closes the notice. show() builds and opens the window, then sets the text,
 * which may stretch the layout. The base view handles opening and closing, while the root node
 * keeps the object alive, so the handlers hold it weakly.
 */
#include "game/build/ui/build_alert.h"

#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/screen_root.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "game/daily/daily_ctrl.h"

namespace game {

using common::PathTool;

namespace {

// Layout for a notice of WIDTH by HEIGHT, measured from the panel's bottom left; setText() adds
// the extra height to these base values.
constexpr double kTextX = 50;
constexpr double kTextTop = 220;
constexpr double kTextWidth = 380;
constexpr double kInnerWidth = 426;
constexpr double kInnerHeight = 235;
constexpr double kBandWidth = 422;
constexpr double kBandHeight = 73;
constexpr double kButtonWidth = 234;
constexpr double kButtonHeight = 54;
constexpr double kCloseScale = 0.7;

}  // namespace

// Set in the constructor so that they are in place before show() calls open(); view_tag is also
// passed on to openAbove().
BuildAlert::BuildAlert() {
    view_tag = services::ViewMgrTag::MSG_TAG;
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

// The order matters: open() has to come first, since the steps after it use the panel and
// root_wnd, and setText() does nothing while the label is missing.
std::shared_ptr<BuildAlert> BuildAlert::show(const std::string& text) {
    auto alert = std::make_shared<BuildAlert>();
    alert->open();
    if (alert->panel) alert->openAction(alert->panel);
    common::openAbove(alert->root_wnd, nullptr, alert->view_tag);
    alert->setText(text);
    return alert;
}

void BuildAlert::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto root = common::ScreenRoot::create(128);
    root->setName("build_alert");
    root->setSwallowTouches(true);
    root_wnd = root;
    // Ties the object to its root node, so a caller may drop the pointer show() returned while the
    // notice stays up.
    common::keepAliveWith(root, shared_from_this());

    panel = engine::Layout::create();
    panel->setName("panel");
    panel->setContentSize(WIDTH, HEIGHT);
    panel->setAnchorPoint(0.5, 0.5);
    // Placed by its centre at the screen's centre, so a taller panel grows equally up and down.
    panel->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0);
    panel->setTouchEnabled(true);
    root->addChild(panel);

    background = common::createScale9Sprite(PathTool::getBgRes("bg_frame"), WIDTH / 2, HEIGHT / 2);
    background->setContentSize(WIDTH, HEIGHT);
    background->setName("background");
    panel->addChild(background);
    zhuangshi = common::createSprite(PathTool::getCommonRes("zhuangshi2"), 0, HEIGHT, panel,
                                     engine::Vec2{0, 1});
    title =
        common::createSprite(PathTool::getCommonRes("alert_title"), WIDTH / 2, HEIGHT - 10, panel);
    title->setName("title");
    inner_bg = common::createScale9Sprite(PathTool::getBgRes("bg_inner"), WIDTH / 2, 20);
    // Anchored at the bottom edge, so when setText() makes it taller it grows upwards and its foot
    // stays at 20.
    inner_bg->setAnchorPoint({0.5, 0});
    inner_bg->setContentSize(kInnerWidth, kInnerHeight);
    inner_bg->setName("inner_bg");
    panel->addChild(inner_bg);
    auto band = common::createScale9Sprite(PathTool::getBgRes("bg_band"), WIDTH / 2, 22);
    band->setAnchorPoint({0.5, 0});
    band->setContentSize(kBandWidth, kBandHeight);
    band->setName("band");
    panel->addChild(band);

    alert_txt = common::createLabel(25, config::ConfigColor::labelColor(5), {}, kTextX, kTextTop,
                                    "", panel, 2, {0, 1});
    alert_txt->setName("alert_txt");

    // The nodes store these handlers and the root keeps the alert, so a strong pointer here would
    // form a cycle.
    const std::weak_ptr<BuildAlert> weak = weak_from_this();
    const auto closer = [weak] {
        if (const auto self = weak.lock())
            common::runMethod(common::methodOwnerOf(*self), "BuildAlert.close",
                              [&self] { self->close(); });
    };
    auto closeBtn = engine::Button::create(PathTool::getBtnRes("close"));
    closeBtn->setName("close_btn");
    closeBtn->setScale(kCloseScale);
    closeBtn->setPosition(WIDTH - 15, HEIGHT - 15);
    panel->addChild(closeBtn);
    common::handleTouchEnded(closeBtn, [closer](engine::Widget*) { closer(); });

    auto go = common::createButton(panel, "前往每日活力", WIDTH / 2, 22 + kBandHeight / 2,
                                   engine::Size{kButtonWidth, kButtonHeight},
                                   PathTool::getBtnRes("btn1"), 28);
    go->getRoot()->setName("go_btn");
    go->addTouchEventListener([closer](engine::Button*, common::CustomButton::TouchType t) {
        // The listener is told of other touch phases too; acting on ENDED alone opens the daily
        // window once per tap.
        if (t != common::CustomButton::TouchType::ENDED) return;
        DailyCtrl::getInstance().openView();
        closer();
    });
}

// Wraps the text at kTextWidth and then measures it. Whatever exceeds offset_height (95) is added
// to the layout. Text 135 high gives an extra of 40: the panel becomes 342 high, the inner
// background 275, the title moves to 332 and the text's top to 260.
void BuildAlert::setText(const std::string& text) {
    if (!alert_txt) return;
    common::setTextMultiLine(alert_txt, text, kTextWidth);
    const double extra = alert_txt->getContentSize().height - offset_height;
    // Text up to 95 high fits the base layout, so nothing needs moving.
    if (extra <= 0) return;
    panel->setContentSize(WIDTH, HEIGHT + extra);
    background->setContentSize(WIDTH, HEIGHT + extra);
    // The background is placed by its centre, so its position has to follow half of the new
    // height.
    background->setPosition(WIDTH / 2, (HEIGHT + extra) / 2);
    zhuangshi->setPositionY(HEIGHT + extra);
    title->setPositionY(HEIGHT - 10 + extra);
    inner_bg->setContentSize(kInnerWidth, kInnerHeight + extra);
    alert_txt->setPositionY(kTextTop + extra);
}

void BuildAlert::close() {
    base::BaseView::close();
}

}  // namespace game
