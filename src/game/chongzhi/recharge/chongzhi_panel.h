#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

class ChongzhiCtrl;
class ChongzhiPage;
class ChongzhiView;

// The recharge window: the frame, a vertical tab bar at its right edge ("充值" and the super
// VIP tab) and one page at a time. The products page, the accumulated-recharge page and the
// VIP wheel are reached by page name; the latter two have no tab.
class ChongzhiPanel : public common::CommonBackground,
                      public std::enable_shared_from_this<ChongzhiPanel> {
  public:
    static constexpr double kWidth = 930;
    static constexpr double kHeight = 650;

    explicit ChongzhiPanel(ChongzhiCtrl* ctrl);
    ~ChongzhiPanel() override;

    // Opens the window when closed and shows the named page with the sub-type (a kind for the
    // products page, a tier key for the accumulated-recharge page) and the VIP level.
    void openTabByName(const std::string& name, const engine::Value& type = {},
                       const engine::Value& vipLev = {});
    void changeTabBarIndex(int index);
    ChongzhiPage* getViewByName(const std::string& name) const;
    ChongzhiView* getProductView() const;
    ChongzhiPage* shownPage() const { return pre_panel; }

    ChongzhiCtrl* ctrl = nullptr;
    engine::Value popup_data;
    engine::Value type;
    engine::Value vip_lev;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;
    void viewAutoSize() override;

  private:
    void showPage(const std::string& name);
    void bindEvents();
    void unbindEvents();

    std::map<std::string, std::shared_ptr<ChongzhiPage>> panel_list;
    ChongzhiPage* pre_panel = nullptr;
    services::GlobalEvent::Handle change_title_evt = 0;
    services::GlobalEvent::Handle check_update_event = 0;
    bool building_ = false;
};

}  // namespace game
