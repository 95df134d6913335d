/*
 * Builds a page of target rows, each with two conditions, two rewards and two claim buttons fed
 * from a single HolidayAim. setDataVo hands the detail to showAimRows together with a factory for
 * new rows, and each row then draws itself in updateHolidayVo. A tap goes through onClaim to
 * sender16604; the success comes back apart from that, as a GET_REWARD_SUCCESS event that makes
 * the matching row fly its goods to the bag. Both buttons of a row share one lock, which the next
 * updateHolidayVo releases.
 */
#include "game/action/hefu/action_multi_vip_gift.h"

#include <algorithm>
#include <utility>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/core/value.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/goods_flight.h"
#include "game/vip/vip_model.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// An upper bound: overrideView lowers it to the area's height less 5, so an area 300 high gets a
// list of 295.
constexpr double kMultiVipGiftListH = 370;
// At 436.5 the right half starts, and it repeats the offsets of the left: the cells stand at 220
// and 656.5, the buttons at 366.5 and 803.
constexpr double kHalf = ActionMultiVipItem::WIDTH / 2;
constexpr double kMultiVipGiftRowStep = ActionMultiVipItem::HEIGHT + 5;
constexpr double kClaimGuard = 0.2;

// The listener is not set here, because this runs in the row's constructor, before a shared owner
// exists; bindTouch adds it.
std::shared_ptr<common::CustomButton> claimButton(const engine::NodePtr& root, double x,
                                                  const char* name) {
    auto b = common::createButton(root, "领取", x, ActionMultiVipItem::HEIGHT / 2,
                                  engine::Size{104, 47}, common::PathTool::getBtnRes("btn1"), 24,
                                  config::ConfigColor::labelColor(304));
    b->getRoot()->setName(name);
    return b;
}

// With the anchor at the corner, x and 6 give the cell's lower left corner rather than its middle.
std::shared_ptr<common::AwardItem> rewardCell(const engine::NodePtr& root, double x) {
    auto c = common::AwardItem::New(root);
    c->addDefaultTip();
    c->setAnchorPoint(0, 0);
    c->setPosition(x, 6);
    return c;
}

void fillCell(common::AwardItem& cell, const HolidayAim::Item& item, const kit::Effects& marks) {
    cell.setData(item.bid, item.num);
    kit::applyMarks(cell, item.bid, marks);
}

}  // namespace

// ---- the row

ActionMultiVipItem::ActionMultiVipItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t bid)
    : ctrl(ctrl), holiday_bid(bid) {
    // Anchored at the middle of its lower edge, so setPosition takes the row's centre x and its
    // bottom y.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("multi_vip_item");
    const auto white = config::ConfigColor::labelColor(302);
    cond1 = common::createLabel(18, white, {}, 20, HEIGHT / 2 + 15, "", root, 2, {0, 0.5});
    cond1->setName("cond1");
    // The rich label is made without a parent, unlike the plain labels, so it has to be added to
    // root by hand.
    progress = common::createRichLabel(18, 302, {0, 0.5}, {20, HEIGHT / 2 - 15}, 0, 0, 200);
    progress->setName("progress");
    root->addChild(progress);
    cell1 = rewardCell(root, 220);
    btn1 = claimButton(root, kHalf - 70, "btn1");
    cond2 = common::createLabel(18, white, {}, kHalf + 20, HEIGHT / 2, "", root, 2, {0, 0.5});
    cond2->setName("cond2");
    cell2 = rewardCell(root, kHalf + 220);
    btn2 = claimButton(root, WIDTH - 70, "btn2");
}

// Two steps, since shared_from_this has no owner to offer until make_shared has returned; binding
// inside the constructor would come too early.
std::shared_ptr<ActionMultiVipItem> ActionMultiVipItem::New(ActionCtrl* ctrl,
                                                            const engine::NodePtr& parent,
                                                            int64_t bid) {
    auto self = std::make_shared<ActionMultiVipItem>(ctrl, parent, bid);
    self->bindTouch();
    return self;
}

// Both buttons act on the end of a touch only. The left sends 0 and the right kSecondArg, the same
// values by which flyToBackPack later picks the cell.
void ActionMultiVipItem::bindTouch() {
    btn1->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onClaim(0);
        }));
    btn2->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onClaim(kSecondArg);
        }));
}

