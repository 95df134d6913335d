/*
 * Draws tall sale cards and lays them out in a sideways scrolling page, for goals sold for gold
 * and goals sold for money. New builds a card and binds its button; setDataVo then reads a goal
 * into fields, fills the labels and sets the VIP gate. A press works from those fields: first the
 * VIP question, then quote(), then a free claim or a purchase question. The paid card shares the
 * reading, the gate and the quote, but has its own price texts and pays through the store. The
 * page only places cards that already exist in item_list.
 */
#include "game/action/view/action_new_buy_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/store_payment.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/action/view/kit/page_kit.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/goods_flight.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

constexpr double kNewBuyViewListW = 800, kNewBuyViewListH = 345, kListX = 45, kListY = 20;
constexpr int64_t kNewBuyViewGold = 1;
constexpr double kAssetsRowW = 175, kAssetsRowH = 28, kAssetsValueGap = 15, kAssetsIconX = 75;
constexpr double kAssetsIconScale = 0.35;
// The two y values are the middles of the price rows, while createAssets takes a top edge, so
// initView adds half a row height: 122 + 14 = 136 puts the old row between 108 and 136.
constexpr double kPriceRowX = 30, kOldPriceY = 122, kNewPriceY = 92;
using action_view::kLang;

using action_view::palette;

// A price as a decimal number without trailing zeros (6, 19.99, 0.05).
std::string plainNumber(double v) {
    // With two decimals there is always a point in the text, and it stops the zero stripping
    // before the whole part: 100 goes "100.00", "100.", "100", and 0 ends as "0". Without the
    // point, 100 would shrink to "1".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Without a role record the level counts as 0, so a card whose range starts at 1 or higher stays
// shut.
int64_t vipLev() {
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    return role ? role->record()["vip_lev"].toInt(0) : 0;
}

}  // namespace

// ---- the discount card

ActionNewBuyItem::ActionNewBuyItem(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                   int64_t holiday_bid)
    : ActionNewBuyItem(Unbuilt{}, ctrl, parent, holiday_bid) {
    initView(parent);
}

// Making a card takes two steps because registerEvents calls shared_from_this, which needs a
// shared_ptr that already owns the card. Inside the constructor there is none yet and the call
// would throw.
std::shared_ptr<ActionNewBuyItem> ActionNewBuyItem::New(ActionCtrl* ctrl,
                                                        const engine::NodePtr& parent,
                                                        int64_t holiday_bid) {
    auto card = std::make_shared<ActionNewBuyItem>(ctrl, parent, holiday_bid);
    card->registerEvents();
    return card;
}

// Stores the two ids and builds no nodes. Each public constructor goes through here and then calls
// initView itself, so the nodes are built exactly once for either kind of card.
ActionNewBuyItem::ActionNewBuyItem(Unbuilt, ActionCtrl* ctrl, const engine::NodePtr&,
                                   int64_t holiday_bid)
    : ctrl(ctrl), holiday_bid(holiday_bid) {}

// The null checks matter when initView throws: the delegated constructor has finished by then, so
// this destructor still runs, perhaps before the button or the goods cell was made.
ActionNewBuyItem::~ActionNewBuyItem() {
    if (btn) btn->DeleteMe();
    if (goods_item) goods_item->DeleteMe();
}

