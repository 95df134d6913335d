/*
 * Offers a choice of rewards for tomorrow's login, a paid reroll of that choice and the claim of
 * today's rewards. setDataVo keeps the record and draws the page from its raw table: choose_list
 * fills the cards, reward_list today's row, and refresh_status and status decide what can still be
 * done. A tap on a card asks for confirmation and sends 16642; the reroll sends 16641 through the
 * paid-request confirmation, and the claim sends 16643. The page's buttons do nothing before the
 * first record. initView has to run before registerEvents, which uses the buttons it makes.
 */
#include "game/action/kaifu/action_choose_reward.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

constexpr double kStripW = 800, kStripX = 43, kStripY = 150;
constexpr double kTodayX = 50, kTodayY = 40, kTodayW = 520, kTodayShift = 40;
constexpr double kClaimX = 700, kClaimY = 70;
// Today's rewards stand in one line that does not scroll; past this many they are cut.
constexpr size_t kMaxToday = 32;

// Reads a table of entries into items; bid and cnt name the two fields to take. Something that is
// not a table gives an empty list, and a missing number reads as 0.
std::vector<HolidayAim::Item> itemsOf(const Value& list, const char* bid, const char* cnt) {
    std::vector<HolidayAim::Item> out;
    if (!list.isTable()) return out;
    for (const Value& e : list.elements()) {
        // Checked before an entry is added: with 40 entries, 32 are kept and the next one logs
        // once and stops, while exactly 32 pass without a log. Entries that are not tables do not
        // count towards the limit.
        if (out.size() >= kMaxToday) {
            engine::logError("choose reward: %zu of today's rewards, the first %zu shown",
                             list.elements().size(), kMaxToday);
            break;
        }
        if (e.isTable()) out.push_back({e[bid].toInt(0), e[cnt].toInt(0)});
    }
    return out;
}

}  // namespace

// ---- the card

ActionChooseRewardItem::ActionChooseRewardItem(ActionCtrl* ctrl, const engine::NodePtr& parent)
    : ctrl(ctrl) {
    // Anchored at the middle of its left edge, to match setDataVo, which places cards at multiples
    // of WIDTH and at half the strip's height.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 0.5, true);
    root->setName("choose_card");
    common::createImage(root, common::PathTool::getActionRes("choose_card_bg"), WIDTH / 2,
                        HEIGHT / 2);
    frame = common::createImage(root, common::PathTool::getActionRes("choose_card_select"),
                                WIDTH / 2, HEIGHT / 2);
    frame->setName("frame");
    frame->setVisible(false);
    title = common::createLabel(20, config::ConfigColor::labelColor(309), {}, WIDTH / 2,
                                HEIGHT - 25, "", root, 2, {0.5, 0.5});
    title->setName("title");
    name = common::createRichLabel(20, 302, {0.5, 0.5}, {WIDTH / 2, 35}, 0, 0, WIDTH);
    name->setName("name");
    root->addChild(name);
    cell.setParent(root);
}

std::shared_ptr<ActionChooseRewardItem> ActionChooseRewardItem::New(ActionCtrl* ctrl,
                                                                    const engine::NodePtr& parent) {
    auto self = std::make_shared<ActionChooseRewardItem>(ctrl, parent);
    // Bound here and not in the constructor, where no shared_ptr owns the card yet.
    self->bindTouch();
    return self;
}

void ActionChooseRewardItem::bindTouch() {
    root->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) onTouch();
        }));
}

