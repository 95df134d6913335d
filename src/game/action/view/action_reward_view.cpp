/*
 * Shows an event's goals as a scrolling list of reward rows, with a progress text, an info box and
 * a jump button above it. A record arrives in setDataVo, which first lets applyFirstGoal set the
 * upper part from the event's bid and the first goal's arguments. It then either rebuilds the list
 * or only refreshes the rows already there. Rows are reused by position, and a successful claim
 * comes back as a global event that makes the matching row fly its rewards. The jump button leads
 * to the panel that belongs to the event.
 */
#include "game/action/view/action_reward_view.h"

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;

namespace {

constexpr double kRewardViewProgressX = 865, kRewardViewProgressY = 40, kProgressFlowerY = 75;
constexpr double kBoxW = 120, kBoxH = 30, kBoxX = 785, kBoxBottom = 58;
constexpr double kRewardViewJumpW = 116, kRewardViewJumpH = 46, kRewardViewJumpX = 785,
                 kRewardViewJumpY = 32, kJumpRaisedY = 70;
constexpr double kRewardViewHeaderH = 34, kRewardViewRowStep = 92, kRewardViewListH = 335,
                 kRewardViewListY = 10;
// Upper bounds for the goals of the single recharge event, compared with the goal's aim; the
// smaller one applies on iOS when large charges are switched off.
constexpr int64_t kSingleRechargeCap = 9999999, kSingleRechargeIosCap = 9999;

using action_view::palette;

using action_view::link;

// An event exists under its plain bid and again 90000 higher: a base of 5072 matches both 5072 and
// 95072.
bool either(int64_t bid, int64_t a) {
    return bid == a || bid == a + 90000;
}

// The growth events: the box's text and the model link that gives the current stage.
struct Growth {
    int64_t bid;
    const char* box;
    // Name of the call, resolved through link each time the box is filled, so the stage shown is
    // the one current at that record.
    const char* stage;
};
const Growth kGrowth[] = {
    {5072, "当前坐骑<div fontcolor=#00ff00>%s</div>阶", "MountModel.getStage"},
    {5073, "当前仙灵<div fontcolor=#00ff00>%s</div>阶", "BeastModel.getStage"},
    {5074, "当前光环<div fontcolor=#00ff00>%s</div>阶", "HaloModel.getStage"},
    {5075, "当前仙座<div fontcolor=#00ff00>%s</div>阶", "ChairModel.getStage"},
    {5078, "当前灵器<div fontcolor=#00ff00>%s</div>阶", "AnimaEquipModel.getStage"},
    {5087, "当前足迹<div fontcolor=#00ff00>%s</div>阶", "FootMarkModel.getStage"},
};

// Puts the number in the place of %s in the template: a value of 7 in the mount text gives stage 7
// inside the green markup.
std::string fillS(const char* templ, int64_t value) {
    return common::StringUtil::fillMarks(templ, {std::to_string(value)});
}

// Yields 0 while there is no role record, which keeps the level-gated panels in onJump closed.
int64_t roleLev() {
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    return role ? role->record()["lev"].toInt(0) : 0;
}

}  // namespace

void ActionRewardView::registerPanelTypes() {
    // One factory serves every type in kPanelTypes; the lambda captures nothing, so it can outlive
    // this call.
    for (const int64_t type : kPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionRewardView>(ctrl, area, bid, s);
        });
}

ActionRewardView::ActionRewardView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                   int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionRewardView::~ActionRewardView() {
    DeleteMe();
}

