/*
 * Lays out a static page of two sections, an icon, a title, an instruction text and a strip of
 * reward icons in both. createTopContainer makes the banner and the hidden labels, and
 * overrideView builds the sections and gives the strips their parent. setDataVo then refills the
 * strips from the first two aims of a record, through clearItem and updateGoodsItem. The page
 * sends no request of its own.
 */
#include "game/action/kaifu/action_attention_view.h"

#include <utility>

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/view/action_panel_type_view.h"

namespace game {

using engine::Value;

namespace {

constexpr double kLeftX = 40, kTextX = 140, kTextW = 685;
// Section 1's icon centre, the drop from a section's icon centre to its rewards' bottom edges,
// and the separating line, 5 under section 1's rewards: both reward lines stay inside the
// 380-high area and section 1's above the line.
constexpr double kSection1Y = 340, kSectionGap = 190, kRewardDrop = 140;
// 340 - 140 - 5 = 195. Section 2's icon centre is at 340 - 190 = 150, below the line, and its
// rewards stand at 150 - 140 = 10.
constexpr double kLineY = kSection1Y - kRewardDrop - 5;
constexpr double kRewardX = 140;

}  // namespace

// Section 1 gives the Instagram text; any other number gives the WeChat one. The tw flag changes
// just the account name put into {1}, and {0} is the highlight colour.
std::string ActionAttentionView::sectionText(int section, bool tw) {
    const Value colour(kit::colourText(309));
    if (section == 1)
        return common::StringFormat(
            "搜索<div fontcolor={0}>{1}</div>进行关注官方<div fontcolor={0}>Instagram</div>，"
            "把关注成功的截图通过官方微信或者FB发给客服，审核通过即可领取关注礼包。",
            {colour, Value(tw ? "udragame_pemb" : "udragame_dolk")});
    return common::StringFormat(
        "关注官方微信：<div fontcolor={0}>{1}</div>，即可马上获得微信关注大礼包（无须核实，关注后"
        "根据提示即可领取礼包）",
        {colour, Value(tw ? "udragamepemb" : "udragamedolk")});
}

void ActionAttentionView::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::Attention,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionAttentionView>(ctrl, area, bid, s);
                             });
}

ActionAttentionView::ActionAttentionView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                         int64_t holiday_bid,
                                         std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionAttentionView::~ActionAttentionView() {
    // The qualified call names the version that runs: inside a destructor a virtual call would not
    // reach a further derived class. DeleteMe may have run before, so it must bear a second call.
    ActionAttentionView::DeleteMe();
}

void ActionAttentionView::initData() {
    for (auto& strip : item_list)
        strip.clear();
}

void ActionAttentionView::createTopContainer() {
    const engine::Size size = root_wnd->getContentSize();
    top_container =
        common::createLayout(root_wnd, 5, size.height - 4, engine::Size{877, 169}, 0, 1);
    top_container->setName("top_container");
    // The summary may be missing; the banner is then created with an empty path.
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    action_top_bg = common::createImage(top_container, s ? kit::bannerImage(s->top_banner) : "",
                                        877 / 2.0, 169 / 2.0);
    action_top_bg->setName("action_top_bg");
    // The base writes its time and rule lines on every record: they exist here, never shown.
    for (auto* l : {&time_desc_label, &time_label, &contentLbl, &rule_label}) {
        *l = common::createLabel(18, config::ConfigColor::labelColor(302), {}, 0, 0, "",
                                 top_container);
        (*l)->setVisible(false);
    }
}

void ActionAttentionView::overrideView() {
    const bool tw = common::GlobalConstants::getInstance().IS_TW;
    const char* titles[] = {"Instagram关注大礼包", "微信关注大礼包"};
    const char* icons[] = {"action_icon_guanzhu", "action_icon_weixin"};
    for (int k = 0; k < 2; ++k) {
        // k = 0 gives y = 340 and k = 1 gives 150, so the titles stand at 365 and 175 and the
        // texts start at 345 and 155.
        const double y = kSection1Y - kSectionGap * k;
        common::createImage(bottom_container, common::PathTool::getActionRes(icons[k]), kLeftX + 40,
                            y);
        auto title = common::createLabel(24, config::ConfigColor::labelColor(310), {}, kTextX,
                                         y + 25, titles[k], bottom_container, 2, {0, 0.5});
        title->setName(std::string("title") + std::to_string(k + 1));
        // Anchored at its top left corner, so a longer text grows downwards from y + 5, towards
        // the rewards, and not up into the title.
        auto text = common::createRichLabel(20, 302, {0, 1}, {kTextX, y + 5}, 0, 0, kTextW);
        text->setName(std::string("text") + std::to_string(k + 1));
        text->setString(sectionText(k + 1, tw));
        bottom_container->addChild(text);
        item_list[k].setParent(bottom_container);
    }
    common::createImage(bottom_container, common::PathTool::getCommonRes("line"),
                        bottom_container->getContentSize().width / 2, kLineY);
}

// The second argument is ignored: a record redraws both strips whether or not it was asked for.
void ActionAttentionView::setDataVo(const HolidayDetailPtr& record, bool) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    item_effects = kit::effectsOf(*record);
    // Hidden before the refill, so a section without an aim in this record does not keep the
    // rewards of the last one.
    clearItem();
    if (record->aim_list.size() > 2)
        engine::logError("follow-us gifts %lld: %zu gifts, the page shows the first 2",
                         static_cast<long long>(record->bid), record->aim_list.size());
    // aim_list counts from 0 and sections from 1: aim 0 fills section 1. The size check lets a
    // record with one aim, or none, pass.
    for (int k = 0; k < 2; ++k)
        if (record->aim_list.size() > static_cast<size_t>(k))
            updateGoodsItem(k + 1, record->aim_list[static_cast<size_t>(k)].item_list);
}

void ActionAttentionView::updateGoodsItem(int section, const std::vector<HolidayAim::Item>& items) {
    // Keeps section - 1 inside the two-element array.
    if (section < 1 || section > 2) return;
    // Section 1: 340 - 0 - 140 = 200. Section 2: 340 - 190 - 140 = 10.
    const double y = kSection1Y - kSectionGap * (section - 1) - kRewardDrop;
    item_list[section - 1].show(items, item_effects, kRewardX, y);
}

void ActionAttentionView::clearItem() {
    for (auto& strip : item_list)
        strip.hideAll();
}

void ActionAttentionView::DeleteMe() {
    // The strips stand in bottom_container, so they are emptied before the base is torn down.
    for (auto& strip : item_list)
        strip.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
