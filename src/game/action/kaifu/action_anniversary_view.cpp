/*
 * Builds and runs a holiday page that sells a gift pack by count, with a lower price for the first
 * purchases of the day. setDataVo takes prices from the first aim of the record, and from then on
 * the number bar drives the total. A buy tap works out a fresh quote, checks the money and asks
 * for confirmation before the request goes out. Until a price has been read, the count, holding
 * and buy handlers do nothing. DeleteMe undoes the role binding and the widgets, and also runs
 * from the destructor.
 */
#include "game/action/kaifu/action_anniversary_view.h"

#include <algorithm>
#include <utility>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/holiday_util_tables.h"
#include "engine/core/value.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/action/action_ctrl.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;

namespace {

// The width and height here size the scroll view itself; kGridX is the inset of the first column
// inside it.
constexpr double kGridX = 40, kGridTop = 300, kGridW = 400;
constexpr double kCellGapX = 40, kCellGapY = 22;
// Three rows fill the grid's height, as far from its top and bottom.
constexpr size_t kPerRow = 3;
// Whatever three cells and the two gaps between them leave of the 300 is split evenly, so exactly
// three rows need no scrolling.
constexpr double kGridPad = (kGridTop - 3 * kit::RewardStrip::kCell - 2 * kCellGapY) / 2;
constexpr double kRightX = 520;
constexpr double kPackNameY = 25;
constexpr double kArrowGap = 15;
// The gift box, in the top area.
constexpr double boxX(const engine::Size& top) {
    return top.width - 180;
}
constexpr double boxY(const engine::Size& top) {
    return top.height / 2 + 10;
}
constexpr const char* kDayKey = "actionAnniversaryTishi";
// The top area is taller than the common one by this much, the bottom area shorter.
constexpr double kTallerTop = 30;

base::SizedLabelPtr label(const engine::NodePtr& parent, double x, double y,
                          const std::string& text, const char* name = "") {
    auto l = common::createLabel(20, config::ConfigColor::labelColor(302), {}, x, y, text, parent,
                                 2, {0, 0.5});
    if (*name) l->setName(name);
    return l;
}

}  // namespace

// Needs all five arguments: one missing gives no price at all rather than a partly filled one. The
// values are passed by position, so their order must follow the fields of Price.
std::optional<ActionAnniversaryView::Price> ActionAnniversaryView::priceOf(const HolidayAim& aim) {
    const auto t = aim.arg(41), p = aim.arg(42), q = aim.arg(43), b = aim.arg(44), d = aim.arg(45);
    if (!t || !p || !q || !b || !d) return std::nullopt;
    return Price{*t, *p, *q, *b, *d};
}

// Splits an order between the lower and the full price by how many of the cheap purchases are left
// today. With full price 100, lower price 60, 1 bought and 3 cheap ones a day: 1 more costs 60, 2
// cost 120, and 5 cost 3 * 100 + 2 * 60 = 420. Once 3 are bought, each costs 100.
int64_t ActionAnniversaryView::totalPrice(const Price& pr, int64_t n) {
    const int64_t b = pr.buy_time, d = pr.youhui_time, p = pr.pay_price, q = pr.youhui_price;
    // A negative count is priced as zero, so the total cannot turn negative through it.
    n = std::max<int64_t>(n, 0);
    if (b >= d) return p * n;
    if (b + n >= d) return p * (b + n - d) + q * (d - b);
    return q * n;
}

// Ties the page type to a factory, so the panel can build this page without knowing its class.
void ActionAnniversaryView::registerPanelTypes() {
    ActionPanelTypeView::add(
        EventPageTypes::Anniversary, [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                        const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionAnniversaryView>(ctrl, area, bid, s);
        });
}

ActionAnniversaryView::ActionAnniversaryView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                             int64_t holiday_bid,
                                             std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

// The qualified name states that this class's version runs, since a virtual call in a destructor
// cannot reach a further derived one.
ActionAnniversaryView::~ActionAnniversaryView() {
    ActionAnniversaryView::DeleteMe();
}

