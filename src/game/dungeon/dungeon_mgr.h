#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "game/held_screen.h"

namespace engine {
class Node;
using NodePtr = std::shared_ptr<Node>;
class ParticleSystem;
}  // namespace engine

namespace game {

// The scene judge: on every scene change decides whether the player stands in a dungeon, shows
// or removes the in-dungeon buttons (leave, patrol, the gold-race and killing-game icons), tells
// the dungeon controller and the other features in a fixed order, and starts the patrol in
// newcomer dungeons. It remembers the dungeon last entered for the features that ask.
class DungeonMgr {
  public:
    static DungeonMgr& getInstance();
    static bool hasInstance();
    ~DungeonMgr();
    DungeonMgr(const DungeonMgr&) = delete;
    DungeonMgr& operator=(const DungeonMgr&) = delete;

    void enter(int64_t bid);
    void exit();
    std::optional<int64_t> getDungBid() const { return dung_bid; }
    // The Dungeon row of the dungeon last entered; nil without one, and after leaving.
    engine::Value getDungCfg() const { return dung_cfg; }
    std::optional<int64_t> getDungType() const;
    bool getIsNewerDung() const;

    void judgeFbScene();
    void delayAutoFight();
    void showExitIcon(bool show);
    void showAutoIcon(bool show);
    void showSpecialIcon(bool show);
    void showKillingGameIcon(bool show);
    void showAutoEffect(bool show);

    // The buttons while they exist (for the screens that place themselves by them).
    const engine::NodePtr& exitIcon() const { return exit_btn; }
    const engine::NodePtr& autoIcon() const { return auto_btn; }
    const engine::NodePtr& specialIcon() const { return special_btn; }
    const engine::NodePtr& killingGameIcon() const { return killing_btn; }
    bool isAutoMode() const { return auto_mode; }

    // The node the in-dungeon buttons go on: the main screen's root.
    static engine::NodePtr mainRoot();
    // The leave button's box in the top right corner, for the screens that keep clear of it.
    static engine::Rect exitIconBox();

  private:
    struct Key {};

  public:
    explicit DungeonMgr(Key);

  private:
    static double exitIconX();
    static double exitIconY();
    void onExitTouched();
    void onAutoTouched();
    void onAutoStatus(bool on);
    engine::NodePtr makeIcon(const std::string& image, const std::string& name, double x, double y,
                             std::function<void()> onTouch);
    void removeIcon(engine::NodePtr& icon, bool cancelPatrol);
    void showEventIcon(engine::NodePtr& icon, bool show, const std::string& image,
                       const std::string& name, std::function<void()> onTouch);

    std::optional<int64_t> dung_bid;
    engine::Value dung_cfg;
    HeldScreen<engine::Node> exit_btn;
    HeldScreen<engine::Node> auto_btn;
    HeldScreen<engine::Node> auto_label;
    HeldScreen<engine::ParticleSystem> auto_effect;
    bool auto_mode = false;
    HeldScreen<engine::Node> special_btn;
    HeldScreen<engine::Node> killing_btn;
    uint64_t scene_success_event = 0;
    uint64_t auto_change_evt = 0;
    uint64_t show_ui_event = 0;
    bool ui_shown = true;
};

}  // namespace game
