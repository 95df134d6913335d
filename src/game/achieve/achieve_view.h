/*
 * Declares a page that shares one selection and one list between its tree, its paging and its
 * event handlers. Create it through New, which runs the private build step; call DeleteMe when
 * done with it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/achieve/achieve_vo.h"
#include "services/global_event.h"

namespace common {
class CommonTree;
}

namespace game {

class AchieveItem;

// The achievement page: categories and sub-types as a tree, the rows of the chosen sub-type
// (or the recent list), four rows a page on demand, and the points.
class AchieveView : public std::enable_shared_from_this<AchieveView> {
  public:
    static constexpr int64_t one_page_num = 4;
    static constexpr double kRowGap = 5;
    static constexpr double kScrollWidth = 790;
    static constexpr double kScrollHeight = 484;

    static std::shared_ptr<AchieveView> New(const engine::NodePtr& parent, double x, double y);

    void setData(int64_t index = 1, int64_t subIndex = 1,
                 std::optional<int64_t> achieveBid = std::nullopt);
    void updateAchieveData();
    void createOnePageItem();
    void updateAchievePoint();
    void DeleteMe();

    engine::NodePtr root_wnd;
    engine::LayoutPtr left_panel;
    int64_t index = 1;
    int64_t sub_index = 1;
    // An achievement to scroll to, cleared once it is found or has no design row.
    std::optional<int64_t> achieve_bid;
    std::vector<AchieveVoPtr> achieve_array;
    // Pages built so far, from 0 to pages_num; rows up to cur_page * one_page_num are in use.
    int64_t cur_page = 0;
    int64_t pages_num = 0;
    // Rows kept for reuse, so it can be longer than achieve_array.
    std::vector<std::shared_ptr<AchieveItem>> item_list;
    engine::ScrollViewPtr scroll;
    base::SizedLabelPtr achieve_count;
    std::shared_ptr<common::CommonTree> tree;

  private:
    void build();
    void createTreeBar();
    void adjustPagesPos();
    void onBottom();
    void rebuildOrDefer();

    std::vector<services::GlobalEvent::Handle> events;
    // True only while setData drives the tree; rebuildOrDefer then sets rebuild_wanted instead of
    // rebuilding.
    bool selecting = false;
    bool rebuild_wanted = false;
};

}  // namespace game
