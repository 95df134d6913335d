/*
 * Draws an event's page with one button that leads to where the event is played. initView builds
 * the backgrounds, then calls overrideView for the texts, the reward strip and the button. The
 * content has two sources: updateDescLabel fills the rule, title and button art from the holiday's
 * summary in the controller's data, while setDataVo takes the detail record with the rewards and
 * the jump target. A touch on the button reaches onJump, which hands the record's client_reward
 * and the table of jumps() to kit::runJump.
 */
#include "game/action/kaifu/action_desc_view.h"

#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/view/action_panel_type_view.h"

namespace game {

using engine::Value;

namespace {

constexpr double kDescViewStripW = 450, kDescViewStripX = 60, kDescViewStripY = 90;
constexpr double kTitleY = 500;

using action_view::link;

}  // namespace

const std::vector<kit::JumpEntry>& ActionDescView::jumps() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<kit::JumpEntry> table = {
        kit::jumpFindNpc(),
        kit::jumpFindScenePos(),
        {"guess", [](const kit::JumpArgs&) { link("AnswerCtrl.openGuessPanel"); }},
        {"worldRedPacket",
         [](const kit::JumpArgs&) { link("RedpacketCtrl.openSelectPanel", {Value(true)}); }},
        kit::jumpClosing("miling", [] { ActionCtrl::getInstance().openSecretPanel(); }),
        kit::jumpGuildBeast(),
        kit::jumpClosing("skypresent", [] { link("SkyPresentCtrl.openPanel"); }),
    };
    return table;
}

void ActionDescView::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::Desc,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionDescView>(ctrl, area, bid, s);
                             });
}

ActionDescView::ActionDescView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                               std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionDescView::~ActionDescView() {
    ActionDescView::DeleteMe();
}

void ActionDescView::initView() {
    // The root takes the parent's size while the parent is live and falls back to kWidth by
    // kHeight otherwise. The images below are placed from this size.
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    root_wnd = root;
    createPageBackground(root, size);
    common::createImage(root, common::PathTool::getActionRes("action_reputation_bg"),
                        size.width / 2, size.height / 2);
    common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"), size.width / 2,
                        size.height, {0.5, 1});
    // Mirrored about its top edge, so that it lies inside the page along the bottom.
    common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"), size.width / 2, 0,
                        {0.5, 1})
        ->setScaleY(-1);
    // Comes after root_wnd is set, because the widgets built there are attached to it.
    overrideView();
}

void ActionDescView::overrideView() {
    const auto white = config::ConfigColor::labelColor(302);
    action_title = common::createImage(root_wnd, "", kDescViewStripX, kTitleY, {0, 0.5});
    action_title->setName("action_title");
    common::createImage(root_wnd, kit::langImage("action_hplbjl"), kDescViewStripX, 200, {0, 0.5});
    time_desc_label = common::createLabel(20, white, engine::Color4B{0, 0, 0, 255}, kDescViewStripX,
                                          430, "活动剩余时间：", root_wnd, 2, {0, 0.5});
    time_desc_label->setName("time_desc_label");
    time_label =
        common::createLabel(20, config::ConfigColor::labelColor(310), engine::Color4B{0, 0, 0, 255},
                            kDescViewStripX + 140, 430, "", root_wnd, 2, {0, 0.5});
    time_label->setName("time_label");
    // Anchored by its top left corner, so the text starts at 400, under the time row at 430,
    // whatever its length.
    rule_label = common::createLabel(18, white, {}, kDescViewStripX, 400, "", root_wnd, 2, {0, 1});
    rule_label->setName("rule_label");
    rule_label->setDimensions(kDescViewStripW, 0);
    strip_ = common::createLayout(root_wnd, kDescViewStripX, kDescViewStripY,
                                  engine::Size{kDescViewStripW, 80});
    reward_strip.setParent(strip_);
    jump_btn = common::CustomButton::New(root_wnd, common::PathTool::getActionRes("fest_btn"));
    jump_btn->getRoot()->setName("jump_btn");
    jump_btn->setPosition(700, 200);
    // Has to follow the widgets above: it writes to rule_label, action_title and jump_btn without
    // checking them for null.
    updateDescLabel();
}

void ActionDescView::updateDescLabel() {
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    // With no summary for this holiday, the rule and title stay empty and the button keeps the art
    // it was made with.
    if (!s) return;
    rule_label->setString(kit::lineBreaks(s->rule_str));
    common::updateImage(action_title, kit::titleImage(s->title2), kDescViewStripX, kTitleY,
                        {0, 0.5});
    jump_btn->setBtnStateImg(kit::bannerImage(s->top_banner), std::nullopt);
}

void ActionDescView::registerEvents() {
    jump_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onJump();
        }));
}

void ActionDescView::onJump() {
    // A touch before a record has arrived, or on an event that names no target, does nothing.
    if (!holiday_vo || holiday_vo->client_reward.empty()) return;
    kit::runJump(jumps(), holiday_vo->client_reward);
}

void ActionDescView::setDataVo(const HolidayDetailPtr& record, bool) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    // Taken before the rewards are drawn, since updateGoodsItem passes item_effects on to the
    // strip.
    item_effects = kit::effectsOf(*record);
    // Draws the rewards of the first goal; a record without goals leaves the strip as it was.
    if (!record->aim_list.empty()) updateGoodsItem(record->aim_list.front().item_list);
}

void ActionDescView::updateGoodsItem(const std::vector<HolidayAim::Item>& all) {
    const std::vector<HolidayAim::Item> items = kit::shownItems(all, "goal rewards");
    // Centres the row, counting 84 for each reward: three take 252 of the 450, so the row starts
    // at 99, and five start at 15.
    const double x0 = (kDescViewStripW - static_cast<double>(items.size()) * 84) / 2;
    reward_strip.show(items, item_effects, x0, 0);
}

// Can run more than once, by a caller and again from the destructor, so the button is checked
// before use and reset afterwards.
void ActionDescView::DeleteMe() {
    reward_strip.clear();
    if (jump_btn) jump_btn->DeleteMe();
    jump_btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
