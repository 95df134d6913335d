/*
 * Lists recharge goals as rows of reward cells in the event window, for the panel types that
 * registerPanelTypes adds. A record enters through setDataVo, which takes the goals from the
 * record or, for the daily kind, joins them with the recharge configuration, then sizes the list
 * and fills one row per goal. Rows, cells and VIP widgets are made when first needed and reused
 * for later records, so each fill must reset what an earlier one left. overrideView has to build
 * the scroll view before setDataVo can run.
 */
#include "game/action/view/action_recharge_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/action/view/kit/page_kit.h"
#include "game/rechargedaily/rechargedaily.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;

namespace {

// The reward column inside a row. The page header uses the same numbers to centre its caption over
// it, at 163 + 710 / 2 = 518.
constexpr double kRewardX = 163, kRewardW = 710, kCellStep = 84;
constexpr double kRechargeViewListH = 335, kRechargeViewRowStep = 92, kRechargeViewHeaderH = 34;
// The panel types treated specially: kDaily takes its rewards from configuration, and kVip adds
// progress, a button and scrolling to the role's level. Other types show the record's goals as
// they come.
constexpr int64_t kDaily = 10, kVip = 6;
constexpr double kRechargeProgressX = 80, kRechargeProgressDy = 16, kRechargeProgressW = 300,
                 kRechargeVipMarkScale = 0.35;

using action_view::palette;

using action_view::link;

// Null while there is no role record, so callers test it before reading a field.
const RoleVo* role() {
    return RoleCtrl::getInstance().getRoleVo();
}

}  // namespace

// ---- the row

std::shared_ptr<ActionRechargeItem> ActionRechargeItem::New(ActionCtrl* ctrl,
                                                            const engine::NodePtr& parent,
                                                            int64_t holiday_bid) {
    auto row = std::make_shared<ActionRechargeItem>(ctrl, parent, holiday_bid);
    // The root can hold the row only once a shared_ptr to it exists, which is why rows are made
    // through New and not by the constructor alone.
    common::keepAliveWith(row->root, row);
    return row;
}

ActionRechargeItem::ActionRechargeItem(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                       int64_t holiday_bid)
    : ctrl(ctrl), holiday_bid(holiday_bid) {
    // The anchor is the middle of the bottom edge, so setPosition takes the row's horizontal
    // centre and its lower edge; setDataVo places rows on that basis.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("recharge_item");
    common::createImage(root, common::PathTool::getActionRes("reward_item_bg"), WIDTH / 2,
                        HEIGHT / 2);
    common::createImage(root, common::PathTool::getCommonRes("shade_bottom"), WIDTH / 2, 0,
                        {0.5, 0});
    common::createImage(root, common::PathTool::getActionRes("reward_item_deco"), 80, HEIGHT / 2);
    title = common::createLabel(20, palette(302), {}, 80, HEIGHT / 2, "", root, 2, {0.5, 0.5});
    title->setName("title");
    reward_area = common::createLayout(root, kRewardX, 0, engine::Size{kRewardW, HEIGHT});
    band.create(reward_area, 0, 0, engine::Size{kRewardW, HEIGHT});
}

ActionRechargeItem::~ActionRechargeItem() {
    // items_list also holds the cells hidden by a shorter reward list, so those are deleted here
    // as well.
    for (const auto& c : items_list)
        c->DeleteMe();
    if (btn) btn->DeleteMe();
}

// Fills the row for one goal and may be called again with another. Title and rewards are set for
// any kind; the VIP part needs the holiday's summary, the kVip type and a role record, and without
// one of them the row is left plain.
void ActionRechargeItem::updateHolidayVo(const HolidayAim& goal,
                                         const ActionRewardItem::Effects& effects) {
    holiday_vo = goal;
    // Must be stored before updateGoodsItem, which reads it when it marks the cells.
    item_effects = effects;
    title->setString(goal.aim_str);
    updateGoodsItem(goal.item_list);
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    const RoleVo* r = role();
    if (!s || s->panel_type != kVip || !r) return;
    // A reused row may still show the progress and button of another goal, so both are hidden
    // before the new case is chosen.
    showVipProgress(false, 0);
    showVipBtn(false);
    const int64_t level = r->record()["vip_lev"].toInt(0);
    const int64_t aim = goal.aim;
    // Captures the goal's number by value, so the action keeps the level it was made for.
    const auto go = [aim] {
        link("ChongzhiCtrl.openChongzhiPanel", {Value("chongzhi"), Value("VIP"), Value(aim)});
        ActionCtrl::getInstance().closePanel();
    };
    // At VIP level 4, goal 5 shows the gold still needed and an active button, and goal 4 shows a
    // button that is active only while its gift can be taken. Goals such as 3 or 6 show neither.
    if (aim == level + 1) {
        showVipProgress(true, aim);
        showVipBtn(true, common::GlobalConstants::getInstance().GVIP2 + "特权", go);
        // The same button may have been greyed for a gift already taken, so it is made clickable
        // again.
        btn->setGrayAndUnClick(false);
    } else if (aim == level) {
        const bool can = link("VipModel.isCanGain", {Value(aim)}).truthy();
        showVipBtn(true, can ? "可领取" : "已领取", go);
        btn->setGrayAndUnClick(!can);
    }
}