void ActionAnniversaryView::overrideView() {
    // The common top content keeps its place under the page's top edge; the box, its name
    // and its arrow take the room gained, and the bottom area gives way.
    const engine::Size common = top_container->getContentSize();
    // The local named common does not hide the namespace: a name before :: is looked up among
    // namespaces and types only, so the common:: calls below still work.
    top_container->setContentSize({common.width, common.height + kTallerTop});
    // Heights count from the bottom, so children must rise by the growth to keep their distance
    // from the top edge. This runs before the new nodes are added, as those are already placed by
    // the new size.
    for (const auto& child : top_container->getChildren())
        child->setPositionY(child->getPositionY() + kTallerTop);
    const engine::Size area = bottom_container->getContentSize();
    bottom_container->setContentSize({area.width, area.height - kTallerTop});
    const engine::Size top = top_container->getContentSize();
    auto tips = common::CustomButton::New(top_container, common::PathTool::getCommonRes("tanhao2"));
    tips->getRoot()->setName("pack_tips");
    tips->setPosition(top.width - 40, top.height - 40);
    // The box stands over its glow: the effect goes in first.
    if (auto fx = AchieveCtrl::startAnimate("E60062", {}, boxX(top), boxY(top))) {
        // The effect can be null, and the page then simply shows the box without its glow.
        fx->setName("box_effect");
        top_container->addChild(fx);
    }
    auto box = common::CustomButton::New(top_container, common::PathTool::getActionRes("gift_box"));
    box->getRoot()->setName("gift_box");
    box->setPosition(boxX(top), boxY(top));
    // The tip mark and the box itself open the same item tip. Both are kept in buttons_ so that
    // DeleteMe can release them.
    for (const auto& b : {tips, box}) {
        b->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED)
                common::TipsHelp::showGoodsTips(kPackItem);
        });
        buttons_.push_back(b);
    }
    pack_name = common::createLabel(20, config::ConfigColor::labelColor(309), {}, boxX(top),
                                    kPackNameY, "", top_container, 2, {0.5, 0.5});
    pack_name->setName("pack_name");
    // Under the box, after its name, an arrow points down at what the pack holds.
    pack_arrow =
        common::createSprite(common::PathTool::getCommonRes("arrow_down"), boxX(top) + kArrowGap,
                             kPackNameY, top_container, engine::Vec2{0, 0.5});
    pack_arrow->setName("pack_arrow");

    label(bottom_container, kGridX, kGridTop + 25, "开启礼包有概率获得以下稀有道具之一：");
    grid_ = common::createScrollView(kGridW, kGridTop, 0, 0, bottom_container);
    grid_->setName("rare_grid");
    // The strip's cells go into the scroll view, so they must be placed in its inner coordinates.
    items_list.setParent(grid_);
    label(bottom_container, kRightX, 300, "数量");
    num_bar = common::CommonNumBar::New(bottom_container, engine::Size{200, 40});
    num_bar->setPosition(kRightX + 60, 300);
    num_bar->setMinSuffix(1);
    num_bar->setMaxSuffix(config::anniversaryBuyLimit());
    // Set before the listener is added, so this first value does not call onNumber; setDataVo
    // works out the first total itself.
    num_bar->setNum(1);
    num_bar->addChangeEventListener(common::bindAlive(this, [this](int64_t n) { onNumber(n); }));
    label(bottom_container, kRightX, 240, "消耗");
    // The cost and holding icons depend on the pay type, so setDataVo gives them their pictures.
    cost_icon = common::createImage(bottom_container, "", kRightX + 80, 240);
    cost_label = label(bottom_container, kRightX + 100, 240, "", "cost_label");
    label(bottom_container, kRightX, 190, "拥有");
    own_icon = common::createImage(bottom_container, "", kRightX + 80, 190);
    own_label = label(bottom_container, kRightX + 100, 190, "", "own_label");
    auto plus = common::CustomButton::New(bottom_container, common::PathTool::getCommonRes("add"));
    plus->getRoot()->setName("recharge_plus");
    plus->setPosition(kRightX + 250, 190);
    plus->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED)
            ChongzhiCtrl::getInstance().openView(Value("YUANBAO"));
    });
    buttons_.push_back(plus);
    bought_label = common::createRichLabel(18, 302, {0, 0.5}, {kRightX, 140}, 0, 0, 360);
    bought_label->setName("bought_label");
    bottom_container->addChild(bought_label);
    buy_btn = common::createButton(bottom_container, "购买", kRightX + 150, 70,
                                   engine::Size{144, 56}, common::PathTool::getBtnRes("btn1"), 24,
                                   config::ConfigColor::labelColor(304));
    buy_btn->getRoot()->setName("buy_btn");
    buy_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onBuy();
        }));
}