// Builds the fixed parts once, inside top_container and bottom_container, which must exist by now.
// The box, the jump button and the all-done text start hidden until a record calls for them.
void ActionRewardView::overrideView() {
    progress_label = common::createLabel(22, palette(310), {}, kRewardViewProgressX,
                                         kRewardViewProgressY, "", top_container, 2, {1, 1});
    progress_label->setName("progress_label");
    numBg =
        common::createLayout(top_container, kBoxX, kBoxBottom, engine::Size{kBoxW, kBoxH}, 0.5, 0);
    numBg->setName("numBg");
    numBg->setVisible(false);
    richNum = common::createRichLabel(18, 5, {0.5, 0.5}, {kBoxW / 2, kBoxH / 2}, 0, 0, kBoxW);
    richNum->setName("richNum");
    numBg->addChild(richNum);
    btn = common::createButton(top_container, "", kRewardViewJumpX, kRewardViewJumpY,
                               engine::Size{kRewardViewJumpW, kRewardViewJumpH},
                               common::PathTool::getBtnRes("btn1"), 20, palette(304));
    btn->getRoot()->setName("jump_btn");
    btn->setVisible(false);

    const engine::Size area = bottom_container->getContentSize();
    // The header has the width of a row and is centred like the rows, so the captions' x positions
    // match the row's own columns: 110 is also the x of a row's title.
    auto header = common::createLayout(bottom_container, (area.width - ActionRewardItem::WIDTH) / 2,
                                       area.height - kRewardViewHeaderH,
                                       engine::Size{ActionRewardItem::WIDTH, kRewardViewHeaderH});
    header->setName("bottom_title");
    const auto caption = [&header](double x, const char* text, const char* name) {
        auto l = common::createLabel(18, palette(302), {}, x, kRewardViewHeaderH / 2, text, header,
                                     2, {0.5, 0.5});
        l->setName(name);
        return l;
    };
    reward_source = caption(110, "领奖条件", "reward_source");
    caption(440, "丰厚奖励", "reward_middle");
    reward_result = caption(795, "奖励领取", "reward_result");
    scroll_view = common::createScrollView(area.width, kRewardViewListH, 0, kRewardViewListY,
                                           bottom_container);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    tips_label = common::createLabel(20, palette(302), {}, area.width / 2, area.height / 2,
                                     "恭喜你，你已完成所有目标！", bottom_container, 2, {0.5, 0.5});
    tips_label->setName("tips_label");
    tips_label->setVisible(false);
    auto arrow = common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"),
                                     area.width / 2, 0);
    arrow->setRotation(-90);
}

// Uses btn directly, so it must run after overrideView has made it.
void ActionRewardView::registerEvents() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType type) {
            if (type == common::CustomButton::TouchType::ENDED) onJump();
        }));
    // The handle is kept because DeleteMe needs it to unbind. The event's arguments are the bid
    // and then the goal's aim; shorter argument lists are ignored.
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            if (a.size() >= 2) onRewardSuccess(a[0].toInt(), a[1].toInt());
        }));
}

void ActionRewardView::onRewardSuccess(int64_t bid, int64_t aim) {
    // The event is global, so claims made in other events arrive here as well and are dropped.
    if (!holiday_vo || holiday_vo->bid != bid) return;
    for (const auto& row : item_list) {
        // A row that has no goal yet returns an empty optional, which never equals an aim.
        if (row->getAim() == aim) {
            row->flyToBackPack();
            return;
        }
    }
}