ActionChooseRewardItem::~ActionChooseRewardItem() {
    // The reward cell stands inside root, so it is cleared before root is removed.
    cell.clear();
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionChooseRewardItem::updateHolidayVo(const Value& offer, const kit::Effects& effects,
                                             int64_t refreshStatus) {
    // The offer and the refresh status are kept for onTouch, which decides by what the card showed
    // last.
    aim_vo = offer;
    item_effects = effects;
    refresh_status = refreshStatus;
    const int64_t bid = offer["item_bid"].toInt(0);
    // (WIDTH - kCell) / 2 leaves the same margin left and right of the single cell, and the y does
    // the same for top and bottom.
    cell.show({{bid, offer["item_cnt"].toInt(0)}}, effects, (WIDTH - kit::RewardStrip::kCell) / 2,
              HEIGHT / 2 - kit::RewardStrip::kCell / 2);
    name->setString(common::StringFormat("<div fontcolor={0}>{1}</div>",
                                         {Value(kit::itemColour(bid)), Value(kit::itemName(bid))}));
    // A picked card shows its frame and "明天等你拿". The others invite a tap while refresh_status is 0
    // and have no title once a choice has been made.
    const bool picked = offer["item_status"].toInt(0) == 1;
    title->setString(picked ? "明天等你拿" : (refreshStatus == 0 ? "点击选择" : ""));
    frame->setVisible(picked);
}

void ActionChooseRewardItem::onTouch() {
    // A card needs its event, set through setHolidayBid, and an offer with an id, as the request
    // is made of these two.
    if (!holiday_bid || !aim_vo.isTable() || aim_vo["id"].isNil()) return;
    const int64_t bid = aim_vo["item_bid"].toInt(0);
    if (refresh_status == 0) {
        // The question names the item, so an item that is not known is not offered for
        // confirmation.
        if (!kit::itemKnown(bid)) return;
        const std::string text = common::StringFormat(
            "是否确认选择 <div fontcolor={0}>{1}*{2}</div> 作为明天登陆可免费领取的奖励？",
            {Value(kit::itemColour(bid)), Value(kit::itemName(bid)),
             Value(aim_vo["item_cnt"].toInt(0))});
        // The question can still be open when a new record gives this card another offer. The
        // callback therefore holds copies of the event and the id and not the card, and confirms
        // the offer that was named in the text.
        const int64_t holiday = *holiday_bid;
        const int64_t id = aim_vo["id"].toInt(0);
        ActionCtrl* c = ctrl;
        kit::confirm(text, [c, holiday, id] { c->sender16642(holiday, id); });
        return;
    }
    // From here the choice is closed, and the tap only explains why. Without a summary of the
    // event the message for a choice already made is used.
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(*holiday_bid);
    const bool last = s && s->remain_sec < ActionChooseReward::kLastDay;
    common::message(
        std::string(last ? "活动最后1天不能选择奖励！" : "你已选择奖励，明天登陆即可领取！"));
}

void ActionChooseRewardItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

void ActionChooseRewardItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}

// ---- the page

void ActionChooseReward::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::ChooseReward,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionChooseReward>(ctrl, area, bid, s);
                             });
}

