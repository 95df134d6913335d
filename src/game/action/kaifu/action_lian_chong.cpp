/*
 * Builds a page for a run of days from two records: the page's own holiday feeds the bar, markers
 * and cards through setDataVo, and a linked holiday feeds the large reward and its button through
 * setSecDataVo. Both setters use widgets made in initView, which must have run first. Markers and
 * cards are created when first needed and then reused by index. A claim leaves through
 * sender16604, and the success event bound in registerEvents sends the matching rewards flying to
 * the bag.
 */
#include "game/action/kaifu/action_lian_chong.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/action_lian_chong_item.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/view/action_panel_type_view.h"

namespace game {

using engine::Value;

namespace {

// The strip is four card steps wide, 640, and is placed 30 right of kLianChongStripX, so it spans
// 90 to 730. The arrows are centred 30 outside its ends, at 60 and 760.
constexpr double kLianChongStripX = 60, kLianChongStripY = 170, kLianChongStripW = 4 * 160,
                 kStripH = 215, kCardStep = 160;
constexpr double kLianChongBarX = 90, kLianChongBarY = 120, kBarW = 600, kLianChongBarH = 20;
constexpr double kRewardY = 40, kCellStep = 84, kGuard = 1;
constexpr size_t kCardsInView = 4;
// A day's label: the normal text colour once reached, the greyed label's before.
constexpr int64_t kReached = 302, kGrey = 3;

}  // namespace

void ActionLianChong::registerPanelTypes() {
    ActionPanelTypeView::add(ActionRankPanelTypes::LianChong,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>&) {
                                 return ActionPage::create<ActionLianChong>(ctrl, area, bid);
                             });
}

ActionLianChong::ActionLianChong(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid)
    : ActionRankBaseView(ctrl, std::move(parent), holidayBid) {}

ActionLianChong::~ActionLianChong() {
    onDelete();
}

void ActionLianChong::initData() {
    days_list.clear();
    stone_list.clear();
    item_list.clear();
}

void ActionLianChong::initView() {
    const engine::Size size = parent_wnd ? parent_wnd->getContentSize() : engine::Size{};
    // Width and height fall back to the defaults separately when there is no parent or it has no
    // size yet; positions below are measured from the page's right and top edges and would
    // otherwise be negative.
    const engine::Size page{size.width > 0 ? size.width : kWidth,
                            size.height > 0 ? size.height : kHeight};
    root_wnd = common::createLayout(parent_wnd, 0, 0, page);
    root_wnd->setName("lianchong_page");
    createPageBackground(root_wnd, page);
    common::createImage(root_wnd, common::PathTool::getActionRes("action_lianchong_bg"),
                        page.width / 2, page.height - 90);
    if (const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid)) {
        const std::string name = rank::plainName(s->title2);
        auto title = common::createImage(
            root_wnd,
            name.empty() ? std::string()
                         : common::PathTool::getActionRes(std::string("txt_") + rank::kLang +
                                                          "_title2_" + name),
            20, page.height - 20, {0, 1});
        title->setName("title_image");
    }
    time_desc_label =
        common::createLabel(18, config::ConfigColor::labelColor(302), {}, 20, page.height - 120,
                            "活动剩余时间：", root_wnd, 2, {0, 0.5});
    time_desc_label->setName("time_desc_label");
    time_label = common::createLabel(18, config::ConfigColor::labelColor(310), {}, 20,
                                     page.height - 145, "", root_wnd, 2, {0, 0.5});
    time_label->setName("time_label");
    common::createSprite(
        common::PathTool::getActionRes(std::string("txt_") + rank::kLang + "_action_lianchong"),
        page.width - 200, page.height - 120, root_wnd, engine::Vec2{0.5, 0.5});
    const std::string atlas = common::PathTool::getNumberRes("num7");
    const engine::Size glyph = common::getNumberSize("num7");
    days_num = common::createTextAtlas(atlas, static_cast<int>(glyph.width),
                                       static_cast<int>(glyph.height), engine::Vec2{0.5, 0.5},
                                       page.width - 200, page.height - 120, root_wnd);
    days_num->setName("days_num");

    day_strip =
        common::createScrollView(kLianChongStripW, kStripH, kLianChongStripX + 30, kLianChongStripY,
                                 root_wnd, engine::ScrollView::Direction::HORIZONTAL);
    day_strip->setName("day_strip");
    day_strip->setBounceEnabled(false);
    common::createSprite(common::PathTool::getCommonRes("btn_jiantou1"), kLianChongStripX,
                         kLianChongStripY + kStripH / 2, root_wnd, engine::Vec2{0.5, 0.5});
    auto right = common::createSprite(
        common::PathTool::getCommonRes("btn_jiantou1"), kLianChongStripX + kLianChongStripW + 60,
        kLianChongStripY + kStripH / 2, root_wnd, engine::Vec2{0.5, 0.5});
    right->setFlippedX(true);

    // The area is 40 taller than the bar, whose centre is at y 40 + 20 / 2 = 50. Markers put their
    // stones at y 50 too, so the stones sit on the bar's line and the day labels, at y 12, fall
    // below it.
    bar_area = common::createLayout(root_wnd, kLianChongBarX, kLianChongBarY,
                                    engine::Size{kBarW, kLianChongBarH + 40});
    bar_area->setName("bar_area");
    common::createImage(bar_area, common::PathTool::getProgressRes("huoli_bg"), kBarW / 2,
                        40 + kLianChongBarH / 2);
    bar = engine::LoadingBar::create(common::PathTool::getProgressRes("green1"), 0);
    bar->setName("bar");
    bar->setPosition({kBarW / 2, 40 + kLianChongBarH / 2});
    bar_area->addChild(bar);

    common::createSprite(common::PathTool::getActionRes("invest_jiangli"), 90, kRewardY, root_wnd,
                         engine::Vec2{0.5, 0.5});
    reward_row = common::createLayout(root_wnd, 160, kRewardY - 37, engine::Size{500, 74});
    reward_row->setName("grand_reward");
    item_list.setParent(reward_row);
    big_btn = common::createButton(root_wnd, "领取", page.width - 110, kRewardY,
                                   engine::Size{150, 60}, common::PathTool::getBtnRes("btn1"), 24,
                                   config::ConfigColor::labelColor(304));
    big_btn->getRoot()->setName("big_btn");
    big_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onBigButton();
        }));
}

