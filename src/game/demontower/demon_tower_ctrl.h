#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/demontower/demon_tower_data.h"
#include "game/held_screen.h"
#include "services/global_event.h"

namespace game {

class DemonTowerView;
class DemonTowerSideUI;

// The demon towers: the tower requests and answers, the window and the in-tower side bar, the
// floor caches and the window commands a team leader's window sends to the team (13036).
// The leader-only commands are checked by the server; the client only keeps members from
// sending them by mistake.
class DemonTowerCtrl : public base::Controller<DemonTowerCtrl> {
  public:
    // The most best teams a floor's ranking takes, and members a team page shows.
    static constexpr size_t kMaxRankTeams = 10;
    static constexpr size_t kMaxTeamMembers = 10;
    // ---- requests
    void enterDemonTower(int64_t dung_bid, std::optional<int64_t> key = std::nullopt,
                         std::optional<int64_t> value = std::nullopt);
    void send_13034(int64_t dung_bid);
    void send_13035(int64_t dung_bid, int64_t ceng);
    void send_13036(int64_t dung_bid, int64_t key, int64_t value);
    void send_13037(int64_t Bid, int64_t ceng);
    void send_13038(int64_t Bid, int64_t ceng);
    void send_20025(const std::string& id);
    void send_20026(const std::string& id);

    // ---- handlers
    void handle_13032(const engine::Value& msg);
    void handle_13033(const engine::Value& msg);
    void handle_13034(const engine::Value& msg);
    void handle_13035(const engine::Value& msg);
    void handle_13036(const engine::Value& msg);
    void handle_13037(const engine::Value& msg);
    void handle_13038(const engine::Value& msg);
    void handle_20025(const engine::Value& msg);
    void handle_20026(const engine::Value& msg);

    // ---- window and side bar
    DemonTowerView& getView();
    const DemonTowerData& getData() const { return data; }
    void openView(int64_t tab = 1);
    void closeView();
    bool getViewIsOpen() const;
    void openSideUi(bool show);
    DemonTowerSideUI* getSideUi() const { return side_ui.get(); }
    void onSceneSuccess(const engine::Value& args);
    // True while a window command from the server is carried out: the window then sends no
    // command of its own and shows no leader toast.
    bool fromCommand() const { return command_depth_ > 0; }

    // ---- caches and lookups
    void setCacheFloor(int64_t towerIndex, int64_t floor);
    int64_t getCacheFloor(int64_t towerIndex) const;
    void setUseFloor(int64_t dung_bid, int64_t floor);
    int64_t getUseFloor(int64_t dung_bid) const;
    static engine::Value getTowerConfig(int64_t dung_bid, int64_t floor);
    static std::string comfuseRes(const std::string& res_id);
    void setSelectTabId(int64_t index) { towerIndex = index; }
    int64_t getSelectTabId() const { return towerIndex; }
    std::string getTowerName() const;

    std::string vedio_id;
    int64_t vedio_size = 0;
    int64_t towerIndex = 1;
    std::optional<TowerSideRecord> sider_data;

  private:
    friend class base::Controller<DemonTowerCtrl>;
    DemonTowerCtrl() = default;
    ~DemonTowerCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void initEvent();
    void fillLinks();
    void dropScreens();

    HeldScreen<DemonTowerView> view;
    DemonTowerData data;
    HeldScreen<DemonTowerSideUI> side_ui;
    std::map<int64_t, int64_t> cacheFloor;
    std::map<int64_t, int64_t> useCacheFloor;
    services::GlobalEvent::Handle role_event_ = 0;
    services::GlobalEvent::Handle scene_event_ = 0;
    int command_depth_ = 0;
};

}  // namespace game
