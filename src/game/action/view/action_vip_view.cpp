/*
 * Draws the VIP daily welfare page as a scroll list of goal rows and keeps it in step with the
 * records given to it. setDataVo drops goals without a level, marks the bracket around the
 * player's VIP level, orders the goals and rebuilds the rows, unless the list already shows the
 * same ones. A row fills its cells, texts and button in updateInfo, and a press goes through
 * onButton either to the recharge window or to the claim request. overrideView has to run before
 * the first record, since setDataVo writes to the countdown label and the scroll list made there.
 */
#include "game/action/view/action_vip_view.h"

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/countdown.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/action/view/kit/page_kit.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;

namespace {

// The width equals a row's WIDTH. With rows 155 high, two fit the view (310 of 316) and a third
// makes the list scroll.
constexpr double kVipListW = 645, kVipListH = 316;
// The inset is measured down from the row's top: 155 - 28 puts the badge, level and texts at 127.
constexpr double kVipBadgeX = 40, kVipLevelX = 62, kVipWelfareX = 110, kVipTopInset = 28;
constexpr double kVipLevelScale = 0.45;
// The rewards stand in a band 400 wide from 55, 15 above the row's bottom; more than it holds
// scroll from the row's left edge to the band's right.
constexpr double kVipBandX = 55, kVipBandW = 400, kVipBandH = 100;
constexpr int kVipCountdownTag = 17143;
using action_view::kLang;
using action_view::palette;

// The int_args value at a position (from 1), none past the end.
std::optional<int64_t> argAt(const HolidayAim& g, size_t pos) {
    // This page reads position 3, what is still to recharge, and position 4, the VIP level. The
    // test for pos >= 1 keeps 0 from wrapping to a huge index.
    return pos >= 1 && pos <= g.int_args.size() ? std::optional<int64_t>(g.int_args[pos - 1].val)
                                                : std::nullopt;
}

// Whether two goals draw the same row: the goal, its status, its rewards and its values.
bool sameGoal(const HolidayAim& a, const HolidayAim& b) {
    const auto sameItem = [](const HolidayAim::Item& x, const HolidayAim::Item& y) {
        return x.bid == y.bid && x.num == y.num;
    };
    const auto sameArg = [](const HolidayAim::Arg& x, const HolidayAim::Arg& y) {
        return x.key == y.key && x.val == y.val;
    };
    // std::equal with both end iterators also compares the lengths, so a goal that gained or lost
    // a reward counts as changed.
    return a.aim == b.aim && a.status == b.status &&
           std::equal(a.item_list.begin(), a.item_list.end(), b.item_list.begin(),
                      b.item_list.end(), sameItem) &&
           std::equal(a.int_args.begin(), a.int_args.end(), b.int_args.begin(), b.int_args.end(),
                      sameArg);
}

}  // namespace

// ---- the row

std::shared_ptr<ActionVipWelfareItem> ActionVipWelfareItem::New(ActionCtrl* ctrl,
                                                                const engine::NodePtr& parent) {
    // The binding to the root node needs a shared owner, which doesn't exist yet inside the
    // constructor, so it is made here.
    auto row = std::make_shared<ActionVipWelfareItem>(ctrl, parent);
    common::keepAliveWith(row->root, row);
    return row;
}

ActionVipWelfareItem::ActionVipWelfareItem(ActionCtrl* ctrl, const engine::NodePtr& parent)
    : ctrl(ctrl) {
    // Anchored at its bottom centre, which is why setDataVo places a row by half the list's width
    // and by the row's lower edge.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("vip_item");
    band.create(root, 0, 0, engine::Size{kVipBandX + kVipBandW, kVipBandH});
    common::createImage(root, common::PathTool::getCommonRes("line"), WIDTH / 2, 0, {0.5, 0});
    common::createImage(root, common::PathTool::getActionRes("s_vip"), kVipBadgeX,
                        HEIGHT - kVipTopInset)
        ->setName("s_vip");
    const engine::Size glyph = common::getNumberSize("num5");
    level = common::createTextAtlas(common::PathTool::getNumberRes("num5"),
                                    static_cast<int>(glyph.width), static_cast<int>(glyph.height),
                                    engine::Vec2{0, 0.5}, kVipLevelX, HEIGHT - kVipTopInset, root);
    level->setScale(kVipLevelScale);
    level->setString("1");
    level->setName("level");
    common::createLabel(22, palette(302), {}, kVipWelfareX, HEIGHT - kVipTopInset, "专属福利", root,
                        2, {0, 0.5});
    desc = common::createRichLabel(22, 306, {0, 0.5}, {230, HEIGHT - kVipTopInset}, 0, 0, 400);
    desc->setName("desc");
    root->addChild(desc);
}

