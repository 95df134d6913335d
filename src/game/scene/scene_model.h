#pragma once

#include <cstdint>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The scene service: the scene the role stands in (from 10200), whether a fight is on (from the
// battle's start and end), and the walk target that features hand over. The map view itself
// (the scene object with its roles, monsters and walking) is not built.
//
// Events of a scene entry, in order: SCENE_CHANGE ({preId}) when another scene is left,
// SCENE_START on the first entry of a run, SCENE_SUCCESS ({{bid}}), SCENE_LAYOUT_FINISH.
class SceneModel : public base::Controller<SceneModel> {
  public:
    struct Place {
        int64_t bid = 0;  // the scene (map bid); 0 before the first entry
        int64_t mapId = 0;
        int64_t lineId = 0;
        int64_t x = 0;
        int64_t y = 0;
        int64_t dir = 0;
    };

    const Place& place() const { return place_; }
    int64_t getSceneId() const { return place_.bid; }
    // The scene's Map row, nil when the scene has none or no scene was entered.
    engine::Value getSceneInfo() const;
    // A dungeon map: its Map row has type 1.
    bool getIsOnFB() const;
    // The guild scene: its Map row has type 3.
    bool getIsInGuildScene() const;
    // The scene object of the map view (its hero, monsters and walking), which the map view
    // gives when it shows a map; nil until then (the map view is not built).
    const engine::Value& getScene() const { return scene_; }
    void setScene(const engine::Value& scene) { scene_ = scene; }
    // The scene has been entered and is up.
    bool isLoadState() const { return loaded_; }

    bool getIsOnFight() const { return onFight_; }
    // The battle marks the fight; a fight also starts with 20010 and ends with EXIT_FIGHT, or
    // with 20020 when no battle player runs that could fire it.
    void setOnFight(bool on) { onFight_ = on; }
    void enterFight() { onFight_ = true; }

    // From the own team: a member that is neither its leader nor away follows the leader; the
    // leader leads it in the scene.
    bool isOnTeamFollow() const;
    bool isRoleLeader() const;

    // The guild-defence feature names its scene; until then no scene is one.
    void setGangDungeonScene(int64_t bid) { gangScene_ = bid; }
    bool isInGangDungeon() const { return gangScene_ != 0 && place_.bid == gangScene_; }

    // The find-target record a walk carries into the next map; nil when none.
    engine::Value findVoTarget;

  private:
    friend class base::Controller<SceneModel>;
    SceneModel() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void onRoleEnter(const engine::Value& msg);
    void fillLinks();

    Place place_;
    bool loaded_ = false;
    bool started_ = false;
    bool onFight_ = false;
    int64_t gangScene_ = 0;
    engine::Value scene_;
};

}  // namespace game