// Builds the nodes with empty texts; setDataVo fills them later. The paid card's constructor moves
// and hides some of these nodes, so it has to call this first.
void ActionNewBuyItem::initView(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 0.5);
    root->setName("card");
    common::createImage(root, common::PathTool::getActionRes("card_bg"), WIDTH / 2, HEIGHT / 2);
    name_label =
        common::createLabel(20, palette(302), {}, WIDTH / 2, HEIGHT - 24, "", root, 2, {0.5, 0.5});
    name_label->setName("name_label");
    goods_item = common::GoodsItem::New(root);
    goods_item->setDefaultTip();
    goods_item->getRootWnd()->setName("goods_item");
    goods_item->setPosition(WIDTH / 2 - common::GoodsItem::GOODS_WIDTH / 2, 150);
    const AssetsRow oldRow =
        createAssets("原价：", kNewBuyViewGold, "", kPriceRowX, kOldPriceY + kAssetsRowH / 2, 301);
    oldRow.row->setName("old_row");
    // AssetsRow does not hand out the caption, so it is found by the name createAssets gives it.
    // The two names must stay equal, or old_caption becomes null and the paid card's constructor
    // dereferences it.
    old_caption =
        std::dynamic_pointer_cast<base::SizedLabel>(oldRow.row->getChildByName("caption"));
    old_price = oldRow.value;
    old_price->setName("old_price");
    old_icon = oldRow.icon;
    // The line lies at the old row's middle height, 122, so it strikes through the list price.
    old_line = common::createImage(root, common::PathTool::getActionRes("price_line"), 110, 122);
    const AssetsRow newRow =
        createAssets("现价：", kNewBuyViewGold, "", kPriceRowX, kNewPriceY + kAssetsRowH / 2, 309);
    newRow.row->setName("new_row");
    new_price = newRow.value;
    new_price->setName("new_price");
    new_icon = newRow.icon;
    new_icon->setName("new_icon");
    btn = common::createButton(root, "", WIDTH / 2, 40, engine::Size{144, 56},
                               common::PathTool::getBtnRes("btn1"), 22, palette(304));
    btn->getRoot()->setName("card_btn");
    limit_label =
        common::createLabel(18, palette(302), {}, WIDTH / 2, -14, "", root, 2, {0.5, 0.5});
    limit_label->setName("limit_label");
}

ActionNewBuyItem::AssetsRow ActionNewBuyItem::createAssets(const std::string& label,
                                                           int64_t assetCode,
                                                           const std::string& value, double x,
                                                           double y, int64_t colour,
                                                           double fontSize) {
    AssetsRow made;
    made.row = common::createLayout(root, x, y, engine::Size{kAssetsRowW, kAssetsRowH}, 0, 1);
    auto caption = common::createLabel(fontSize, palette(colour), {}, 0, kAssetsRowH / 2, label,
                                       made.row, 2, {0, 0.5});
    caption->setName("caption");
    // The value starts 15 after the measured end of the caption, so the caption has to be created
    // with its text first. A longer caption pushes the value to the right, while the icon starts
    // at a fixed x until setDataVo moves it.
    made.value = common::createLabel(fontSize, palette(colour), {},
                                     caption->getContentSize().width + kAssetsValueGap,
                                     kAssetsRowH / 2, value, made.row, 2, {0, 0.5});
    made.icon = common::createImage(
        made.row, common::PathTool::getCommonRes(config::EnumsTables::assetKey(assetCode)),
        kAssetsIconX, kAssetsRowH / 2, {0, 0.5});
    made.icon->setScale(kAssetsIconScale);
    return made;
}

void ActionNewBuyItem::registerEvents() {
    // Ties the card's lifetime to its root node, so the caller of New need not keep the pointer
    // for the card to go on answering presses.
    common::keepAliveWith(root, shared_from_this());
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType type) {
            if (type == common::CustomButton::TouchType::ENDED) onPress();
        }));
}

// Finds arguments by key, not by position: 1 is the price, 2 the list price, 3 the purchase limit,
// 4 and 5 the VIP range. Gold cards pass scale 1 and paid cards 0.01, so a price argument of 1999
// reads as 1999 gold or 19.99 money. If a key occurs twice, the later one wins.
bool ActionNewBuyItem::readGoal(const HolidayAim& goal, double scale, double& listPrice,
                                int64_t& limit) {
    holiday_vo = goal;
    btn->setBtnLabel(goal.aim_str);
    if (goal.item_list.empty()) return false;
    buy_item_bid = goal.item_list.front().bid;
    // The range is cleared before reading because keys 4 and 5 are optional; otherwise a card
    // given a new goal would keep the gate of the previous one.
    min_vip = max_vip = 0;
    if (goal.int_args.size() < 3) return false;
    // These values stand when there are at least three arguments but one of the keys 1 to 3 is not
    // among them. They are not multiplied by the scale.
    double now = 18;
    listPrice = 20;
    limit = 10;
    for (const HolidayAim::Arg& a : goal.int_args) {
        if (a.key == 1) now = static_cast<double>(a.val) * scale;
        if (a.key == 2) listPrice = static_cast<double>(a.val) * scale;
        if (a.key == 3) limit = a.val;
        if (a.key == 4) min_vip = a.val;
        if (a.key == 5) max_vip = a.val;
    }
    // Set just before success, so after a true result both setDataVo versions may dereference the
    // price without a check.
    new_price_val = now;
    // A limit of 5 shows "限购5次"; a limit of 0 or less leaves the label empty.
    limit_label->setString(limit > 0 ? "限购" + std::to_string(limit) + "次" : "");
    return true;
}

