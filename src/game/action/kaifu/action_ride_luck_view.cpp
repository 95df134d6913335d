/*
 * Draws skeletons described by the record's client_reward keyword and offers a button that leads
 * to a matching panel. The keyword is split at commas: each element but the last describes a
 * skeleton as name|action|scale|x|y, and setDataVo checks and places them. onButton splits the
 * stored keyword again and looks up its third element in a fixed table. The countdown runs
 * separately through a weak reference to the page.
 */
#include "game/action/kaifu/action_ride_luck_view.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "common/split.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/rank/rank_tools.h"
#include "game/action/view/action_panel_type_view.h"

namespace game {

using engine::Value;

namespace {

// Scales and places are the server's: kept within what the page can show.
constexpr double kMaxScale = 5, kMaxCoord = 2000;

struct Target {
    const char* word;
    const char* tab;
};
// Pairs the keyword's word with the tab name the hero panel is given; the two often differ, as
// with "halo" and "shinering". A new target needs a row here.
constexpr Target kTargets[] = {{"ride", "ride"},        {"beast", "beast"},
                               {"halo", "shinering"},   {"chair", "chair"},
                               {"anima", "AnimaEquip"}, {"footmark", "footprint"}};

// Accepts a text only if all of it is one finite number within the bound, both ends included. With
// a bound of 5, "1.5", "-1" and "5" pass, while "", "1.5x", " 2" and "5.1" give no value.
std::optional<double> number(const std::string& text, double bound) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The finite test matters because from_chars also reads "inf" and "nan", and a NaN would slip
    // through the bound comparison, which is false for it.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(v) || std::abs(v) > bound)
        return std::nullopt;
    return v;
}

}  // namespace

void ActionRideLuckView::registerPanelTypes() {
    ActionPanelTypeView::add(ActionRankPanelTypes::RideLuck,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>&) {
                                 return ActionPage::create<ActionRideLuckView>(ctrl, area, bid);
                             });
}

ActionRideLuckView::ActionRideLuckView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid)
    : ActionBaseView(ctrl, std::move(parent), holidayBid) {}

ActionRideLuckView::~ActionRideLuckView() {
    ActionRideLuckView::DeleteMe();
}

void ActionRideLuckView::initView() {
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("ride_luck_page");
    root_wnd = root;
    createPageBackground(root, size);
    common::createImage(root, common::PathTool::getActionRes("panel_bg_1"), size.width / 2,
                        size.height / 2);
    common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"), size.width / 2,
                        size.height, {0.5, 1});
    common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"), size.width / 2, 0,
                        {0.5, 0});
    if (const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid)) {
        const std::string name = rank::plainName(s->title2);
        // An empty plain name passes an empty path, so no picture name is put together from a
        // prefix alone.
        auto title = common::createImage(
            root,
            name.empty() ? std::string()
                         : common::PathTool::getActionRes(std::string("txt_") + rank::kLang +
                                                          "_title2_" + name),
            20, size.height - 20, {0, 1});
        title->setName("title_image");
    }
    time_desc_label = common::createLabel(18, config::ConfigColor::labelColor(302), {}, 20,
                                          size.height - 130, "活动剩余时间：", root, 2, {0, 0.5});
    time_desc_label->setName("time_desc_label");
    // Placed from the caption's measured width, so the time follows the caption directly; the
    // caption must be created first.
    time_label = common::createLabel(18, config::ConfigColor::labelColor(310), {},
                                     20 + time_desc_label->getContentSize().width,
                                     size.height - 130, "", root, 2, {0, 0.5});
    time_label->setName("time_label");
    common::createImage(root, common::PathTool::getBgRes("bg_18"), size.width / 2 - 200, 120);
    common::createImage(root, common::PathTool::getBgRes("bg_18"), size.width / 2 + 200, 120);
    auto arrow =
        common::createImage(root, common::PathTool::getCommonRes("arrow5"), size.width / 2, 220);
    arrow->setScaleX(-1);
    go_btn = common::createButton(root, "立即进阶", size.width / 2, 45, engine::Size{144, 56},
                                  common::PathTool::getBtnRes("btn1"), 24,
                                  config::ConfigColor::labelColor(304));
    go_btn->getRoot()->setName("go_btn");
    go_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onButton();
        }));
}

