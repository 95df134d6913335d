/*
 * Builds the full-screen dice hunt window and passes controller calls and global events on to the
 * view inside it. createRootWnd lays out the frame and its buttons, creates the view and binds the
 * events; openCallback asks the controller for the hunt state. closeCallback undoes this by
 * unbinding the events, dropping the view and clearing the play flag. The forwarding methods test
 * mainView because calls can arrive before it is created or after it is gone.
 */
#include "game/action/skytreasure/action_sky_treasure_panel.h"

#include "base/lazy_loader.h"
#include "common/common_background.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "engine/core/director.h"
#include "engine/drawing/scale9_sprite.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_sky_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/action/skytreasure/action_sky_treasure_view.h"

namespace game {

using engine::Value;

namespace {

// The plate under the title.
constexpr double kTitlePlateW = 310, kTitlePlateH = 50;

}  // namespace

ActionSkyTreasurePanel::ActionSkyTreasurePanel(ActionCtrl* owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

// Covers a panel destroyed without closeCallback having run; after a normal close the list is
// already empty and nothing is unbound twice.
ActionSkyTreasurePanel::~ActionSkyTreasurePanel() {
    for (const auto h : events)
        services::GlobalEvent::getInstance().UnBind(h);
}

// The handlers below hold the panel through weak_from_this(), which is empty unless a shared_ptr
// owns the panel, and then they would all do nothing.
void ActionSkyTreasurePanel::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto root = engine::Layout::create();
    root->setName("sky_treasure_panel");
    // The root takes every touch on the visible area, however wide; the content keeps the
    // design's coordinates, its corners' buttons placed by the visible band's edges.
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    root->setContentSize(screen);
    root->setTouchEnabled(true);
    root->setSwallowTouches(true);
    root_wnd = root;
    auto panel =
        common::createLayout(root, (screen.width - g.SCREEN_WIDTH) / 2.0, 0,
                             engine::Size{double(g.SCREEN_WIDTH), double(g.SCREEN_HEIGHT)});
    panel->setName("root_panel");
    common::createSprite(common::PathTool::getSkyTreasureRes("skytreasure_bg"),
                         g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0, panel);
    // The title stands on its plate at the top centre.
    auto plate = common::createScale9Sprite(common::PathTool::getCommonRes("bg_jianbian14"),
                                            g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT - 30.0);
    plate->setContentSize({kTitlePlateW, kTitlePlateH});
    plate->setName("title_plate");
    panel->addChild(plate);
    common::createSprite(common::PathTool::getSkyTreasureRes("skytreasure_tgxb"),
                         g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT - 30.0, panel);
    const std::weak_ptr<ActionSkyTreasurePanel> weak = weak_from_this();
    auto close_btn = common::CustomButton::New(panel, common::PathTool::getBtnRes("exit_icon"));
    close_btn->getRoot()->setName("close_btn");
    close_btn->setPosition(g.SCREEN_RIGHT_X - 50.0, g.SCREEN_HEIGHT - 40.0);
    // Weak, because the button lives in the panel's own window; a strong pointer stored there
    // could keep the panel alive through itself.
    shop_view::onEnded(*close_btn, [weak] {
        if (const auto self = weak.lock()) self->requestClose();
    });
    auto rule_btn = common::CustomButton::New(panel, common::PathTool::getCommonRes("tanhao2"));
    rule_btn->getRoot()->setName("rule_btn");
    rule_btn->setScale(0.8);
    rule_btn->setPosition(g.SCREEN_X + 50.0, g.SCREEN_HEIGHT - 40.0);
    // The rules open at the top centre of their button.
    shop_view::onEnded(
        *rule_btn, [face = std::weak_ptr<engine::Node>(rule_btn->getRoot()->shared_from_this())] {
            const auto button = face.lock();
            if (!button) return;
            // The tip may be the text itself or a list whose first entry is the text; both forms
            // are read below.
            const Value v = base::Config::get("BRTips")["tips"];
            const engine::Size size = button->getContentSize();
            common::CommonTipsManager::getInstance().showCommonTipsII(
                v.isText() ? v.toText() : v[1].toText(),
                button->convertToWorldSpace({size.width / 2, size.height}));
        });
    // Created before the events are bound, so the first event to arrive already finds a view to
    // update.
    mainView = ActionSkyTreasureView::New(ctrl, panel);
    auto& bus = services::GlobalEvent::getInstance();
    events.push_back(bus.Bind(ActionConstants::GET_SKYTREASURE_INFO, [weak](const auto&) {
        const auto self = weak.lock();
        if (self && self->mainView) self->mainView->updateSkyTreasureInfo();
    }));
    events.push_back(
        bus.Bind(ActionConstants::SKYTREASURE_TOUZHI_SUCC, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            // The effect needs both arguments; an event with fewer is ignored rather than read
            // past its end.
            if (self && self->mainView && a.size() >= 2)
                self->mainView->playTouZiEffect(a[0].toInt(), a[1].toInt());
        }));
    events.push_back(bus.Bind(ActionConstants::GET_LUNHUI_REWARD_EVT, [weak](const auto&) {
        const auto self = weak.lock();
        if (self && self->mainView) self->mainView->updateRewardBtn();
    }));
    events.push_back(bus.Bind(common::CommonBackground::CloseOtherPanel, [weak](const auto&) {
        const auto self = weak.lock();
        // Calls close() directly and not requestClose(), so this event shuts the window even while
        // a throw plays.
        if (self && self->isOpen()) self->close();
    }));
}

void ActionSkyTreasurePanel::openCallback() {
    if (ctrl) ctrl->sender16671();
}

// The refusal lives here and not in close(), so code that must respect a throw in play has to come
// through this method. A refused call shows a message and changes nothing.
void ActionSkyTreasurePanel::requestClose() {
    if (ctrl && ctrl->getData().isSkyTreasurePlaying()) {
        common::message2("当前正在投掷骰子...");
        return;
    }
    close();
}

void ActionSkyTreasurePanel::closeCallback() {
    // The exchange empties the member first, so the destructor cannot unbind the same handles
    // again.
    for (const auto h : std::exchange(events, {}))
        services::GlobalEvent::getInstance().UnBind(h);
    // Resetting the pointer only drops this panel's share of the view; DeleteMe makes it clean up
    // even if something else still holds it.
    if (mainView) mainView->DeleteMe();
    mainView.reset();
    // Whoever closed it, a throw in play ends with the window.
    if (ctrl) ctrl->getData().setSkyTreasurePlaying(false);
}

// Refreshes the score, turn and cost displays only; the awards and the secret shop have their own
// calls below.
void ActionSkyTreasurePanel::updateInfoBySuccEvt() {
    if (!mainView) return;
    mainView->updateScoreTurnData();
    mainView->updateCostMatrial();
}

void ActionSkyTreasurePanel::updateRecordList() {
    if (mainView) mainView->updateAwardList();
}

void ActionSkyTreasurePanel::moveIconToPosition(const std::string& code) {
    if (mainView) mainView->moveIconToPosition(code);
}

void ActionSkyTreasurePanel::updateSecretShopList() {
    if (mainView) mainView->updateSecretShopList();
}

void ActionSkyTreasurePanel::finishWalk() {
    if (mainView) mainView->finishWalk();
}

}  // namespace game