// Call it only after readGoal returned true: that guarantees a stored goal with at least one item,
// which front() needs.
void ActionNewBuyItem::showItem(const ActionRewardItem::Effects* effects) {
    const HolidayAim::Item& item = holiday_vo->item_list.front();
    kit::showGoalItem(*goods_item, *name_label, item, effects);
}

// Works from the goal and range that readGoal stored, so it runs after it. With a range of 3 to 5,
// levels 3, 4 and 5 pass, 7 passes through the second condition, and 2 does not. With no range
// (max_vip 0) is_can_buy keeps its old value, which is why askVip and quote test max_vip before
// they look at it.
void ActionNewBuyItem::applyVipGate() {
    const bool claimable = holiday_vo->status == ActionGoalStatus::CLAIMABLE;
    if (max_vip > 0) {
        const int64_t vip = vipLev();
        is_can_buy = (min_vip <= vip && vip <= max_vip) || vip >= max_vip;
        // Shut out by the VIP range, the button stays as it was: a press shows the privileges.
        if (is_can_buy) btn->setGrayAndUnClick(!claimable);
    } else {
        btn->setGrayAndUnClick(!claimable);
    }
}

void ActionNewBuyItem::setDataVo(const HolidayAim& goal, const ActionRewardItem::Effects* effects) {
    double list = 0;
    int64_t limit = 0;
    // A goal that cannot be read ends the update here, before the item, the prices and the gate
    // are touched.
    if (!readGoal(goal, 1, list, limit)) return;
    showItem(effects);
    old_price->setString(plainNumber(list));
    // The icon is placed again after each new text, since the end of the label moves with the
    // number of digits.
    common::appendToTarget(old_price, old_icon, 4);
    if (*new_price_val > 0) {
        new_price->setString(plainNumber(*new_price_val));
        new_icon->setVisible(true);
        common::appendToTarget(new_price, new_icon, 4);
    } else {
        new_price->setString("免费");
        new_icon->setVisible(false);
    }
    applyVipGate();
}

// Gives an empty name when no goal has been read or the item has no table row, so the question
// texts can be put together in either case.
std::string ActionNewBuyItem::itemName() const {
    const Value row = buy_item_bid ? config::ItemTable::get(*buy_item_bid) : Value();
    return row.isTable() ? row["name"].toText() : "";
}

std::string ActionNewBuyItem::itemColour() const {
    const Value row = buy_item_bid ? config::ItemTable::get(*buy_item_bid) : Value();
    const auto c = config::ConfigColor::qualityColor(row.isTable() ? row["quality"].toInt(0) : 0);
    if (!c) return "#ffffff";
    // Seven characters such as "#ff8000" and the closing zero fill the buffer exactly.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c->r, c->g, c->b);
    return buf;
}

// Both card kinds pass their own template, and the argument order here is what its numbers refer
// to: {1} is the lowest VIP level, {4} the item name, {5} the item colour. A true result means the
// press has been used up and the caller must stop.
bool ActionNewBuyItem::askVip(const char* templ) {
    if (max_vip <= 0 || is_can_buy) return false;
    const auto& k = common::GlobalConstants::getInstance();
    // Copied so that the dialog's button opens the level that was asked about, even if the card
    // has been given another goal or is gone by then.
    const int64_t level = min_vip;
    common::CommonAlert::showLeftApply(
        common::StringFormat(
            templ, {Value(k.GV2), Value(min_vip), Value(k.GVIP2),
                    Value(common::tranformC3bTostr(310)), Value(itemName()), Value(itemColour())}),
        "取消",
        [level](common::CommonAlert&) {
            ChongzhiCtrl::getInstance().openChongzhiPanel(Value("chongzhi"), Value("VIP"),
                                                          Value(level));
            ActionCtrl::getInstance().closePanel();
        },
        "前往", {}, common::CommonAlert::type::rich);
    return true;
}

