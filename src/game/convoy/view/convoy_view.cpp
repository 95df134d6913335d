/*
 * Fills the escort window and turns taps into requests on the controller. Two events drive the
 * display: GET_CONVOY_DATA redraws amounts, selection and buttons, and REFRESH_CONVOY_DATA runs a
 * light across the cards to the new quality. Both leave the quality in pre_quality, where the next
 * run of the light starts. A refresh is paid by a free turn, then by items, then by gold; the
 * button's label, its tap and the gold quote each test that order and must be changed together.
 */
#include "game/convoy/view/convoy_view.h"

#include <algorithm>

#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/convoy/convoy_calculate.h"
#include "game/convoy/convoy_constants.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/convoy/view/convoy_item.h"
#include "game/paid_requests.h"
#include "game/team/team_ctrl.h"

namespace game {

using engine::Value;

namespace {

// The cards reach from 190 to 190 + 368 = 558, inside the window's height of 580.
constexpr double kCardY = 190;
constexpr double kCardGap = 10;
constexpr double kButtonY = 40;
// The rules scroll under the two right cards; the help and escort buttons stand below it.
constexpr double kRulesX = 580;
// The rules end at 46 + 144 = 190, just where the cards begin.
constexpr double kRulesY = 46;
constexpr double kRulesWidth = 440;
constexpr double kRulesHeight = 144;
// With the left inset of 15 this leaves 440 - 15 - 410 = 15 free on the right.
constexpr double kRulesTextWidth = 410;
constexpr double kRulesTextX = 15;
constexpr double kRulesMargin = 20;
// Centred: the buttons, 46 high, stand between the window's bottom and the rules.
constexpr double kRightButtonY = 23;
// The day's silence of the gold refresh question.
constexpr const char* kGoldRefreshKey = "convoy_gold_refresh";

using common::module_helpers::paletteText;

std::shared_ptr<common::CustomButton> button(const engine::NodePtr& parent, const std::string& name,
                                             const std::string& image, double x, double y) {
    auto btn = common::CustomButton::New(parent, image);
    btn->setSize(120, 46);
    btn->setLabelSize(20);
    btn->setPosition(x, y);
    btn->getRoot()->setName(name);
    return btn;
}

// Runs fn when a touch ends on the button, and only while the view still lives: the listener holds
// it weakly, so a button kept by the node tree does not keep the view alive.
template <class Fn>
void onEnded(const std::shared_ptr<common::CustomButton>& btn, std::weak_ptr<ConvoyView> weak,
             Fn fn) {
    btn->addTouchEventListener([weak, fn](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) fn(*self);
    });
}

}  // namespace

// Building is a step of its own because build calls shared_from_this, which cannot work inside the
// constructor.
std::shared_ptr<ConvoyView> ConvoyView::New(ConVoyCtrl& ctrl, const engine::NodePtr& parent) {
    auto view = std::make_shared<ConvoyView>(ctrl);
    view->build(parent);
    return view;
}

ConvoyView::ConvoyView(ConVoyCtrl& owner) : ctrl(owner) {}

ConvoyView::~ConvoyView() {
    DeleteMe();
}

// May run more than once: the panel calls it and the destructor calls it again. The second pass
// finds no bindings left and merely stops the cards' actions again.
void ConvoyView::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto h : bindings)
        bus.UnBind(h);
    bindings.clear();
    for (auto& [q, c] : girl_list)
        c->DeleteMe();
    pre_quality.reset();
    pre_select_item.reset();
    is_helping = false;
}

int64_t ConvoyView::itemBid() const {
    return ConvoyCalculate::config()["item_bid"].toInt(0);
}

// A missing count falls back to 1, not 0; with 0 an empty bag would pass the test have >= itemNum
// and offer an item refresh.
int64_t ConvoyView::itemNum() const {
    return ConvoyCalculate::config()["item_num"].toInt(1);
}

int64_t ConvoyView::bagCount() const {
    return BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(itemBid());
}

