#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/node.h"

namespace common {
class TabSelectBar;
}

namespace game {

class AchieveView;

// The achievement window: the local ranking, the cross ranking (while it is open), the
// achievements and the circle shop as tabs. It returns to the devil-train or fate-stone window
// it was opened over.
class AchievePanel : public base::BaseView, public std::enable_shared_from_this<AchievePanel> {
  public:
    struct Tab {
        int64_t name = 0;
        std::string label;
        engine::NodePtr view;  // the page once built
    };

    static std::shared_ptr<AchievePanel> New();
    AchievePanel();
    ~AchievePanel() override;

    void setOpenValues(int64_t nameType, int64_t subIndex, int64_t subIndex2,
                       std::optional<int64_t> achieveBid);
    void openTabByName(int64_t name);
    void changeTabBarIndex(int position);

    const std::vector<Tab>& tabs() const { return tab_table; }
    std::shared_ptr<AchieveView> achieveView() const { return achieve_page; }
    std::string titleImage() const { return title_name; }
    const std::shared_ptr<common::TabSelectBar>& getTabBar() const { return tabBar; }

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    void recordCallBack();
    void createTabBar();

    std::optional<int64_t> nameType;
    std::optional<int64_t> sub_index;
    int64_t sub_index2 = 1;
    std::optional<int64_t> achieve_bid;

    std::vector<Tab> tab_table;
    std::string common_tag;
    engine::Value common_cur_tab;
    std::string title_name;
    engine::NodePtr frame;
    std::shared_ptr<engine::Node> title;
    std::shared_ptr<common::TabSelectBar> tabBar;
    std::shared_ptr<AchieveView> achieve_page;
};

}  // namespace game