// The VIP question comes first because quote() gives nothing for a card shut by its range; in the
// other order such a press would end without any answer.
void ActionNewBuyItem::onPress() {
    if (askVip("达到<div fontcolor={3}>{0}{1}</div>可免费领取<div fontcolor={5}>{4}</div>！"
               "是否前往查看<div fontcolor={3}>{2}</div>特权？"))
        return;
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown) return;
    const int64_t cost = shown->price;
    if (!common::isMoneyIn(kNewBuyViewGold, Value(cost))) return;
    // The closures below take copies of these values instead of reading the card, so a new goal
    // set while the question is open cannot change which aim is bought.
    const int64_t bid = holiday_bid, aim = holiday_vo->aim;
    ActionCtrl* const c = ctrl;
    if (cost <= 0) {
        // A free claim the server prices by the aim: one in flight per card, as a paid one.
        PaidRequests::getInstance().runFree(16604, {bid, aim},
                                            [c, bid, aim] { return c->sender16604(bid, aim, 1); });
        return;
    }
    // Silenced for the day at this price or above: the player accepted it today. A higher
    // price asks again; the tap pays only while the card still sells at what it showed.
    kit::confirmToday(
        common::StringFormat(
            "是否花费<div fontcolor={3}>{0}<img src='{1}' scale=0.35 /></div>抢购"
            "<div fontcolor={4}>{2}</div>？",
            {Value(cost), Value(common::PathTool::getCommonRes("gold")), Value(itemName()),
             Value(common::tranformC3bTostr(309)), Value(itemColour())}),
        kSilenceKey, *shown, PaidRequests::payment(kNewBuyViewGold, cost), kit::quoteOf(this),
        [c, bid, aim] { c->buy16604(bid, aim, 1); },
        common::bindAlive(this, [this] { onPress(); }));
}

// Decides whether the card sells at all: it needs a read goal that is claimable, an item with a
// table row and a passed VIP gate. Carrying the aim and the item beside the price lets two quotes
// differ even when the price is the same.
std::optional<PaidRequests::Quote> ActionNewBuyItem::quote() const {
    if (!holiday_vo || !new_price_val) return std::nullopt;
    if (holiday_vo->status != ActionGoalStatus::CLAIMABLE) return std::nullopt;
    if (!buy_item_bid || !config::ItemTable::hasRow(*buy_item_bid)) return std::nullopt;
    if (max_vip > 0 && !is_can_buy) return std::nullopt;
    // Gold is whole; money is shown to the hundredth.
    const double scale = dynamic_cast<const ActionMoneyBuyItem*>(this) ? 100 : 1;
    // Rounding removes the binary error of the 0.01 scale: 1999 becomes about 19.99 on the card
    // and comes back as exactly 1999 here, so equal prices compare equal.
    return PaidRequests::Quote{std::llround(*new_price_val * scale),
                               {holiday_vo->aim, *buy_item_bid}};
}

std::optional<int64_t> ActionNewBuyItem::getAim() const {
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}
void ActionNewBuyItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}
bool ActionNewBuyItem::isVisible() const {
    return root && root->isVisible();
}
void ActionNewBuyItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}
engine::Vec2 ActionNewBuyItem::getPosition() const {
    return root ? root->getPosition() : engine::Vec2{};
}
void ActionNewBuyItem::flyToBackPack() {
    kit::flyCell(goods_item);
}

// ---- the paid card