void ConvoyView::build(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{kWidth, kHeight});
    root->setName("convoy_view");
    const std::weak_ptr<ConvoyView> weak = shared_from_this();
    // Qualities count from 1 and are the keys of girl_list. The left edges step by 240 + 10, so
    // cards 1, 2 and 3 stand at 10, 260 and 510.
    for (int64_t q = 1; q <= ConvoyConstants::Max_quality; ++q) {
        auto card = ConvoyItem::create();
        card->setName("card_" + std::to_string(q));
        card->setPosition(
            {kCardGap + static_cast<double>(q - 1) * (ConvoyItem::kWidth + kCardGap), kCardY});
        root->addChild(card);
        card->setData(q);
        girl_list[q] = card;
    }
    const Value conf = ConvoyCalculate::config();
    goods_item = common::GoodsItem::New(root);
    goods_item->setScale(0.8);
    goods_item->setPosition(60, 140);
    goods_item->setData(common::plainItem(itemBid()));
    goods_item->setDefaultTip();

    const Value item = config::ItemTable::get(itemBid());
    auto cost = common::createRichLabel(18, 302, {0, 0.5}, {110, 140}, 0, 0, 400);
    cost->setName("cost");
    // An item without a quality counts as quality 1, and a quality without a colour falls back to
    // the window's text colour.
    const auto q = config::ConfigColor::qualityColor(item["quality"].toInt(1));
    cost->setString(
        "每次刷新消耗 " +
        common::tipsFormat("<div fontcolor=%s href=item >%s*%s</div>",
                           {Value(q ? config::ConfigColor::colorText(*q) : paletteText(302)),
                            Value(item["name"].toText()), Value(itemNum())}) +
        "或" +
        common::tipsFormat("<div fontcolor=%s>%s</div><img src='%s' scale=0.35 />",
                           {Value(paletteText(309)), conf["gold"],
                            Value(common::PathTool::getCommonRes("gold"))}));
    // The item's name in the text is a link that opens its tips. The id is copied at build, so the
    // listener needs nothing from the view.
    cost->addTouchLinkListener(
        [bid = itemBid()](const std::string&, const Value&, engine::Widget*) {
            common::TipsHelp::showGoodsTips(bid);
        },
        {"href"});
    root->addChild(cost);

    auto rulesView = common::createScrollView(kRulesWidth, kRulesHeight, kRulesX, kRulesY, root);
    rulesView->setName("rules_view");
    rulesView->setBounceEnabled(true);
    rules = common::createRichLabel(20, 302, {0, 1}, {kRulesTextX, 0}, 0, 0, kRulesTextWidth);
    rules->setName("rules");
    std::vector<Value> six(6, Value(paletteText(310)));
    rules->setString(common::tipsFormat(ConvoyConstants::Desc_convoy, six));
    // The scrolled area is at least as high as its window. A text 300 high gives 320, with its top
    // at 310 and 10 free at either end; a text 100 high gives 120, raised to 144, so it still
    // starts at the top.
    const double inner = std::max(rules->getContentSize().height + kRulesMargin, kRulesHeight);
    rulesView->setInnerContainerSize({kRulesWidth, inner});
    rules->setPosition({kRulesTextX, inner - kRulesMargin / 2});
    rulesView->addChild(rules);

    convoy_less_times =
        common::createLabel(20, config::ConfigColor::labelColor(310), {}, 200, 95, "", root);
    convoy_less_times->setName("less_times");
    common::createLabel(20, config::ConfigColor::labelColor(302), {}, 40, 95, "今日可护送次数：",
                        root);

    refresh_btn = button(root, "refresh_btn", common::PathTool::getBtnRes("btn1"), 120, kButtonY);
    // A starting text, replaced as soon as updateRefreshBtn knows the free turns.
    refresh_btn->setBtnLabel("免费刷新*3");
    onEnded(refresh_btn, weak, [](ConvoyView& v) { v.onRefresh(); });
    orange_btn = button(root, "orange_btn", common::PathTool::getBtnRes("btn1"), 280, kButtonY);
    orange_btn->setBtnLabel("一键橙色");
    onEnded(orange_btn, weak, [](ConvoyView& v) { v.onOrange(); });
    common::createLabel(16, config::ConfigColor::labelColor(309), {}, 230, 5,
                        common::StringFormat("{0}3才能使用一键橙色功能",
                                             {Value(common::GlobalConstants::getInstance().GVIP2)}),
                        root);
    help_btn = button(root, "help_btn", common::PathTool::getBtnRes("btn28"), 760, kRightButtonY);
    help_btn->setImageLabel(common::PathTool::getTxtRes("qiuzhu"));
    help_btn->setScale(0.8);
    // Hidden until the current quality is the highest one.
    help_btn->setVisible(false);
    onEnded(help_btn, weak, [](ConvoyView& v) { v.onHelp(); });
    convoy_btn =
        button(root, "convoy_btn", common::PathTool::getBtnRes("btn28"), 920, kRightButtonY);
    convoy_btn->setImageLabel(common::PathTool::getTxtRes("btn_husong"));
    onEnded(convoy_btn, weak, [](ConvoyView& v) { v.onConvoy(); });

    auto& bus = services::GlobalEvent::getInstance();
    // Bound last, when the widgets that the handlers use all exist. The handlers hold the view
    // weakly, and the handles are kept for DeleteMe to unbind.
    bindings.push_back(
        bus.Bind(ConvoyConstants::GET_CONVOY_DATA, [weak](const services::EventArgs&) {
            if (auto self = weak.lock()) self->updateConvoyData();
        }));
    bindings.push_back(
        bus.Bind(ConvoyConstants::REFRESH_CONVOY_DATA, [weak](const services::EventArgs& a) {
            auto self = weak.lock();
            // The new quality is the first argument, so an event without arguments is dropped
            // before a[0] is read.
            if (!self || a.empty()) return;
            self->chooseToQuality(a[0].toInt(1));
            self->updateRefreshBtn();
        }));
}

