#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"
#include "services/global_event.h"

namespace game {

class ActionFuBenAccPanel;
class ActionFuBenData;
class ActionFuBenPanel;
class ActionFuBenScreen;

// The mid-autumn holiday dungeon: keeps the floor data (13089) and the result (13091), judges
// every scene change for the dungeon core (the leader's hint, the navigation style, closing
// the in-dungeon screen outside dungeons and the entry panel inside one), words the exit
// confirmation, shows the in-dungeon screen a moment after each floor report (hidden in
// fights) and the settlement on the top layer.
class ActionFuBenCtrl : public base::Controller<ActionFuBenCtrl> {
  public:
    void sender13089();
    void sender13090(int64_t monId);
    void hander13089(const engine::Value& msg);
    void hander13090(const engine::Value& msg);
    void hander13091(const engine::Value& msg);
    void hander14508(const engine::Value&) {}

    bool isFuBenScene() const;
    bool isMoonFuBenScene() const;
    void checkFuBenScnenNav();
    void teamLeaderPopAlert();
    void exitFuBenAlert();

    ActionFuBenPanel& getMainPanel();
    void openMainPanel(std::optional<int64_t> dungeonBid = std::nullopt);
    void closeMainPanel();
    ActionFuBenScreen& getFubenFloorUi();
    void openFubenFloorUi(const engine::Value& floorData);
    void closeFubenFloorUi();
    void openAccPanel(bool show);
    void openRuleDescPanel();
    ActionFuBenData& getData();

    std::optional<int64_t> curSceneBid() const { return cur_scene_bid; }
    const std::shared_ptr<ActionFuBenAccPanel>& accPanel() const { return accUi; }
    ActionFuBenScreen* screen() const { return fubenScreen.get(); }
    bool hasMainPanel() const { return mainPanel != nullptr; }

  private:
    friend class base::Controller<ActionFuBenCtrl>;
    ActionFuBenCtrl();
    ~ActionFuBenCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    void dropScreens();
    void onFight(bool entering);

    std::optional<int64_t> cur_scene_bid;
    std::unique_ptr<ActionFuBenData> data;
    HeldScreen<ActionFuBenPanel> mainPanel;
    HeldScreen<ActionFuBenScreen> fubenScreen;
    HeldScreen<ActionFuBenAccPanel> accUi;
    services::GlobalEvent::Handle enter_fight_event = 0;
    services::GlobalEvent::Handle exit_fight_event = 0;
    // Bumped by every reset: a floor timer of an earlier use does nothing.
    uint64_t serial = 0;
};

}  // namespace game
