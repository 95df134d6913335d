/*
 * Runs the jewel panel of an equipment item: setting, levelling up and removing jewels, and paying
 * for those the bag lacks. Three entry methods pick the mode kept in btn_flag, and each drops the
 * former selection. A tap in the grid counts what is short and, if anything is, asks the server
 * for a quote, which is stored when its ticket matches. The action button counts again and then
 * passes its request through one gate, which sends it, refuses it until the prices are in, or asks
 * the player first. Selection, shortage and quote are shared state and must describe the same
 * jewel.
 */
#include "game/equip/ui/inlay/inlay_pack_view.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/custom_button.h"
#include "common/grids_cell.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_constants.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/equip_rule_support.h"
#include "game/equip/ui/inlay/inlay_pack_grids.h"
#include "game/paid_requests.h"

namespace game {

namespace {

using engine::Value;
namespace Bag = BackPackConst::Bag_Code;

constexpr double kTopWidth = 627;
constexpr double kTopHeight = 190;
constexpr double kTitleWidth = 210;
constexpr double kGridWidth = 621;
constexpr double kGridHeight = 160;
// The grid's price labels hang 24 below the top area (its page view stands 25 low): the
// advice and the buttons keep clear of them.
constexpr double kButtonY = 36;
// Distance of each button from the middle: on a panel 722 wide they get x 211 and 511.
constexpr double kButtonDx = 150;
constexpr double kAdviceY = 76;
constexpr int64_t kGoldCode = 1;
// The three modes held in btn_flag: setting a jewel, levelling one up, and the locked slot that
// shows only the rules.
constexpr const char* kInlay = "xq";
constexpr const char* kLevelUp = "sj";
constexpr const char* kLock = "lock";
// A tap refused before the price of what it buys came, and one whose count changed since.
constexpr const char* kNotQuoted = ShortfallQuote::kNotQuoted;
constexpr const char* kCountChanged = ShortfallQuote::kJewelsChanged;
constexpr const char* kRules =
    "1、50级装备可镶嵌3颗宝石，60级装备可镶嵌4颗宝石 \n2、宝石可在市场购买 \n"
    "3、镶嵌和摘除宝石无铜币消耗，可放心使用 \n4、装备等级越高，可镶嵌的宝石等级越高";

// An item with a hero_bid above 0 is addressed in the hero's equipment bag, any other in the
// role's own.
int64_t bagOf(const common::GoodsVo& item) {
    return item.hero_bid > 0 ? Bag::HERO_EQUIP : Bag::ROLE_EQUIP;
}

// A jewel whose row gives no type yields -1, so two such jewels compare as the same type.
int64_t typeOf(int64_t jewelBid) {
    return config::ItemTable::get(jewelBid)["type"].toInt(-1);
}

std::shared_ptr<common::CustomButton> makeButton(const std::shared_ptr<engine::Widget>& parent,
                                                 const char* image, const char* name, double x) {
    auto btn = common::CustomButton::New(parent, common::PathTool::getBtnRes(image));
    btn->setSize(144, 56);
    btn->setLabelSize(24);
    btn->setPosition(x, kButtonY);
    btn->getButton()->setName(name);
    return btn;
}

}  // namespace

// The handlers are bound here and not in the constructor because they need a weak pointer to the
// finished view. The view owns the grid and the buttons, so a strong capture in their callbacks
// would keep it from being destroyed.
std::shared_ptr<InlayPackView> InlayPackView::New(EquipCtrl* ctrl, const engine::NodePtr& parent,
                                                  const Value& type) {
    auto view = std::make_shared<InlayPackView>(ctrl, parent, type);
    const std::weak_ptr<InlayPackView> weak = view;
    view->jewel_pack->addCallBack(
        [weak](GridsCell*, InlayPackGrids::TouchType t, const Value& record) {
            if (t != InlayPackGrids::TouchType::ENDED) return;
            if (auto self = weak.lock()) self->onSelect(record);
        });
    view->quote_handle = services::GlobalEvent::getInstance().Bind(
        EquipEvents::EQUIP_GOLD_MATRIAL, [weak](const services::EventArgs& a) {
            if (auto self = weak.lock()) self->onQuote(a);
        });
    // After the grid's own binding: the prices are taken by then.
    view->price_handle = services::GlobalEvent::getInstance().Bind(
        EquipEvents::GET_GOODS_PRICE, [weak](const services::EventArgs&) {
            if (auto self = weak.lock()) self->askAgainIfQuoted();
        });
    // Wraps a method as a button handler that acts on the ENDED touch alone; a press or a drag
    // does nothing. The member pointer is called on the locked view, so a late touch on a
    // destroyed view is ignored.
    const auto touch = [weak](void (InlayPackView::*fn)()) {
        return [weak, fn](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (auto self = weak.lock()) ((*self).*fn)();
        };
    };
    view->up_btn->addTouchEventListener(touch(&InlayPackView::onAction));
    // The question of a missing jewel buys only the count it priced: the bag's changes count
    // again while it is open, and a refused tap asks again at the new count's price.
    view->shortfall_ = ShortfallQuote::New(
        ShortfallQuote::hooksOf(weak, &InlayPackView::onBagChanged, &InlayPackView::requote,
                                &InlayPackView::onAction, nullptr, kCountChanged));
    view->inlay_btn->addTouchEventListener(touch(&InlayPackView::onRemove));
    return view;
}

InlayPackView::InlayPackView(EquipCtrl* owner, const engine::NodePtr& parent, const Value& tab)
    : ctrl(owner), type(tab) {
    // Without a live parent the panel is still built, at 722 by 302, but stays outside the node
    // tree, held by root_wnd alone.
    const engine::Size size =
        engine::isLive(parent) ? parent->getContentSize() : engine::Size{722, 302};
    root_wnd = engine::Layout::create();
    root_wnd->setName("inlay_pack_view");
    root_wnd->setContentSize(size);
    if (engine::isLive(parent)) parent->addChild(root_wnd);

    auto top = engine::Layout::create();
    top->setName("top");
    top->setContentSize({kTopWidth, kTopHeight});
    // Centred and flush with the upper edge: in a 722 by 302 panel this gives x 47.5 and y 112.
    top->setPosition({(size.width - kTopWidth) / 2, size.height - kTopHeight});
    root_wnd->addChild(top);
    auto frame = common::createScale9Sprite(common::PathTool::getBgRes("bg_16"));
    frame->setAnchorPoint({0, 0});
    frame->setPreferredSize({kTopWidth, kTopHeight});
    top->addChild(frame);

    // The title strip: the gradient stretched under its plate and label.
    auto strip =
        common::headingBar("可嵌宝石", kTitleWidth, (kTopWidth - kTitleWidth) / 2, kTopHeight, top);
    strip->setName("title_strip");
    // The mode methods change the heading through this label. It is found under the name "text"
    // and then renamed, so later lookups must use "title".
    title_label = std::dynamic_pointer_cast<base::SizedLabel>(strip->getChildByName("text"));
    title_label->setName("title");

    rules_label = common::createLabel2(18, 302, {}, {}, {}, kRules, top);
    rules_label->setAnchorPoint({0, 1});
    // The anchor is the upper left corner, so the text grows downwards from y 150.
    rules_label->setPosition({20, kTopHeight - 40});
    rules_label->setName("rules");
    rules_label->setVisible(false);

    grid_panel = engine::Layout::create();
    grid_panel->setName("grid_panel");
    grid_panel->setContentSize({kGridWidth, kGridHeight});
    grid_panel->setPosition({(kTopWidth - kGridWidth) / 2, 0});
    top->addChild(grid_panel);
    jewel_pack = InlayPackGrids::New(grid_panel, true, {kGridWidth, kGridHeight}, 1, 4);

    // A career that is not above 0 is replaced by 1 when the advice is chosen.
    const int64_t roleCareer = equip_rules::roleCareer();
    advice_label = common::createLabel2(
        18, 310, {}, {}, {},
        std::string(EquipConstants::InlayCareerDesc(roleCareer > 0 ? roleCareer : 1)), root_wnd);
    advice_label->setAnchorPoint({0.5, 0.5});
    advice_label->setPosition({size.width / 2, kAdviceY});
    advice_label->setName("advice");

    inlay_btn = makeButton(root_wnd, "btn2", "remove_btn", size.width / 2 - kButtonDx);
    inlay_btn->setBtnLabel("拆卸");
    up_btn = makeButton(root_wnd, "btn1", "action_btn", size.width / 2 + kButtonDx);
    up_btn->setBtnLableColor(config::ConfigColor::labelColor(304));
}

// DeleteMe may already have run through an explicit call; it tests each handle and pointer, so the
// second run does nothing.
InlayPackView::~InlayPackView() {
    DeleteMe();
}

// The grid flag also drives the action button and the advice, which make sense only with jewels to
// pick. Setting shows these alone, a level-up adds the remove button, and the locked mode shows
// just the rules.
void InlayPackView::showModeWidgets(bool grid, bool remove, bool rules) {
    jewel_pack->setVisible(grid);
    up_btn->setVisible(grid);
    advice_label->setVisible(grid);
    inlay_btn->setVisible(remove);
    rules_label->setVisible(rules);
}

// Enters the setting mode. The types already in the item go to already_list, which the grid gets
// as its hidden types and onAction checks again at the tap. With a null item the list stays empty.
void InlayPackView::setDataVo(const common::GoodsVoPtr& item) {
    btn_flag = kInlay;
    title_label->setString("可嵌宝石");
    showModeWidgets(true, false, false);
    pre_select_info = Value();
    equip_vo = item;
    jewel_vo = Value();
    already_list.clear();
    if (item) {
        for (const Value& jewel : item->getJewelLsit().elements())
            already_list.insert(typeOf(jewel["bid"].toInt()));
    }
    // Setting a jewel takes one, hence the need of 1; shortNow uses the same number.
    jewel_pack->setItemStateByList(already_list, 1);
}

// Enters the level-up mode for a jewel already in the item. jewel_vo keeps that jewel, whose pos
// the level-up and the removal send, while pre_select_info is the jewel picked in the grid.
void InlayPackView::canPickInlayVo(const common::GoodsVoPtr& item, const Value& jewel) {
    btn_flag = kLevelUp;
    title_label->setString("可嵌宝石");
    showModeWidgets(true, true, false);
    // Cleared before the grid is refilled below, so that a selection made during the refill is not
    // wiped out.
    pre_select_info = Value();
    equip_vo = item;
    jewel_vo = jewel;
    const int64_t bid = jewel["bid"].toInt();
    const int64_t own = typeOf(bid);
    already_list.clear();
    // Each listed type but the jewel's own is hidden, which leaves one kind to pick from.
    for (const int64_t base : JEWEL_LIST) {
        const int64_t t = typeOf(base);
        if (t != own) already_list.insert(t);
    }
    int64_t need = 0;
    int64_t next = 0;
    const EquipResult can = EquipCalculate::isJewelUpLev(item, jewel);
    // A lack of material still counts as a possible level-up, because the missing jewels can be
    // bought. Any other refusal leaves the need at 0, and the bid goes to the grid as 0 too.
    if (can.ok || can.detail.toText("") == "less_matrial") {
        if (const auto step = EquipCalculate::calcJewelLevelUpNum(bid)) {
            need = step->count;
            next = step->next.value_or(0);
        }
    }
    jewel_pack->setItemStateByList(already_list, need, need > 0 ? bid : 0, next);
}

// Enters the locked mode and ignores the item passed in. Dropping equip_vo and jewel_vo leaves the
// removal with nothing to send for.
void InlayPackView::pickInlayVo(const common::GoodsVoPtr&) {
    btn_flag = kLock;
    title_label->setString("说明");
    showModeWidgets(false, false, true);
    pre_select_info = Value();
    jewel_vo = Value();
    equip_vo.reset();
}

engine::Size InlayPackView::getContentSize() const {
    return root_wnd ? root_wnd->getContentSize() : engine::Size{};
}

void InlayPackView::setActionLabel() {
    up_btn->setBtnLabel(btn_flag == kLevelUp ? "升级" : "镶嵌");
}

// A level-up is quoted for the jewel being raised, a setting for the jewel picked in the grid. The
// tab and id asked for are kept so that onQuote can compare them, and the new ticket replaces the
// former one, which makes an older answer void.
void InlayPackView::askQuote() {
    if (btn_flag == kLevelUp) {
        asked_tab = Value(EquipQuoteKind::JEWEL_LEV_UP);
        asked_id = jewel_vo["bid"].toInt();
        if (asked_id <= 0) return;
    } else {
        asked_tab = Value(EQUIP_OPEN_TYPE::INLAY);
        asked_id = pre_select_info["bid"].toInt();
    }
    quote_ticket = EquipCtrl::getInstance().sender_10532(asked_tab, asked_id);
}

// Counts afresh from the bag: with 3 needed, 1 owned gives 2 and 5 owned gives 0. An unset result
// means that the level-up step can't be calculated, which callers must not read as nothing short.
std::optional<int64_t> InlayPackView::shortNow(const Value& record) const {
    int64_t needed = 1;
    if (btn_flag == kLevelUp) {
        const auto step = EquipCalculate::calcJewelLevelUpNum(jewel_vo["bid"].toInt());
        if (!step) return std::nullopt;
        needed = step->count;
    }
    return std::max<int64_t>(0, needed - equip_rules::bagCount(record["bid"].toInt()));
}

// The shortage recorded at the pick, or 0 when that record is for another jewel. less_stone_num is
// not cleared on a new pick, so read it through this check and not directly.
int64_t InlayPackView::shortPriced() const {
    return missing_made && missing_bid != 0 && missing_bid == pre_select_info["bid"].toInt()
               ? less_stone_num
               : 0;
}

void InlayPackView::onSelect(const Value& record) {
    pre_select_info = record;
    // The former quote and shortage go before anything is counted, so the early returns below
    // can't leave an old price attached to the new jewel.
    coupon_price.reset();
    costAssetsPrice = Value();
    missing_bid = 0;
    const int64_t bid = record["bid"].toInt();
    const std::optional<int64_t> lacking = shortNow(record);
    if (!lacking) {
        up_btn->setBtnLabel("升级");
        return;
    }
    if (*lacking == 0) {
        setActionLabel();
        return;
    }
    // The same count goes into the goods list shown in the question and into the quote compared at
    // the tap, so both must come from this one reading. The button's label waits for the quote.
    less_stone_num = *lacking;
    Value missing = Value::table();
    missing.set("item_bid", bid);
    missing.set("count", less_stone_num);
    use_goods_list = Value::array({missing});
    missing_made = true;
    missing_bid = bid;
    // Comes last because askQuote reads the selection stored above.
    askQuote();
}

void InlayPackView::onQuote(const services::EventArgs& a) {
    // (gold, tab, asset list, item id, ticket): only the answer to our latest request counts,
    // and only while it is for the selected jewel.
    if (a.size() < 5 || !quote_ticket || a[4].toInt(0) != static_cast<int64_t>(*quote_ticket))
        return;
    // The ticket is spent before the checks that follow: an answer that no longer fits the
    // selection is dropped, and requote then sees that no request is under way.
    quote_ticket.reset();
    if (pre_select_info.isNil() || !missing_made) return;
    // The id is compared with asked_id and not with the missing jewel, since a level-up asks about
    // the jewel being raised.
    if (a[3].toInt() != asked_id || a[1] != asked_tab || missing_bid == 0) return;
    coupon_price = a[0].toInt(0);
    costAssetsPrice = a[2];
    setActionLabel();
    askAgainIfQuoted();
}

// A repeated question needs both the gold quote and the grid's listed price. They come as separate
// events in either order, so both handlers call this and the later one gets through.
void InlayPackView::askAgainIfQuoted() {
    if (!shortfall_ || !shortfall_->asksAgain() || !coupon_price || pre_select_info.isNil() ||
        !jewel_pack || !jewel_pack->isPriced(pre_select_info["bid"].toInt()))
        return;
    shortfall_->quoted();
}

void InlayPackView::onBagChanged(int64_t bag) {
    // The jewels lie in the main bag. With no question open the next tap counts again.
    if (bag == Bag::BACKPACK && shortfall_ && shortfall_->asking()) recount();
}

// Acts only when the count has moved away from the priced one: priced for 2 short, one more jewel
// in the bag makes it 1, and the pick is done again. An equal count keeps the present quote.
void InlayPackView::recount() {
    if (btn_flag == kLock || pre_select_info.isNil()) return;
    const std::optional<int64_t> lacking = shortNow(pre_select_info);
    if (!lacking || *lacking == shortPriced()) return;
    engine::logInfo("jewel bag: %lld of jewel %lld short now, %lld priced; counted again",
                    static_cast<long long>(*lacking),
                    static_cast<long long>(pre_select_info["bid"].toInt()),
                    static_cast<long long>(shortPriced()));
    // A level-up shows its one jewel: counted, priced and selected again as the mode enters.
    if (btn_flag == kLevelUp && equip_vo && !jewel_vo.isNil())
        canPickInlayVo(equip_vo, jewel_vo);
    else
        onSelect(pre_select_info);
}

// Returns true while there is still something to buy, with the new question following at once or
// when the prices arrive; false when the selection, the item or the shortage is gone.
bool InlayPackView::requote() {
    if (pre_select_info.isNil() || !equip_vo) return false;
    recount();
    // Nothing short any more: the next tap goes buying nothing.
    if (shortPriced() == 0) return false;
    // recount may just have sent a request, so a new one goes out only if neither a price nor an
    // open ticket exists.
    if (!coupon_price && !quote_ticket) askQuote();
    askAgainIfQuoted();
    return true;
}

// The quote as it was stored at the pick, without a look at the bag. The count is part of its
// goods, so the same gold for another count makes a different quote.
std::optional<PaidRequests::Quote> InlayPackView::paidQuote() const {
    if (!coupon_price || !missing_made || pre_select_info.isNil()) return std::nullopt;
    return ShortfallQuote::quoteOf(*coupon_price,
                                   {pre_select_info["bid"].toInt(), missing_bid, less_stone_num},
                                   costAssetsPrice);
}

// The quote as it stands at the moment of the call. If the bag no longer matches the priced count,
// it carries a price of -1 and the fresh count in place of the stored gold.
std::optional<PaidRequests::Quote> InlayPackView::quoteNow() const {
    if (pre_select_info.isNil()) return std::nullopt;
    const std::optional<int64_t> lacking = shortNow(pre_select_info);
    if (!lacking || *lacking != shortPriced())
        return PaidRequests::Quote{-1, {pre_select_info["bid"].toInt(), lacking.value_or(0)}};
    return paidQuote();
}

// Decides how a request leaves. With no recorded lack of the picked jewel it goes out at once;
// otherwise the listed price must be in first, then the gold quote, and only then is the player
// asked. Each refusal for a missing price also requests that price, so a later tap can succeed.
void InlayPackView::purchaseGate(uint32_t number, bool buying, const std::function<void()>& send) {
    const int64_t bid = pre_select_info["bid"].toInt();
    const int64_t item = equip_vo ? equip_vo->id : 0;
    // Sent without a question. Where the server buys (a jewel lacked but payable at its listed
    // price, or material short) it is a tap quoted at 0 that waits per item and jewel; with
    // everything owned nothing is bought and it goes again after the button's own guard.
    const auto sendFree = [this, number, buying, bid, item, &send] {
        const auto sender = [&send] {
            send();
            return true;
        };
        if (buying || (missing_made && missing_bid == bid))
            PaidRequests::getInstance().runFree(number, {item, bid}, sender);
        else
            PaidRequests::getInstance().runUnpaid(number, sender);
    };
    if (!missing_made || missing_bid != bid) {
        sendFree();
        return;
    }
    // The player lacks the jewel: nothing goes out before its price and quote were shown.
    if (!jewel_pack->isPriced(bid)) {
        common::message(kNotQuoted);
        jewel_pack->requirePriceProtocal();
        return;
    }
    const auto* shortage = jewel_pack->getLessPriceList();
    // The prices are in but list no shortage for this jewel, so there is no amount to ask about.
    if (shortage == nullptr || !shortage->contains(bid)) {
        sendFree();
        return;
    }
    if (!coupon_price) {
        common::message(kNotQuoted);
        askQuote();
        return;
    }
    if (!shortfall_) return;
    const int64_t quote = *coupon_price;
    // A snapshot of what the question shows. It is fixed here, while now reads the view again
    // later, so the two can differ if the bag or the quote changes in between.
    const PaidRequests::Quote shown = paidQuote().value_or(PaidRequests::Quote{quote, {}});
    const std::weak_ptr<InlayPackView> weak = weak_from_this();
    // The tap buys only the count and at the gold its question showed, counted at the tap.
    const auto now = [weak]() -> std::optional<PaidRequests::Quote> {
        const auto self = weak.lock();
        return self ? self->quoteNow() : std::nullopt;
    };
    // A purchase waits for its answer per item and what it buys.
    const auto pay = [send, number, item](const PaidRequests::Quote& paid) {
        const auto sender = [&send] {
            send();
            return true;
        };
        // The item's id comes first, so the same jewel bought for two items counts as two separate
        // purchases.
        PaidRequests::Goods goods{item};
        goods.insert(goods.end(), paid.goods.begin(), paid.goods.end());
        if (paid.price <= 0) {
            // Quoted at no gold: the server may still price it.
            PaidRequests::getInstance().runFree(number, goods, sender);
            return;
        }
        // Checked when the purchase is made and not when the question opens, since the gold can
        // change in between.
        if (!common::isMoneyIn(kGoldCode, Value(paid.price))) return;
        PaidRequests::getInstance().run(number, goods, sender);
    };
    // With no gold to confirm there is no question: the function that tap returns is called at
    // once, with the same now and pay that a question would get.
    if (quote <= 0) {
        shortfall_->tap(shown, now, pay)();
        return;
    }
    // The view's type is part of the key, which keeps the questions of different tabs apart.
    shortfall_->ask(
        {use_goods_list, costAssetsPrice, "equip_cost_less_view" + type.toText(""), shown}, now,
        pay);
}

void InlayPackView::onAction() {
    if (btn_flag == kLock) {
        common::message("未解封，不可操作！");
        return;
    }
    if (!equip_vo) return;
    // The send functions below capture this shared pointer by value, so the request keeps its item
    // even if the panel switches to another one while a question is open.
    const common::GoodsVoPtr item = equip_vo;
    // What the tap buys is what was counted and priced at the pick: a count changed since (a
    // push, a relogin) buys nothing, says so and is counted and priced again.
    if (!pre_select_info.isNil()) {
        // Stands before the mode branches so that setting and levelling up are both covered. For
        // example, 2 short at the pick and 1 now stops the tap. If no count can be made, the tap
        // goes on to the checks of its mode.
        const std::optional<int64_t> lacking = shortNow(pre_select_info);
        if (lacking && *lacking != shortPriced()) {
            engine::logWarning("jewel bag: %lld of jewel %lld counted short at the pick, %lld now",
                               static_cast<long long>(shortPriced()),
                               static_cast<long long>(pre_select_info["bid"].toInt()),
                               static_cast<long long>(*lacking));
            common::message(kCountChanged);
            recount();
            return;
        }
    }
    if (btn_flag == kInlay) {
        if (pre_select_info.isNil()) {
            common::message("请选择镶嵌的宝石！");
            return;
        }
        const int64_t bid = pre_select_info["bid"].toInt();
        // An item takes one jewel of each type. The test is by type and not by bid, so a higher
        // level of a jewel already set is refused as well.
        if (already_list.contains(typeOf(bid))) {
            common::message("请选择其他类型的镶嵌宝石");
            return;
        }
        // The controller passed in at creation comes first, the shared instance stands in when it
        // is null. The send function keeps the plain pointer, so the controller must outlive an
        // open question.
        EquipCtrl* owner = ctrl != nullptr ? ctrl : &EquipCtrl::getInstance();
        purchaseGate(10521, false,
                     [owner, item, bid] { owner->sender10521(bagOf(*item), item->id, bid); });
        return;
    }
    if (btn_flag != kLevelUp || jewel_vo.isNil()) return;
    const EquipResult can = EquipCalculate::isJewelUpLev(item, jewel_vo);
    const std::string detail = can.detail.toText("");
    // Short material passes this check because the gate below can buy it; other refusals end here
    // with the message about the level limit.
    if (!can.ok && detail != "less_matrial") {
        common::message("已达到当前的最大等级限制！");
        return;
    }
    const int64_t pos = jewel_vo["pos"].toInt();
    // The state follows the count the price was shown for.
    const int64_t state = shortPriced() > 0 ? 1 : 0;
    purchaseGate(10530, state == 1, [item, pos, state] {
        EquipCtrl::getInstance().sender10530(Bag::ROLE_EQUIP, item->id, pos, state);
    });
}

// Works in the level-up mode alone, the one mode that sets jewel_vo. The jewel is named by its
// position in the item, and the request skips the purchase gate because it buys nothing.
void InlayPackView::onRemove() {
    if (!equip_vo || jewel_vo.isNil()) return;
    EquipCtrl& owner = ctrl != nullptr ? *ctrl : EquipCtrl::getInstance();
    owner.sender10522(bagOf(*equip_vo), equip_vo->id, jewel_vo["pos"].toInt());
}

// The event handlers are unbound first, so that no price or quote reaches a view that is half
// taken down. Zeroed handles and reset pointers make a repeated call harmless.
void InlayPackView::DeleteMe() {
    if (quote_handle != 0) {
        services::GlobalEvent::getInstance().UnBind(quote_handle);
        quote_handle = 0;
    }
    if (price_handle != 0) {
        services::GlobalEvent::getInstance().UnBind(price_handle);
        price_handle = 0;
    }
    // Dropped before the grid, because the question's hooks lead back into methods that use the
    // grid.
    shortfall_.reset();
    if (jewel_pack) {
        jewel_pack->DeleteMe();
        jewel_pack.reset();
    }
    if (root_wnd) {
        root_wnd->removeFromParent();
        root_wnd.reset();
    }
}

}  // namespace game
