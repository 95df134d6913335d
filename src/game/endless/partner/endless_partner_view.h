#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace game {

class EndlessFormPanel;
class EndlessHirePanel;

// The endless trial's partner window: the hire market ("雇佣", "hire") and the trial's own
// formation ("布阵", "order") under a vertical tab bar, with a strip above the formation page
// telling how many partners the role may deploy. Its node tree goes at every close, which
// opens the trial's main panel again.
class EndlessPartnerView : public common::CommonBackground,
                           public std::enable_shared_from_this<EndlessPartnerView> {
  public:
    static constexpr double kStripWidth = 350;
    static constexpr double kStripHeight = 42;

    static std::shared_ptr<EndlessPartnerView> New();
    EndlessPartnerView();
    ~EndlessPartnerView() override;

    // Opens the window when closed and shows the named tab; a name it has no tab for gives
    // the hire tab.
    void openTabByName(const std::string& tabName, const engine::Value& subTabName = {},
                       const engine::Value& partnerBid = {});
    void changeTabBarIndex(int index);
    void updateMsgPanel(const std::string& formTabName);
    void setMsgPanelVisible(bool visible);

    const std::shared_ptr<EndlessHirePanel>& getHirePanel() const { return hire_panel; }
    std::shared_ptr<EndlessFormPanel> getFormPanel() const;
    const engine::LayoutPtr& getMsgPanel() const { return msg_panel; }
    const std::shared_ptr<common::RichLabel>& getMsg() const { return msg; }
    const std::string& getMsgText() const { return msg_text; }

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void bindEvents();
    void unbindEvents();
    void buildMsgPanel();
    void showPage(const engine::NodePtr& page);

    engine::NodePtr container;
    std::map<std::string, engine::NodePtr> panel_lists;  // tab name -> page root
    engine::NodePtr pre_panel;
    std::shared_ptr<EndlessHirePanel> hire_panel;
    std::shared_ptr<EndlessFormPanel> form_panel;
    engine::LayoutPtr msg_panel;
    std::shared_ptr<common::RichLabel> msg;
    std::string msg_text;
    engine::Value second_name;
    std::vector<services::GlobalEvent::Handle> events;
};

}  // namespace game