ActionMoneyBuyItem::ActionMoneyBuyItem(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                       int64_t holiday_bid)
    : ActionNewBuyItem(Unbuilt{}, ctrl, parent, holiday_bid) {
    initView(parent);
    const bool tw = common::GlobalConstants::getInstance().IS_TW;
    // With IS_TW set the list price is not shown at all: caption, value, icon and line go, and the
    // goods cell moves down by 34 into the room they leave.
    if (tw) {
        const engine::Vec2 p = goods_item->getRootWnd()->getPosition();
        goods_item->setPosition(p.x, p.y - 34);
        old_caption->setString("");
        old_icon->setVisible(false);
        old_price->setVisible(false);
        old_line->setVisible(false);
    }
    old_icon->setVisible(false);  // the list price shows the money symbol instead
    // The price shows on the button and in the question.
    if (engine::NodePtr row = root->getChildByName("new_row")) row->setVisible(false);
    new_price->setVisible(false);
    new_icon->setVisible(false);
}

std::shared_ptr<ActionMoneyBuyItem> ActionMoneyBuyItem::New(ActionCtrl* ctrl,
                                                            const engine::NodePtr& parent,
                                                            int64_t holiday_bid) {
    auto card = std::make_shared<ActionMoneyBuyItem>(ctrl, parent, holiday_bid);
    card->registerEvents();
    return card;
}

// Does not call the gold card's version, which would make the gold icon of the new price visible
// again and write the list price without the money symbol.
void ActionMoneyBuyItem::setDataVo(const HolidayAim& goal,
                                   const ActionRewardItem::Effects* effects) {
    double list = 0;
    int64_t limit = 0;
    if (!readGoal(goal, 0.01, list, limit)) return;
    showItem(effects);
    const auto& k = common::GlobalConstants::getInstance();
    old_price->setString(k.MONEY_SYMBOL + plainNumber(list));
    // Only with IS_TW and a price above 0 does the button show the price, such as the symbol,
    // 19.99 and "抢购". In the other cases it keeps the goal's own text that readGoal put there.
    if (*new_price_val > 0 && k.IS_TW) {
        std::string shown = plainNumber(*new_price_val);
        if (IS_PAY_CHANGE) {
            const Value v = ChongzhiCtrl::getInstance().getDollorCount(*new_price_val);
            // When the conversion gives nil, the unconverted number stays as the text.
            if (!v.isNil()) shown = v.toText();
        }
        btn->setBtnLabel(k.MONEY_SYMBOL + shown + "抢购");
    }
    applyVipGate();
}

// Real money: the question always shows (the day silence of the gold cards does not reach it),
// and only an amount above 0 goes to the store.
void ActionMoneyBuyItem::onPress() {
    if (askVip("达到<div fontcolor={3}>{0}{1}</div>可抢购<div fontcolor={5}>{4}</div>！"
               "是否前往查看<div fontcolor={3}>{2}</div>特权？"))
        return;
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown) return;
    // The quote exists at this point, so new_price_val holds a value. The store gets this amount
    // in money units, whereas shown->price counts hundredths.
    const double cost = *new_price_val;
    const int64_t bid = holiday_bid, aim = holiday_vo->aim;
    if (shown->price <= 0) {
        ActionCtrl* const c = ctrl;
        PaidRequests::getInstance().runFree(16604, {bid, aim},
                                            [c, bid, aim] { return c->sender16604(bid, aim, 1); });
        return;
    }
    const auto& k = common::GlobalConstants::getInstance();
    std::string text = plainNumber(cost);
    // The conversion changes only the text of the question; the amount handed to the store stays
    // the unconverted cost.
    if (IS_PAY_CHANGE) {
        const Value v = ChongzhiCtrl::getInstance().getDollorCount(cost);
        if (!v.isNil()) text = v.toText();
    }
    common::CommonAlert::showLeftApply(
        common::StringFormat("是否充值<div fontcolor={3}>{1}{0}</div>抢购<div "
                             "fontcolor={4}>{2}</div>？",
                             {Value(text), Value(k.MONEY_SYMBOL), Value(itemName()),
                              Value(common::tranformC3bTostr(309)), Value(itemColour())}),
        "取消",
        PaidRequests::onTap(
            *shown, kit::quoteOf(static_cast<ActionNewBuyItem*>(this)),
            [cost](const PaidRequests::Quote&) {
                // The store takes only the amount: the server learns from the payment what it
                // buys.
                engine::StorePayment::get().sdkPayMoney(cost);
                services::GlobalEvent::getInstance().Fire(
                    common::CommonBackground::CloseOtherPanel);
            },
            common::bindAlive(this, [this] { onPress(); })),
        "确定", {}, common::CommonAlert::type::rich);
}

