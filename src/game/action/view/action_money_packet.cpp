/*
 * Draws a holiday's rebate page: packets nine to a page in a page view, the summed gold and coin,
 * a claim button and a line telling when the claim opens. Each record enters through setDataVo,
 * which redraws the sums, button and claim time, then either lays the pages out anew (asked) or
 * updates just the packets whose goals it carries. createPage places packets through delayed
 * callbacks that read aim_list when they run, so that list and max_num must be set before it.
 * Pages start hidden, and showPages reveals the current one and its neighbours. Packets also read
 * the holiday's stored record through ctrl.
 */
#include "game/action/view/action_money_packet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

namespace {

// The page view's size. Packets are placed by their own size inside this area, counted from its
// bottom left corner.
constexpr double kPageW = 600, kPageH = 335;
// Distance from one packet's left edge to the next: a packet is 101 wide, which leaves a gap of
// 20.
constexpr double kPitch = 121;
constexpr double kClaimTimeGap = 15;
// Marks the countdown action on the claim time label, so that it can be stopped by tag from
// setClaimTime, from the tick itself and from DeleteMe.
constexpr int kClaimTimeTag = 17151;
using action_view::kLang;

using action_view::palette;

std::optional<int64_t> keyOf(const HolidayAim& g, int64_t key) {
    return g.arg(key);
}

}  // namespace

// ---- the packet

ActionMoneyPacketItem::ActionMoneyPacketItem(ActionCtrl* ctrl, const engine::NodePtr& page,
                                             int64_t holiday_bid)
    : ctrl(ctrl), holiday_bid(holiday_bid) {
    // The page node is the parent, so a packet stays on the page it was made for; setPosition
    // later moves it only within that page.
    root = common::createLayout(page, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 0);
    root->setName("packet");
    packet = common::createImage(root, common::PathTool::getActionRes("money_packet_unopen"),
                                 WIDTH / 2, HEIGHT / 2 + 10);
    packet->setName("packet_image");
    text = common::createLabel(18, palette(302), {}, WIDTH / 2, 8, "", root, 2, {0.5, 0.5});
    text->setName("text");
}

// The parent page also holds the node, so dropping the packet alone would leave its picture on
// screen. The node may already be gone with its page, hence the live check.
ActionMoneyPacketItem::~ActionMoneyPacketItem() {
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionMoneyPacketItem::updateHolidayVo(const HolidayAim& goal) {
    holiday_vo = goal;
    text->setString(goal.aim_str);
    // This comes before the amounts are written because it creates gold_label and coin_label on
    // first use. With a status of 1 both labels exist from here on.
    updateBtnState(goal.status);
    if (goal.status != 1) return;
    const auto amount = [](int64_t v, const char* image) {
        return common::StringFormat("<div>{0}<img src='{1}' scale=0.35 /></div>",
                                    {Value(v), Value(common::PathTool::getCommonRes(image))});
    };
    // Argument 1 of the goal is its gold and argument 2 its coin, the same keys that summarise
    // adds up. An argument the goal lacks is shown as 0.
    gold_label->setString(amount(keyOf(goal, 1).value_or(0), "gold"));
    coin_label->setString(amount(keyOf(goal, 2).value_or(0), "coin"));
}

// An empty status changes nothing, not even the packet picture. Status 0 shows the coin picture
// and status 1 the two amounts in its place; another value leaves their visibility as it was.
void ActionMoneyPacketItem::updateBtnState(std::optional<int64_t> status) {
    if (!status) return;
    get_state = status;
    // The coin picture and both labels are made together on the first status, so testing one of
    // them is enough. Later calls reuse them.
    if (!coin_icon) {
        coin_icon = common::createImage(root, common::PathTool::getActionRes("money_gold_icon"),
                                        WIDTH / 2, HEIGHT / 2 + 10);
        gold_label = common::createRichLabel(16, 302, {0.5, 0.5}, {WIDTH / 2, HEIGHT / 2 + 22});
        gold_label->setName("gold_label");
        root->addChild(gold_label);
        coin_label = common::createRichLabel(16, 302, {0.5, 0.5}, {WIDTH / 2, HEIGHT / 2 - 2});
        coin_label->setName("coin_label");
        root->addChild(coin_label);
    }
    if (*status == 0 || *status == 1) {
        coin_icon->setVisible(*status == 0);
        gold_label->setVisible(*status == 1);
        coin_label->setVisible(*status == 1);
    }
    // Open or closed depends on the whole holiday and not on this goal: the first int_args value
    // of the stored record, where 2 means open. The store must therefore hold the new record
    // before the packets are updated. A missing record or empty int_args counts as 0 and gives the
    // closed picture.
    const HolidayDetailPtr whole = ctrl->getData().getSingleHolidayByBid(holiday_bid);
    const int64_t state = whole && !whole->int_args.empty() ? whole->int_args.front() : 0;
    common::updateImage(
        packet,
        common::PathTool::getActionRes(state == 2 ? "money_packet_open" : "money_packet_unopen"),
        WIDTH / 2, HEIGHT / 2 + 10);
}

// Empty until the first updateHolidayVo, so a packet that has no goal yet matches none when
// setDataVo looks for its goal.
std::optional<int64_t> ActionMoneyPacketItem::getAim() const {
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}
void ActionMoneyPacketItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}
bool ActionMoneyPacketItem::isVisible() const {
    return root && root->isVisible();
}
void ActionMoneyPacketItem::setPosition(const engine::Vec2& p) {
    if (root) root->setPosition(p);
}
engine::Vec2 ActionMoneyPacketItem::getPosition() const {
    return root ? root->getPosition() : engine::Vec2{};
}