// Gives null for a quality without a card, which callers must check.
std::shared_ptr<ConvoyItem> ConvoyView::card(int64_t quality) const {
    const auto it = girl_list.find(quality);
    return it == girl_list.end() ? nullptr : it->second;
}

void ConvoyView::updateConvoyData() {
    ConvoyData& data = ctrl.getData();
    for (const auto& [q, b] : data.getBonus()) {
        auto c = card(q);
        // A bonus for a quality that has no card is skipped.
        if (!c) continue;
        c->setExpValue(b.exp);
        c->setCoinValue(b.coin);
        c->setData(q);
        c->setSelected(false);
    }
    // The loop clears only the cards that have a bonus row; the card chosen before may have none
    // and is cleared here.
    if (pre_quality)
        if (auto c = card(*pre_quality)) c->setSelected(false);
    const int64_t cur = data.getCurQuality();
    if (auto c = card(cur)) c->setSelected(true);
    // Kept so that the next refresh starts its light from this card.
    pre_quality = cur;
    help_btn->setVisible(cur == ConvoyConstants::Max_quality);
    updateRefreshBtn();
    updateButtonState();
    convoy_less_times->setString(common::tipsFormat("%s次", {Value(data.getConvoyLessTimes())}));
}

// Asks the rich label first, because for the gold price updateRefreshBtn empties the plain label
// and writes the price as rich text.
std::string ConvoyView::refreshLabel() const {
    if (refresh_btn->getRichLabel() && refresh_btn->getRichLabel()->isVisible())
        return refresh_btn->getRichLabel()->getString();
    return refresh_btn->getLabel() ? refresh_btn->getLabel()->getString() : std::string();
}

// Free turns win over items, and items over gold. With no free turn, 2 items in the bag and a cost
// of 3, the button shows the gold price.
void ConvoyView::updateRefreshBtn() {
    ConvoyData& data = ctrl.getData();
    const int64_t have = bagCount();
    if (data.getFreeTimes() > 0) {
        refresh_btn->setBtnLabel(common::tipsFormat("免费刷新*%s", {Value(data.getFreeTimes())}));
    } else if (have >= itemNum()) {
        refresh_btn->setBtnLabel("刷新");
    } else {
        refresh_btn->setBtnLabel("");
        refresh_btn->setRichText(common::tipsFormat(
            "刷新%s<img src='%s' scale=0.35 />",
            {ConvoyCalculate::config()["gold"], Value(common::PathTool::getCommonRes("gold"))}));
    }
    // The rich label outlives the gold case, so its visibility is set on each update; otherwise
    // the old price would stay over a plain label.
    if (auto rich = refresh_btn->getRichLabel())
        rich->setVisible(data.getFreeTimes() <= 0 && have < itemNum());
    // An empty bag passes an empty text instead of the number 0.
    goods_item->setNum(have > 0 ? Value(have) : Value(""));
}

// With no escort left today, refreshing, the orange fairy and setting out are all greyed and
// cannot be tapped.
void ConvoyView::updateButtonState() {
    const bool left = ctrl.getData().getConvoyLessTimes() > 0;
    for (const auto& b : {refresh_btn, orange_btn, convoy_btn})
        b->setGrayAndUnClick(!left);
    if (!left) help_btn->setGrayAndUnClick(true);
    // Greyed or not, the two refresh labels read in the window's text colour.
    const auto colour = config::ConfigColor::color4(302);
    for (const auto& b : {refresh_btn, orange_btn}) {
        if (colour) b->setBtnLableColor(*colour);
    }
}

