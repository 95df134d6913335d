#include "game/cash/view/cash_shop_view.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/common_asset_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_data.h"
#include "game/cash/cash_const.h"
#include "game/cash/cash_ctrl.h"
#include "game/cash/cash_events.h"
#include "game/cash/view/cash_record_rows.h"
#include "game/cash/view/cash_shop_page.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_events.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kRightX = CashShopView::WIDTH - CashShopView::kRightWidth;
constexpr double kInset = 15;
constexpr double kHeadingWidth = 246;  // the heading bars of the right panel
constexpr double kInfoTitleTop = 570;
constexpr double kDescTop = 530;
constexpr double kRecordBtnY = 450;
constexpr double kRecordTitleTop = 418;
constexpr double kShopListTop = 380;
constexpr double kCouponY = 140;
constexpr double kExchangeY = 60;

bool touchEnded(TouchType t) {
    return t == TouchType::ENDED;
}

}  // namespace

std::shared_ptr<CashShopView> CashShopView::New(CashCtrl* ctrl, const engine::NodePtr& parent) {
    auto view = std::make_shared<CashShopView>(ctrl);
    view->build(parent);
    return view;
}

CashShopView::CashShopView(CashCtrl* owner) : ctrl(owner) {}

CashShopView::~CashShopView() {
    unbindEvents();
}

void CashShopView::build(const engine::NodePtr& parent) {
    root_wnd = engine::Layout::create();
    root_wnd->setName("cash_shop_view");
    root_wnd->setContentSize({WIDTH, HEIGHT});
    common::keepAliveWith(root_wnd, shared_from_this());
    if (engine::isLive(parent)) {
        root_wnd->setAnchorPoint({0.5, 0.5});
        const engine::Size p = parent->getContentSize();
        root_wnd->setPosition(p.width / 2, p.height / 2);
        parent->addChild(root_wnd);
    }

    auto left = engine::Layout::create();
    left->setName("left_panel");
    left->setContentSize({kLeftWidth, HEIGHT});
    root_wnd->addChild(left);
    auto leftBack =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_19"), kLeftWidth / 2, HEIGHT / 2);
    leftBack->setContentSize({kLeftWidth, HEIGHT});
    left->addChild(leftBack);
    cash_page = CashShopPage::New(left, true, {kLeftWidth, HEIGHT});
    const std::weak_ptr<CashShopView> weak = weak_from_this();
    cash_page->addCallBack([weak](CashShopItem&, const ExchangeGoodsPtr& goods) {
        if (const auto self = weak.lock()) self->cur_select_info = goods;
    });

    buildRight();
    bindEvents();
}