// With asked set the list is rebuilt from the record; without it only existing rows are updated,
// so rows are neither added, moved nor removed. The upper part is refreshed in both cases.
void ActionRewardView::setDataVo(const HolidayDetailPtr& record, bool asked) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    // The text is settled in steps: emptied, then today's progress if the first integer argument
    // is positive, then possibly replaced by applyFirstGoal. That call must therefore come after
    // this one.
    progress_label->setString("");
    if (!record->int_args.empty() && record->int_args.front() > 0)
        progress_label->setString(common::StringFormat(
            "今日进度：{0}/{1}", {Value(record->finish), Value(record->int_args.front())}));
    applyFirstGoal(*record);
    // Asked at every record, whatever the event.
    link("MountModel.requestMountInfo");

    if (!asked) {
        // Rows are matched by aim, not by position, since the list may show fewer goals than the
        // record holds. A goal without a row is passed over.
        for (const HolidayAim& goal : record->aim_list) {
            for (const auto& row : item_list) {
                if (row->getAim() == goal.aim) {
                    row->updateHolidayVo(goal, item_effects);
                    break;
                }
            }
        }
        return;
    }

    tips_label->setVisible(record->aim_list.empty());
    // Rebuilt only on a full refresh; the partial refresh above reuses the effects stored here. If
    // a bid is listed twice, the later entry wins.
    item_effects.clear();
    for (const HolidayDetail::ItemEffect& e : record->item_effect_list)
        item_effects[e.bid] = e;
    // Hides every row first, so that those beyond the new number of goals stay hidden while the
    // loop below shows the rest again.
    clearItem();

    std::vector<const HolidayAim*> shown;
    if (either(record->bid, 1001)) {
        int64_t cap = kSingleRechargeCap;
        // The lower cap needs an explicit false from the link as well as the iOS platform; an
        // answer that is not a boolean leaves the high cap in place.
        const Value large = link("ChongzhiCtrl.ENABLE_LARGE_CHARGE");
        if (large.isBool() && !large.toBool() &&
            common::GlobalConstants::getInstance().IS_IOS_PLATFORM)
            cap = kSingleRechargeIosCap;
        // When set, this value overrides both caps. The comparison below is strict: with a cap of
        // 9999 a goal of 9998 is listed and one of 9999 is not.
        if (LIMIT_DANBI_VAL) cap = *LIMIT_DANBI_VAL;
        for (const HolidayAim& g : record->aim_list)
            if (g.aim < cap) shown.push_back(&g);
    } else {
        // For the two mount events the goals below the current stage are left out unless they can
        // still be claimed. At stage 5 a claimed goal of 3 disappears, a claimable 3 stays, and so
        // do 5 and above. For other events owned is 0, so any goal with an aim of 0 or more
        // passes.
        const bool mount = record->bid == 93035 || record->bid == 3001;
        const int64_t owned = mount ? link("MountModel.getStage").toInt(0) : 0;
        for (const HolidayAim& g : record->aim_list)
            if (g.aim >= owned || g.status == ActionGoalStatus::CLAIMABLE) shown.push_back(&g);
    }

    const double width = scroll_view->getContentSize().width;
    // The inner height never falls below the visible height, which keeps a short list at the top.
    // Three rows need 281 and get 335; five rows get 465.
    const double inner =
        std::max(kRewardViewListH, kRewardViewRowStep * static_cast<double>(shown.size()) + 5);
    scroll_view->setInnerContainerSize(engine::Size{width, inner});
    for (size_t k = 0; k < shown.size(); ++k) {
        if (k >= item_list.size())
            item_list.push_back(ActionRewardItem::New(ctrl, scroll_view, holiday_bid));
        ActionRewardItem& row = *item_list[k];
        row.setVisible(true);
        // The y axis points up, so the first row sits highest. With five rows the first is at 373
        // and the last at 5, the margin added to the inner height.
        row.setPosition({width / 2, inner - kRewardViewRowStep * static_cast<double>(k + 1)});
        row.updateHolidayVo(*shown[k], item_effects);
    }
}

// Tests the cases in a fixed order and stops at the first that fits, so a goal with several of
// these arguments shows only the earliest. An event without goals has no arguments and can match
// only by its bid.
void ActionRewardView::applyFirstGoal(const HolidayDetail& record) {
    const HolidayAim* first = record.aim_list.empty() ? nullptr : &record.aim_list.front();
    const auto key = [first](int64_t k) {
        return first ? first->arg(k) : std::optional<int64_t>();
    };
    // Stored before any early return because onJump uses it to decide whether the button opens the
    // star panel.
    visitStarNum = key(64);
    const auto progress = [this](const std::string& text) { progress_label->setString(text); };
    const auto one = [](const char* t, int64_t v) { return common::StringFormat(t, {Value(v)}); };
    if (key(9) && key(10)) {
        progress(common::StringFormat("结婚对数：{0}/{1}", {Value(*key(9)), Value(*key(10))}));
        return;
    }
    // This total comes from the record itself, so it appears even when the goal list is empty.
    if (either(record.bid, 1002)) {
        progress(one("当前已累充：{0}", record.finish));
        return;
    }
    // The same argument switches the rows to their exchange wording, so the column captions change
    // along with it.
    if (const auto v = key(17)) {
        progress(one("充值积分：{0}", *v));
        if (rank_btn) rank_btn->setPosition(kRewardViewJumpX, kJumpRaisedY);
        reward_source->setString("兑换条件");
        reward_result->setString("兑换奖励");
        return;
    }
    if (const auto v = key(18)) {
        progress(one("当前挖宝次数：{0}", *v));
        reward_source->setString("挖宝次数");
        return;
    }
    struct Plain {
        int64_t key;
        const char* text;
    };
    // These cases differ only in argument and text; the order of the table decides which one wins.
    for (const Plain& p : {Plain{19, "累计挑战次数：{0}"}, Plain{20, "累计护送次数：{0}"},
                           Plain{21, "累计消费：{0}"}, Plain{22, "累计完成炼丹次数：{0}"},
                           Plain{23, "已捉妖数：{0}"}, Plain{24, "已闯层数：{0}"},
                           Plain{32, "阴阳石消耗个数：{0}"}}) {
        if (const auto v = key(p.key)) {
            progress(one(p.text, *v));
            return;
        }
    }
    if (const auto v = key(56)) {
        progress(one("累计赠送鲜花：{0}", *v));
        progress_label->setPositionY(kProgressFlowerY);
        return;
    }
    for (const Growth& g : kGrowth) {
        if (!either(record.bid, g.bid)) continue;
        // Asks for fresh data, yet the box below is filled at once from what the model holds now;
        // a stage that cannot be read shows as 0.
        if (g.bid == 5072) link("MountModel.requestMountInfo");
        if (g.bid == 5073) link("BeastModel.sender15801");
        showBox(fillS(g.box, link(g.stage).toInt(0)), "前往进阶");
        return;
    }
    if (const auto v = key(64)) {
        showBox(fillS("当前观星<div fontcolor=#00ff00>%s</div>次", *v), "观星台");
        return;
    }
    // This case has a box but no button, as onJump has no target for it.
    if (const auto v = key(65))
        showBox(fillS("当前聚宝<div fontcolor=#00ff00>%s</div>次", *v), std::nullopt);
}

