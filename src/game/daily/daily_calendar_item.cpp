/*
 * Draws one striped line of a table whose cells are created only when first written. create makes
 * and builds the row, setIndex sets its number and stripe, and setLabelByCols fills a cell. Hidden
 * cells keep their label for reuse but read as empty through labelText.
 */
#include "game/daily/daily_calendar_item.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"

namespace game {

namespace {
// Columns share the row's width equally.
constexpr double kColumnWidth = static_cast<int>(DailyCalendarItem::WIDTH / 8);
}  // namespace

std::shared_ptr<DailyCalendarItem> DailyCalendarItem::create() {
    // build calls shared_from_this, so a shared pointer must own the item first.
    auto item = std::make_shared<DailyCalendarItem>();
    item->build();
    return item;
}

void DailyCalendarItem::build() {
    root = engine::Layout::create();
    root->setContentSize({WIDTH, HEIGHT});
    root->setAnchorPoint(0.5, 0);
    common::keepAliveWith(root, shared_from_this());
    background =
        common::createSizedImage(root, common::PathTool::getImage("daily", "calendar_stripe"),
                                 {WIDTH, HEIGHT}, WIDTH / 2, HEIGHT / 2);
    background->setName("stripe");
    background->setVisible(false);
}

void DailyCalendarItem::setIndex(int i) {
    index = i;
    root->setName("row_" + std::to_string(i));
    background->setVisible(i % 2 == 0);
}

void DailyCalendarItem::setLabelByCols(int column, const std::string& text) {
    // Checked before the map access, because operator[] would add an entry for a wrong column.
    if (column < 1 || column > kColumns) return;
    // A reference, so the label made below lands in the map. Column 3 is centred at 57.5 + 115 * 2
    // = 287.5.
    auto& label = label_list[column];
    if (!label) {
        label = common::createLabel(19, config::ConfigColor::labelColor(302), {},
                                    kColumnWidth / 2 + kColumnWidth * (column - 1), HEIGHT / 2, "",
                                    root, 2, {0.5, 0.5});
        label->setName("col_" + std::to_string(column));
    }
    label->setString(text);
    // An earlier clearLabels may have hidden it.
    label->setVisible(true);
}

std::string DailyCalendarItem::labelText(int column) const {
    const auto it = label_list.find(column);
    return it != label_list.end() && it->second->isVisible() ? it->second->getString() : "";
}

void DailyCalendarItem::clearLabels() {
    for (const auto& [column, label] : label_list)
        label->setVisible(false);
}

void DailyCalendarItem::DeleteMe() {
    label_list.clear();
    common::doRemoveFromParent(root);
}

}  // namespace game
