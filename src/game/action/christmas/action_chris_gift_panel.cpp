/*
 * Builds one holiday page that serves candy giving, candy asking and the sprint holidays, and
 * picks texts, figures and button actions by holiday id. setDataVo is the centre: it stores the
 * record, resets the shared widgets to their defaults, then lets applySprint and applyProgress
 * overwrite them. With asked set it lays the goal rows out anew; without it, it only refreshes
 * rows already there. Rows are pooled in item_list, so a shorter list hides the surplus instead of
 * destroying it. A reward event for the current holiday finds its row by aim and starts the flight
 * to the backpack.
 */
#include "game/action/christmas/action_chris_gift_panel.h"

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_festival_const.h"
#include "game/action/action_festival_tools.h"
#include "game/action/action_item_const.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/chongzhi/recharge_switches.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_ctrl.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
namespace Bids = ActionConstants::Bids;

namespace {

engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

// A range test, so it relies on the sprint ids being numbered without strangers between the two
// ends. It also covers the partner sprint, for which applySprint has no figure.
bool isSprint(int64_t bid) {
    return bid >= Bids::hd_95060_ride_sprint && bid <= Bids::hd_95066_trophy_arena_sprint;
}

// Asks another feature by its link name; a result that gives no number counts as 0.
int64_t linkNumber(const char* link) {
    return FeatureLinks::call(link).toInt(0);
}

}  // namespace

void ActionChrisGiftPanel::registerPanelTypes() {
    ActionPanelTypeView::add(ActionConstants::FestivalPanelType::ChrisGift,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionChrisGiftPanel>(ctrl, area, bid,
                                                                                 s);
                             });
}

// Filters goals for two pairs of holidays and lets every goal of other holidays through. setDataVo
// calls it once per goal when it lays out the rows.
bool ActionChrisGiftPanel::showsAim(int64_t bid, const HolidayAim& aim) {
    if (bid == 1001 || bid == 91001) {
        const std::optional<bool> large = RechargeSwitches::get().ENABLE_LARGE_CHARGE;
        const bool ios = common::GlobalConstants::getInstance().IS_IOS_PLATFORM;
        // The low limit needs all three: the switch is set, it is off, and the platform is iOS. An
        // unset switch keeps the high limit. The comparison below is strict, so under the low
        // limit a goal of 9998 shows and one of 9999 does not.
        const int64_t limit = large && !*large && ios ? 9999 : 9999999;
        return aim.aim < limit;
    }
    if (bid == 93035 || bid == 3001) {
        const int64_t s = linkNumber("HorseModel.getOwnState");
        // Goals below the player's own state drop out unless their reward is still waiting. With a
        // state of 5, a goal of 3 shows only while claimable, and goals of 5 and above show in any
        // status.
        return s <= aim.aim || aim.status == ActionGoalStatus::CLAIMABLE;
    }
    return true;
}

ActionChrisGiftPanel::ActionChrisGiftPanel(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                           int64_t holiday_bid,
                                           std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

// The call resolves to this class's DeleteMe, even for a subclass. It may follow an explicit
// DeleteMe, which is why that method empties each handle and pointer it has released.
ActionChrisGiftPanel::~ActionChrisGiftPanel() {
    DeleteMe();
}

// Lays out the fixed parts once. The names "col1" and "col2" matter: applyProgress looks these
// headings up by name to change their text.
void ActionChrisGiftPanel::overrideView() {
    const engine::Size area = bottom_container->getContentSize();
    progress_label =
        common::createLabel(22, palette(310), {}, top_container->getContentSize().width - 20, 30,
                            "", top_container, 2, {1, 0.5});
    progress_label->setName("progress_label");
    common::createLabel(20, palette(302), {}, 120, area.height - 20, "领奖条件", bottom_container,
                        2, {0.5, 0.5})
        ->setName("col1");
    common::createLabel(20, palette(302), {}, 430, area.height - 20, "丰厚奖励", bottom_container,
                        2, {0.5, 0.5})
        ->setName("col2");
    common::createLabel(20, palette(302), {}, 760, area.height - 20, "奖励领取", bottom_container,
                        2, {0.5, 0.5});
    // The list leaves 40 units above it for the headings. In an area 400 high it starts at 400 -
    // 276 - 40 = 84 and ends at 360; done_label sits at 222, the middle of that span.
    scroll_view = common::createScrollView(area.width, kListH, 0, area.height - kListH - 40,
                                           bottom_container);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    done_label =
        common::createLabel(22, palette(302), {}, area.width / 2, area.height - 40 - kListH / 2,
                            "恭喜你，你已完成所有目标！", bottom_container, 2, {0.5, 0.5});
    done_label->setName("done_label");
    done_label->setVisible(false);
    auto arrow = common::createImage(bottom_container, common::PathTool::getCommonRes("jiant2"),
                                     area.width / 2, 20);
    arrow->setRotation(-90);
}

void ActionChrisGiftPanel::registerEvents() {
    // The event carries the holiday id and then the aim. Fewer arguments, or another holiday's id,
    // are ignored, since aims are compared only within the current holiday.
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS,
        common::bindAlive(this, [this](const services::EventArgs& a) {
            if (a.size() < 2 || !holiday_vo || holiday_vo->bid != a[0].toInt()) return;
            for (const auto& row : item_list)
                if (row->getAim() == a[1].toInt()) {
                    row->flyToBackPack();
                    return;
                }
        }));
}

