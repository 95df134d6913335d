/*
 * Compares the boxes of a list's rows, as they stand on screen, with the box of the content that
 * holds them and, after a drag to the end, with the view itself. Every breach adds a line naming
 * the row's node path, so one row can give several lines and one call reports all of them.
 */
#include "support/list_rows.h"

#include <cmath>
#include <sstream>

#include "engine/widgets/layout.h"
#include "engine/widgets/place_check.h"
#include "engine/widgets/scroll_view.h"
#include "support/finger.h"
#include "support/finger_check.h"
#include "support/screen_box.h"

namespace testing_support {

namespace {

// Points a row may stand over, as the place check allows.
constexpr double kRounding = engine::PlaceCheck::kTolerance;

// Each of the four edges may stand over by the tolerance on its own; boxes that just touch count
// as inside.
bool within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.origin.x >= outer.origin.x - kRounding &&
           inner.origin.y >= outer.origin.y - kRounding &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + kRounding &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + kRounding;
}

std::string boxText(const engine::Rect& r) {
    std::ostringstream out;
    out << "(" << r.origin.x << ", " << r.origin.y << ") " << r.size.width << " x "
        << r.size.height;
    return out.str();
}

}  // namespace

std::vector<std::string> rowsOutOfPlace(engine::ScrollView& list, bool dragToEnd) {
    std::vector<std::string> out;
    if (dragToEnd) dragCellsToEnd(list, {0, list.getContentSize().height * 0.6});
    const auto& content = list.getInnerContainer();
    // Read after the drag, because dragging moves the content and its rows on the screen; a box
    // taken earlier would not match the rows.
    const engine::Rect contentBox = screenBox(*content);
    const engine::Node* lowest = nullptr;
    for (const auto& row : content->getChildren()) {
        // Hidden rows and those less than a point wide are passed over, so they can neither fail
        // nor count as the last row.
        if (!row || !row->isVisible() || row->getContentSize().width < 1) continue;
        const engine::Rect box = screenBox(*row);
        if (std::abs(box.origin.x - contentBox.origin.x) > kRounding)
            out.push_back(nodePath(*row) + " begins at " +
                          std::to_string(box.origin.x - contentBox.origin.x) +
                          " of its list, not at its left edge");
        if (!within(box, contentBox))
            out.push_back(nodePath(*row) + " drawn at " + boxText(box) +
                          " stands out of its list's content " + boxText(contentBox));
        // The smallest y is taken as the lowest row, whatever the order of the children; of rows
        // at equal height the first stays.
        if (lowest == nullptr || box.origin.y < screenBox(*lowest).origin.y) lowest = row.get();
    }
    // Without the drag the last row may rightly lie beyond the view, so this is checked only at
    // the end.
    if (dragToEnd && lowest != nullptr && !within(screenBox(*lowest), screenBox(list)))
        out.push_back(nodePath(*lowest) + ", the last row, does not stand wholly in the view " +
                      boxText(screenBox(list)) + " at the list's end");
    return out;
}

}  // namespace testing_support