void ActionRechargeItem::updateGoodsItem(const std::vector<HolidayAim::Item>& all) {
    // Counting and placing use the filtered list, so the cells match what is shown and not the raw
    // reward list.
    const std::vector<HolidayAim::Item> rewards = kit::shownItems(all, "recharge goal rewards");
    const double n = static_cast<double>(rewards.size());
    const bool scrolls = band.lay(n * kCellStep);
    // Rewards that do not need scrolling are centred: three take 252 of 710, so the first starts
    // at 229 and the next ones at 313 and 397. A scrolling band starts at 0.
    const double x0 = scrolls ? 0 : (kRewardW - n * kCellStep) / 2;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // A new cell is made only when the row has fewer than it needs; the existing ones get new
        // data.
        if (i >= items_list.size()) {
            auto c = common::AwardItem::New(band.view());
            c->addDefaultTip();
            items_list.push_back(c);
        }
        const auto& c = items_list[i];
        c->setVisible(true);
        c->setPosition(x0 + kCellStep * static_cast<double>(i), 6);
        c->setData(rewards[i].bid, rewards[i].num);
        // Marks are applied after the item is set and on each fill, because a reused cell may have
        // held another item.
        kit::applyMarks(*c, rewards[i].bid, item_effects);
    }
    // Surplus cells are hidden and kept for a later, longer list.
    for (size_t i = rewards.size(); i < items_list.size(); ++i)
        items_list[i]->setVisible(false);
}

// Switches between a title alone in the middle of the row and a title with the upgrade line
// beneath it. Hiding works before the nodes were ever made, as each is tested for null.
void ActionRechargeItem::showVipProgress(bool on, int64_t level) {
    if (!on) {
        title->setPositionY(HEIGHT / 2);
        for (const engine::NodePtr& n :
             {engine::NodePtr(progress), engine::NodePtr(vip_img), engine::NodePtr(vip_num)})
            if (n) n->setVisible(false);
        return;
    }
    // Raises the title by 10 to make room for the line placed 16 below the middle.
    title->setPositionY(HEIGHT / 2 + 10);
    // The three nodes are made together on first use, so testing progress stands for all of them.
    if (!progress) {
        progress = common::createRichLabel(18, 302, {0.5, 0.5},
                                           {kRechargeProgressX, HEIGHT / 2 - kRechargeProgressDy},
                                           0, 0, kRechargeProgressW);
        progress->setName("progress");
        root->addChild(progress);
        vip_img = common::createImage(root, common::PathTool::imagePath("vip", "v"), 0,
                                      HEIGHT / 2 - kRechargeProgressDy, {0, 0.5});
        vip_img->setScale(kRechargeVipMarkScale);
        vip_img->setName("vip_img");
        const engine::Size glyph = common::getNumberSize("num5");
        vip_num = common::createTextAtlas(common::PathTool::getNumberRes("num5"),
                                          static_cast<int>(glyph.width),
                                          static_cast<int>(glyph.height), engine::Vec2{0, 0.5}, 0,
                                          HEIGHT / 2 - kRechargeProgressDy, root);
        vip_num->setScale(kRechargeVipMarkScale);
        vip_num->setName("vip_num");
    }
    progress->setVisible(true);
    vip_img->setVisible(true);
    vip_num->setVisible(true);
    const Value row = link("ChongzhiModel.getVipData")[level];
    if (!row.isTable()) return;
    // The amount shown is the configured gold total for the level less what the role has already
    // recharged: a total of 500 with 320 recharged shows 180. Without a role record nothing is
    // subtracted.
    const int64_t acc = role() ? role()->record()["gold_acc"].toInt(0) : 0;
    progress->setString(common::StringFormat(
        "再充值<img src='{0}' scale=0.35 /><div fontcolor={1}>{2}</div> 升级到",
        {Value(common::PathTool::getCommonRes("gold")), Value(common::tranformC3bTostr(309)),
         Value(row["gold"].toInt(0) - acc)}));
    vip_num->setString(std::to_string(level));
    // The VIP picture and the level follow the text's right end.
    const double textEnd = kRechargeProgressX + progress->getContentSize().width / 2;
    // The text is centred on x 80, so its right end is 80 plus half its width, which is known only
    // after setString. A text 200 wide ends at 180. The picture's content width is unscaled, so it
    // is multiplied by the scale: a picture 60 wide puts the number 21 further on.
    vip_img->setPositionX(textEnd);
    vip_num->setPositionX(textEnd + vip_img->getContentSize().width * kRechargeVipMarkScale);
}

