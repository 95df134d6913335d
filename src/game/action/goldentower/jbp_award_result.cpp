/*
 * Keeps the latest reward list and lays its showable records out as rows of cells in a scroll
 * area. openView stores the list first; an open window is refilled at once, otherwise open() leads
 * to loadCallBack, which makes the scroll area and then calls fill. Cells are reused from one
 * filling to the next and let go on closing.
 */
#include "game/action/goldentower/jbp_award_result.h"

#include <algorithm>

#include "common/award_item.h"
#include "common/node_factories.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/widgets/layout.h"

namespace game {

using engine::Value;

namespace {

constexpr double kAreaY = 30, kTitleDrop = 22;

}  // namespace

JBPAwardResult::JBPAwardResult() {
    bgReSize = engine::Size{600, 440};
}

void JBPAwardResult::openView(const Value& list) {
    list_ = list;
    IS_SHOW = true;
    if (isOpen())
        fill();
    else
        open();
}

void JBPAwardResult::loadCallBack() {
    const auto& panel = getPanelContainer();
    const engine::Size size = panel->getContentSize();
    common::createLabel(24, config::ConfigColor::labelColor(302), {}, size.width / 2,
                        size.height - kTitleDrop, "恭喜获得", panel, 2, {0.5, 0.5})
        ->setName("title");
    // The area centred across the panel, under the title.
    scroll = common::createScrollView(kAreaW, kAreaH, (size.width - kAreaW) / 2, kAreaY, panel);
    scroll->setName("reward_scroll");
    fill();
}

// Returns early while there is no scroll area; loadCallBack calls it again once the area is made.
void JBPAwardResult::fill() {
    if (!scroll) return;
    std::vector<std::pair<int64_t, int64_t>> rewards;  // item bid, count
    if (list_.isTable()) {
        for (const Value& r : list_.elements()) {
            if (!r.isTable() ||
                !common::AwardItem::canShow(r["bid"].toInt(0), "treasure bowl rewards"))
                continue;
            rewards.emplace_back(r["bid"].toInt(), r["num"].toInt(0));
        }
    }
    // All cells are hidden first, so after 8 rewards and then 3, cells 4 to 8 stay out of sight.
    for (const auto& cell : cells)
        cell->setVisible(false);
    // Rounds up: 7 rewards give 11 / 5 = 2 rows, 200 high, so the inner height stays at 290; 11
    // rewards give 3 rows and 300, which scrolls.
    const auto rows = static_cast<double>((rewards.size() + kPerRow - 1) / kPerRow);
    const double innerH = std::max(kAreaH, rows * kRowStep);
    scroll->setInnerContainerSize(engine::Size{kAreaW, innerH});
    // Centre of the first column: (520 - 500) / 2 + 50 = 60.
    const double left = (kAreaW - kCellStep * kPerRow) / 2 + kCellStep / 2;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (i >= cells.size()) {
            cells.push_back(common::AwardItem::New(scroll->getInnerContainer()));
            cells.back()->addDefaultTip();
        }
        const auto& cell = cells[i];
        cell->setData(rewards[i].first, rewards[i].second);
        // The cell hangs from its centre.
        cell->setAnchorPoint(0.5, 0.5);
        // Rows count down from the top while y grows upwards: with an inner height of 290, reward
        // index 6 is column 1, row 1, at (160, 140).
        cell->setPosition(left + kCellStep * static_cast<double>(i % kPerRow),
                          innerH - kRowStep * (static_cast<double>(i / kPerRow) + 0.5));
        cell->setVisible(true);
    }
    scroll->jumpToTop();
}

void JBPAwardResult::closeCallBack() {
    IS_SHOW = false;
    cells.clear();
    scroll.reset();
}

}  // namespace game