ActionChooseReward::ActionChooseReward(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                       int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionChooseReward::~ActionChooseReward() {
    ActionChooseReward::DeleteMe();
}

bool ActionChooseReward::lastDay() const {
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    // The comparison is strict: with exactly kLastDay seconds left it is not the last day yet. A
    // missing summary also counts as not the last day.
    return s && s->remain_sec < kLastDay;
}

// Builds the whole layout itself, without calling the base's initView, and so has to fill the
// inherited root_wnd, time labels and scroll_view.
void ActionChooseReward::initView() {
    // Without a live parent the page falls back to its own standard size.
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    root_wnd = root;
    common::createImage(root, common::PathTool::getActionRes("action_page_bg"), size.width / 2,
                        size.height / 2);
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    action_title = common::createImage(root, s ? kit::titleImage(s->title2) : std::string(), 20,
                                       size.height - 40, {0, 0.5});
    action_title->setName("action_title");
    const auto white = config::ConfigColor::labelColor(302);
    time_desc_label = common::createLabel(20, white, {}, size.width - 300, size.height - 30,
                                          "活动剩余时间：", root, 2, {0, 0.5});
    time_desc_label->setName("time_desc_label");
    time_label =
        common::createLabel(20, config::ConfigColor::labelColor(310), {}, size.width - 300,
                            size.height - 60, s ? s->time_str : std::string(), root, 2, {0, 0.5});
    time_label->setName("time_label");
    card_view = common::createScrollView(kStripW, ActionChooseRewardItem::HEIGHT, kStripX, kStripY,
                                         root, engine::ScrollView::Direction::HORIZONTAL);
    card_view->setName("card_view");
    // The inherited pointer names the same strip, so there is one scrolling view and not two.
    scroll_view = card_view;
    refresh_btn = common::createButton(root, "", size.width / 2, kStripY - 20,
                                       engine::Size{180, 50}, common::PathTool::getBtnRes("btn2"),
                                       22, config::ConfigColor::labelColor(304));
    refresh_btn->getRoot()->setName("refresh_btn");
    today_title =
        common::createLabel(20, white, {}, kTodayX, kTodayY + 37, "今日宝物：", root, 2, {0, 0.5});
    today_title->setName("today_title");
    today_ = common::createLayout(root, kTodayX, kTodayY, engine::Size{kTodayW, 80});
    today_->setName("today");
    // Today's cells are placed relative to today_, while their heading stands in root; drawToday
    // converts between the two.
    item_list.setParent(today_);
    claim_btn = common::createButton(root, "", kClaimX, kClaimY, engine::Size{160, 56},
                                     common::PathTool::getBtnRes("btn1"), 24,
                                     config::ConfigColor::labelColor(304));
    claim_btn->getRoot()->setName("claim_btn");
}

void ActionChooseReward::registerEvents() {
    refresh_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onRefresh();
        }));
    claim_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onClaim();
        }));
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            // The event number is compared with the one inside the stored record; a success before
            // the first record, or of another event, is ignored.
            if (a.empty() || !holiday_vo ||
                a[0].toInt() != holiday_vo->record["holiday_bid"].toInt(0))
                return;
            const Value status = holiday_vo->record["status"];
            // The label changes only when the stored record already says 2. The flight below runs
            // for a success of this event whatever the status.
            if (status.toInt(0) == 2) {
                claim_btn->setBtnLabel("今日已领取");
                claim_btn->setGrayAndUnClick(true);
            }
            item_list.flyToBag();
        }));
}

void ActionChooseReward::setTimeFormatString(int64_t seconds) {
    if (!engine::isLive(time_label)) return;
    // Zero and negative times both count as ended; the heading is emptied then, since no remaining
    // time follows it.
    if (seconds > 0) {
        time_label->setString(common::TimeTool::GetTimeFormatDayII(seconds));
        return;
    }
    time_desc_label->setString("");
    time_label->setString("活动已结束");
}

