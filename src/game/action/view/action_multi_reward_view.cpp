/*
 * Shows the goals of all holidays that share one panel type as a single scrolling list, with one
 * progress line above it. Records arrive singly or in batches and collect gathers them in
 * holiday_list; nothing is drawn until every holiday of the type has its record. After that an
 * asked record lays the whole list out again, while an unasked one redraws the rows of its own
 * goals. Rows are filled by position through fillRow, which reads aim_list and item_effects, so
 * both must be current before the list draws.
 */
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
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/action/view/kit/gathered_aims.h"

namespace game {

using engine::Value;

namespace {

constexpr double kMultiRewardViewListH = 335, kMultiRewardViewRowStep = 92, kHeaderH = 34;
// The label hangs from its top right corner, so two lines of text need a higher start: 62 instead
// of 40, one font size of 22 more.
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
    // The strip is nine-sliced so that it spans the header.
    auto strip = common::createScale9Sprite(common::PathTool::getCommonRes("bg_title"),
                                            ActionRewardItem::WIDTH / 2, kHeaderH / 2);
    strip->setContentSize(engine::Size{ActionRewardItem::WIDTH, kHeaderH});
    strip->setName("header_strip");
    header->addChild(strip);
    for (const auto& [x, text] :
         {std::pair<double, const char*>{110, "领奖条件"}, {440, "丰厚奖励"}, {795, "奖励领取"}})
        common::createLabel(18, palette(302), {}, x, kHeaderH / 2, text, header, 2, {0.5, 0.5});
    // The first callback makes a row and the second fills it for a position. The list takes the
    // gap between rows, hence the step less the row's height. The maker copies ctrl and so does
    // not depend on the page.
    scroll_view = item_list.create(
        bottom_container, 0, 10, engine::Size{area.width, kMultiRewardViewListH},
        engine::Size{ActionRewardItem::WIDTH, ActionRewardItem::HEIGHT},
        kMultiRewardViewRowStep - ActionRewardItem::HEIGHT,
        [ctrl = ctrl](const engine::NodePtr& item) {
            auto row = ActionRewardItem::New(ctrl, item);
            row->setPosition({ActionRewardItem::WIDTH / 2, 0});
            return row;
        },
        common::bindAlive(this, &ActionMultiRewardView::fillRow));
    scroll_view->setName("scroll_view");
    tips_label = common::createLabel(20, palette(302), {}, area.width / 2, area.height / 2,
                                     "恭喜你，你已完成所有目标！", bottom_container, 2, {0.5, 0.5});
    tips_label->setName("tips_label");
    common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"), area.width / 2,
                        0);
}

void ActionMultiRewardView::registerEvents() {
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            // The event carries the holiday and then the goal; with fewer values no row can be
            // named. A goal that is not in this list, or has no row on show, is passed over.
            if (a.size() < 2) return;
            if (ActionRewardItem* row = rowOf(a[0].toInt(), a[1].toInt())) row->flyToBackPack();
        }));
}

// Two holidays may use the same goal number, so the search needs both values. The row still
// belongs to item_list; the result is null when the goal is unknown or its row is not shown.
ActionRewardItem* ActionMultiRewardView::rowOf(int64_t holidayBid, int64_t aim) const {
    const auto pos = aim_list.find(holidayBid, aim);
    return pos ? item_list.shown(*pos) : nullptr;
}

void ActionMultiRewardView::fillRow(ActionRewardItem& row, size_t pos) {
    const kit::GatheredAims::Place* place = aim_list.at(pos);
    if (!place) return;
    // Neighbouring rows can belong to different holidays, so the row is told its holiday before it
    // gets the goal.
    row.setHolidayBid(place->bid());
    row.updateHolidayVo(place->goal(), item_effects);
}

// Stores the record, replacing an earlier one of the same holiday, and tells whether the set is
// complete. With three holidays of the type the first two records give false and the third true; a
// later update of any of them replaces its entry and gives true again.
bool ActionMultiRewardView::collect(int64_t panelType, const HolidayDetailPtr& record) {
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
    return holiday_list.size() == expected;
}

