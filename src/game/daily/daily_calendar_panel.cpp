/*
 * Fills a weekly timetable from config tables: a row for each time slot, with the time in the
 * first column and Monday to Sunday after it. loadCallBack builds the frame and header, makes the
 * rows, writes the cells and drops rows that hold nothing for the player's level. These steps
 * share item_list, keyed by row number. openCallBack moves the highlight to today, and
 * closeCallBack takes the rows down.
 */
#include "game/daily/daily_calendar_panel.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_util.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/widgets/image_view.h"
#include "game/daily/daily_helpers.h"
#include "services/time_zone.h"

namespace game {

using engine::Value;

namespace {

constexpr double kFrameWidth = 959;
constexpr double kFrameHeight = 593;
constexpr double kRowHeight = DailyCalendarItem::HEIGHT;
constexpr double kHighlightHeight = DailyCalendarPanel::kGridHeight - 6;
constexpr double kRuleHeight = 447;
constexpr double kNoteY = 24;

using daily_helpers::roleLevel;

// The level of a daily activity, or none when the activity is unknown.
std::optional<int64_t> activityLevel(const Value& richang) {
    const Value row = base::Config::get("RiChang")[richang];
    if (!row.isTable()) return std::nullopt;
    // A known activity without limit_lev gives 0, which sets no bar. None is a different answer:
    // fillCells leaves the text as it is, and filterRows doesn't count the entry as a reason to
    // keep the row.
    return row["limit_lev"].toInt(0);
}

}  // namespace

std::shared_ptr<DailyCalendarPanel> DailyCalendarPanel::New(DailyCtrl& ctrl) {
    return std::make_shared<DailyCalendarPanel>(ctrl);
}

DailyCalendarPanel::DailyCalendarPanel(DailyCtrl& owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("daily_hdzl");
    bgReSize = engine::Size{kFrameWidth, kFrameHeight};
}

void DailyCalendarPanel::loadCallBack() {
    const auto panel = getPanelContainer();
    const engine::Size size = panel->getContentSize();
    container =
        common::createLayout(panel, (size.width - kGridWidth) / 2, size.height - kGridHeight - 10,
                             engine::Size{kGridWidth, kGridHeight});
    container->setName("grid");
    common::createLabel(18, config::ConfigColor::labelColor(308), {}, size.width / 2, kNoteY,
                        "限时活动只在固定时间开启，请留意活动时间哦", panel, 2, {0.5, 0.5});
    title_container = common::createLayout(container, 0, kGridHeight - kHeaderHeight,
                                           engine::Size{kGridWidth, kHeaderHeight});
    title_container->setName("header");
    scroll_view = common::createScrollView(kGridWidth, kRowsHeight, 0, 0, container);
    scroll_view->setBounceEnabled(false);
    scroll_view->setName("rows");
    scrollSize = {kGridWidth, kRowsHeight};
    select_item = common::createSizedImage(
        container, common::PathTool::getImage("daily", "calendar_select"),
        {kColumnWidth, kHighlightHeight}, kColumnWidth + kColumnWidth / 2 + 2, kGridHeight / 2);
    select_item->setName("today");
    // Shown only when the row area were lower than one row, which it never is.
    arrow = common::createImage(container, common::PathTool::getCommonRes("arrow_down"),
                                kGridWidth / 2, 0);
    arrow->setVisible(scrollSize.height < kRowHeight);
    buildHeader();
    buildRows();
    // Has to come before filterRows, which renumbers the rows from 1: afterwards an entry's seq
    // could find the wrong row or none.
    fillCells();
    filterRows();
}

void DailyCalendarPanel::buildHeader() {
    for (int i = 1; i <= DailyCalendarItem::kColumns; ++i) {
        // Column 2 takes numToChinese(1) for Monday and column 7 takes 6 for Saturday; Sunday's
        // name isn't built from a number, so it is written out.
        std::string text = i == 1   ? "时   间"
                           : i == 8 ? "星期日"
                                    : "星期" + common::StringUtil::numToChinese(i - 1);
        auto label = common::createLabel(19, config::ConfigColor::labelColor(301), {},
                                         kColumnWidth / 2 + kColumnWidth * (i - 1),
                                         kHeaderHeight / 2, text, title_container, 2, {0.5, 0.5});
        label->setName("head_" + std::to_string(i));
    }
    for (int i = 1; i <= 7; ++i) {
        common::createSizedImage(container, common::PathTool::getImage("daily", "calendar_line"),
                                 {3, kRuleHeight}, kColumnWidth * i, kGridHeight, {0.5, 1});
    }
}

void DailyCalendarPanel::buildRows() {
    const Value slots = base::Config::get("WeekCalendarTime");
    const int n = static_cast<int>(slots.size());
    for (int r = 1; r <= n; ++r) {
        // A row that exists already under this number is reused, so its node isn't added to the
        // scroll view twice.
        auto& item = item_list[r];
        if (!item) {
            item = DailyCalendarItem::create();
            scroll_view->getInnerContainer()->addChild(item->getRoot());
        }
        item->setIndex(r);
        item->setLabelByCols(1, slots[r]["hour_minute"].toText());
    }
    placeRows();
}

void DailyCalendarPanel::placeRows() {
    // Rows are placed by their bottom edge, counting down from the top: in a height of 460, row 1
    // stands at 414 and row 10 at 0. With few rows the view's own height is used, so they still
    // hang from the top.
    const double height =
        std::max(kRowHeight * static_cast<double>(item_list.size()), scrollSize.height);
    scroll_view->setInnerContainerSize({kGridWidth, height});
    int j = 0;
    for (const auto& [r, item] : item_list) {
        ++j;
        item->getRoot()->setPosition(kGridWidth / 2, height - kRowHeight * j);
        // Sets the stripes anew: if rows 2 and 5 are kept, they become 1 and 2, and the stripe
        // passes to the second.
        item->setIndex(j);
    }
    scroll_view->jumpToTop();
}

void DailyCalendarPanel::fillCells() {
    const Value calendar = base::Config::get("WeekCalendar");
    const Value caves = base::Config::get("WeekCalendarDongTian");
    const int64_t level = roleLevel();
    const bool caveOpen = base::FeatureLinks::call("GuildCaveCtrl.getOpenPanelState").truthy();
    for (int64_t d = 1; d <= calendar.size(); ++d) {
        calendar[d].forEach([&](const engine::Key& s, const Value& entry) {
            if (!entry.isTable()) return;
            std::string text = entry["desc"].toText();
            // A variant under the same day and key replaces the text only if the cave panel is
            // open and its level is reached; with too low a level the entry's own desc stays.
            const Value variant = caves[d][s];
            if (caveOpen && variant.isTable()) {
                const auto lev = activityLevel(variant["richang"]);
                if (lev && *lev <= level) text = variant["desc"].toText();
            } else if (const auto lev = activityLevel(entry["richang"]); lev && *lev > level) {
                // At level 30 an activity with limit 40 shows this, while one with limit 30 keeps
                // its desc.
                text = "无";
            }
            // Row and column come from the entry, not from the loop: week 1 goes to column 2, as
            // column 1 holds the time. A seq without a row is skipped.
            const auto it = item_list.find(static_cast<int>(entry["seq"].toInt(0)));
            if (it != item_list.end())
                it->second->setLabelByCols(static_cast<int>(entry["week"].toInt(0)) + 1, text);
        });
    }
}

void DailyCalendarPanel::filterRows() {
    const Value calendar = base::Config::get("WeekCalendar");
    const int64_t level = roleLevel();
    std::vector<int> keep;
    for (const auto& [r, item] : item_list) {
        for (int64_t d = 1; d <= calendar.size(); ++d) {
            // Looked up with the row number as key, while fillCells goes by seq; the two have to
            // agree in the config for a row to be judged by the cells it shows.
            const Value entry = calendar[d][r];
            if (!entry.isTable()) continue;
            const auto lev = activityLevel(entry["richang"]);
            if (lev && *lev <= level) {
                keep.push_back(r);
                break;
            }
        }
    }
    // With nothing open all rows stay, so the filter alone can't empty the grid.
    if (keep.empty()) return;
    // New keys 1, 2, 3 follow the old order. Dropped rows need DeleteMe as well, because the
    // scroll view still holds their nodes.
    std::map<int, DailyCalendarItemPtr> kept;
    for (const auto& [r, item] : item_list) {
        if (std::find(keep.begin(), keep.end(), r) != keep.end())
            kept.emplace(static_cast<int>(kept.size()) + 1, item);
        else
            item->DeleteMe();
    }
    item_list = std::move(kept);
    placeRows();
}

void DailyCalendarPanel::openCallBack() {
    selectDaily(todayColumn());
}

int DailyCalendarPanel::todayColumn() {
    const auto now = static_cast<int64_t>(engine::Director::getInstance().getCalendarTime());
    const int weekday = services::TimeZone::getInstance().toCalendar(now).weekday;
    // Weekday 0 is Sunday, which stands last here: 0 gives 7, while 3 stays 3.
    return weekday == 0 ? 7 : weekday;
}

void DailyCalendarPanel::selectDaily(int column) {
    // Day 1 lies after the time column, so its centre is one and a half columns in, plus 2. Before
    // loading and after closing there is no highlight to move.
    if (select_item)
        select_item->setPosition(kColumnWidth * column + kColumnWidth / 2 + 2, kGridHeight / 2);
}

void DailyCalendarPanel::closeCallBack() {
    for (const auto& [r, item] : item_list)
        item->DeleteMe();
    item_list.clear();
    scroll_view.reset();
    container.reset();
    title_container.reset();
    select_item.reset();
    arrow.reset();
}

}  // namespace game