// After an explicit DeleteMe this second run finds no cells and no button, so neither is deleted
// twice.
ActionVipWelfareItem::~ActionVipWelfareItem() {
    DeleteMe();
}

void ActionVipWelfareItem::updateInfo(const HolidayAim& goal, int64_t holidayBid) {
    bid = holidayBid;
    // Centred by the rewards the row shows.
    const std::vector<HolidayAim::Item> items = kit::shownItems(goal.item_list, "VIP welfare");
    // A cell takes its width plus a gap of 5, and the last gap is taken off again. Were a cell 95
    // wide, three would fill 3 * 100 - 5 = 295 and start at 55 + (400 - 300 + 5) / 2 = 107.5,
    // leaving 52.5 free on both sides. Five would need 495, more than the band's 400, so they
    // start at 55 and scroll.
    const double n = static_cast<double>(items.size());
    const double step = common::AwardItem::kWidth + 5;
    const bool scrolls = band.lay(kVipBandX + n * step - 5);
    const double x0 = kVipBandX + (scrolls ? 0 : (kVipBandW - n * step + 5) / 2);
    for (size_t i = 0; i < items.size(); ++i) {
        // Cells are made only when a fill needs more than the row has; they are children of the
        // band's view, so they move with it when it is dragged.
        if (i >= item_list.size()) {
            auto c = common::AwardItem::New(band.view());
            c->addDefaultTip();
            item_list.push_back(c);
        }
        item_list[i]->setVisible(true);
        item_list[i]->setPosition(x0 + step * static_cast<double>(i), 15);
        item_list[i]->setData(items[i].bid, items[i].num);
    }
    // A refill with fewer rewards leaves cells over. They are hidden, not deleted, and a later
    // fill can show them again.
    for (size_t i = items.size(); i < item_list.size(); ++i)
        item_list[i]->setVisible(false);
    // Made at the first fill and only restyled afterwards, so the touch listener is added once and
    // a press calls onButton once.
    if (!btn) {
        btn = common::createButton(root, "", WIDTH - 90, HEIGHT / 2, engine::Size{144, 56},
                                   common::PathTool::getBtnRes("btn1"), 24, palette(304));
        btn->getRoot()->setName("vip_btn");
        btn->addTouchEventListener(
            common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
                if (t == common::CustomButton::TouchType::ENDED) onButton();
            }));
    }
    // onButton decides by this copy, so a press does what the button showed when it was last
    // drawn. Each branch below sets the grey state, because the same button may have been disabled
    // by an earlier fill.
    btn_status = goal.status;
    if (goal.status == ActionGoalStatus::NOT_MET) {
        btn->setBtnStateImg(common::PathTool::getBtnRes("btn2"),
                            common::PathTool::getBtnRes("btn2"));
        btn->setBtnLabel("充 值");
        btn->setBtnLableColor(palette(302));
        btn->setGrayAndUnClick(false);
    } else if (goal.status == ActionGoalStatus::CLAIMABLE) {
        btn->setBtnStateImg(common::PathTool::getBtnRes("btn1"),
                            common::PathTool::getBtnRes("btn1"));
        btn->setBtnLabel("领 取");
        btn->setBtnLableColor(palette(304));
        btn->setGrayAndUnClick(false);
    } else {
        btn->setBtnLabel("已领取");
        btn->setGrayAndUnClick(true);
    }
    // With values such as {a, b, 30, 5} the row asks for 30 more and shows level 5. A third value
    // that is absent, 0 or negative reads as a free claim. A goal without values leaves both texts
    // as they were.
    if (!goal.int_args.empty()) {
        const int64_t more = argAt(goal, 3).value_or(0);
        desc->setString(
            more > 0 ? common::StringFormat(
                           "（再充<div fontsize=26 fontcolor={0}>{1}</div>元宝，即可每日领取）",
                           {Value(common::tranformC3bTostr(316)), Value(more)})
                     : "（免费领取）");
        if (const auto lev = argAt(goal, 4)) level->setString(std::to_string(*lev));
    }
    cur_aim = goal.aim;
}

