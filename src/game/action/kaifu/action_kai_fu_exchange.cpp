/*
 * Lays out a three-column header bar above a vertical list that holds one row per aim of the
 * holiday record. Data enters through setDataVo, where the asked flag chooses between a full
 * layout and an in-place refresh of rows already made. Rows are pooled in item_list, reused by
 * index in a layout and matched by aim in a refresh. The reward event bound in registerEvents
 * finds its row by the same aim, and DeleteMe undoes that binding before the rows go.
 */
#include "game/action/kaifu/action_kai_fu_exchange.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/kai_fu_exchange_item.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/view/action_panel_type_view.h"

namespace game {

using engine::Value;

namespace {

constexpr double kHeaderH = 34, kKaiFuExchangeRowStep = KaiFuExchangeItem::HEIGHT + 5;

}  // namespace

void ActionKaiFuExchange::registerPanelTypes() {
    ActionPanelTypeView::add(ActionRankPanelTypes::KaiFuExchange,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>&) {
                                 return ActionPage::create<ActionKaiFuExchange>(ctrl, area, bid);
                             });
}

ActionKaiFuExchange::ActionKaiFuExchange(ActionCtrl* ctrl, engine::NodePtr parent,
                                         int64_t holidayBid)
    : ActionBaseView(ctrl, std::move(parent), holidayBid) {}

ActionKaiFuExchange::~ActionKaiFuExchange() {
    ActionKaiFuExchange::DeleteMe();
}

void ActionKaiFuExchange::initData() {
    item_list.clear();
}

void ActionKaiFuExchange::overrideView() {
    const double w = bottom_container->getContentSize().width;
    const double h = bottom_container->getContentSize().height;
    const std::string lb = common::GlobalConstants::getInstance().LB;
    auto header =
        common::createLayout(bottom_container, 0, h - kHeaderH, engine::Size{w, kHeaderH});
    header->setName("exchange_header");
    createHeaderBar(header);
    const std::string titles[] = {lb, common::StringFormat("{0}物品", {Value(lb)}), "操作"};
    const double xs[] = {80, 405, 798};
    for (size_t i = 0; i < 3; ++i) {
        auto l = common::createLabel(20, config::ConfigColor::labelColor(301), {}, xs[i],
                                     kHeaderH / 2, titles[i], header, 2, {0.5, 0.5});
        l->setName("column" + std::to_string(i + 1));
    }
    // The list starts 20 above the container's bottom and gives up the same 20 in height, which
    // leaves a strip for the arrow while its top still meets the header.
    scroll_view = common::createScrollView(w, h - kHeaderH - 20, 0, 20, bottom_container);
    scroll_view->setName("exchange_list");
    scroll_view->setBounceEnabled(false);
    common::createSprite(common::PathTool::getCommonRes("arrow_down"), w / 2, 0, bottom_container,
                         engine::Vec2{0.5, 0});
}

void ActionKaiFuExchange::registerEvents() {
    reward_evt = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS,
        common::bindAlive(this, [this](const services::EventArgs& a) {
            // The size test has to come first, as a[0] is compared with the bid and a[1] with the
            // rows' aims.
            if (a.size() < 2 || !holiday_vo || a[0].toInt() != holiday_vo->bid) return;
            for (auto& row : item_list)
                if (row->getAim() == a[1].toInt()) row->flyToBackPack();
        }));
}

void ActionKaiFuExchange::setDataVo(const HolidayDetailPtr& record, bool asked) {
    if (!record) return;
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    // A refresh keeps the row count, the positions and the effects merged by the last full layout.
    // An aim without a row is passed over, so nothing is drawn before the first full layout.
    if (!asked) {
        for (const HolidayAim& aim : record->aim_list)
            for (auto& row : item_list)
                if (row->getAim() == aim.aim) row->updateHolidayVo(aim, item_effects);
        scrollToButton();
        return;
    }
    const size_t n = record->aim_list.size();
    const engine::Size view = scroll_view->getContentSize();
    // Rows are placed from the top, row i at inner minus i + 1 steps. When they fill the view the
    // last lands at y 5, the added margin; when they do not, the view's height is used so that the
    // first row still starts at the top.
    const double inner = std::max(kKaiFuExchangeRowStep * static_cast<double>(n) + 5, view.height);
    scroll_view->setInnerContainerSize(engine::Size{view.width, inner});
    item_effects.clear();
    rank::mergeEffects(item_effects, record);
    // Rows left from a longer record stay in the pool, hidden; the loop below shows the first n
    // again.
    for (auto& row : item_list)
        row->setVisible(false);
    for (size_t i = 0; i < n; ++i) {
        if (i >= item_list.size())
            item_list.push_back(KaiFuExchangeItem::New(ctrl, scroll_view, holiday_bid));
        KaiFuExchangeItem& row = *item_list[i];
        row.setVisible(true);
        row.setPosition(
            {view.width / 2, inner - kKaiFuExchangeRowStep * static_cast<double>(i + 1)});
        row.updateHolidayVo(record->aim_list[i], item_effects);
    }
    scrollToButton();
}

// The destructor runs this again after an explicit call, so the handle is zeroed and the list
// emptied, which leaves the second pass no rows to delete.
void ActionKaiFuExchange::DeleteMe() {
    services::GlobalEvent::getInstance().UnBind(reward_evt);
    reward_evt = 0;
    for (auto& row : item_list)
        row->DeleteMe();
    item_list.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