void ActionChrisGiftPanel::createCandyUI() {
    // setDataVo calls this on every update, so the button stands for the whole group: once it
    // exists, the box, the line and the item cell do too. DeleteMe resets it.
    if (candy_btn) return;
    const double w = top_container->getContentSize().width;
    candy_btn = common::createButton(top_container, "", w - 100, 80, engine::Size{144, 56},
                                     common::PathTool::getBtnRes("btn1"), 24);
    candy_btn->getRoot()->setName("candy_btn");
    candy_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onCandyBtnTouch();
        }));
    count_box = common::createLayout(top_container, w - 420, 60, engine::Size{220, 40});
    count_box->setName("count_box");
    count_line = common::createRichLabel(18, 5, {0, 0.5}, {0, 20});
    count_line->setName("count_line");
    count_box->addChild(count_line);
    // An item cell: a touch shows the candy's tips where the finger is.
    candy_item = common::GoodsItem::New(top_container);
    candy_item->getRootWnd()->setName("candy_item");
    candy_item->setDefaultTip(false, true);
    candy_item->setPosition(w - 280, 45);
}

// Expects createCandyUI to have run. Each case pairs a text with the player's present figure; the
// %s mark takes the number, so a figure of 4 in the ride sprint reads "当前坐骑4阶" with the 4 in
// green.
void ActionChrisGiftPanel::applySprint(int64_t bid) {
    candy_btn->setBtnLabel("马上前往");
    const char* line = nullptr;
    int64_t figure = 0;
    switch (bid) {
        case Bids::hd_95060_ride_sprint:
            line = "当前坐骑<div fontcolor=#00ff00>%s</div>阶";
            figure = linkNumber("HorseModel.getCurState");
            break;
        case Bids::hd_95062_lingshou_sprint:
            line = "当前仙灵<div fontcolor=#00ff00>%s</div>阶";
            figure = ActionCtrl::getInstance().sprintFigure(bid);
            break;
        case Bids::hd_95063_intensify_sprint:
            line = "全身装备<div fontcolor=#00ff00>+%s</div>";
            // The figure for the whole equipment is the lowest value of the count, so one weak
            // piece holds it down.
            figure = EquipForgeCalculate::countEquipStrengthSuit(0).lowest;
            break;
        case Bids::hd_95064_shenqi_sprint:
            line = "神器总战力<div fontcolor=#00ff00>%s</div>";
            figure = ActionCtrl::getInstance().sprintFigure(bid);
            break;
        case Bids::hd_95065_wing_sprint:
            line = "当前翅膀<div fontcolor=#00ff00>%s</div>阶";
            figure = linkNumber("WingModel.getWingColor");
            break;
        case Bids::hd_95066_trophy_arena_sprint:
            line = "当前杯数<div fontcolor=#00ff00>%s</div>";
            figure = TrophyArenaCtrl::getInstance().getCurTrophyCent();
            break;
        default:
            break;
    }
    // Ids without a text, such as the partner sprint, hide the box; setDataVo shows it again
    // before each call, so the hiding does not stick.
    count_box->setVisible(line != nullptr);
    if (line) count_line->setString(festival::fillMarks(line, {std::to_string(figure)}));
}

