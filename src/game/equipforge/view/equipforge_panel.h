#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "common/common_background.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

class EquipForgeCtrl;
class EquipForgeView;
class RoleVo;

// The forge window: the standard frame with a column of operation tabs down its right edge and
// one page (EquipForgeView) that serves every tab. It goes on the frame's back stack under the
// tag "equip" with its tab, its selected item and the extra materials of the cost strip.
class EquipForgePanel : public common::CommonBackground,
                        public std::enable_shared_from_this<EquipForgePanel> {
  public:
    static constexpr const char* kPanelTag = "equip";

    explicit EquipForgePanel(EquipForgeCtrl* ctrl = nullptr);
    ~EquipForgePanel() override;

    // Opens the window when needed and shows the tab of that key, with that item selected
    // when an id is given. The recast key opens the level-up tab on its recast sub-tab.
    void openTabByName(const std::string& key, const engine::Value& equip_id = {});
    // Fills the tab column for the role's level; the first tab is then shown.
    void openTabByLev();
    // Shows the page for the tab at that position (from 1).
    void changeTabBarIndex(int index);

    // The item selected in the page's slot list, or nil.
    engine::Value getSelectedEquipId() const override;
    // The kept materials: operation key -> item id -> cell name -> {num, bid}.
    engine::Value getCustomData() const override;

    // ---- the new-player guide
    struct GuideAnswer {
        engine::Value answer;  // true, or the failed check's result
        engine::NodePtr node;  // the node the finger points at, or null
        engine::Value bid;
    };
    void checkNewHelp(const std::string& key);
    std::optional<GuideAnswer> isGuilderEquipStrength() const;
    std::optional<GuideAnswer> isGuilderEquipUpdateLev() const;
    std::optional<GuideAnswer> isGuilderEquipInlay() const;

    EquipForgeView* getPage() const { return pre_panel; }

    EquipForgeCtrl* ctrl = nullptr;
    engine::NodePtr panelContainer;
    std::unordered_map<std::string, std::shared_ptr<EquipForgeView>> panel_lists;
    EquipForgeView* pre_panel = nullptr;
    engine::Value equip_id;
    std::string sub_name;

  protected:
    void loadCallBack() override;
    void openCallBack() override {}
    void closeCallBack() override;
    void viewAutoSize() override;

  private:
    void bindEvents();
    void unbindEvents();
    // The selected worn item of the page when it shows that operation.
    engine::Value guideItem(const std::string& key) const;

    RoleVo* role_vo_ = nullptr;  // the record the level binding is on
    int64_t role_lev_evt_ = 0;
    services::GlobalEvent::Handle tab_status_evt_ = 0;
    bool building_ = false;
};

}  // namespace game