// ---- the card pages

template <class Card>
void ActionCardPage<Card>::overrideView() {
    // Names from the base page need this-> here: the base depends on Card, and the compiler does
    // not look into it for plain names.
    this->scroll_view =
        common::createScrollView(kNewBuyViewListW, kNewBuyViewListH, kListX, kListY,
                                 this->bottom_container, engine::ScrollView::Direction::HORIZONTAL);
    this->scroll_view->setName("scroll_view");
    this->scroll_view->setBounceEnabled(false);
    const double mid = kListY + kNewBuyViewListH / 2;
    // One picture serves both arrows, mirrored by the scale of -1 on the right. They stand in the
    // middle of the 45 wide margins, at x 22.5 and 867.5, and stay hidden until setDataVo finds
    // more than three goals.
    left_arrow = common::createImage(this->bottom_container,
                                     common::PathTool::getActionRes("card_arrow"), kListX / 2, mid);
    left_arrow->setName("left_arrow");
    right_arrow =
        common::createImage(this->bottom_container, common::PathTool::getActionRes("card_arrow"),
                            kListX + kNewBuyViewListW + kListX / 2, mid);
    right_arrow->setName("right_arrow");
    right_arrow->setScaleX(-1);
    left_arrow->setVisible(false);
    right_arrow->setVisible(false);
}

template <class Card>
void ActionCardPage<Card>::adjustPagesPos() {
    const auto n = static_cast<int64_t>(this->aim_list.size());
    // Counts the cards of the pages reached so far: seven goals give 3, then 6, then 7. The 3 has
    // to match the one_page_num set in initData.
    const int64_t built = std::min(n, this->cur_page * 3);
    const double w = Card::WIDTH;
    double gap = std::ceil((kNewBuyViewListW - 3 * w) / 4);
    double step = gap;
    // Three cards 218 wide get gaps of ceil(146 / 4) = 37, so the inner width is 255 * 3 + 37 =
    // 802, and 1567 for six. With fewer cards it is held at the list width of 800.
    const double inner = std::max((gap + w) * static_cast<double>(built) + gap, kNewBuyViewListW);
    this->scroll_view->setInnerContainerSize(engine::Size{inner, kNewBuyViewListH});
    // One or two cards are centred instead of starting at the left. One card stands at x 291. For
    // two, the even gap of 121 gives a step of 60.5 between them and a left margin of 151.25, so
    // they stand at 151.25 and 429.75.
    if (built < 3 && built > 0) {
        gap = std::floor((kNewBuyViewListW - w * static_cast<double>(built)) /
                         static_cast<double>(built + 1));
        if (built == 2) {
            step = gap / 2;
            gap = gap + step / 2;
        }
    }
    // Cards are keyed from 1, and a key with no card yet is skipped while its place stays free, so
    // a later call can put the card there without moving the others.
    for (int64_t k = 1; k <= built; ++k) {
        const auto it = this->item_list.find(k);
        if (it == this->item_list.end()) continue;
        // Raised 10 above the middle because the limit label hangs 14 below the card's lower edge.
        it->second->setPosition(gap + (step + w) * static_cast<double>(k - 1),
                                kNewBuyViewListH / 2 + 10);
    }
}

// The template's larger methods are defined in this source file, so both pages are instantiated
// here for the code elsewhere that uses them. A page for another card type needs its own line, or
// linking fails.
template class ActionCardPage<ActionNewBuyItem>;
template class ActionCardPage<ActionMoneyBuyItem>;

// Adds one factory for each panel type in the two lists of the header. No page is made here; each
// factory builds one when it is called. A new type number for either kind needs only an entry in
// its list.
void registerCardPanelTypes() {
    for (const int64_t type : kNewBuyPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionNewBuyView>(ctrl, area, bid, s);
        });
    for (const int64_t type : kMoneyBuyPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionMoneyBuyView>(ctrl, area, bid, s);
        });
}

}  // namespace game