void ActionRechargeItem::showVipBtn(bool on, const std::string& label, std::function<void()> fn) {
    if (!on) {
        if (btn) btn->setVisible(false);
        return;
    }
    // Button and listener are made once. The listener runs whatever btn_action_ holds at the time
    // of the click, so changing the action adds no second listener.
    if (!btn) {
        btn = common::createButton(root, "", 798, HEIGHT / 2, engine::Size{104, 47},
                                   common::PathTool::getBtnRes("btn1"), 24, palette(304));
        btn->getRoot()->setName("vip_btn");
        btn->addTouchEventListener(common::bindAlive(
            this, [](ActionRechargeItem& self, engine::Button*, common::CustomButton::TouchType t) {
                if (t == common::CustomButton::TouchType::ENDED && self.btn_action_)
                    self.btn_action_();
            }));
    }
    // Replaced on every showing, so a reused row does not run the action of its former goal.
    btn_action_ = std::move(fn);
    btn->setBtnLabel(label);
    btn->setVisible(true);
}

void ActionRechargeItem::setVisible(bool on) {
    if (root) root->setVisible(on);
}
void ActionRechargeItem::setPosition(const engine::Vec2& p) {
    if (root) root->setPosition(p);
}

// ---- the page

void ActionRechargeView::registerPanelTypes() {
    // Must run before a tab of these types is selected, since the window makes no page for a type
    // without a maker. One maker serves all of them; the page tells the kinds apart later by the
    // holiday's panel type.
    for (const int64_t type : kPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionRechargeView>(ctrl, area, bid, s);
        });
}

ActionRechargeView::ActionRechargeView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                       int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionRechargeView::~ActionRechargeView() {
    // In a destructor this call runs the class's own DeleteMe. If the page was already deleted by
    // the window, the row list is empty and no row is removed again.
    DeleteMe();
}

void ActionRechargeView::overrideView() {
    const engine::Size area = bottom_container->getContentSize();
    // The header has the width of a row and is centred like the rows, so its captions stand over
    // their columns.
    auto header =
        common::createLayout(bottom_container, (area.width - ActionRechargeItem::WIDTH) / 2,
                             area.height - kRechargeViewHeaderH,
                             engine::Size{ActionRechargeItem::WIDTH, kRechargeViewHeaderH});
    header->setName("bottom_title");
    // The strip is nine-sliced so that it spans the header.
    auto strip =
        common::createScale9Sprite(common::PathTool::getCommonRes("bg_title"),
                                   ActionRechargeItem::WIDTH / 2, kRechargeViewHeaderH / 2);
    strip->setContentSize(engine::Size{ActionRechargeItem::WIDTH, kRechargeViewHeaderH});
    strip->setName("header_strip");
    header->addChild(strip);
    // Placed at x 80, the same as the goal title in a row.
    common::createLabel(18, palette(302), {}, 80, kRechargeViewHeaderH / 2, "领奖条件", header, 2,
                        {0.5, 0.5});
    common::createLabel(18, palette(302), {}, kRewardX + kRewardW / 2, kRechargeViewHeaderH / 2,
                        "丰厚奖励", header, 2, {0.5, 0.5});
    // The list starts 10 above the container's bottom, leaving the lower edge to the arrow.
    scroll_view = common::createScrollView(area.width, kRechargeViewListH, 0, 10, bottom_container);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"), area.width / 2,
                        0);
}

