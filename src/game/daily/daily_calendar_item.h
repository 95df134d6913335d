#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/widgets/layout.h"

namespace engine {
class ImageView;
}

namespace game {

// One row of the weekly calendar (923 x 46, placed by its bottom centre): the time slot and
// the seven days, with a stripe on even rows.
class DailyCalendarItem : public std::enable_shared_from_this<DailyCalendarItem> {
  public:
    static constexpr double WIDTH = 923;
    static constexpr double HEIGHT = 46;
    static constexpr int kColumns = 8;

    static std::shared_ptr<DailyCalendarItem> create();
    DailyCalendarItem() = default;

    void setIndex(int index);
    int getIndex() const { return index; }
    // Column counted from 1.
    void setLabelByCols(int column, const std::string& text);
    std::string labelText(int column) const;
    void clearLabels();
    void DeleteMe();
    const engine::LayoutPtr& getRoot() const { return root; }

  private:
    void build();

    engine::LayoutPtr root;
    std::shared_ptr<engine::ImageView> background;
    int index = 0;
    std::map<int, base::SizedLabelPtr> label_list;
};

using DailyCalendarItemPtr = std::shared_ptr<DailyCalendarItem>;

}  // namespace game