// A claimed or never filled row ignores the press. After a claim the row keeps its state until
// updateInfo runs again, so the button changes with the data and not with the press.
void ActionVipWelfareItem::onButton() {
    if (btn_status == ActionGoalStatus::NOT_MET) {
        ChongzhiCtrl::getInstance().openView(Value("YUANBAO"));
    } else if (btn_status == ActionGoalStatus::CLAIMABLE && cur_aim) {
        ctrl->sender16604(bid, *cur_aim);
    }
}

// Returns the row to its unfilled state: with btn_status and cur_aim empty, onButton has nothing
// to act on.
void ActionVipWelfareItem::DeleteMe() {
    for (const auto& c : item_list)
        c->DeleteMe();
    item_list.clear();
    band = kit::CellBand{};
    if (btn) btn->DeleteMe();
    btn.reset();
    btn_status.reset();
    cur_aim.reset();
    if (engine::isLive(root)) root->removeFromParent();
    root.reset();
}

// ---- the page

void ActionVipView::registerPanelTypes() {
    for (const int64_t type : kPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionVipView>(ctrl, area, bid, s);
        });
}

ActionVipView::ActionVipView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                             std::vector<HolidaySummary> ranks_list)
    : ActionLuckDayView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

// Inside a destructor the call resolves to this class's own DeleteMe, so the countdown is stopped
// even if nobody deleted the page beforehand.
ActionVipView::~ActionVipView() {
    DeleteMe();
}

void ActionVipView::overrideView() {
    const engine::Size size = root_wnd->getContentSize();
    vip_title = common::createImage(root_wnd, "", size.width / 2, size.height - 50);
    vip_title->setName("vip_title");
    scroll_view =
        common::createScrollView(kVipListW, kVipListH, (size.width - kVipListW) / 2, 40, root_wnd);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    common::createImage(root_wnd, common::PathTool::getCommonRes("arrow"), size.width / 2, 30);
    vip_time_label = common::createRichLabel(20, 302, {0, 0.5}, {40, size.height - 110}, 0, 0, 600);
    vip_time_label->setName("vip_time_label");
    root_wnd->addChild(vip_time_label);
    desc_label = common::createRichLabel(20, 302, {0, 0.5}, {40, size.height - 140}, 0, 0, 550);
    desc_label->setName("desc_label");
    desc_label->setString(common::StringFormat(
        "活动内容：<div fontcolor={0}>活动期间，充值达到指定VIP等级，每日可领取VIP专属福利。</div>",
        {Value(common::tranformC3bTostr(316))}));
    root_wnd->addChild(desc_label);
    updateDescLabel();
}

// Leaves the title untouched while the event's data isn't there. The position repeats the one
// given in overrideView, so the two have to be changed together.
void ActionVipView::updateDescLabel() {
    if (!ctrl->getData().getHolidayByBid(holiday_bid)) return;
    common::updateImage(
        vip_title, common::PathTool::getActionRes(std::string("txt_") + kLang + "_title_1014"),
        root_wnd->getContentSize().width / 2, root_wnd->getContentSize().height - 50);
}

void ActionVipView::setLessTime(int64_t seconds) {
    if (!engine::isLive(vip_time_label)) return;
    // The callbacks hold a bare pointer and so add no owner to the label. The countdown runs on
    // that same label, and DeleteMe stops it by the shared tag.
    common::RichLabel* const label = vip_time_label.get();
    // Counted to the end time, so a redraw reads what the tick reads.
    common::runCountdownTo(
        vip_time_label, kVipCountdownTag, common::TimeTool::serverNow() + seconds,
        [label](int64_t s) {
            label->setString(
                common::StringFormat("活动剩余时间：<div fontcolor={0}>{1}</div>",
                                     {Value(common::tranformC3bTostr(310)),
                                      Value(common::TimeTool::GetTimeFormatDayII(s))}));
        },
        [label] { label->setString("活动已结束"); });
}

