#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/treasure/action_treasure_record_item.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;

// "我的夺宝": the player's own orders, running ones under "进行中" and closed ones under
// "已揭晓", drawn four at a time as the list bounces at its bottom; cells are reused.
class ActionTreasureRecordView : public std::enable_shared_from_this<ActionTreasureRecordView> {
  public:
    static constexpr double WIDTH = 1053;
    static constexpr double HEIGHT = 576;
    static constexpr double kListHeight = 566;
    static constexpr int one_page_num = 4;

    static std::shared_ptr<ActionTreasureRecordView> New(ActionCtrl* ctrl,
                                                         const engine::NodePtr& container);
    ~ActionTreasureRecordView();
    void updateTreasureRecord();
    void createOnePageItem();
    void adjustPagesPosII();
    void clearItem();
    void updateDataByType(const std::string&) {}
    void setVisible(bool flag);
    void setPosition(double x, double y);
    void DeleteMe();
    // The list's bounce at its bottom.
    void onBottom();

    ActionCtrl* ctrl = nullptr;
    std::vector<ActionTreasureVoPtr> treasure_list;
    std::map<int, ActionTreasureRecordItemPtr> item_list;
    int cur_page = 0;
    int pages_num = 0;
    engine::ScrollViewPtr scroll;
    engine::LayoutPtr root;
    engine::NodePtr running_title, closed_title;

  private:
    void build(const engine::NodePtr& container);
    engine::NodePtr createTitlePart(const std::string& text);

    std::shared_ptr<base::SizedLabel> empty_label;
    std::vector<services::GlobalEvent::Handle> events;
};

}  // namespace game
