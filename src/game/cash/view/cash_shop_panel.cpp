#include "game/cash/view/cash_shop_panel.h"

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/layout.h"
#include "game/cash/cash_const.h"
#include "game/cash/cash_ctrl.h"
#include "game/cash/view/cash_shop_view.h"
#include "game/shop/shop_ctrl.h"

namespace game {

namespace {

constexpr double kDisclaimerInset = 40;
constexpr double kDisclaimerTop = 18;

}  // namespace

CashShopPanel::CashShopPanel(CashCtrl* owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("cash_xjqdh");
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

CashShopPanel::~CashShopPanel() = default;

void CashShopPanel::openPanelById(std::optional<int64_t> itemBid) {
    item_id = itemBid;
    if (!isOpen()) open();
}

void CashShopPanel::loadCallBack() {
    main_view = CashShopView::New(ctrl, getPanelContainer());
    // The store's rules ask the disclaimer of the shop on the Apple device family only.
    isIOS = common::GlobalConstants::getInstance().IS_IOS_PLATFORM;
    if (isIOS) {
        const auto panel = getRootPanel();
        const engine::Size size = panel->getContentSize();
        auto label = common::createLabel2(18, 302, {}, size.width - kDisclaimerInset,
                                          size.height - kDisclaimerTop,
                                          std::string("本活动与苹果公司无关"), panel);
        label->setName("ios_disclaimer");
        label->setAnchorPoint({1, 1});
    }
}

void CashShopPanel::openCallBack() {
    if (main_view) main_view->openItemId(item_id);
    item_id.reset();
    ShopCtrl::getInstance().require13401(CashShopType);
    if (ctrl) ctrl->sender13410();
    startPoll();
}

void CashShopPanel::startPoll() {
    const auto panel = getRootPanel();
    if (!panel) return;
    ticks_ = 0;
    const std::weak_ptr<CashShopPanel> weak = weak_from_this();
    panel->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(kPollSeconds), engine::CallFunc::create([weak] {
             if (const auto self = weak.lock()) self->poll();
         })})));
}

void CashShopPanel::poll() {
    if (!ctrl) return;
    ++ticks_;
    if (ticks_ % 2 == 0) ctrl->sender13410();
    ctrl->sender13401(CashShopType);
}

void CashShopPanel::closeCallBack() {
    if (main_view) main_view->DeleteMe();
    main_view.reset();
}

}  // namespace game
