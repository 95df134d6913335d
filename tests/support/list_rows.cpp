#include "support/list_rows.h"

#include <cmath>
#include <sstream>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "support/finger.h"
#include "support/finger_check.h"
#include "support/screen_box.h"

namespace testing_support {

namespace {

constexpr double kRounding = 0.5;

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
    const engine::Rect contentBox = screenBox(*content);
    const engine::Node* lowest = nullptr;
    for (const auto& row : content->getChildren()) {
        if (!row || !row->isVisible() || row->getContentSize().width < 1) continue;
        const engine::Rect box = screenBox(*row);
        if (std::abs(box.origin.x - contentBox.origin.x) > kRounding)
            out.push_back(nodePath(*row) + " begins at " +
                          std::to_string(box.origin.x - contentBox.origin.x) +
                          " of its list, not at its left edge");
        if (!inside(box, contentBox))
            out.push_back(nodePath(*row) + " drawn at " + boxText(box) +
                          " stands out of its list's content " + boxText(contentBox));
        if (lowest == nullptr || box.origin.y < screenBox(*lowest).origin.y) lowest = row.get();
    }
    if (dragToEnd && lowest != nullptr && !inside(screenBox(*lowest), screenBox(list)))
        out.push_back(nodePath(*lowest) + ", the last row, does not stand wholly in the view " +
                      boxText(screenBox(list)) + " at the list's end");
    return out;
}

}  // namespace testing_support