// Without a button text only the box appears and the jump button is left as it was.
void ActionRewardView::showBox(const std::string& markup, std::optional<const char*> button) {
    numBg->setVisible(true);
    richNum->setString(markup);
    if (!button) return;
    btn->setBtnLabel(*button);
    btn->setVisible(true);
}

// The bid picks the target in the same way as in applyFirstGoal; the star panel is the last
// choice, for events that match none of the growth bids.
void ActionRewardView::onJump() {
    if (!holiday_vo) return;
    const int64_t bid = holiday_vo->bid;
    // The event window goes on the back stack with its tab and closes first.
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
    const auto role = [](const char* tab, const char* sub) {
        link("RoleCtrl.openRoleHeroPanel", {Value(tab), Value(sub)});
    };
    const int64_t lev = roleLev();
    if (either(bid, 5072)) {
        role("ride", "state");
    } else if (either(bid, 5073)) {
        role("beast", "state");
    } else if (either(bid, 5074)) {
        // Below the required level the player gets a message instead of the panel; a level of
        // exactly 63 already opens it.
        if (lev >= 63)
            role("shinering", "state");
        else
            common::message(std::string("光环需要主角等级达到63级即可开启"));
    } else if (either(bid, 5075)) {
        if (lev >= 73)
            role("chair", "state");
        else
            common::message(std::string("仙座需要主角等级达到73级即可开启"));
    } else if (either(bid, 5078)) {
        if (lev >= 83)
            role("AnimaEquip", "state");
        else
            common::message(std::string("灵起器需要主角等级达到83级即可开启"));
    } else if (either(bid, 5087)) {
        // This threshold is read from the world table rather than fixed in code, and a missing
        // value counts as 0, which lets every level in.
        const Value row = config::worldRow("FPConstant", Value("open_lev"));
        const int64_t open = row["val"].toInt(0);
        if (common::GameData::getInstance().getRoleLev() < open)
            common::message(common::StringFormat(
                "等级达到<div fontcolor={0}>{1}级</div>开启足迹功能!",
                {Value(config::ConfigColor::tranformC3bTostr(310)), Value(open)}));
        else
            role("footprint", "state");
    } else if (visitStarNum) {
        link("SoulStarCtrl.openMainPanel", {Value("GUANXINGTAI")});
    }
}

// The rows are only hidden and stay in item_list, so the next full refresh can fill them again by
// position.
void ActionRewardView::clearItem() {
    for (const auto& row : item_list)
        row->setVisible(false);
}

// Runs from the destructor and possibly before it, hence the handle is set to 0 and btn is reset
// after use. The event is unbound first so no claim result reaches the page during teardown, and
// the rows are released before the base class takes down its own part.
void ActionRewardView::DeleteMe() {
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    item_list.clear();
    if (btn) btn->DeleteMe();
    btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
