#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/chief/chief_data.h"
#include "game/held_screen.h"
#include "services/global_event.h"

namespace game {

class ChiefSideViwe;
class ChiefResultPanel;

// The chief contest: entering and leaving its scenes, attacks, the scene information and the
// ranking from the server, the side panel in the contest scenes and the ranking window.
class ChiefCtrl : public base::Controller<ChiefCtrl> {
  public:
    static constexpr int64_t kSceneType = 12;
    static constexpr int64_t kReadyBid = 30200;
    // `ord` is one byte on the wire.
    static constexpr int64_t kMaxOrd = 255;

    ChiefData& getData();
    static int64_t getSceneType() { return kSceneType; }
    bool isXiuLuoScene() const;
    bool isXiuLuoReadyScene() const;
    bool isXiuLuoPkScene() const;
    std::array<int64_t, 3> getExpCoinByFloor(int64_t floor) const;

    void enterXiuLuoScene() const;
    void exitXiuLuoScene() const;
    void sender18862() const;
    void sender18863(const std::string& srvId, int64_t rid) const;
    void clickPlayerFunc(const engine::Value& role) const;
    void sender18864() const;
    // False, and nothing sent, for an `ord` that the wire cannot carry.
    bool sender18865(int64_t career, int64_t ord, int64_t num) const;
    void sender18868() const;

    std::shared_ptr<ChiefSideViwe> getXiuLuoSideUi();
    std::shared_ptr<ChiefSideViwe> sideUi() const { return xiuLuoSideUi; }
    void openXiuLuoSideUi();
    void closeXiuLuoSideUi();
    ChiefResultPanel& getResultPanel();
    bool hasResultPanel() const { return chief_result_panel != nullptr; }
    void openResultPanelByName(int64_t career = 0);

  private:
    friend class base::Controller<ChiefCtrl>;
    ChiefCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void showTitleAlert(const engine::Value& msg) const;

    std::unique_ptr<ChiefData> data;
    HeldScreen<ChiefSideViwe> xiuLuoSideUi;
    HeldScreen<ChiefResultPanel> chief_result_panel;
    services::GlobalEvent::Handle scene_success_event = 0;
};

}  // namespace game