void CashShopView::buildRight() {
    right_panel = engine::Layout::create();
    right_panel->setName("right_panel");
    right_panel->setContentSize({kRightWidth, HEIGHT});
    right_panel->setPosition(kRightX, 0);
    root_wnd->addChild(right_panel);
    auto back =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_1"), kRightWidth / 2, HEIGHT / 2);
    back->setContentSize({kRightWidth, HEIGHT});
    right_panel->addChild(back);
    const std::weak_ptr<CashShopView> weak = weak_from_this();

    right_panel->addChild(common::headingBar("个人信息", kHeadingWidth, kInset, kInfoTitleTop));
    auto desc = common::createRichLabel(18, 306, {0, 1}, {kInset, kDescTop}, 0, 0, 290);
    desc->setString("实名登记个人信息后，将有资格使用现金券领取实物奖励");
    right_panel->addChild(desc);

    record_btn = common::CustomButton::New(right_panel, common::PathTool::getBgRes("bg_21"));
    record_btn->getRoot()->setName("record_btn");
    record_btn->setSize(100, 42);
    record_btn->setPosition(kInset + 50, kRecordBtnY);
    record_btn->setBtnLabel("登记信息");
    record_btn->setLabelSize(20);
    record_btn->setBtnLableColor(config::ConfigColor::labelColor(302));
    record_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        const auto self = weak.lock();
        if (touchEnded(t) && self && self->ctrl) self->ctrl->openRecordPanel();
    });
    sign_label = common::createLabel2(18, 310, {}, kInset + 110, kRecordBtnY - 10,
                                      std::string("(已登记)"), right_panel);
    sign_label->setName("sign_label");
    sign_label->setVisible(false);

    right_panel->addChild(common::headingBar("兑换记录", kHeadingWidth, kInset, kRecordTitleTop));
    my_exchange_btn =
        common::CustomButton::New(right_panel, common::PathTool::getBtnRes("cash_wddh"));
    my_exchange_btn->getRoot()->setName("my_exchange_btn");
    my_exchange_btn->setPosition(kRightWidth - 60, kRecordTitleTop - 15);
    my_exchange_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        const auto self = weak.lock();
        if (touchEnded(t) && self && self->ctrl) self->ctrl->openMyExchangePanel();
    });

    record_scroll = common::createScrollView(kRightWidth, kListHeight, 0,
                                             kShopListTop - kListHeight, right_panel);
    record_scroll->setName("record_scroll");
    empty_label = common::createLabel2(18, 302, {}, kRightWidth / 2, kShopListTop - kListHeight / 2,
                                       std::string("暂无兑换记录"), right_panel);
    empty_label->setName("empty_label");
    empty_label->setAnchorPoint({0.5, 0.5});

    common::createLabel2(20, 308, {}, kInset, kCouponY - 10, std::string("我的现金券："),
                         right_panel);
    coupon_item = common::CommonAssetItem::New(right_panel, kCashCouponCode);
    coupon_item->getRoot()->setName("coupon_item");
    coupon_item->setPosition({kInset + 120, kCouponY + 18});
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    coupon_item->setValue(role ? role->record()["cash_coupon"] : Value(0));
    if (common::CustomButton* add = coupon_item->getAddBtn())
        add->addTouchEventListener([weak](engine::Button*, TouchType t) {
            const auto self = weak.lock();
            if (touchEnded(t) && self) self->openCouponEvents();
        });

    exchange_btn = common::CustomButton::New(right_panel, common::PathTool::getBtnRes("btn1"));
    exchange_btn->getRoot()->setName("exchange_btn");
    exchange_btn->setSize(144, 56);
    exchange_btn->setPosition(kRightWidth / 2, kExchangeY);
    exchange_btn->setBtnLabel("兑换");
    exchange_btn->setLabelSize(24);
    exchange_btn->setBtnLableColor(config::ConfigColor::labelColor(304));
    exchange_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        const auto self = weak.lock();
        if (touchEnded(t) && self) self->exchange();
    });
}

void CashShopView::bindEvents() {
    unbindEvents();
    const std::weak_ptr<CashShopView> weak = weak_from_this();
    auto& bus = services::GlobalEvent::getInstance();
    // A list ready or replaced renders anew: the goods shown stays selected where it still is.
    events_.push_back(bus.Bind(ShopEvent::RENDER_EXCHNAGE, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (!self || !self->cash_page || (!a.empty() && a[0].toInt() != CashShopType)) return;
        const CashShopItem* shown = self->cash_page->selectedItem();
        const auto keep = shown ? shown->getItemId() : std::nullopt;
        self->cash_page->setDataVo(self->cur_item_id, keep);
    }));
    events_.push_back(bus.Bind(ShopEvent::UPDATE_EXCHNAGE, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (!self || !self->cash_page || a.size() < 2) return;
        if (a.size() > 2 && a[2].toInt() != CashShopType) return;  // another shop's goods
        self->cash_page->updateGoodsState(a[0].toInt(), a[1].toObject<const ExchangeGoods>());
    }));
    events_.push_back(bus.Bind(CashConstants::GET_SERVICE_RECORD, [weak](const auto&) {
        if (const auto self = weak.lock()) self->updateServiceRecord();
    }));
    events_.push_back(bus.Bind(CashConstants::RECODE_MESSAGE_SUCCESS, [weak](const auto&) {
        if (const auto self = weak.lock()) self->updateSignState();
    }));
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        role_vo_ = role;
        role_evt_ = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [weak](const auto& a) {
            const auto self = weak.lock();
            if (!self || a.size() < 2 || a[0].toText() != "cash_coupon" || !self->coupon_item)
                return;
            self->coupon_item->setValue(a[1]);
        });
    }
}