void ActionRideLuckView::setDataVo(const HolidayDetailPtr& record, bool) {
    if (!record) return;
    holiday_vo = record;
    // Set ahead of the keyword checks, so the countdown is refreshed even when the record
    // describes no skeletons.
    setLessTime(record->remain_sec);
    if (record->client_reward.empty()) return;
    const std::vector<std::string> elements = common::Split(record->client_reward, ",");
    // The last element is no skeleton, so three elements describe two. The empty test keeps the
    // unsigned subtraction from wrapping round to a huge count.
    const size_t described = elements.empty() ? 0 : elements.size() - 1;
    const size_t spines = std::min(described, kMaxSpines);
    if (described > kMaxSpines)
        engine::logError("ride luck %lld: %zu skeletons in the keyword, the first %zu drawn",
                         static_cast<long long>(holiday_bid), described, kMaxSpines);
    for (size_t i = 0; i < spines; ++i) {
        const std::vector<std::string> f = common::Split(elements[i], "|");
        // A malformed element is logged, counted from 1, and skipped; the others are still drawn.
        if (f.size() < 5) {
            engine::logError("ride luck %lld: skeleton element %zu is not name|action|scale|x|y",
                             static_cast<long long>(holiday_bid), i + 1);
            continue;
        }
        const auto scale = number(f[2], kMaxScale);
        const auto x = number(f[3], kMaxCoord), y = number(f[4], kMaxCoord);
        if (!scale || !x || !y) {
            engine::logError("ride luck %lld: skeleton element %zu has no usable scale or place",
                             static_cast<long long>(holiday_bid), i + 1);
            continue;
        }
        // The slot index equals the element index. If element 0 is skipped and element 1 is good,
        // the list grows to two with slot 0 left null, and a later record can still fill it.
        if (i >= spine_list.size()) spine_list.resize(i + 1);
        auto& spine = spine_list[i];
        // A skeleton is created once per slot and added to the page. Later records reuse the node
        // and change only its scale, animation and place.
        if (!spine) {
            // A name that is no plain resource name gives the default skeleton.
            const std::string name = rank::plainName(f[0]);
            const std::string action = f[1] == f[0] ? std::string() : rank::plainName(f[1]);
            spine = common::createSpineByName(name, action);
            spine->setName("spine" + std::to_string(i + 1));
            root_wnd->addChild(spine);
        }
        spine->setScale(*scale);
        spine->setAnimation(0, f[1], true);
        spine->setAnchorPoint({0.5, 0.5});
        spine->setPosition({*x, *y});
    }
}

void ActionRideLuckView::setLessTime(int64_t seconds) {
    // The callback holds the page weakly, so a running countdown doesn't keep it alive. It returns
    // false once the page or its label is gone, and true after writing the time.
    rank::startCountdown(time_label, seconds, [weak = common::weakSelf(this)](int64_t s) {
        const auto self = weak.lock();
        if (!self || !engine::isLive(self->time_label)) return false;
        self->time_label->setString(common::TimeTool::GetTimeFormatDayII(s));
        return true;
    });
}

void ActionRideLuckView::onButton() {
    if (!holiday_vo) return;
    const std::vector<std::string> elements = common::Split(holiday_vo->client_reward, ",");
    // The target word is read at index 2, so a shorter keyword does nothing and leaves the panel
    // open.
    if (elements.size() < 3) return;
    for (const Target& t : kTargets) {
        // For "a|b|1|100|200,c|d|1|300|200,chair" the third element is "chair", which opens the
        // tab "chair".
        if (elements[2] != t.word) continue;
        base::FeatureLinks::call("RoleCtrl.openRoleHeroPanel", {Value(t.tab)});
        break;
    }
    // Reached for an unknown word too: no panel is opened then, but this one still closes.
    ctrl->closePanel();
}

// Also run by the destructor, so the button is tested and reset. Clearing the list drops the
// page's own references to the skeletons before the base is torn down.
void ActionRideLuckView::DeleteMe() {
    spine_list.clear();
    if (go_btn) go_btn->DeleteMe();
    go_btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