// Stops the cards' actions before taking the frames away, since the delayed steps of the light run
// on the cards and could light one again.
void ConvoyView::clearGirlItem() {
    for (auto& [q, c] : girl_list) {
        c->stopAllActions();
        c->setSelected(false);
    }
}

// Moves the choice to quality q. With an earlier choice the light walks there card by card;
// without one there is no place to start from and the target is lit at once.
void ConvoyView::chooseToQuality(int64_t q) {
    clearGirlItem();
    auto target = card(q);
    if (target && !pre_quality) {
        target->setSelected(true);
    } else if (target && pre_quality && card(*pre_quality)) {
        // The walk starts at the card after the old one and wraps past the last. With four cards,
        // 3 to 2 lights 4, 1, 2; the same quality again, 2 to 2, makes a full round of 3, 4, 1, 2.
        lightStep(*pre_quality % ConvoyConstants::Max_quality + 1, q, nullptr);
    }
    help_btn->setVisible(q == ConvoyConstants::Max_quality);
    // Set at once while the light may still be on its way, so the next refresh counts from the
    // target and not from the card lit at that moment.
    pre_quality = q;
}

// One step of the light: after kLightStep the previous card goes dark, this one is lit, and the
// next step is started unless this is the target. A quality without a card ends the walk.
void ConvoyView::lightStep(int64_t at, int64_t target, std::shared_ptr<ConvoyItem> previous) {
    auto c = card(at);
    if (!c) return;
    const std::weak_ptr<ConvoyView> weak = shared_from_this();
    // The first step has no previous card; the weak pointer is then empty and nothing is darkened.
    const std::weak_ptr<ConvoyItem> weakPrev = previous;
    common::delayRun(c, kLightStep, [weak, at, target, weakPrev] {
        auto self = weak.lock();
        if (!self) return;
        if (auto p = weakPrev.lock()) p->setSelected(false);
        auto now = self->card(at);
        now->setSelected(true);
        self->pre_select_item = now;
        if (at != target) self->lightStep(at % ConvoyConstants::Max_quality + 1, target, now);
    });
}

// The number sent with 12430 tells how the refresh is paid: 0 for a free turn, 1 for items, 2 for
// gold. Gold asks the player first, unless the question is silenced for today.
void ConvoyView::onRefresh() {
    ConvoyData& data = ctrl.getData();
    if (data.getFreeTimes() > 0) {
        ctrl.sender12430(0);
    } else if (bagCount() >= itemNum()) {
        ctrl.sender12430(1);
    } else {
        askGoldRefresh();
    }
}

// The quote carries the price and the kind 2, the same number that 12430 sends for gold.
std::optional<PaidRequests::Quote> ConvoyView::goldQuote() const {
    if (ctrl.getData().getFreeTimes() > 0 || bagCount() >= itemNum()) return std::nullopt;
    const Value gold = ConvoyCalculate::config()["gold"];
    if (!gold.isNumber()) return std::nullopt;
    return PaidRequests::Quote{gold.toInt(0), {2}};
}

// The question is shown only after the quote, canShow and the money check have passed. A silenced
// question pays straight away, so those checks must stay ahead of it.
void ConvoyView::askGoldRefresh() {
    const std::optional<PaidRequests::Quote> shown = goldQuote();
    if (!shown || !PaidRequests::canShow(*shown, "the gold refresh")) return;
    if (!common::isMoneyIn(1, Value(shown->price))) return;
    const common::DayPayment paying = PaidRequests::payment(1, shown->price);
    // The key and the payment given here are given to the dialog too, so the day's silence set
    // there is the one found here.
    if (PaidRequests::silencedToday(kGoldRefreshKey, paying)) {
        ctrl.sender12430(2);
        return;
    }
    const std::string text = common::tipsFormat(
        "是否花费<div fontcolor=%s>%s</div><img src='%s' scale=0.35 />来刷新仙女的品质",
        {Value(paletteText(301)), Value(shown->price),
         Value(common::PathTool::getCommonRes("gold"))});
    const std::weak_ptr<ConvoyView> weak = shared_from_this();
    // The price and the kind worked out again at the tap: a free refresh or an item got
    // meanwhile, or a new design price, pays nothing.
    const auto now = [weak]() -> std::optional<PaidRequests::Quote> {
        const auto self = weak.lock();
        return self ? self->goldQuote() : std::nullopt;
    };
    const auto pay = [weak](const PaidRequests::Quote&) {
        if (const auto self = weak.lock()) self->ctrl.sender12430(2);
    };
    // Starts over from a fresh quote, so a new question shows the current price or none at all.
    const auto again = [weak] {
        if (const auto self = weak.lock()) self->askGoldRefresh();
    };
    common::CommonAlert::showLeftCheckApply(
        text, "取消", {}, "确定", PaidRequests::onTap(*shown, now, pay, again),
        common::CommonAlert::type::rich, {}, kGoldRefreshKey, paying);
}

