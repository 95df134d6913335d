/*
 * Shows the first goal of the holiday's record as a row of rewards with one button whose picture
 * and action follow that goal's status. initView makes the nodes, setDataVo fills them and
 * remembers aim and status, and onButton acts on those two values. Depending on the status, a
 * touch either signs up and opens the store's rating page or asks for the reward. The reward event
 * then starts the flight to the bag, while a later record updates the button.
 */
#include "game/action/kaifu/action_reputation_view.h"

#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/device_services.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/view/action_panel_type_view.h"

namespace game {

using engine::Value;

namespace {

constexpr double kReputationViewRewardY = 170, kReputationViewCellStep = 84,
                 kReputationViewGuard = 1, kStarStep = 42;

std::string langImage(const char* name) {
    return common::PathTool::getActionRes(std::string("txt_") + rank::kLang + "_" + name);
}

}  // namespace

void ActionReputationView::registerPanelTypes() {
    ActionPanelTypeView::add(ActionConstants::EvaluationType,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>&) {
                                 return ActionPage::create<ActionReputationView>(ctrl, area, bid);
                             });
}

ActionReputationView::ActionReputationView(ActionCtrl* ctrl, engine::NodePtr parent,
                                           int64_t holidayBid)
    : ActionBaseView(ctrl, std::move(parent), holidayBid) {}

ActionReputationView::~ActionReputationView() {
    ActionReputationView::DeleteMe();
}

// Must run before setDataVo, which uses reward_area and btn without checking them.
void ActionReputationView::initView() {
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("reputation_page");
    root_wnd = root;
    createPageBackground(root, size);
    common::createImage(root, common::PathTool::getActionRes("action_reputation_bg"),
                        size.width / 2, size.height / 2);
    common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"), size.width / 2,
                        size.height, {0.5, 1});
    common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"), size.width / 2, 0,
                        {0.5, 0});
    const std::string& logo = common::GlobalConstants::getInstance().LOGO_PNG;
    auto logoImg = common::createImage(
        root, common::PathTool::getLoginRes(logo.empty() ? "logo" : rank::plainName(logo)), 150,
        size.height - 80);
    logoImg->setScale(0.5);
    common::createImage(root, langImage("action_wxhpsdl"), size.width / 2 + 100, size.height - 60);
    common::createImage(root, langImage("action_wfhp"), size.width / 2 + 100, size.height - 120);
    common::createImage(root, langImage("action_hplbjl"), size.width / 2,
                        kReputationViewRewardY + 70);
    // Index 2 sits on the centre line: the five stars stand at -84, -42, 0, 42 and 84 from it.
    for (int i = 0; i < 5; ++i) {
        auto star = common::createSprite(common::PathTool::getCommonRes("star_select"),
                                         size.width / 2 + kStarStep * (i - 2), size.height - 170,
                                         root, engine::Vec2{0.5, 0.5});
        star->setScale(0.5);
    }
    auto rule = common::createRichLabel(18, 302, {0.5, 1}, {size.width / 2, size.height - 200}, 4,
                                        0, size.width - 100);
    rule->setName("rule_text");
    // The rule comes from the window's holiday summary, so it is there before the detailed record
    // arrives. Without a summary the text stays empty.
    if (const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid))
        rule->setString(s->rule_str);
    root->addChild(rule);
    // The area is 74 high and starts 37 below the reward line, so it spans 133 to 207 with its
    // middle at 170.
    reward_area =
        common::createLayout(root, 0, kReputationViewRewardY - 37, engine::Size{size.width, 74});
    reward_area->setName("reward_area");
    items_list.setParent(reward_area);
    btn = common::createButton(root, "", size.width / 2, 60, engine::Size{180, 64},
                               common::PathTool::getActionRes("fest_btn"));
    btn->getRoot()->setName("review_btn");
    btn->setImageLabel(langImage("action_ghp"));
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onButton();
        }));
}

void ActionReputationView::registerEvents() {
    reward_evt = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS,
        common::bindAlive(this, [this](const services::EventArgs& a) {
            if (a.size() < 2 || !holiday_vo) return;
            // Both the bid and the aim must match, because the event is global and also reports
            // other rewards. Before setDataVo has stored an aim, nothing flies.
            if (a[0].toInt() == holiday_vo->bid && aim && a[1].toInt() == *aim) flyToBackPack();
        }));
}

void ActionReputationView::setDataVo(const HolidayDetailPtr& record, bool) {
    if (!record) return;
    holiday_vo = record;
    // Cleared first, so that effects of an earlier record don't mix with the new ones.
    item_effects.clear();
    rank::mergeEffects(item_effects, record);
    // A record without goals leaves the aim, the button and the shown rewards as they were.
    if (record->aim_list.empty()) return;
    const HolidayAim& first = record->aim_list.front();
    aim = first.aim;
    status = first.status;
    updateButton(first.status);
    const double width = reward_area->getContentSize().width;
    const std::vector<HolidayAim::Item> items = kit::shownItems(first.item_list, "goal rewards");
    items_list.show(items, item_effects,
                    kit::RewardStrip::centredStart(width, items.size(), kReputationViewCellStep), 0,
                    kReputationViewCellStep);
}

// Status 0 shows the rating picture, 1 the claim picture, and 2 another picture with the button
// grey and untouchable. A missing or different status leaves the picture alone.
void ActionReputationView::updateButton(std::optional<int64_t> state) {
    // Released ahead of the status check, so any record with a goal ends a pending claim guard,
    // even one without a status.
    is_geting.release();
    if (!state) return;
    if (*state == 0) {
        btn->setImageLabel(langImage("action_ghp"));
        btn->setGrayAndUnClick(false);
    } else if (*state == 1) {
        btn->setImageLabel(common::PathTool::getChongzhiRes("recharge_lqjl"));
        btn->setGrayAndUnClick(false);
    } else if (*state == 2) {
        btn->setImageLabel(common::PathTool::getChongzhiRes("recharge_ylq"));
        btn->setGrayAndUnClick(true);
    }
}

void ActionReputationView::onButton() {
    if (!aim) return;
    // The guard covers both actions: while it is held, a further touch stops here and sends no
    // second request.
    if (!is_geting.take(root_wnd, kReputationViewGuard, kit::kClaimingToast)) return;
    if (status == 0) {
        // The request goes out whether or not the device offers store rating; only opening the
        // rating page depends on that.
        ctrl->sender16606(holiday_bid);
        auto& device = engine::DeviceServices::get();
        if (device.offers(engine::DeviceServices::Service::AppStoreRating))
            device.openAppStoreRating();
        // The guard is released before the panel closes, and the return follows at once, so no
        // member of the page is used after closePanel.
        is_geting.release();
        ctrl->closePanel();
        return;
    }
    // The guard stays held after the claim is sent; updateButton releases it when the next record
    // with a goal arrives.
    if (status == 1) ctrl->sender16604(holiday_bid, *aim, 0);
}

void ActionReputationView::flyToBackPack() {
    items_list.flyToBag();
}

// May run explicitly and again from the destructor, so the handle is zeroed and the button tested
// and reset. The base is torn down last, after the page's own parts.
void ActionReputationView::DeleteMe() {
    services::GlobalEvent::getInstance().UnBind(reward_evt);
    reward_evt = 0;
    items_list.clear();
    if (btn) btn->DeleteMe();
    btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