// The cells and buttons go before root, which is their parent, and root is removed only if its
// node still lives.
ActionMultiVipItem::~ActionMultiVipItem() {
    for (auto* c : {&cell1, &cell2})
        if (*c) (*c)->DeleteMe();
    for (auto* b : {&btn1, &btn2})
        if (*b) (*b)->DeleteMe();
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionMultiVipItem::updateHolidayVo(const HolidayAim& aim, const kit::Effects& marks) {
    holiday_vo = aim;
    item_effects = marks;
    const auto done = aim.arg(26);
    // This key serves twice: here it reads the state of the second reward, and in a claim it names
    // that reward. The first reward's state is the aim's own status.
    const auto second = aim.arg(kSecondArg);
    const std::vector<std::string> conds = kit::splitWords(aim.aim_str, "vip gift condition");
    // A missing condition sets an empty text, so a reused row does not keep the words of its
    // former target.
    cond1->setString(conds.empty() ? std::string() : conds[0]);
    cond2->setString(conds.size() < 2 ? std::string() : conds[1]);
    // With 3 done of an aim of 10 this reads 3/10; an absent argument counts as 0.
    progress->setString(common::StringFormat(
        "进度：<div fontcolor={0}>{1}/{2}</div>",
        {Value(kit::colourText(310)), Value(done.value_or(0)), Value(aim.aim)}));
    // The size checks keep the indexing in range: one item fills only the left cell, and entries
    // past the second are not shown.
    if (!aim.item_list.empty()) {
        fillCell(*cell1, aim.item_list[0], marks);
        if (aim.item_list.size() >= 2) fillCell(*cell2, aim.item_list[1], marks);
    }
    kit::applyClaimState(*btn1, aim.status);
    kit::applyClaimState(*btn2, second);
    // New data ends the wait for a claim, so the row can be tapped again without waiting for the
    // guard time to pass.
    is_geting.release();
}

// Empty until the first updateHolidayVo; the page compares it with the aim named in a reward
// event.
std::optional<int64_t> ActionMultiVipItem::getAim() const {
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}

void ActionMultiVipItem::onClaim(int64_t arg) {
    // The data is tested before the lock, so a tap on a row without data does not take it. A tap
    // on either button while the lock is held sends nothing.
    if (!holiday_vo || !is_geting.take(root, kClaimGuard)) return;
    ctrl->sender16604(holiday_bid, holiday_vo->aim, arg);
}

void ActionMultiVipItem::flyToBackPack(int64_t arg) const {
    const auto& cell = arg == 0 ? cell1 : cell2;
    // The flight needs an item and an icon on a live node, since it starts from the icon's anchor
    // point in world space.
    if (!cell || !engine::isLive(cell->getRoot()) || cell->bid <= 0 || !cell->icon) return;
    fireShowGoods(cell->bid, cell->icon->convertToWorldSpaceAR({0, 0}));
}

void ActionMultiVipItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

void ActionMultiVipItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}

// ---- the page

void ActionMultiVipGift::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::MultiVipGift,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionMultiVipGift>(ctrl, area, bid, s);
                             });
}

ActionMultiVipGift::ActionMultiVipGift(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                       int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionMultiVipGift::~ActionMultiVipGift() {
    // DeleteMe may already have run by now; it zeroes the event id, so the second run does not
    // unbind again.
    ActionMultiVipGift::DeleteMe();
}

void ActionMultiVipGift::overrideView() {
    const engine::Size area = bottom_container->getContentSize();
    const int64_t lev = VipModel::getInstance().getVipLev();
    // A negative level makes no label at all, so vip_label stays null.
    if (lev >= 0) {
        vip_label = common::createRichLabel(20, 302, {1, 0.5}, {area.width - 20, area.height + 10});
        vip_label->setName("vip_label");
        std::string badge = "v";
        // The badge image stops at 99: level 5 asks for v5, level 120 for v99.
        badge += std::to_string(std::min<int64_t>(lev, 99));
        vip_label->setString(common::StringFormat(
            "<div>当前：<img src='{0}'/></div>", {Value(common::PathTool::getChongzhiRes(badge))}));
        bottom_container->addChild(vip_label);
    }
    scroll_view = common::createScrollView(
        area.width, std::min(kMultiVipGiftListH, area.height - 5), 0, 5, bottom_container);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    done_hint = common::createLabel(22, config::ConfigColor::labelColor(302), {}, area.width / 2,
                                    area.height / 2, "恭喜你，你已完成所有目标！", bottom_container,
                                    2, {0.5, 0.5});
    done_hint->setName("done_hint");
    done_hint->setVisible(false);
    common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"), area.width / 2,
                        0);
}

void ActionMultiVipGift::registerEvents() {
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            // The arguments are the holiday, the aim and, if present, the claim argument. Without
            // the third, 0 is taken and the first reward flies.
            if (a.size() < 2 || a[0].toInt() != holiday_bid) return;
            const int64_t arg = a.size() >= 3 ? a[2].toInt(0) : 0;
            item_list.each([&](size_t, ActionMultiVipItem& row) {
                if (row.getAim() == a[1].toInt()) row.flyToBackPack(arg);
            });
        }));
}

void ActionMultiVipGift::setDataVo(const HolidayDetailPtr& detail, bool asked) {
    if (!detail || !engine::isLive(root_wnd)) return;
    holiday_vo = detail;
    ActionBaseView::setDataVo(detail);
    // Only a detail with asked set may change the hint; for any other an empty list does not count
    // as everything done.
    if (asked) done_hint->setVisible(detail->aim_list.empty());
    kit::showAimRows(item_list, *scroll_view, *detail, asked, item_effects, kMultiVipGiftRowStep,
                     [this] { return ActionMultiVipItem::New(ctrl, scroll_view, holiday_bid); });
}

void ActionMultiVipGift::DeleteMe() {
    // Unbinding comes first, so no reward event can reach the page while its rows are being
    // dropped.
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    item_list.clear();
    item_effects.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
