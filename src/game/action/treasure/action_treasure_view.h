#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/treasure/action_treasure_item.h"
#include "game/action/view/kit/paged_lines.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class RichLabel;
}

namespace game {

class ActionCtrl;

// The order page of the crowd treasure window, shared by the front page and the grade zones:
// the orders in batches of nine as the list reaches its bottom, and on the right the latest
// winners (front page) or the zone's rules, under the activity countdown.
class ActionTreasureView : public std::enable_shared_from_this<ActionTreasureView> {
  public:
    static constexpr double WIDTH = 1053;
    static constexpr double HEIGHT = 576;
    static constexpr double kListWidth = 765;
    static constexpr double kListHeight = 566;
    static constexpr int one_row_num = 3;
    static constexpr int one_page_num = 9;
    static constexpr int txt_one_page_num = 7;

    static std::shared_ptr<ActionTreasureView> New(ActionCtrl* ctrl,
                                                   const engine::NodePtr& container);
    ~ActionTreasureView();

    void updateDataByType(const std::string& name, const engine::Value& itemBid = {});
    // A page answer: redrawn when it is this tab's page.
    void updateTreasurePageData(int64_t page);
    void updateTreasureList();
    void createOnePageItem();
    void adjustPagesPos();
    void updateRightTitle();
    void setLessTime(int64_t seconds);
    void updateAwardList();
    void createTxtOnePageItem();
    void setVisible(bool flag);
    void DeleteMe();
    // The page number of the shown tab; none for a tab that is no page.
    std::optional<int64_t> pageNumber() const;
    // One winner's line.
    static std::string winnerText(const engine::Value& winner);

    ActionCtrl* ctrl = nullptr;
    std::string treasureType;
    engine::Value item_bid;
    std::vector<ActionTreasureVoPtr> treasure_list;
    std::map<int, ActionTreasureItemPtr> item_list;
    int cur_page = 0;
    int pages_num = 0;
    engine::Value record_server;
    // The winners, txt_one_page_num at a time.
    kit::PagedLines txt_lines{{txt_one_page_num, 10, {0, 1}, 248, 15, 0, "winner_"}};
    engine::ScrollViewPtr scroll, award_scroll;
    engine::LayoutPtr root;

  private:
    void build(const engine::NodePtr& container);

    std::shared_ptr<base::SizedLabel> loading_label, time_caption, time_label, right_title,
        no_record_label;
    std::shared_ptr<common::RichLabel> rule_label;
    std::vector<services::GlobalEvent::Handle> events;
};

}  // namespace game
