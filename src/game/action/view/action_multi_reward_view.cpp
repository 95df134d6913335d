#include "game/action/view/action_multi_reward_view.h"

#include <algorithm>
#include <map>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"

namespace game {

using engine::Value;

namespace {

constexpr double kMultiRewardViewListH = 335, kMultiRewardViewRowStep = 92, kHeaderH = 34;
constexpr double kProgressX = 865, kProgressY = 40, kProgressTwoLinesY = 62;

using action_view::palette;

}  // namespace

void ActionMultiRewardView::registerPanelTypes() {
    ActionPanelTypeView::add(
        ActionConstants::MultiRewardType, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                             int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionMultiRewardView>(ctrl, area, bid, s);
        });
}

ActionMultiRewardView::ActionMultiRewardView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                             int64_t holiday_bid,
                                             std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionMultiRewardView::~ActionMultiRewardView() {
    DeleteMe();
}

void ActionMultiRewardView::overrideView() {
    progress_label = common::createLabel(22, palette(310), {}, kProgressX, kProgressY, "",
                                         top_container, 2, {1, 1});
    progress_label->setName("progress_label");
    const engine::Size area = bottom_container->getContentSize();
    auto header = common::createLayout(bottom_container, (area.width - ActionRewardItem::WIDTH) / 2,
                                       area.height - kHeaderH,
                                       engine::Size{ActionRewardItem::WIDTH, kHeaderH});
    header->setName("bottom_title");
    for (const auto& [x, text] :
         {std::pair<double, const char*>{110, "领奖条件"}, {440, "丰厚奖励"}, {795, "奖励领取"}})
        common::createLabel(18, palette(302), {}, x, kHeaderH / 2, text, header, 2, {0.5, 0.5});
    scroll_view =
        common::createScrollView(area.width, kMultiRewardViewListH, 0, 10, bottom_container);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    tips_label = common::createLabel(20, palette(302), {}, area.width / 2, area.height / 2,
                                     "恭喜你，你已完成所有目标！", bottom_container, 2, {0.5, 0.5});
    tips_label->setName("tips_label");
    common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"), area.width / 2,
                        0);
}

void ActionMultiRewardView::registerEvents() {
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            if (a.size() < 2) return;
            for (const auto& row : item_list) {
                if (row->getHolidayBid() == a[0].toInt() && row->getAim() == a[1].toInt()) {
                    row->flyToBackPack();
                    return;
                }
            }
        }));
}

void ActionMultiRewardView::updateComboxHoliday(int64_t panelType, const HolidayDetailPtr& record,
                                                bool asked) {
    if (!record) return;
    const auto& group = ctrl->getData().getHolidayList();
    const auto expected =
        static_cast<size_t>(std::count_if(group.begin(), group.end(), [panelType](const auto& s) {
            return s.panel_type == panelType;
        }));
    const auto same = std::find_if(holiday_list.begin(), holiday_list.end(),
                                   [&record](const auto& r) { return r->bid == record->bid; });
    if (same != holiday_list.end())
        *same = record;
    else
        holiday_list.push_back(record);
    if (holiday_list.size() == expected) setDataVo(holiday_list, asked);
}

void ActionMultiRewardView::setDataVo(const std::vector<HolidayDetailPtr>& list, bool asked) {
    if (!engine::isLive(root_wnd)) return;
    holiday_list = list;
    if (!holiday_list.empty()) ActionBaseView::setDataVo(holiday_list.front());

    std::map<int64_t, int64_t> keys;  // a later holiday's value wins
    for (const HolidayDetailPtr& h : holiday_list) {
        if (!h || h->aim_list.empty()) continue;
        for (const int64_t k : {18, 23, 24, 29, 31, 32, 33, 34})
            if (const auto v = h->aim_list.front().arg(k)) keys[k] = *v;
    }
    struct Line {
        int64_t key;
        const char* text;
    };
    bool shown = false;
    for (const Line& l : {Line{18, "当前挖宝次数：{0}"}, Line{23, "已捉妖数：{0}"},
                          Line{24, "已闯层数：{0}"}, Line{29, "装备强化积分：{0}"},
                          Line{31, "伙伴累积积分：{0}"}, Line{32, "阴阳石消耗个数：{0}"}}) {
        if (const auto it = keys.find(l.key); it != keys.end()) {
            progress_label->setString(common::StringFormat(l.text, {Value(it->second)}));
            progress_label->setPositionY(kProgressY);
            shown = true;
            break;
        }
    }
    if (!shown && keys.contains(33) && keys.contains(34)) {
        progress_label->setString(common::StringFormat("铜钱消耗：{0}\n银两消耗：{1}",
                                                       {Value(keys[33]), Value(keys[34])}));
        progress_label->setPositionY(kProgressTwoLinesY);
    }

    aim_list.clear();
    item_effects.clear();
    for (const HolidayDetailPtr& h : holiday_list) {
        if (!h) continue;
        for (const HolidayAim& g : h->aim_list)
            aim_list.push_back({g, h->bid});
        for (const HolidayDetail::ItemEffect& e : h->item_effect_list)
            item_effects[e.bid] = e;
    }
    if (!asked) {
        for (const TaggedAim& t : aim_list)
            for (const auto& row : item_list)
                if (row->getAim() == t.aim.aim && row->getHolidayBid() == t.holiday_bid) {
                    row->updateHolidayVo(t.aim, item_effects);
                    break;
                }
        return;
    }
    tips_label->setVisible(aim_list.empty());
    clearItem();
    const double width = scroll_view->getContentSize().width;
    const double inner = std::max(
        kMultiRewardViewListH, static_cast<double>(aim_list.size()) * kMultiRewardViewRowStep + 5);
    scroll_view->setInnerContainerSize(engine::Size{width, inner});
    for (size_t i = 0; i < aim_list.size(); ++i) {
        if (i >= item_list.size()) item_list.push_back(ActionRewardItem::New(ctrl, scroll_view));
        ActionRewardItem& row = *item_list[i];
        row.setVisible(true);
        row.setPosition({width / 2, inner - kMultiRewardViewRowStep * static_cast<double>(i + 1)});
        row.setHolidayBid(aim_list[i].holiday_bid);
        row.updateHolidayVo(aim_list[i].aim, item_effects);
    }
}

void ActionMultiRewardView::clearItem() {
    for (const auto& row : item_list)
        row->setVisible(false);
}

void ActionMultiRewardView::DeleteMe() {
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    item_list.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
