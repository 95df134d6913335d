#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "game/dungeon/ui/fb_ui_node.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
}

namespace game {

// The guild defence's small map, a strip of the dungeon map with the own role, the monsters,
// the scene elements, the base and the spawn; a touch walks the role there and draws the route.
// Markers and route dots are pooled: made when first needed, reused, hidden when not needed.
// Closing drops the map image from the texture cache.
class GangDungSmallMapUI : public FbUINode {
  public:
    static constexpr double kRefresh = 3;
    static constexpr const char* kMapImage = "s_map_30700";

    static std::shared_ptr<GangDungSmallMapUI> create(engine::Size size = {1111, 111}) {
        return FbUINode::create<GangDungSmallMapUI>(size);
    }
    explicit GangDungSmallMapUI(engine::Size size) : size_(size) {}
    const char* kind() const override { return "GangDungSmallMapUI"; }

    void checkRolePos();
    void checkMonPos();
    // A touch that ended on the map at a point in the map's own coordinates.
    void clickMap(engine::Vec2 point);
    // Dots at every fourth point of a tile path, from the first.
    void showPath(const engine::Value& path, double sceneWidth, double sceneHeight);
    void hideAllPath();
    void onFightChanged() override;

    // Pool sizes and the shown counts (for the pool's checks).
    size_t monPoolSize() const { return monMarkers_.size(); }
    size_t elemPoolSize() const { return elemMarkers_.size(); }
    size_t dotPoolSize() const { return dots_.size(); }
    static size_t shownOf(const std::vector<std::shared_ptr<engine::ImageView>>& pool);
    const std::vector<std::shared_ptr<engine::ImageView>>& monMarkers() const {
        return monMarkers_;
    }
    const std::vector<std::shared_ptr<engine::ImageView>>& elemMarkers() const {
        return elemMarkers_;
    }
    const std::vector<std::shared_ptr<engine::ImageView>>& dots() const { return dots_; }
    engine::Vec2 rolePosition() const;

  protected:
    void ctor() override;

  private:
    struct SceneSize {
        double width, height;  // pixels
        double tilesW, tilesH;
    };
    std::optional<SceneSize> sceneSize() const;
    void initView();
    std::shared_ptr<engine::ImageView> marker(std::vector<std::shared_ptr<engine::ImageView>>& pool,
                                              size_t i, engine::Vec2 anchor);

    engine::Size size_;
    std::shared_ptr<engine::ImageView> map_, role_;
    engine::NodePtr markers_;
    std::vector<std::shared_ptr<engine::ImageView>> monMarkers_, elemMarkers_, dots_;
    std::vector<services::GlobalEvent::Handle> bindings_;
};

}  // namespace game
