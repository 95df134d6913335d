/*
 * Shows a table of reward tiers, each row with a condition and two strips of rewards. setDataVo
 * hands the holiday's detail to kit::showAimRows together with the row pool and a factory for new
 * rows, and a row divides its tier's items between leader and members in updateHolidayVo. When a
 * reward is granted, the event's holiday and aim pick the row whose items fly to the bag. DeleteMe
 * unbinds that event before it clears the rows.
 */
#include "game/action/hefu/action_guild_rank.h"

#include <algorithm>
#include <utility>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/view/action_panel_type_view.h"
#include "services/global_event.h"

namespace game {

namespace {

constexpr double kListH = 335;
// The condition gets what the two reward columns leave of the row's width: 873 - 2 * 300 = 273.
// The page's headings use the same value, so they stand above their columns.
constexpr double kConditionW = 873 - 2 * ActionGuildItem::kColumnW;
// A row's height and a gap of 5: 87 + 5 = 92.
constexpr double kRowStep = ActionGuildItem::HEIGHT + 5;

}  // namespace

// ---- the row

ActionGuildItem::ActionGuildItem(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("guild_item");
    common::createImage(root, common::PathTool::getCommonRes("zhuangshi11"), kConditionW / 2,
                        HEIGHT / 2);
    condition = common::createLabel(20, config::ConfigColor::labelColor(302), {}, kConditionW / 2,
                                    HEIGHT / 2, "", root, 2, {0.5, 0.5});
    condition->setName("condition");
    // The leader's column runs from 273 to 573 and the members' from there to 873, the row's right
    // edge.
    leader_area_ = common::createLayout(root, kConditionW, 6, engine::Size{kColumnW, 76});
    leader_area_->setName("leader");
    member_area_ =
        common::createLayout(root, kConditionW + kColumnW, 6, engine::Size{kColumnW, 76});
    member_area_->setName("members");
    leader.setParent(leader_area_);
    members.setParent(member_area_);
}

// The strips are cleared while their parent areas still exist, and the root goes last. It may
// already have gone with the scroll view, hence the check.
ActionGuildItem::~ActionGuildItem() {
    leader.clear();
    members.clear();
    if (engine::isLive(root)) root->removeFromParent();
}

// The tier's items come as one list, and its argument 1 tells how many at the front are the
// leader's. With five items and an argument of 2, the leader gets the first two and the members
// the other three.
void ActionGuildItem::updateHolidayVo(const HolidayAim& aim, const kit::Effects& marks) {
    holiday_vo = aim;
    condition->setString(aim.aim_str);
    // Kept between 0 and the number of items, because it is used as an iterator offset below. A
    // missing argument counts as 0, which gives all items to the members; 7 with five items
    // becomes 5 and leaves the members' strip empty.
    const auto k = static_cast<size_t>(
        std::clamp<int64_t>(aim.arg(1).value_or(0), 0, static_cast<int64_t>(aim.item_list.size())));
    // Each column is centred by the rewards it shows.
    const std::vector<HolidayAim::Item> heads = kit::shownItems(
        {aim.item_list.begin(), aim.item_list.begin() + static_cast<std::ptrdiff_t>(k)},
        "goal rewards");
    const std::vector<HolidayAim::Item> rest = kit::shownItems(
        {aim.item_list.begin() + static_cast<std::ptrdiff_t>(k), aim.item_list.end()},
        "goal rewards");
    leader.show(heads, marks, kit::RewardStrip::centredStart(kColumnW, heads.size()), 0);
    members.show(rest, marks, kit::RewardStrip::centredStart(kColumnW, rest.size()), 0);
}

// Empty until the row has been given a tier, and an empty value equals no aim in the page's reward
// handler.
std::optional<int64_t> ActionGuildItem::getAim() const {
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}

void ActionGuildItem::flyToBackPack() const {
    leader.flyToBag();
    members.flyToBag();
}

void ActionGuildItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

void ActionGuildItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}

// ---- the page

void ActionGuildRank::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::GuildRank,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionGuildRank>(ctrl, area, bid, s);
                             });
}

ActionGuildRank::ActionGuildRank(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                                 std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionGuildRank::~ActionGuildRank() {
    ActionGuildRank::DeleteMe();
}

void ActionGuildRank::overrideView() {
    const engine::Size area = bottom_container->getContentSize();
    const auto white = config::ConfigColor::labelColor(302);
    const double headY = area.height - 18;
    // The three headings are centred over the row's columns, at x 136.5, 423 and 723.
    common::createLabel(20, white, {}, kConditionW / 2, headY, "领奖条件", bottom_container, 2,
                        {0.5, 0.5});
    common::createLabel(20, white, {}, kConditionW + ActionGuildItem::kColumnW / 2, headY,
                        "帮主奖励", bottom_container, 2, {0.5, 0.5});
    common::createLabel(20, white, {}, kConditionW + ActionGuildItem::kColumnW * 1.5, headY,
                        "成员奖励", bottom_container, 2, {0.5, 0.5});
    scroll_view = common::createScrollView(area.width, kListH, 0, 5, bottom_container);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"), area.width / 2,
                        0);
}

void ActionGuildRank::registerEvents() {
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            // The event needs two arguments, the holiday and the aim. It is shared by other
            // holidays, so one with a different id is passed over.
            if (a.size() < 2 || a[0].toInt() != holiday_bid) return;
            item_list.each([&](size_t, ActionGuildItem& row) {
                if (row.getAim() == a[1].toInt()) row.flyToBackPack();
            });
        }));
}

void ActionGuildRank::setDataVo(const HolidayDetailPtr& detail, bool asked) {
    // A null detail, or a page whose root is not live, leaves the rows as they were.
    if (!detail || !engine::isLive(root_wnd)) return;
    holiday_vo = detail;
    ActionBaseView::setDataVo(detail);
    // The factory makes new rows as children of scroll_view.
    kit::showAimRows(item_list, *scroll_view, *detail, asked, item_effects, kRowStep,
                     [this] { return std::make_unique<ActionGuildItem>(scroll_view); });
}

// Also run by the destructor. The handle is set to 0 and the pool is emptied, so a second run
// neither unbinds nor clears anything of this class again.
void ActionGuildRank::DeleteMe() {
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    item_list.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