// Reads the figures from the first goal only, which therefore speaks for the whole holiday. When
// nothing matches, the progress text already set by setDataVo stays.
void ActionChrisGiftPanel::applyProgress(const HolidayDetail& record) {
    if (record.aim_list.empty()) return;
    const HolidayAim& first = record.aim_list.front();
    const auto fmt = [](const char* text, std::vector<Value> args) {
        return common::StringFormat(text, args);
    };
    // This pair wins over everything below and needs both arguments: 9 gives the current count, 10
    // the total, so 30 and 100 read "结婚对数：30/100".
    if (first.arg(9) && first.arg(10)) {
        progress_label->setString(
            fmt("结婚对数：{0}/{1}", {Value(*first.arg(9)), Value(*first.arg(10))}));
    } else if (record.bid == 1002 || record.bid == 91002) {
        progress_label->setString(fmt("当前已累充：{0}", {Value(record.finish)}));
    } else {
        // The order of the rows is a priority: the loop stops at the first key the goal carries. A
        // goal with both 18 and 21 shows the text for 18.
        static constexpr std::pair<int64_t, const char*> kRows[] = {
            {17, "充值积分：{0}"},     {18, "当前挖宝次数：{0}"}, {19, "累计挑战次数：{0}"},
            {20, "累计护送次数：{0}"}, {21, "累计消费：{0}"},     {22, "累计完成炼丹次数：{0}"},
            {23, "已捉妖数：{0}"},     {24, "已闯层数：{0}"},     {32, "阴阳石消耗个数：{0}"}};
        for (const auto& [key, text] : kRows) {
            const auto v = first.arg(key);
            if (!v) continue;
            progress_label->setString(fmt(text, {Value(*v)}));
            // The lookup returns plain nodes, so each heading is cast before its text changes; a
            // missing or different node is skipped.
            const engine::NodePtr col1 = bottom_container->getChildByName("col1");
            const engine::NodePtr col2 = bottom_container->getChildByName("col2");
            if (key == 17) {
                if (auto l = std::dynamic_pointer_cast<base::SizedLabel>(col1))
                    l->setString("兑换条件");
                if (auto l = std::dynamic_pointer_cast<base::SizedLabel>(col2))
                    l->setString("兑换奖励");
                if (rank_btn) rank_btn->setPosition(rank_btn->getRoot()->getPositionX(), 120);
            } else if (key == 18) {
                if (auto l = std::dynamic_pointer_cast<base::SizedLabel>(col1))
                    l->setString("挖宝次数");
            }
            break;
        }
    }
}

// The order of the steps counts: general texts first, then the sprint and progress texts that
// replace them, then the rows. A null record or a dead root changes nothing.
void ActionChrisGiftPanel::setDataVo(const HolidayDetailPtr& record, bool asked) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    progress_label->setString("");
    // The first integer argument is the day's target, and 0 or less means none. With finish = 3
    // and a target of 10 the label reads "今日进度：3/10".
    if (!record->int_args.empty() && record->int_args.front() > 0)
        progress_label->setString(common::StringFormat(
            "今日进度：{0}/{1}", {Value(record->finish), Value(record->int_args.front())}));
    createCandyUI();
    const int64_t candy = ActionConstants::Item::CHRIS_CANDY;
    // The cell is filled for each holiday but shown only for 5053 and 5054; only 5053 adds the
    // quantity held in the bag.
    Value candyCell = Value::table();
    candyCell.set("bid", Value(candy));
    std::optional<int64_t> key;
    std::string label, caption;
    if (record->bid == 5053) {
        key = ActionConstants::INT_ARGS::CHRIS_SEND_NUM;
        label = "赠送糖果";
        caption = "今日赠送数量:";
        candyCell.set("quantity",
                      Value(BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(candy)));
    } else if (record->bid == 5054) {
        key = ActionConstants::INT_ARGS::CHRIS_RECE_NUM;
        label = "索要糖果";
        caption = "今日收取数量:";
    }
    candy_item->setData(candyCell);
    candy_item->getRootWnd()->setVisible(record->bid == 5053 || record->bid == 5054);
    // Falls to 0 when the holiday has no key, the record has no goals, or the first goal lacks the
    // argument.
    const int64_t count =
        key && !record->aim_list.empty() ? record->aim_list.front().arg(*key).value_or(0) : 0;
    candy_btn->setBtnLabel(label);
    count_box->setVisible(true);
    count_line->setString(
        festival::fillMarks("%s<div fontcolor=#00ff00>%s</div>", {caption, std::to_string(count)}));
    // Must come after the label and box are set above, or the defaults would wipe out the sprint's
    // button text and figure.
    if (isSprint(record->bid)) applySprint(record->bid);
    applyProgress(*record);
    // Refreshes in place: goals are matched to rows by aim, with no row added, moved or hidden,
    // and a goal without a row is skipped. The effects are those kept from the last full layout.
    if (!asked) {
        for (const HolidayAim& goal : record->aim_list)
            for (const auto& row : item_list)
                if (row->getAim() == goal.aim) {
                    row->updateHolidayVo(goal, item_effects);
                    break;
                }
        return;
    }
    // Depends on the record's own list, not on the filtered one, so goals hidden by showsAim do
    // not bring up this message.
    done_label->setVisible(record->aim_list.empty());
    item_effects.clear();
    for (const HolidayDetail::ItemEffect& e : record->item_effect_list)
        item_effects[e.bid] = e;
    clearItem();
    // Points into the record's own list, which holiday_vo keeps alive while the rows are filled.
    std::vector<const HolidayAim*> shown;
    for (const HolidayAim& goal : record->aim_list)
        if (showsAim(record->bid, goal)) shown.push_back(&goal);
    // The height never drops below the visible list. Two goals need 231 and get 276; three get 113
    // * 3 + 5 = 344, which puts the rows at 231, 118 and 5.
    const double inner = std::max(kListH, kRowStep * static_cast<double>(shown.size()) + 5);
    scroll_view->setInnerContainerSize({scroll_view->getContentSize().width, inner});
    for (size_t k = 0; k < shown.size(); ++k) {
        // Creates a row only when the pool is too small. Reused rows were hidden by clearItem, so
        // each one is shown again here.
        if (k >= item_list.size())
            item_list.push_back(ActionRewardItem::New(ctrl, scroll_view, holiday_bid, kRowH));
        auto& row = *item_list[k];
        row.setVisible(true);
        row.getRoot()->setAnchorPoint({0.5, 0});
        row.setPosition({scroll_view->getContentSize().width / 2,
                         inner - kRowStep * static_cast<double>(k + 1)});
        row.updateHolidayVo(*shown[k], item_effects);
    }
}

