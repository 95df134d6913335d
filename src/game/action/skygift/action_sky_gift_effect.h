#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class AwardItem;
}

namespace game {

class ActionCtrl;

// The gift layer of a sky-gift push: a full-screen dimmed layer that takes every touch, a
// looping sky effect at the top, and one reward cell per gift that spins down to a landing
// point and is picked up by a tap (20602). The controller takes the layer down once no gift is
// left; a push while it is up drops the new gifts on the same layer. At most kMaxCells spin on
// the layer at once: the rest wait in the held list and drop as cells are picked up.
class ActionSkyGiftEffect : public std::enable_shared_from_this<ActionSkyGiftEffect> {
  public:
    static constexpr double kStageWidth = 800;
    static constexpr double kMinApart = 100;
    static constexpr int kPointTries = 20;
    static constexpr size_t kMaxCells = 50;

    static std::shared_ptr<ActionSkyGiftEffect> create(ActionCtrl* ctrl);
    ~ActionSkyGiftEffect();

    // Drops the gifts of the list (the stored list on the first showing), as many as the layer
    // has room for.
    void showEffect(const engine::Value& gifts);
    // Drops the gifts of the list that have no cell yet, until the layer holds kMaxCells.
    void dropWaiting(const engine::Value& gifts);
    // A landing point at least kMinApart from every point of a cell still on the layer, or after
    // kPointTries misses any point of the area (not recorded).
    engine::Vec2 getItemPos();
    void showItemMove(const engine::Value& gift, const engine::Vec2& landing);
    void removeItem(int64_t id);
    // Takes the layer off the screen.
    void remove();

    const engine::LayoutPtr& getRoot() const { return root; }
    const engine::LayoutPtr& getStage() const { return stage; }
    std::shared_ptr<common::AwardItem> cellOf(int64_t id) const;
    size_t cellCount() const { return cells.size(); }
    const std::vector<engine::Vec2>& landingPoints() const { return points; }

  private:
    explicit ActionSkyGiftEffect(ActionCtrl* ctrl) : ctrl(ctrl) {}
    void build();

    ActionCtrl* ctrl = nullptr;
    engine::LayoutPtr root;
    engine::LayoutPtr stage;
    engine::NodePtr topEffect;
    std::map<int64_t, std::shared_ptr<common::AwardItem>> cells;
    // The landing points of the cells on the layer, and which cell holds each.
    std::vector<engine::Vec2> points;
    std::map<int64_t, engine::Vec2> pointOf;
    std::mt19937 rng{std::random_device{}()};
};

}  // namespace game