// Keeps the holding current while the page is open. Only a change to the attribute that matches
// the pay type matters; others are ignored, as are changes that come before a price is known.
// Without a role nothing is bound.
void ActionAnniversaryView::registerEvents() {
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo())
        role_evt_ = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE,
                               common::bindAlive(this, [this](const auto& a) {
                                   if (a.empty() || !price) return;
                                   if (a[0].toText("") == kit::assetField(price->pay_type))
                                       showHolding();
                               }));
}

void ActionAnniversaryView::showHolding() {
    if (price && own_label) own_label->setString(std::to_string(kit::roleAsset(price->pay_type)));
}

void ActionAnniversaryView::onNumber(int64_t n) {
    if (!price) return;
    // Despite its name this is the total for the count now chosen, not an upper limit. onBuy also
    // uses it as the sign that a total has been shown.
    maxPrice = totalPrice(*price, n);
    cost_label->setString(std::to_string(*maxPrice));
}

void ActionAnniversaryView::setDataVo(const HolidayDetailPtr& record, bool) {
    // A record can arrive after the window is gone, when there are no nodes left to write to.
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    pack_name->setString(record->client_reward);
    // The name is centred, so half its width reaches its right end: for a name 100 wide the arrow
    // starts 65 right of the centre. It has to follow setString, which changes the width.
    pack_arrow->setPositionX(pack_name->getPositionX() + pack_name->getContentSize().width / 2 +
                             kArrowGap);
    const HolidayAim* first = record->aim_list.empty() ? nullptr : &record->aim_list.front();
    if (first) {
        if (const auto p = priceOf(*first)) {
            // Must be set before the two calls below, as both return at once without a price.
            price = p;
            const std::string icon = kit::assetIcon(p->pay_type);
            common::updateImage(cost_icon, icon);
            common::updateImage(own_icon, icon);
            showHolding();
            // Totals the count already on the bar, because new prices or purchases change the cost
            // without the bar moving.
            onNumber(num_bar->getNum());
            const std::string gold = kit::colourText(309);
            // The colour is argument 0 and is reused for all three numbers: bought today, the
            // daily count at the lower price, and that price.
            bought_label->setString(common::StringFormat(
                "已购次数：<div fontcolor={0}>{1}</div>次 (每天前<div "
                "fontcolor={0}>{2}</div>次特价<div fontcolor={0}>{3}</div>元宝)",
                {Value(gold), Value(p->buy_time), Value(p->youhui_time), Value(p->youhui_price)}));
        }
    }
    item_effects = kit::effectsOf(*record);
    // Hidden before the check for an aim, so a record without one leaves an empty grid instead of
    // the earlier items.
    items_list.hideAll();
    if (!first) return;
    // Three to a row, top down; rows past the grid's three scroll up into it.
    const auto& items = first->item_list;
    items_list.show(items, item_effects, 0, 0);
    // Rounds up to whole rows: 7 items make 3 rows, 10 make 4. It counts the cells shown, which is
    // what gets laid out.
    const size_t rows = (items_list.shown() + kPerRow - 1) / kPerRow;
    const double rowStep = kit::RewardStrip::kCell + kCellGapY;
    // One gap is taken off because rowStep counts a gap after the last row too. Three rows give
    // exactly the grid's 300, fewer are held at 300, and a fourth adds one rowStep and makes the
    // grid scroll.
    const double height =
        std::max(kGridTop, 2 * kGridPad + rowStep * static_cast<double>(rows) - kCellGapY);
    grid_->setInnerContainerSize({kGridW, height});
    // Index 4 goes to column 1 of row 1, both counted from 0. Rows are measured down from the
    // inner height, so the first one stays at the top however tall the content grows.
    for (size_t i = 0; i < items_list.shown(); ++i) {
        const double x =
            kGridX + (kit::RewardStrip::kCell + kCellGapX) * static_cast<double>(i % kPerRow);
        const double y = height - kGridPad - kit::RewardStrip::kCell -
                         rowStep * static_cast<double>(i / kPerRow);
        items_list.cells()[i]->setPosition(x, y);
    }
}