// Builds the goals of the daily kind by joining the record's aims with the configuration group
// named by its first int argument. An empty optional means that no such group was found and the
// shown rows should stay; an aim without a configuration row still gives a goal, with no rewards.
std::optional<std::vector<HolidayAim>> ActionRechargeView::dailyGoals(
    const HolidayDetail& record) const {
    if (record.int_args.empty()) {
        engine::logError("holiday %lld: no daily recharge group named; the list stays as it was",
                         static_cast<long long>(record.bid));
        return std::nullopt;
    }
    const Value group =
        RechargeDailyModel::getInstance().getEveryChargeCfg()[record.int_args.front()];
    if (!group.isTable()) {
        engine::logError("holiday %lld: no daily recharge group %lld; the list stays as it was",
                         static_cast<long long>(record.bid),
                         static_cast<long long>(record.int_args.front()));
        return std::nullopt;
    }
    const int64_t career = role() ? role()->record()["career"].toInt(0) : 0;
    // A missing code gives 0, and the coin reward is then left out, as it could not be shown as an
    // item.
    const int64_t coinCode = base::Config::get("AssetsEnToCode")["coin"].toInt(0);
    std::vector<HolidayAim> goals;
    for (size_t i = 0; i < record.aim_list.size(); ++i) {
        HolidayAim g;
        g.aim = record.aim_list[i].aim;
        g.aim_str = record.aim_list[i].aim_str;
        // Aims and configuration rows are matched by position, not by aim value, and the rows
        // count from 1: the first aim takes row 1.
        const Value row = group[static_cast<int64_t>(i + 1)];
        if (row.isTable()) {
            const Value senior = row["senior_item"];
            if (senior.isTable() && senior.size() > 0) {
                // At most one senior item is added, ahead of the others. If the row distinguishes
                // careers it is the first entry whose fourth field equals the role's career: for
                // career 2 among entries for 1, 2 and 3, the second. Otherwise it is the first
                // entry that is a table.
                const bool byCareer = row["distinguish_career"].toInt(0) > 0;
                for (const Value& e : senior.elements()) {
                    if (!e.isTable()) continue;
                    if (byCareer && e[4].toInt(0) != career) continue;
                    g.item_list.push_back({e[1].toInt(0), e[2].toInt(0)});
                    break;
                }
            }
            if (const Value items = row["item"]; items.isTable())
                for (const Value& e : items.elements())
                    if (e.isTable()) g.item_list.push_back({e[1].toInt(0), e[2].toInt(0)});
            // Coins are configured as a bare amount, so they are turned into an item under the
            // coin's code and come last.
            if (const int64_t coin = row["coin"].toInt(0); coin > 0 && coinCode > 0)
                g.item_list.push_back({coinCode, coin});
        }
        goals.push_back(std::move(g));
    }
    return goals;
}

void ActionRechargeView::setDataVo(const HolidayDetailPtr& record, bool) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    // Without a summary the type is 0 and the record's goals are shown without special treatment.
    const int64_t type = s ? s->panel_type : 0;
    std::vector<HolidayAim> goals;
    std::optional<double> target;
    if (type == kDaily) {
        auto daily = dailyGoals(*record);
        // The rows stay as they were, though the page and its base have already taken the new
        // record.
        if (!daily) return;
        goals = std::move(*daily);
    } else {
        goals = record->aim_list;
        if (type == kVip && role()) {
            const int64_t level = role()->record()["vip_lev"].toInt(0);
            const auto n = static_cast<int64_t>(goals.size());
            const bool has = std::any_of(goals.begin(), goals.end(),
                                         [level](const auto& g) { return g.aim == level; });
            // Scrolls to the role's level if a goal has that level and it is at least 3. With 15
            // goals, level 5 gives 33.3, rounded up to 34 percent, while level 12 is within three
            // of the end and goes to 100.
            if (has && level >= 3)
                target = n <= level + 3
                             ? 100.0
                             : std::ceil(static_cast<double>(level) / static_cast<double>(n) * 100);
        }
    }
    const double width = scroll_view->getContentSize().width;
    // The inner height is never less than the visible one, so a short list starts at the top:
    // three rows need 281 and get 335, six rows get 557.
    const double inner =
        std::max(kRechargeViewListH, static_cast<double>(goals.size()) * kRechargeViewRowStep + 5);
    scroll_view->setInnerContainerSize(engine::Size{width, inner});
    // Comes after the inner size is set, because the percentage refers to that height.
    if (target) scroll_view->scrollToPercentVertical(*target, 0.2, true);
    // Rebuilt for each record so that no mark of an earlier one remains; if a bid occurs twice,
    // the later entry counts.
    item_effects.clear();
    for (const HolidayDetail::ItemEffect& e : record->item_effect_list)
        item_effects[e.bid] = e;
    // All rows are hidden first and the needed ones shown again below, so a shorter list leaves no
    // old goals on view.
    clearItem();
    for (size_t i = 0; i < goals.size(); ++i) {
        if (i >= item_list.size())
            item_list.push_back(ActionRechargeItem::New(ctrl, scroll_view, holiday_bid));
        auto& row = *item_list[i];
        row.setVisible(true);
        // Heights count from the bottom, so the first row gets the highest place: with an inner
        // height of 335 the rows stand at 243, 151 and 59.
        row.setPosition({width / 2, inner - kRechargeViewRowStep * static_cast<double>(i + 1)});
        row.updateHolidayVo(goals[i], item_effects);
    }
}

// Hides the rows without removing them; setDataVo takes them from item_list again.
void ActionRechargeView::clearItem() {
    for (const auto& r : item_list)
        r->setVisible(false);
}

void ActionRechargeView::DeleteMe() {
    // A row its root keeps alive goes only with its root.
    for (const auto& r : item_list)
        if (engine::isLive(r->getRoot())) r->getRoot()->removeFromParent();
    // Dropping the list makes a repeated DeleteMe find no rows, and the base is torn down after
    // them.
    item_list.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