// ---- the page

void ActionMoneyPacket::registerPanelTypes() {
    // The factory lambda captures nothing; all it needs comes in as arguments, so it can outlive
    // any page.
    for (const int64_t type : kPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionMoneyPacket>(ctrl, area, bid, s);
        });
}

ActionMoneyPacket::ActionMoneyPacket(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                     int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionMoneyPacket::~ActionMoneyPacket() {
    DeleteMe();
}

// Back to the state before any record: no packets and an unknown number of pages, which makes
// showPages return at once.
void ActionMoneyPacket::initData() {
    item_list.clear();
    one_page_num = 9;
    pages_num.reset();
}

// Builds the root and its backgrounds, then hands over to overrideView. A parent that is no longer
// live gives no size, so the default page size is used.
void ActionMoneyPacket::initView() {
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    // Must be set before overrideView, which takes its size from root_wnd and hangs its widgets on
    // it.
    root_wnd = root;
    common::createImage(root, common::PathTool::getActionRes("action_page_bg"), size.width / 2,
                        size.height / 2);
    common::createImage(root, common::PathTool::getActionRes("panel_bg_1"), size.width / 2,
                        size.height / 2);
    common::createImage(root, common::PathTool::getCommonRes("shade_top"), size.width / 2,
                        size.height, {0.5, 1});
    common::createImage(root, common::PathTool::getCommonRes("shade_bottom"), size.width / 2, 0,
                        {0.5, 0});
    overrideView();
}

void ActionMoneyPacket::overrideView() {
    const engine::Size size = root_wnd->getContentSize();
    packet_title = common::createImage(root_wnd, "", size.width / 2, size.height - 40);
    packet_rules =
        common::createLabel(18, palette(302), {}, 40, size.height - 90, "", root_wnd, 2, {0, 1});
    packet_rules->setName("packet_rules");
    rebate_label = common::createRichLabel(20, 302, {0, 0.5}, {40, 110}, 0, 0, 500);
    rebate_label->setName("rebate_label");
    root_wnd->addChild(rebate_label);
    claim_time_label =
        common::createLabel(20, palette(310), {}, 400, 110, "", root_wnd, 2, {0, 0.5});
    claim_time_label->setName("claim_time_label");
    claim_btn =
        common::createButton(root_wnd, "领取返利", size.width - 120, 110, engine::Size{144, 56},
                             common::PathTool::getBtnRes("btn1"), 24, palette(304));
    claim_btn->getRoot()->setName("claim_btn");
    page_view = engine::PageView::create();
    page_view->setContentSize(engine::Size{kPageW, kPageH});
    page_view->setPosition((size.width - kPageW) / 2, 140);
    // A drag of an eighth of the width, 75 of 600, is enough to turn the page.
    page_view->setCustomScrollThreshold(kPageW / 8);
    page_view->setUsingCustomScrollThreshold(true);
    page_view->setName("page_view");
    root_wnd->addChild(page_view);
    left_arrow = common::createImage(root_wnd, common::PathTool::getActionRes("card_arrow"),
                                     (size.width - kPageW) / 2 - 30, 140 + kPageH / 2);
    right_arrow = common::createImage(root_wnd, common::PathTool::getActionRes("card_arrow"),
                                      (size.width + kPageW) / 2 + 30, 140 + kPageH / 2);
    // Both arrows use one picture; the right one is mirrored.
    right_arrow->setScaleX(-1);
    // The number of pages is unknown until a record arrives, so both arrows stay hidden until
    // setDataVo finds more than one page.
    left_arrow->setVisible(false);
    right_arrow->setVisible(false);
    updateDescLabel();
}

// Fills the rules and the title picture from the holiday's summary, which is known before any
// detailed record. Without a summary both stay empty.
void ActionMoneyPacket::updateDescLabel() {
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    if (!s) return;
    // The design writes its line breaks as the two characters "\\n".
    const std::string& raw = s->rule_str;
    std::string rules;
    // Copies the text piece by piece between the two-character breaks. For a, break, b the break
    // is found at 1, one character is copied, a newline is added and the search goes on at 3. The
    // last piece has no break after it and ends the loop.
    for (size_t from = 0;;) {
        const size_t at = raw.find("\\n", from);
        rules.append(raw, from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos) break;
        rules += '\n';
        from = at + 2;
    }
    packet_rules->setString(rules);
    common::updateImage(
        packet_title,
        common::PathTool::getActionRes(std::string("txt_") + kLang + "_title2_" + s->title2),
        root_wnd->getContentSize().width / 2, root_wnd->getContentSize().height - 40);
}

void ActionMoneyPacket::registerEvents() {
    page_view->addEventListener(common::bindAlive(
        this, [this](engine::PageView*, engine::PageView::EventType) { pageViewTurning(); }));
    // Only the end of a touch sends the request. It names the holiday and passes 0 instead of a
    // goal, since the rebate is claimed as a whole.
    claim_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) ctrl->sender16604(holiday_bid, 0);
        }));
}

