#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/equipforge/equipforge_data.h"
#include "game/held_screen.h"

namespace game {

class EquipForgePanel;

// The forge controller: sends the forge's requests, applies the answers to the bag records
// through EquipForgeData and fires the forge events, opens and closes the forge window, and
// keeps the extra materials the player had chosen while the window is re-opened from the back
// stack. Other features open the forge only through openPanelByName.
class EquipForgeCtrl : public base::Controller<EquipForgeCtrl> {
  public:
    EquipForgeData& getData() { return *data; }

    // ---- requests (state 1 lets the server buy what is short, 0 buys nothing)
    void sender17700(int64_t bag, int64_t itemId, int64_t protectId, int64_t luckyId,
                     int64_t luckyNum, int64_t state = 1);
    void sender17703(int64_t bag, int64_t itemId, int64_t inherit, int64_t state = 1);
    void sender17704(int64_t bag, int64_t itemId, int64_t state = 1);
    void sender17705(int64_t bag, int64_t itemId);
    void sender17706(int64_t bag, int64_t partnerId);
    void sender17707(int64_t partnerIdA, int64_t partnerIdB);
    void sender17708(int64_t bag, int64_t partnerId);
    void sender17709(int64_t itemId, int64_t stoneBid);
    void sender17710(int64_t itemId);
    void sender17711(int64_t bag, int64_t itemId);
    void sender17712(int64_t bag, int64_t itemId);
    void sender17715(int64_t bag, int64_t itemId);
    // The strengthen level of the first artifact passes to the second.
    void sender17716(int64_t bag1, int64_t itemId1, int64_t bag2, int64_t itemId2);
    // bag defaults to ROLE_EQUIP.
    void sender10571(int64_t itemId, int64_t isBuy = 0, std::optional<int64_t> bag = std::nullopt);
    void sender10576(int64_t ringId1, int64_t ringId2, int64_t nextBid);

    // ---- answers
    void hander17700(const engine::Value& msg);
    void hander17703(const engine::Value& msg);
    void hander17704(const engine::Value& msg);
    void hander17705(const engine::Value& msg);
    void hander17706(const engine::Value& msg);
    void hander17707(const engine::Value& msg);
    void hander17708(const engine::Value& msg);
    void hander17709(const engine::Value& msg);
    void hander17710(const engine::Value& msg);
    void hander17711(const engine::Value& msg);
    void hander17712(const engine::Value& msg);
    void hander17715(const engine::Value& msg);
    void hander17716(const engine::Value& msg);
    void hander10571(const engine::Value& msg);
    void hander10576(const engine::Value& msg);

    // ---- the window
    // Opens the forge on the tab (level-up when none) with the item selected, once the role
    // has reached the forge's open level; otherwise the toast "%s级功能开启，请努力升级".
    void openPanelByName(std::optional<std::string> tab = std::nullopt,
                         std::optional<int64_t> itemId = std::nullopt);
    void closeEquipForge();
    // The one forge window, made on first use; a new boot makes a new one.
    std::shared_ptr<EquipForgePanel> getEquipForgePanel();
    // The chosen extra materials: tab kind -> item id -> cell name -> {bid, num}.
    void setCostMatrialData(const engine::Value& data) { costMatrialData = data; }
    const engine::Value& getCostMatrialData() const { return costMatrialData; }
    // The level-up the player chose in the inherit-charm question while its day box was
    // ticked (1 with the charm, 0 without); nothing when none was chosen so.
    void setLevUpChoice(std::optional<int64_t> flag) { levUpChoice = flag; }
    std::optional<int64_t> getLevUpChoice() const { return levUpChoice; }

  private:
    friend class base::Controller<EquipForgeCtrl>;
    EquipForgeCtrl() = default;
    void config() override;
    void registerProtocals() override;
    void fillFeatureLinks();
    void applyLevUp(int64_t bag, const engine::Value& entry);

    std::unique_ptr<EquipForgeData> data;
    engine::Value costMatrialData;
    std::optional<int64_t> levUpChoice;
    HeldScreen<EquipForgePanel> window;
};

}  // namespace game
