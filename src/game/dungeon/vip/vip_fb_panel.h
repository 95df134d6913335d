#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "services/global_event.h"

namespace game {

class DungeonCtrl;
class VipFbView;

// The window "西行之路": one page per tab name (the VIP page, and the fly-up page for its
// name), each asking for its series' records and queue whenever it is shown, and redrawing its
// cards on the series' count event.
class VipFbPanel : public common::CommonBackground,
                   public std::enable_shared_from_this<VipFbPanel> {
  public:
    static std::shared_ptr<VipFbPanel> New(DungeonCtrl& ctrl);
    explicit VipFbPanel(DungeonCtrl& ctrl);
    ~VipFbPanel() override;

    void openTabByName(const std::string& tabName, std::optional<int64_t> dungBid = {});
    void changeTabBarIndex(int index);
    void openDungBid(int64_t dungBid);

    const std::shared_ptr<VipFbView>& currentPage() const { return pre_panel; }

    std::optional<int64_t> dung_bid;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    struct Tab {
        std::string label;
        std::string name;
    };
    void showPage(const std::string& name);

    DungeonCtrl& ctrl;
    const std::vector<Tab> tabs_;
    int selected_ = 0;
    std::map<std::string, std::shared_ptr<VipFbView>> panel_lists;
    std::shared_ptr<VipFbView> pre_panel;
    std::shared_ptr<VipFbView> vipView;
    std::shared_ptr<VipFbView> flyView;
    services::GlobalEvent::Handle count_evt = 0;
    services::GlobalEvent::Handle count2_evt = 0;
};

}  // namespace game