// Adds up the gold (key 1) and coin (key 2) of all goals whatever their status, then sets the
// button from int_args[0] and the claim time from int_args[1]. Values the record lacks leave the
// button or the time as they were.
void ActionMoneyPacket::summarise(const HolidayDetail& record) {
    int64_t gold = 0, coin = 0;
    for (const HolidayAim& g : record.aim_list)
        for (const HolidayAim::Arg& a : g.int_args) {
            if (a.key == 1) gold += a.val;
            if (a.key == 2) coin += a.val;
        }
    const std::string c = common::tranformC3bTostr(310);
    rebate_label->setString(common::StringFormat(
        "<div>累计返利：<div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 /><div "
        "fontcolor={0}>{3}</div><img src='{4}' scale=0.35 /></div>",
        {Value(c), Value(gold), Value(common::PathTool::getCommonRes("gold")), Value(coin),
         Value(common::PathTool::getCommonRes("coin"))}));
    // The claim time follows the rebate line, whose length changes with the sums.
    claim_time_label->setPositionX(rebate_label->getPositionX() +
                                   rebate_label->getContentSize().width + kClaimTimeGap);
    if (!record.int_args.empty()) {
        const int64_t state = record.int_args[0];
        // State 1 is the one that can be claimed. States 0 and 2 grey the button and block clicks
        // under different captions, and other values leave it alone.
        if (state == 1) {
            claim_btn->setBtnLabel("领取返利");
            claim_btn->setGrayAndUnClick(false);
        } else if (state == 0 || state == 2) {
            claim_btn->setBtnLabel(state == 0 ? "未达成" : "已领取");
            claim_btn->setGrayAndUnClick(true);
        }
    }
    if (record.int_args.size() > 1) setClaimTime(record.int_args[1]);
}