void ActionMultiRewardView::updateComboxHoliday(int64_t panelType, const HolidayDetailPtr& record,
                                                bool asked) {
    if (!record || !engine::isLive(root_wnd)) return;
    // An early record is kept but not shown, so the list never appears with some of its holidays
    // absent.
    if (!collect(panelType, record)) return;
    if (asked) {
        setDataVo(holiday_list, true);
        return;
    }
    // A record the server sent by itself: the rows of its own goals.
    showTop();
    item_list.redraw(aim_list.refresh(record));
}

void ActionMultiRewardView::setMultiDataVo(int64_t panelType,
                                           const std::vector<HolidayDetailPtr>& records,
                                           bool asked) {
    if (!engine::isLive(root_wnd)) return;
    bool complete = false;
    // The result of the last record speaks for the whole batch, because collect never makes
    // holiday_list shorter. Drawing waits until all are stored, so the list is laid out once and
    // not once per record.
    for (const HolidayDetailPtr& r : records)
        if (r) complete = collect(panelType, r);
    if (!complete) return;
    if (asked) {
        setDataVo(holiday_list, true);
        return;
    }
    showTop();
    for (const HolidayDetailPtr& r : records)
        item_list.redraw(aim_list.refresh(r));
}

void ActionMultiRewardView::setDataVo(const std::vector<HolidayDetailPtr>& list, bool asked) {
    if (!engine::isLive(root_wnd)) return;
    // The two methods above pass holiday_list itself, which makes this a self-assignment;
    // std::vector allows that.
    holiday_list = list;
    showTop();
    if (!asked) {
        for (const HolidayDetailPtr& h : holiday_list)
            item_list.redraw(aim_list.refresh(h));
        return;
    }
    // Positions must be laid before the list is shown, because fillRow looks each of them up in
    // aim_list.
    aim_list.lay(holiday_list);
    tips_label->setVisible(aim_list.empty());
    item_list.show(aim_list.size(), false);
}

void ActionMultiRewardView::showTop() {
    // The parts drawn by the base class follow the first holiday alone; the progress line and the
    // item effects below draw on all of them.
    if (!holiday_list.empty()) ActionBaseView::setDataVo(holiday_list.front());

    std::map<int64_t, int64_t> keys;  // a later holiday's value wins
    for (const HolidayDetailPtr& h : holiday_list) {
        if (!h || h->aim_list.empty()) continue;
        // Only the first goal of each holiday is asked for its progress values.
        for (const int64_t k : {18, 23, 24, 29, 31, 32, 33, 34})
            if (const auto v = h->aim_list.front().arg(k)) keys[k] = *v;
    }
    struct Line {
        int64_t key;
        const char* text;
    };
    bool shown = false;
    // The order is the priority: the first key present is shown and the rest are ignored. If 23
    // and 29 are both there, the line for 23 appears.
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
    // This pair shares one label and is used only when no single key matched and both values are
    // there. If nothing matches, the label keeps its text.
    if (!shown && keys.contains(33) && keys.contains(34)) {
        progress_label->setString(common::StringFormat("铜钱消耗：{0}\n银两消耗：{1}",
                                                       {Value(keys[33]), Value(keys[34])}));
        progress_label->setPositionY(kProgressTwoLinesY);
    }

    // Rebuilt from nothing so that effects of replaced records do not linger. When two holidays
    // list the same item, the later one wins. The rows read this map, so showTop comes before any
    // redraw.
    item_effects.clear();
    for (const HolidayDetailPtr& h : holiday_list)
        if (h)
            for (const HolidayDetail::ItemEffect& e : h->item_effect_list)
                item_effects[e.bid] = e;
}

// Takes away the rows but keeps the gathered records and their positions.
void ActionMultiRewardView::clearItem() {
    item_list.show(0, true);
}

void ActionMultiRewardView::DeleteMe() {
    // Zero means nothing is bound. Resetting the handle lets the destructor call this again
    // without unbinding twice.
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    item_list.clear();
    aim_list.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