// Unlike the refresh, this depends on a VIP right and has no free or item form: it costs
// yellow_gold and is sent as kind 3. Its day silence has a key of its own, apart from the gold
// refresh.
void ConvoyView::onOrange() {
    const Value conf = ConvoyCalculate::config();
    if (!base::FeatureLinks::call("VipModel.getVipRight", {Value("Convoy")}).truthy()) {
        common::message(common::StringFormat(
            "升级到{0}3才能使用此功能！", {Value(common::GlobalConstants::getInstance().GVIP2)}));
        return;
    }
    // The price read again from the design data at the tap.
    const auto quote = []() -> std::optional<PaidRequests::Quote> {
        const Value gold = ConvoyCalculate::config()["yellow_gold"];
        if (!gold.isNumber()) return std::nullopt;
        return PaidRequests::Quote{gold.toInt(0), {3}};
    };
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown || !PaidRequests::canShow(*shown, "the orange fairy")) return;
    if (!common::isMoneyIn(1, conf["yellow_gold"])) return;
    const common::DayPayment paying = PaidRequests::payment(1, shown->price);
    if (PaidRequests::silencedToday("convoy_one_orange", paying)) {
        ctrl.sender12430(3);
        return;
    }
    const std::string text = common::tipsFormat(
        "是否花费<div fontcolor=%s>%s</div><img src='%s' scale=0.35 />来刷新仙女的橙色的品质",
        {Value(paletteText(301)), conf["yellow_gold"],
         Value(common::PathTool::getCommonRes("gold"))});
    // The payment goes through the controller and not the view, so it still works once the window
    // is closed; the controller must outlive the dialog.
    ConVoyCtrl* owner = &ctrl;
    common::CommonAlert::showLeftCheckApply(
        text, "取消", {}, "确定",
        PaidRequests::onTap(*shown, quote,
                            [owner](const PaidRequests::Quote&) { owner->sender12430(3); }),
        common::CommonAlert::type::rich, {}, "convoy_one_orange", paying);
}

// Refused while the cooldown runs, during an escort, or for a team member who is not the leader. A
// player without a team sends 13201 before the team window opens and 12434 goes out.
void ConvoyView::onHelp() {
    if (is_helping) {
        common::message("求助冷却中！");
        return;
    }
    if (ctrl.isConvoyState()) {
        common::message("当前护送状态，不可求助！");
        return;
    }
    TeamCtrl& team = TeamCtrl::getInstance();
    if (team.isMyselfOnTeam() && !team.isLeader()) {
        common::message("不是队长不可以组队");
        return;
    }
    if (!team.isMyselfOnTeam()) team.send_13201();
    base::FeatureLinks::call("TeamCtrl.openView", {Value(10), Value(0)});
    ctrl.sender12434();
    is_helping = true;
    const std::weak_ptr<ConvoyView> weak = shared_from_this();
    // The cooldown is timed on root and ends by clearing the flag; a missing interval counts as 0.
    // DeleteMe clears the flag too.
    common::delayRun(root, ConvoyCalculate::config()["help_inteval"].toNumber(0), [weak] {
        if (auto self = weak.lock()) self->is_helping = false;
    });
}

void ConvoyView::onConvoy() {
    // A player who fails the level check goes no further. Inside the event hours the escort goes
    // ahead without a question; outside them the player is first told that the bonus is not paid.
    if (!ConvoyCalculate::isLimitLev()) return;
    if (ConvoyCalculate::isLimitTime()) {
        ConvoyCalculate::isConvoyMission();
        return;
    }
    const std::string text = common::tipsFormat(
        "当前不在<div fontcolor=%s>紧急护送</div>活动时间，不能获得<div "
        "fontcolor=%s>%s%%</div>的奖励加成，是否继续护送？护送活动时间：\n <div "
        "fontcolor=%s>18:00-19:00</div>",
        {Value(paletteText(301)), Value(paletteText(310)), ConvoyCalculate::config()["party_add"],
         Value(paletteText(310))});
    common::CommonAlert::showLeftApply(
        text, "取消", [](common::CommonAlert&) { ConvoyCalculate::isConvoyMission(); }, "确定", {},
        common::CommonAlert::type::rich);
}

}  // namespace game