void ActionLianChong::registerEvents() {
    reward_evt = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS,
        common::bindAlive(this, [this](const services::EventArgs& a) {
            if (a.size() < 2) return;
            const int64_t bid = a[0].toInt();
            // The linked holiday has a single reward row, so its bid is enough; for the page's own
            // holiday the aim in a[1] picks the card.
            if (sec_holiday_bid && bid == *sec_holiday_bid) {
                flyToBackPack();
            } else if (bid == holiday_bid) {
                for (auto& card : days_list)
                    if (card->getAim() == a[1].toInt()) card->flyToBackPack();
            }
        }));
}

// The destructor calls this as well, so it has to bear a second run: the handle is zeroed, the
// lists are emptied, and the button is dropped after its DeleteMe, which therefore happens once.
void ActionLianChong::onDelete() {
    services::GlobalEvent::getInstance().UnBind(reward_evt);
    reward_evt = 0;
    days_list.clear();
    item_list.clear();
    if (big_btn) big_btn->DeleteMe();
    big_btn.reset();
}

// Bar and markers follow the record whether asked is set or not, while cards are created, placed
// and scrolled to only when it is set. A null record leaves the page as it was.
void ActionLianChong::setDataVo(const HolidayDetailPtr& record, bool asked) {
    if (!record) return;
    holiday_vo = record;
    setLessTime(record->remain_sec);
    const auto& aims = record->aim_list;
    const size_t n = aims.size();
    const int64_t f = record->finish;
    // One day has no span between days: its bar is full once the day is reached, and its one
    // marker stands at the bar's right end.
    if (n >= 2) {
        // The bar runs from the first day to the last, so n days make n - 1 spans, the same
        // spacing the markers use. With n = 7 and finish = 3 this is 2 / 6 * 100 = 33.3, rounded
        // up to 34, just past the third marker at 600 * 2 / 6 = 200. The clamp is needed because a
        // finish of 0 gives a negative value and a finish beyond n gives more than 100.
        const double percent =
            std::ceil(static_cast<double>(f - 1) / static_cast<double>(n - 1) * 100);
        bar_percent = std::clamp(percent, 0.0, 100.0);
    } else if (n == 1) {
        bar_percent = aims[0].aim <= f ? 100.0 : 0.0;
    } else {
        bar_percent.reset();
    }
    bar->setPercent(bar_percent.value_or(0));
    item_effects.clear();
    rank::mergeEffects(item_effects, record);
    // The record may have fewer days than the last one, so markers are hidden first; the loop
    // shows the first n again and makes those still lacking.
    for (const auto& m : stone_list)
        m->setVisible(false);
    if (n > 0) days_num->setString(std::to_string(n));
    if (n >= 1) {
        for (size_t i = 0; i < n; ++i) {
            if (i >= stone_list.size()) {
                auto marker = common::createLayout(bar_area, 0, 0, engine::Size{40, 60}, 0.5, 0);
                marker->setName("marker" + std::to_string(i + 1));
                auto back = common::createSprite(common::PathTool::getBtnRes("bg_btn"), 20, 50,
                                                 marker, engine::Vec2{0.5, 0.5});
                back->setScale(0.5);
                auto stone =
                    common::createSprite(common::PathTool::getActionRes("action_lianchong_stone"),
                                         20, 50, marker, engine::Vec2{0.5, 0.5});
                stone->setName("stone");
                auto label = common::createLabel(16, config::ConfigColor::labelColor(302), {}, 20,
                                                 12, "", marker, 2, {0.5, 0.5});
                label->setName("day_label");
                stone_list.push_back(marker);
            }
            const auto& marker = stone_list[i];
            marker->setVisible(true);
            marker->setPosition(
                {n == 1 ? kBarW : kBarW * static_cast<double>(i) / static_cast<double>(n - 1), 0});
            const auto label =
                std::dynamic_pointer_cast<base::SizedLabel>(marker->getChildByName("day_label"));
            // This tests the aim's own value, while the marker's place comes from its index. The
            // bar's fill and the lit stones therefore agree as long as the aims are numbered 1 to
            // n in order.
            const bool reached = aims[i].aim <= f;
            if (label) {
                label->setString(aims[i].aim_str);
                label->setTextColor(config::ConfigColor::labelColor(reached ? kReached : kGrey));
            }
            common::setChildUnEnabled(!reached, marker->getChildByName("stone"));
        }
    }
    // A refresh renews the cards whose aim is in the record and leaves before the layout, so the
    // strip is neither resized nor scrolled under the player.
    if (!asked) {
        for (const HolidayAim& aim : aims)
            for (auto& card : days_list)
                if (card->getAim() == aim.aim) card->updateHolidayVo(aim, item_effects);
        return;
    }
    const engine::Size view = day_strip->getContentSize();
    // The inner width is at least the view's own; seven cards need 7 * 160 = 1120.
    day_strip->setInnerContainerSize(
        engine::Size{std::max(view.width, kCardStep * static_cast<double>(n)), view.height});
    for (size_t i = 0; i < n; ++i) {
        if (i >= days_list.size()) days_list.push_back(ActionLianChongItem::New(ctrl, day_strip));
        ActionLianChongItem& card = *days_list[i];
        card.setPosition({kCardStep * static_cast<double>(i) + 5, 0});
        card.setHolidayBid(record->bid);
        card.updateHolidayVo(aims[i], item_effects);
    }
    // The strip shows four cards at its start, so the search begins with the fifth and stops at
    // the first claimable one. For index 4 of 7 the target is 5 / 7 * 100 = 71.4, rounded up to
    // 72.
    for (size_t i = kCardsInView; i < n; ++i) {
        if (aims[i].status != ActionGoalStatus::CLAIMABLE) continue;
        const double percent = std::ceil(static_cast<double>(i + 1) / static_cast<double>(n) * 100);
        scrolled_percent = percent;
        day_strip->scrollToPercentHorizontal(percent, 0.1, true);
        break;
    }
}