void ActionChooseReward::setDataVo(const HolidayDetailPtr& record, bool) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    // A reference into the record, which holiday_vo, assigned just above, keeps alive.
    const Value& r = record->record;
    setLessTime(record->remain_sec);
    item_effects = kit::effectsOf(*record);
    const int64_t coin = r["coin_type"].toInt(0);
    // The button's label is the price itself: the number, the icon of its currency, then the word
    // for refresh.
    refresh_btn->setRichText(
        common::StringFormat("{0}<img src='{1}' scale=0.5 />刷新",
                             {Value(r["refresh_cost"].toInt(0)), Value(kit::assetIcon(coin))}));
    // Cards side by side in offer order, every one: the strip scrolls.
    std::vector<Value> offers;
    // Entries that are not tables are dropped before the cards are placed, so the cards stand
    // without gaps and picked counts the cards on screen.
    if (r["choose_list"].isTable())
        for (const Value& e : r["choose_list"].elements())
            if (e.isTable()) offers.push_back(e);
    const int64_t refresh = r["refresh_status"].toInt(0);
    // Cards are used again. If the last record had 8 offers and this one has 5, cards 6 to 8 stay
    // hidden.
    days_list.hideAll();
    const engine::Size view = card_view->getContentSize();
    // At least as wide as the view, so a few cards do not make the inner area smaller than the
    // strip.
    const double inner =
        std::max(view.width, ActionChooseRewardItem::WIDTH * static_cast<double>(offers.size()));
    card_view->setInnerContainerSize(engine::Size{inner, view.height});
    std::optional<size_t> picked;
    for (size_t i = 0; i < offers.size(); ++i) {
        // days_list counts from 1, the offers from 0. The lambda makes a card when the list needs
        // a new one.
        ActionChooseRewardItem& card =
            days_list.at(i + 1, [this] { return ActionChooseRewardItem::New(ctrl, card_view); });
        card.setVisible(true);
        card.setPosition(ActionChooseRewardItem::WIDTH * static_cast<double>(i), view.height / 2);
        card.setHolidayBid(holiday_bid);
        card.updateHolidayVo(offers[i], item_effects, refresh);
        if (offers[i]["item_status"].toInt(0) == 1) picked = i + 1;
    }
    // The first four cards are left where they are. With card 5 of 8 picked the strip scrolls to 5
    // / 8 * 100 = 62.5, rounded up to 63 percent. A picked card means there is at least one offer,
    // so the division is by more than 0.
    if (picked && *picked >= 5)
        card_view->scrollToPercentHorizontal(
            std::ceil(static_cast<double>(*picked) / static_cast<double>(offers.size()) * 100), 0.1,
            true);
    drawToday(r["reward_list"]);
    // Status 1 makes the button pressable and 2 greys it as already claimed.
    const int64_t status = r["status"].toInt(0);
    if (status == 1) {
        claim_btn->setBtnLabel("今日可领取");
        claim_btn->setGrayAndUnClick(false);
    } else if (status == 2) {
        claim_btn->setBtnLabel("今日已领取");
        claim_btn->setGrayAndUnClick(true);
    }
}

void ActionChooseReward::drawToday(const Value& rewards) {
    // The row's start and spacing follow the rewards it shows.
    const std::vector<HolidayAim::Item> items =
        kit::shownItems(itemsOf(rewards, "item_bid", "item_cnt"), "goal rewards");
    // The separators are kept from one record to the next; all are hidden first, and the loop
    // below shows as many as this row needs.
    for (auto& icon : icon_list)
        icon->setVisible(false);
    // The heading, then the cells with separators between them: neighbours 5 apart; more than
    // two overlap by 5 instead and the row starts further left.
    constexpr double kSep = 30;
    // The step is the cell plus 30 + 2 * 5 = 40 for one or two rewards, and the cell plus 30 - 2 *
    // 5 = 20 for three or more.
    const double gap = items.size() > 2 ? -5 : 5;
    const double step = kit::RewardStrip::kCell + kSep + 2 * gap;
    // 50 for up to two rewards, 50 - 40 = 10 for more.
    const double start = items.size() > 2 ? kTodayX - kTodayShift : kTodayX;
    today_title->setPositionX(start);
    // kTodayX is subtracted because the cells are placed inside today_, whose left edge is there.
    // With a heading 100 wide, two rewards give 50 + 100 + 5 - 50 = 105 and three give 10 + 100 -
    // 5 - 50 = 55.
    const double x0 = start + today_title->getContentSize().width + gap - kTodayX;
    item_list.show(items, item_effects, x0, 3, step);
    // One separator fewer than cells. Written as i + 1 < shown because shown - 1 would wrap round
    // to a huge unsigned number with no cells.
    for (size_t i = 0; i + 1 < item_list.shown(); ++i) {
        if (i >= icon_list.size()) {
            auto icon =
                common::createImage(today_, common::PathTool::getActionRes("choose_add"), 0, 40);
            icon->setName("separator");
            icon_list.push_back(icon);
        }
        icon_list[i]->setVisible(true);
        // The centre of the separator's 30 wide slot. With a gap of 5 the slot runs from 5 to 35
        // after the cell, its centre is at 20, and the next cell begins at 40.
        icon_list[i]->setPosition(
            x0 + step * static_cast<double>(i) + kit::RewardStrip::kCell + gap + kSep / 2, 40);
    }
    // Adding kTodayX goes back to the coordinates of root, where the claim button stands. Half of
    // its width is 80, so 90 keeps it 10 clear of the row: an end of 650 moves it to 740, while an
    // end up to 610 leaves it at 700.
    const double end = kTodayX + x0 + step * static_cast<double>(item_list.shown());
    claim_btn->setPosition(items.size() > 2 ? std::max(kClaimX, end + 90) : kClaimX, kClaimY);
}