void ActionMoneyPacket::setClaimTime(int64_t when) {
    // A countdown left by an earlier record would go on writing its own time over the new text, so
    // it is stopped before any of the returns below.
    claim_time_label->stopAllActionsByTag(kClaimTimeTag);
    // The cast cuts the fraction towards zero, so the result turns negative only a full second
    // after the moment: 0.4 seconds past it still gives 0.
    const auto leftNow = [when] {
        return static_cast<int64_t>(static_cast<double>(when) -
                                    services::GameNet::getInstance().getTime());
    };
    const int64_t left = std::max<int64_t>(leftNow(), 0);
    if (left == 0) {
        claim_time_label->setString("可领取");
        return;
    }
    const int64_t days = common::TimeTool::GetTimeName(left).days;
    // With a day or more left the text is fixed and no tick is started; it changes when the next
    // record comes.
    if (days >= 1) {
        claim_time_label->setString(std::to_string(days) + "天后可领取");
        return;
    }
    // The tick runs on this very label, so it takes a plain pointer and does not own the label.
    base::SizedLabel* const label = claim_time_label.get();
    const auto show = [label](int64_t s) {
        label->setString("剩余领取时间：" + common::TimeTool::GetTimeFormatDay(s));
    };
    show(left);
    auto tick = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([label, leftNow, show] {
             const int64_t l = leftNow();
             // Zero is still shown; the first negative reading ends the countdown.
             if (l < 0) {
                 label->stopAllActionsByTag(kClaimTimeTag);
                 return;
             }
             show(l);
         })}));
    tick->setTag(kClaimTimeTag);
    claim_time_label->runAction(tick);
}

void ActionMoneyPacket::setDataVo(const HolidayDetailPtr& record, bool asked) {
    // A record can arrive after the page has been taken down, when there are no widgets left to
    // write to.
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    summarise(*record);
    if (!asked) {
        for (const HolidayAim& g : record->aim_list)
            for (const auto& card : item_list)
                if (card->getAim() == g.aim) {
                    card->updateHolidayVo(g);
                    break;
                }
        return;
    }
    aim_list = record->aim_list;
    const auto n = static_cast<int64_t>(aim_list.size());
    // Rounds up, with at least one page: 9 goals give 17 / 9 = 1, 10 give 18 / 9 = 2, and 0 goals
    // give 0, raised to 1.
    pages_num = std::max<int64_t>((n + one_page_num - 1) / one_page_num, 1);
    // A page already chosen is kept, so asking for the record again does not lose the player's
    // place.
    if (!cur_page) cur_page = 1;
    max_num = n;
    for (int64_t i = 0; i < *pages_num; ++i)
        createPage(static_cast<int>(i));
    showPages();
    left_arrow->setVisible(*pages_num > 1);
    right_arrow->setVisible(*pages_num > 1);
}

