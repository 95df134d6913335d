#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/action/skytreasure/action_sky_treasure_grid.h"

namespace game {

class ActionCtrl;

// The dice hunt board, 1110 x 514: the squares of the event's track on a staggered lattice,
// revealed one by one, the role figure on its square, and each throw played as a walk from
// square to square with the jump of a move square after it.
class ActionSkyTreasureMap : public std::enable_shared_from_this<ActionSkyTreasureMap> {
  public:
    static constexpr double WIDTH = 1110;
    static constexpr double HEIGHT = 514;
    static constexpr double kRevealStep = 0.05;
    static constexpr double kRevealTime = 0.2;
    static constexpr double kSpeed = 130;  // board units a second
    static constexpr double kFlashTime = 0.5;
    static constexpr double kJumpPause = 1;
    // A throw's walk ends by then even when its squares are not all walked.
    static constexpr double kWalkDeadline = 10;

    static std::shared_ptr<ActionSkyTreasureMap> New(ActionCtrl* ctrl);

    // ---- the board's rules, pure
    // The squares walked from a to b in s steps on a track of n (a itself not included).
    static std::vector<int> walkPath(int a, int b, int s, int n);
    // The jump of a move square that took the role from `mid` to `mine`: forward above 0, back
    // below; a jump across the start of the track counts the short way round.
    static int jumpOf(int mine, int mid, int n);
    // The centre of the lattice place (row, column from 1) and its drawing order.
    static engine::Vec2 latticePos(int row, int column);
    static int latticeZ(int row, int column);

    void updateSkyTreasureMapInfo();
    bool isInitMap() const { return initMap; }
    // Plays the throw `answer` tells (the server's answer it walks and then reports); a walk
    // still in play ends first, told with its own answer.
    void runToNextGridByPlayer(int64_t times, int64_t point, const engine::Value& answer);
    // Ends the walk in play on its last square: reported, dispatched, no longer busy.
    void finishNow();
    // Ends the walk in play, if any, as finishNow does, leaving the play guard as it stands: a
    // newer answer is about to play.
    void endWalkInPlay();
    void DeleteMe();
    // The figure's animations.
    void doRun();
    void doStand();

    // What a test reads of the walk.
    const std::vector<int>& lastPath() const { return last_path; }
    engine::NodePtr getPlayer() const { return player; }
    ActionSkyTreasureGridPtr cellOfIndex(int index) const;

    ActionCtrl* ctrl = nullptr;
    engine::LayoutPtr root;
    engine::Value curMapConfig;
    std::map<std::string, engine::Value> hasGridsList;
    std::map<std::string, ActionSkyTreasureGridPtr> gridsList;
    int grid_from = 0;
    int grid_to = 0;
    std::optional<int> mid_point;
    engine::NodePtr player;
    int curPlayerDir = 6;
    engine::Value finalMapGridPoint;
    bool initMap = false;
    std::string player_anim;  // "run" or "stand"

  private:
    void setPlayerAnimation(const std::string& name);
    void build();
    int trackLength() const;
    engine::Vec2 targetOf(int index) const;
    void walk(std::vector<int> path);
    void hop();
    void flash(int from, int to);
    void endWalk();
    void afterLanding();
    // One leg of the throw in play: to the move square the answer names, or to its square.
    void walkLeg(int64_t times, int64_t point);
    void createPlayer(int index);
    void setDir(int dir);
    void buildDebugLattice();

    std::deque<int> path_;
    std::vector<int> last_path;
    int64_t times_ = 0;
    int64_t point_ = 0;
    engine::Value answer_;    // the answer the walk in play tells when it ends
    int64_t answer_mid_ = 0;  // its move square, 0 once jumped from
    bool walking_ = false;    // a walk of an answered throw, not reported yet
    uint64_t serial_ = 0;     // the walk in play; later steps of an older one do nothing
};

}  // namespace game
