#pragma once

#include <memory>
#include <string>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

class EquipCtrl;
class EquipFuseCompose;
class EquipLevView;

// The older equipment window: a frame with a vertical tab bar; the strengthen-family tabs share
// one equipment page, the compose and decompose tabs have a page each.
class EquipPanel : public common::CommonBackground,
                   public std::enable_shared_from_this<EquipPanel> {
  public:
    static std::shared_ptr<EquipPanel> New(EquipCtrl& ctrl);
    explicit EquipPanel(EquipCtrl& ctrl);
    ~EquipPanel() override;

    void openTabByName(const std::string& tab, const engine::Value& itemId = {});
    void changeTabBarIndex(int index);
    void openTabByLev();
    engine::Value getSelectedEquipId() const override;
    // ---- guide hooks
    engine::Value getComps() const;
    void autoPushMakeBtn();

    const std::shared_ptr<EquipLevView>& equipPage() const { return lev_page; }

    EquipCtrl* ctrl = nullptr;
    std::shared_ptr<engine::Layout> panelContainer;
    // The pages by the key they are kept under (STRENGTHEN, COMPOSITE, DECOMPOSE).
    std::shared_ptr<EquipLevView> lev_page;
    std::shared_ptr<EquipFuseCompose> compose_page;
    std::shared_ptr<EquipFuseCompose> decompose_page;
    std::string pre_panel;  // the key of the page shown now; "" for none
    engine::Value equip_id;

  protected:
    void loadCallBack() override;
    void viewAutoSize() override;
    void actionCallBack() override;
    void closeCallBack() override;

  private:
    void showPage(const std::string& key, bool visible);
    services::GlobalEvent::Handle tabbar_event_ = 0;
    int64_t role_event_ = 0;
    bool first_build_ = false;
};

using EquipPanelPtr = std::shared_ptr<EquipPanel>;

}  // namespace game