void CashShopView::unbindEvents() {
    for (const auto h : std::exchange(events_, {}))
        services::GlobalEvent::getInstance().UnBind(h);
    if (role_vo_ && role_evt_ && RoleCtrl::getInstance().getRoleVo() == role_vo_)
        role_vo_->UnBind(role_evt_);
    role_vo_ = nullptr;
    role_evt_ = 0;
}

void CashShopView::updateSignState() {
    const bool signedUp = ctrl && ctrl->getData().isSign();
    if (sign_label) sign_label->setVisible(signedUp);
    if (record_btn) record_btn->setBtnLabel(signedUp ? "我的信息" : "登记信息");
}

void CashShopView::updateServiceRecord() {
    updateSignState();
    updateAwardList();
}

void CashShopView::updateAwardList() {
    if (!ctrl || !engine::isLive(record_scroll)) return;
    for (auto& [i, label] : txt_list)
        label->setVisible(false);
    const auto& records = ctrl->getData().getServiceRecord();
    std::vector<common::RichLabel*> shown;
    for (const CashServiceRecord& r : records ? *records : std::vector<CashServiceRecord>{}) {
        const auto spend = CashRecordRows::spendText(r.money, r.item_bid, r.item_num);
        if (!spend) continue;
        auto& label = txt_list[static_cast<int>(shown.size()) + 1];
        if (!label) {
            label = common::createRichLabel(18, 308, {0, 1}, {kInset, 0}, 0, 0,
                                            kRightWidth - 2 * kInset);
            label->setName("record_row");
            record_scroll->addChild(label);
        }
        // The name is another player's: text, never markup.
        label->setString(
            common::StringFormat("<div><div fontcolor={0}>{1}</div>{2}</div>",
                                 {Value(common::tranformC3bTostr(309)),
                                  Value(common::escapeRichText(r.name)), Value(*spend)}));
        label->setVisible(true);
        shown.push_back(label.get());
    }
    empty_label->setVisible(shown.empty());
    CashRecordRows::stack(record_scroll, kInset, shown, kListHeight, kRowGap);
}

void CashShopView::exchange() {
    if (is_shoping) {
        common::message2("操作过于频繁，少侠请稍事休息...");
        return;
    }
    is_shoping = true;
    const std::weak_ptr<CashShopView> weak = weak_from_this();
    common::delayRun(right_panel, kShopLock, [weak] {
        if (const auto self = weak.lock()) self->is_shoping = false;
    });
    // The goods as its cell shows it now: a count renewed since the selection counts.
    const CashShopItem* cell = cash_page ? cash_page->selectedItem() : nullptr;
    const ExchangeGoodsPtr goods = cell ? cell->getShopVo() : nullptr;
    if (!goods) {
        common::message2("请选择兑换物品！");
        return;
    }
    if (goods->isSoldOut()) {
        common::message2("该物品已售罄！");
        return;
    }
    const std::string field = config::EnumsTables::assetKey(goods->pay_type);
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    const int64_t held = (role && !field.empty()) ? role->record()[field].toInt(0) : 0;
    if (held >= goods->price) {
        ShopCtrl::getInstance().require13402(goods->id, 1);
    } else {
        common::message2(common::StringFormat(
            "{0}不足！", {Value(config::EnumsTables::assetName(goods->pay_type))}));
    }
}

void CashShopView::openCouponEvents() {
    ActionCtrl& events = ActionCtrl::getInstance();
    const int64_t group = events.getData().getCurActionId().value_or(ActionIDConstants::KaiFu);
    events.openMainPanel(group, ActionConstants::CashCouponType);
    if (ctrl) ctrl->closeShopPanel();
}

void CashShopView::DeleteMe() {
    unbindEvents();
    if (cash_page) cash_page->DeleteMe();
    cash_page.reset();
    cur_select_info.reset();
    is_shoping = false;
    txt_list.clear();
    coupon_item.reset();
    if (engine::isLive(root_wnd)) root_wnd->removeFromParent();
}

}  // namespace game