// Also serves as the retry handed to confirmToday, so it reads the count and the price afresh each
// time and keeps nothing from an earlier tap.
void ActionAnniversaryView::onBuy() {
    if (!holiday_vo || !price || !maxPrice) return;
    const int64_t n = num_bar->getNum();
    // quote() refuses such a count as well, but silently; testing it here first lets the player
    // see why nothing happens.
    if (n <= 0) {
        common::message(std::string("请选择开启礼包的数量！"));
        return;
    }
    // The price worked out from the count and today's purchases, as the tap works it out again.
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown) return;
    if (!common::isMoneyIn(price->pay_type, Value(shown->price))) return;
    const std::string text = common::StringFormat(
        "是否花费 <div fontcolor={0}>{1}</div><img src={2} scale=0.35 /> 购买 <div "
        "fontcolor={3}>{4}</div>？",
        {Value(kit::colourText(309)), Value(shown->price), Value(kit::assetIcon(price->pay_type)),
         Value(config::ConfigColor::qualityColorStr(4)), Value(holiday_vo->client_reward)});
    // The id, the count and the controller are copied into the request, so it sends the count that
    // was confirmed even if the bar has moved since, and does not touch the page.
    const int64_t bid = holiday_vo->bid;
    ActionCtrl* c = ctrl;
    kit::confirmToday(
        text, kDayKey, *shown, PaidRequests::payment(price->pay_type, shown->price),
        kit::quoteOf(this), [c, bid, n] { c->buy16604(bid, 0, n); },
        common::bindAlive(this, [this] { onBuy(); }));
}

// Carries the pay type, the count and today's purchases beside the total, so two quotes can be
// told apart when any of these has changed, even at an equal price.
std::optional<PaidRequests::Quote> ActionAnniversaryView::quote() const {
    if (!holiday_vo || !price || !num_bar) return std::nullopt;
    const int64_t n = num_bar->getNum();
    if (n <= 0) return std::nullopt;
    return PaidRequests::Quote{totalPrice(*price, n), {price->pay_type, n, price->buy_time}};
}

// Can run twice, by an explicit call and again from the destructor. The handle is zeroed and the
// lists and pointers are emptied, so the second pass finds none of this class's own parts left to
// release.
void ActionAnniversaryView::DeleteMe() {
    // The role may already be gone, and then only the handle is dropped.
    if (role_evt_)
        if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) role->UnBind(role_evt_);
    role_evt_ = 0;
    items_list.clear();
    if (num_bar) num_bar->DeleteMe();
    num_bar.reset();
    for (const auto& b : buttons_)
        b->DeleteMe();
    buttons_.clear();
    if (buy_btn) buy_btn->DeleteMe();
    buy_btn.reset();
    // The base goes last, after the widgets this page added to its containers.
    ActionBaseView::DeleteMe();
}

}  // namespace game
