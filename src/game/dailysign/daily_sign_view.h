#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "services/global_event.h"

namespace common {
class TabSelectBar;
}

namespace game {

class DailySignPage;

// The welfare window: a column of tabs on the left whose pages are made on their first choice
// in an opening, the chosen page beside it and three tabs at the right edge. It decides which
// tabs exist for the role's level, the edition and each feature's state, and keeps their red
// dots; the controller's red-dot pass calls its checks.
class DailySignView : public common::CommonBackground,
                      public std::enable_shared_from_this<DailySignView> {
  public:
    static std::shared_ptr<DailySignView> New();
    DailySignView();
    ~DailySignView() override;

    static constexpr double kWidth = 1076;
    static constexpr double kHeight = 646;

    using Creator = std::shared_ptr<DailySignPage> (DailySignView::*)(const engine::NodePtr&);
    struct TabRow {
        std::string name;
        std::string label;
        Creator createFunc = nullptr;
        std::function<int64_t()> open_lev;
        int64_t sort = 0;
        bool is_show = true;
        bool prio = false;
        std::string txt_icon;
        bool labelFormatted = false;
        bool forcedHidden = false;  // hidden for the rest of the run
    };
    // The row of that name, or null.
    TabRow* rowByName(const std::string& name);
    const TabRow* rowByName(const std::string& name) const;
    const std::vector<TabRow>& rows() const { return TAB_TABLE; }
    // The names of the tabs in the column, top first.
    std::vector<std::string> tabNames() const;
    std::optional<std::string> selectedTab() const;

    void close() override;
    void openTabByLev();
    void changeTabBarIndex(int index);
    void createRightTabBar();
    void changeRightTabIndex(int index);
    bool isFunctionOpenByLev(int64_t level) const;

    // ---- red-dot checks: each sets the tab's dot while the left bar exists
    bool checkDailyTishi();
    bool checkLevTishi();
    bool checkOnlineTishi();
    bool checkSevenDayTishi();
    bool checkRotateTishi();
    bool checkMillionTishi();
    bool checkAssetsBackTishi();
    bool checkFriendCallTishi();
    bool checkFriendBackTishi();
    bool checkFestGiftTishi();
    void onTipsIconUpdate();

    // The page of a tab made in this opening, or null.
    DailySignPage* pageOf(const std::string& name) const;
    common::TabSelectBar* leftBar() const { return tab_bar.get(); }
    common::TabSelectBar* rightBar() const { return rightTabBar.get(); }
    const engine::ScrollViewPtr& tabScroll() const { return tab_scroll; }
    const engine::NodePtr& panel() const { return main_container; }

    int64_t index = 1;
    int64_t order = 0;
    std::optional<std::string> index_name;
    engine::Value subName;

  protected:
    void createRootWnd() override;
    void openCallBack() override;
    void closeCallBack() override;
    void actionCallBack() override;
    void onExit() override;

  private:
    void initView();
    void initEvent();
    void createTabBar();
    bool markTab(const std::string& name, bool on);
    int64_t roleLev() const;
    int64_t levelOf(const TabRow& row) const { return row.open_lev ? row.open_lev() : 0; }

    std::shared_ptr<DailySignPage> createRotateTable(const engine::NodePtr& panel);
    std::shared_ptr<DailySignPage> createSignPanel(const engine::NodePtr& panel);
    std::shared_ptr<DailySignPage> createFestGiftPanel(const engine::NodePtr& panel);
    std::shared_ptr<DailySignPage> createReturnAssets(const engine::NodePtr& panel);
    std::shared_ptr<DailySignPage> createCodePanel(const engine::NodePtr& panel);
    std::shared_ptr<DailySignPage> createMillionPanel(const engine::NodePtr& panel);
    std::shared_ptr<DailySignPage> createLevGiftPanel(const engine::NodePtr& panel);
    std::shared_ptr<DailySignPage> createOnlinePanel(const engine::NodePtr& panel);
    std::shared_ptr<DailySignPage> createSevenHappy(const engine::NodePtr& panel);
    std::shared_ptr<DailySignPage> createLoadResPanel(const engine::NodePtr& panel);
    std::shared_ptr<DailySignPage> createFriendCallUI(const engine::NodePtr& panel);
    std::shared_ptr<DailySignPage> createFriendBackUI(const engine::NodePtr& panel);
    // A page another feature builds, through its link; null until that feature lands.
    std::shared_ptr<DailySignPage> linkedPage(const char* link, const engine::NodePtr& panel);

    std::vector<TabRow> TAB_TABLE;
    std::vector<TabRow*> tab_table;
    std::map<std::string, std::shared_ptr<DailySignPage>> pages;
    std::shared_ptr<common::TabSelectBar> tab_bar;
    std::shared_ptr<common::TabSelectBar> rightTabBar;
    std::vector<std::string> rightNames;
    engine::NodePtr main_container;
    engine::LayoutPtr root_layer;
    engine::ScrollViewPtr tab_scroll;
    int64_t role_lev_evt = 0;
    int64_t bound_role_lev = 0;
    services::GlobalEvent::Handle rich_man_evt = 0;
};

}  // namespace game