// Just the first aim of the linked holiday is used. A record with no aims is still stored, but the
// reward row and button then keep their state and onBigButton sends nothing.
void ActionLianChong::setSecDataVo(const HolidayDetailPtr& record, bool) {
    if (!record) return;
    holiday_sec_vo = record;
    sec_item_effects.clear();
    rank::mergeEffects(sec_item_effects, record);
    if (record->aim_list.empty()) return;
    const HolidayAim& aim = record->aim_list.front();
    item_list.show(aim.item_list, sec_item_effects, 0, 0, kCellStep);
    updateBigButton(aim.status);
}

// New data for the linked holiday ends the wait begun in onBigButton, so the lock is released
// before the button takes on its state.
void ActionLianChong::updateBigButton(std::optional<int64_t> status) {
    is_geting.release();
    kit::applyClaimState(*big_btn, status);
}

void ActionLianChong::onBigButton() {
    // This must precede take, or the lock would be held for a request that is never sent; front()
    // on an empty list is also undefined.
    if (!holiday_sec_vo || holiday_sec_vo->aim_list.empty()) return;
    if (!is_geting.take(root_wnd, kGuard, kit::kClaimingToast)) return;
    ctrl->sender16604(holiday_sec_vo->bid, holiday_sec_vo->aim_list.front().aim);
}

void ActionLianChong::flyToBackPack() {
    item_list.flyToBag();
}

void ActionLianChong::setTimeFormatString(int64_t seconds) {
    if (!engine::isLive(time_label)) return;
    if (seconds > 0) {
        time_label->setString(common::TimeTool::GetTimeFormatDayII(seconds));
    } else {
        // The caption announces remaining time, so it is blanked to let the ended message stand
        // alone.
        time_desc_label->setString("");
        time_label->setString("活动已结束");
    }
}

}  // namespace game