void ActionVipView::setDataVo(const HolidayDetailPtr& record, bool) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    // This comes before the check for unchanged rows, so a record with the same goals still
    // corrects the remaining time. An event already over counts as 0 and not as a negative time.
    setLessTime(std::max<int64_t>(0, record->secondsLeft()));
    // A goal is a VIP level: one that names none would pass for level 1 and could join the
    // current bracket, so it is left out.
    std::vector<HolidayAim> goals;
    for (const HolidayAim& g : record->aim_list) {
        if (argAt(g, 4))
            goals.push_back(g);
        else
            engine::logError("holiday %lld: goal %lld names no VIP level; not shown",
                             static_cast<long long>(record->bid), static_cast<long long>(g.aim));
    }
    const size_t n = goals.size();
    // The inner height is at least that of the view, so that few rows still hang from the top: one
    // goal gives 316 and a row at 161, three give 465.
    const double inner = std::max(static_cast<double>(n) * ActionVipWelfareItem::HEIGHT, kVipListH);

    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    const int64_t vip = role ? role->record()["vip_lev"].toInt(0) : 0;
    const auto levelOf = [&goals](size_t k) { return argAt(goals[k], 4).value_or(0); };
    // 1 marks a goal of the current bracket, 2 one outside it. With levels 1, 3, 5, 8 a player at
    // VIP 4 gets only the 3, while one at exactly 5 gets the 5 and the 3 before it. Below the
    // first level or above the last, nothing is marked. Neighbours are compared, so this relies on
    // the record listing its levels in rising order.
    std::vector<int> current(n, 2);
    for (size_t k = 0; k < n; ++k) {
        if (k + 1 < n && levelOf(k) <= vip && vip < levelOf(k + 1)) {
            current[k] = 1;
            current[k + 1] = 2;
        }
        if (levelOf(k) == vip) {
            current[k] = 1;
            if (k > 0) current[k - 1] = 1;
        }
    }
    // The lists point into goals, which must not change from here on. The bracket is tested before
    // the status, so a claimed goal inside it keeps its high place. Of the unmet goals outside it
    // only the last survives, as each one overwrites the one before.
    std::vector<const HolidayAim*> claimable, inBracket, claimed;
    const HolidayAim* lastUnmet = nullptr;
    for (size_t k = 0; k < n; ++k) {
        const HolidayAim& g = goals[k];
        if (current[k] == 1)
            inBracket.push_back(&g);
        else if (g.status == ActionGoalStatus::CLAIMABLE)
            claimable.push_back(&g);
        else if (g.status == ActionGoalStatus::CLAIMED)
            claimed.push_back(&g);
        else
            lastUnmet = &g;
    }
    std::vector<const HolidayAim*> shown = claimable;
    shown.insert(shown.end(), inBracket.begin(), inBracket.end());
    if (lastUnmet) shown.push_back(lastUnmet);
    shown.insert(shown.end(), claimed.begin(), claimed.end());

    // The rows the list already shows, in their order: they stay as they stand, with the
    // scroll and a finger on a button.
    const bool same =
        record->bid == filled_bid && inner == filled_height &&
        std::equal(shown.begin(), shown.end(), filled.begin(), filled.end(),
                   [](const HolidayAim* a, const HolidayAim& b) { return sameGoal(*a, b); });
    // initData empties item_list but not filled, so equal contents alone don't prove that the rows
    // exist; the count forces a refill in that case.
    if (same && item_list.size() == shown.size()) return;

    clearItem();
    scroll_view->setInnerContainerSize(engine::Size{kVipListW, inner});
    scroll_view->scrollToTop(0.1, true);
    // Rows stack downwards from the inner top: with inner at 465 their lower edges lie at 310, 155
    // and 0. filled takes a copy of each goal, since goals ends with this call and the next record
    // is compared with the copies.
    for (size_t i = 0; i < shown.size(); ++i) {
        auto row = ActionVipWelfareItem::New(ctrl, scroll_view);
        row->getRoot()->setPosition(
            kVipListW / 2, inner - ActionVipWelfareItem::HEIGHT * static_cast<double>(i + 1));
        row->updateInfo(*shown[i], record->bid);
        item_list.push_back(std::move(row));
        filled.push_back(*shown[i]);
    }
    filled_bid = record->bid;
    filled_height = inner;
}

// item_list still owns the rows while they are deleted. The reset of filled and its keys goes with
// it: otherwise the next equal record could be taken for one already drawn.
void ActionVipView::clearItem() {
    for (const auto& row : item_list)
        row->DeleteMe();
    item_list.clear();
    filled.clear();
    filled_bid = 0;
    filled_height = 0;
}

// The countdown is stopped first, while the label is still held. The rows are only let go here,
// not deleted one by one as in clearItem, because New bound each to its root node.
void ActionVipView::DeleteMe() {
    common::stopCountdown(vip_time_label, kVipCountdownTag);
    item_list.clear();
    filled.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
