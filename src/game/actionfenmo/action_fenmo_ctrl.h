#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"
#include "services/global_event.h"

namespace game {

class ActionFenMoData;
class ActionFenMoFloorUi;
class ActionFenMoPanel;

// The seal-demon holiday dungeon: keeps the last floor report (18833), keeps the floor bar on
// the views layer from the first report until the player stands on a map that is no dungeon
// map, and opens the entry panel. Entry, fights, exit and results are the dungeon core's.
class ActionFenMoCtrl : public base::Controller<ActionFenMoCtrl> {
  public:
    void handerSceneInfo(const engine::Value& record);
    bool isFuBenScene() const;
    ActionFenMoData& getData();
    ActionFenMoPanel& getMainPanel();
    void openMainPanel(std::optional<int64_t> dungeonBid = std::nullopt);
    void closeMainPanel();
    std::shared_ptr<ActionFenMoFloorUi> getFubenFloorUi();
    void openFubenFloorUi();
    void closeFubenFloorUi();

    std::optional<int64_t> curSceneBid() const { return cur_scene_bid; }
    const std::shared_ptr<ActionFenMoFloorUi>& floorUi() const { return fubenFloorUi; }
    bool hasMainPanel() const { return mainPanel != nullptr; }

  private:
    friend class base::Controller<ActionFenMoCtrl>;
    ActionFenMoCtrl();
    ~ActionFenMoCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void onSceneSuccess(const services::EventArgs& args);
    void dropScreens();

    std::optional<int64_t> cur_scene_bid;
    std::unique_ptr<ActionFenMoData> data;
    HeldScreen<ActionFenMoPanel> mainPanel;
    HeldScreen<ActionFenMoFloorUi> fubenFloorUi;
    services::GlobalEvent::Handle scene_success_event = 0;
};

// Whether the map bid names a dungeon map (its Map record has type 1).
bool isDungeonMap(int64_t mapBid);

}  // namespace game