void ActionChooseReward::onRefresh() {
    if (!holiday_vo) return;
    const Value& r = holiday_vo->record;
    // Once a reward is chosen there is nothing to reroll; the message depends on whether it is the
    // last day.
    if (r["refresh_status"].toInt(0) != 0) {
        common::message(
            std::string(lastDay() ? "活动最后一天不能刷新奖励！" : "选择奖励后不需要再刷新！"));
        return;
    }
    // A price the page cannot show buys nothing.
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown) return;
    // The price in the text comes from the same quote that is handed to confirmPaid, so what the
    // player reads and what is confirmed agree.
    const std::string text = common::StringFormat(
        "是否花费 <div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 /> 刷新登录奖励？",
        {Value(kit::colourText(309)), Value(shown->price),
         Value(kit::assetIcon(r["coin_type"].toInt(0)))});
    // Event and controller are copied for the callback, which then does not need the page when the
    // player confirms. The page's own event number stands in when the record has none.
    const int64_t bid = r["holiday_bid"].toInt(holiday_bid);
    ActionCtrl* c = ctrl;
    // The reroll spends the player's currency: only from the confirming tap.
    kit::confirmPaid(
        text, *shown, kit::quoteOf(this),
        [c, bid] {
            // The send runs inside PaidRequests under the number of its own request, 16641, and
            // not directly from the tap.
            PaidRequests::getInstance().run(16641, [c, bid] {
                c->sender16641(bid);
                return true;
            });
        },
        common::bindAlive(this, [this] { onRefresh(); }));
}

// What a reroll costs at this moment. It is empty before the first record, after a choice has been
// made, when the cost is not a number and when the currency has no asset field. A cost of 50 in
// currency 3 gives {50, {3}}; a cost of 0 is still a quote.
std::optional<PaidRequests::Quote> ActionChooseReward::quote() const {
    if (!holiday_vo) return std::nullopt;
    const Value& r = holiday_vo->record;
    if (r["refresh_status"].toInt(0) != 0) return std::nullopt;
    if (!r["refresh_cost"].isNumber() || kit::assetField(r["coin_type"].toInt(0)).empty())
        return std::nullopt;
    return PaidRequests::Quote{r["refresh_cost"].toInt(0), {r["coin_type"].toInt(0)}};
}

void ActionChooseReward::onClaim() {
    if (!holiday_vo) return;
    // The record's own event number is used, and the page's only if the record has none.
    ctrl->sender16643(holiday_vo->record["holiday_bid"].toInt(holiday_bid));
}

// Run by the destructor too, so the handle is set to 0 and the buttons are reset. The null checks
// also cover a page whose initView never ran.
void ActionChooseReward::DeleteMe() {
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    // The cards remove their own nodes from the strip, so they are released before the base takes
    // the page down.
    days_list.clear();
    item_list.clear();
    icon_list.clear();
    for (auto* b : {&refresh_btn, &claim_btn})
        if (*b) (*b)->DeleteMe();
    refresh_btn.reset();
    claim_btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