void ActionChrisGiftPanel::clearItem() {
    for (const auto& row : item_list)
        row->setVisible(false);
}

// The two candy holidays return early and leave the panel open; each other id ends in closePanel,
// even one that opens no feature.
void ActionChrisGiftPanel::onCandyBtnTouch() {
    if (!holiday_vo) return;
    const int64_t bid = holiday_vo->bid;
    if (bid == 5053) {
        FeatureLinks::call("FriendCtrl.openGivePanel",
                           {Value(true), Value(), Value("Gift"), Value(),
                            Value(ActionConstants::Item::CHRIS_CANDY)});
        return;
    }
    if (bid == 5054) {
        // Without a guild there is nobody to ask, so the player gets a message and no request is
        // sent.
        if (!common::GameData::getInstance().isHasGuild()) {
            common::message(std::string("索要糖果失败，请先加入帮会"));
            return;
        }
        ctrl->send16658();
        return;
    }
    switch (bid) {
        case Bids::hd_95060_ride_sprint:
            FeatureLinks::call("RoleCtrl.openRoleHeroPanel", {Value("ride")});
            break;
        case Bids::hd_95061_partner_sprint:
            FeatureLinks::call("HeroEquipCtrl.openMainPanel", {Value("MESSAGE")});
            break;
        case Bids::hd_95062_lingshou_sprint:
            FeatureLinks::call("RoleCtrl.openRoleHeroPanel", {Value("beast")});
            break;
        case Bids::hd_95063_intensify_sprint:
            EquipForgeCtrl::getInstance().openPanelByName(std::string("STRENGTHEN"));
            break;
        case Bids::hd_95064_shenqi_sprint:
            FeatureLinks::call("RoleCtrl.openRoleHeroPanel", {Value("artifact")});
            break;
        case Bids::hd_95065_wing_sprint:
            FeatureLinks::call("RoleCtrl.openRoleHeroPanel", {Value("chibang")});
            break;
        case Bids::hd_95066_trophy_arena_sprint:
            TrophyArenaCtrl::getInstance().openView();
            break;
        default:
            break;
    }
    ctrl->closePanel();
}

// Unbinds first so that no reward event reaches rows being released, and leaves the base class to
// last, after the widgets built here.
void ActionChrisGiftPanel::DeleteMe() {
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    for (const auto& row : item_list)
        row->DeleteMe();
    item_list.clear();
    if (candy_btn) candy_btn->DeleteMe();
    candy_btn.reset();
    if (candy_item) candy_item->DeleteMe();
    candy_item.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