// Index counts from 0, while the packet numbers s and k count from 1. An existing page is reused.
// The page is left hidden, so the caller must follow with showPages.
void ActionMoneyPacket::createPage(int index) {
    if (!page_view->getItem(index)) {
        auto page = engine::Layout::create();
        page->setContentSize(engine::Size{kPageW, kPageH});
        page_view->insertPage(page, index);
    }
    const engine::WidgetPtr page = page_view->getItem(index);
    page->setVisible(false);
    // Shares the spare height into three equal gaps: (335 - 240) / 3 is cut to 31, so a row step
    // is 151 and the two rows sit at y 184 and 33.
    const double rowGap = std::floor((kPageH - 2 * ActionMoneyPacketItem::HEIGHT) / 3);
    const double rowStep = ActionMoneyPacketItem::HEIGHT + rowGap;
    // Kept at 1 or more because the delay below divides by it. At 60 frames a second the first
    // packet comes after about 0.03 seconds and the ninth after 0.3.
    const int64_t fps = std::max(1, common::GlobalConstants::getInstance().DEFAULT_FPS);
    for (int64_t s = 1; s <= one_page_num; ++s) {
        const int64_t k = static_cast<int64_t>(index) * one_page_num + s;
        if (k > max_num) {
            if (k <= static_cast<int64_t>(item_list.size())) item_list[k - 1]->setVisible(false);
            continue;
        }
        // The upper row holds four packets from x 70, the lower one up to five. Five fit only from
        // x 10, the last ending at 10 + 4 * 121 + 101 = 595 of 600. A page that is not full has at
        // most four below, which line up with the upper row.
        const bool full = static_cast<int64_t>(index) * one_page_num + 9 <= max_num;
        const int row = s <= 4 ? 1 : 2;
        const double startX = row == 1 ? 70 : (full ? 10 : 70);
        const double x = startX + kPitch * static_cast<double>(row == 1 ? s - 1 : s - 5);
        const double y = kPageH - rowStep * row;
        // The packets of a page come one every two frames, all pages at once.
        common::delayRun(page, static_cast<double>(s * 2) / static_cast<double>(fps),
                         common::bindAlive(this, [this, k, x, y, page] {
                             // Pages fill side by side, so numbers do not arrive in order: packet
                             // 10 of the second page comes together with packet 1. The list is
                             // padded with empty slots up to k, and their own callbacks fill them.
                             if (k > static_cast<int64_t>(item_list.size())) {
                                 while (static_cast<int64_t>(item_list.size()) < k)
                                     item_list.push_back(nullptr);
                             }
                             auto& card = item_list[k - 1];
                             // A packet from an earlier layout is reused. Number k belongs to the
                             // same page each time, so its parent is still right.
                             if (!card)
                                 card = std::make_unique<ActionMoneyPacketItem>(ctrl, page,
                                                                                holiday_bid);
                             card->setVisible(true);
                             card->setPosition({x, y});
                             if (k <= static_cast<int64_t>(aim_list.size()))
                                 card->updateHolidayVo(aim_list[k - 1]);
                         }));
    }
}

void ActionMoneyPacket::showPages() {
    if (!pages_num || !cur_page) return;
    const auto& pages = page_view->getPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto p = static_cast<int64_t>(i) + 1;
        // The neighbours stay visible because they slide into view during a drag. On page 3 of 5,
        // pages 2, 3 and 4 are shown.
        pages[i]->setVisible(std::abs(p - *cur_page) <= 1);
    }
}

void ActionMoneyPacket::pageViewTurning() {
    // The page view counts from 0 and cur_page from 1.
    const int64_t now = page_view->getCurrentPageIndex() + 1;
    if (cur_page && now != *cur_page) {
        cur_page = now;
        if (pages_num && *cur_page + 1 <= *pages_num &&
            static_cast<int64_t>(page_view->getPages().size()) == *cur_page)
            createPage(static_cast<int>(*cur_page));
    }
    showPages();
}

// Also called by the destructor, so it must bear a second call: the checks and the reset make that
// one do nothing here. The packets go before the base class tears down, as each removes its own
// node.
void ActionMoneyPacket::DeleteMe() {
    if (claim_time_label) claim_time_label->stopAllActionsByTag(kClaimTimeTag);
    item_list.clear();
    if (claim_btn) claim_btn->DeleteMe();
    claim_btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
