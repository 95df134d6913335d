#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace engine {
class Sprite;
}

namespace game {

// One square of the dice hunt board, 106 x 112, anchored at its centre: the square's image by
// its kind and its looping effect; a touch shows the kind's description.
class ActionSkyTreasureGrid : public std::enable_shared_from_this<ActionSkyTreasureGrid> {
  public:
    static constexpr double WIDTH = 106;
    static constexpr double HEIGHT = 112;
    static constexpr double kEffectY = 86;
    static constexpr double kEffectTimeout = 1;

    static std::shared_ptr<ActionSkyTreasureGrid> New();
    void updateGridInfo(const engine::Value& record);
    void addClickCallBack();
    void playOnceOpenEffect(const std::string& name, std::function<void()> callback);
    void setGridRowColumn(int row, int column, bool label = false);
    void DeleteMe();
    // The image kind shown: `type`, else `bottom`, else 1.
    static int64_t kindOf(const engine::Value& record);

    engine::LayoutPtr root;
    std::shared_ptr<engine::Sprite> background;
    engine::Value gridInfo;
    std::string effect_name;
    engine::NodePtr effect_model;
    int row = 0;
    int column = 0;
};

using ActionSkyTreasureGridPtr = std::shared_ptr<ActionSkyTreasureGrid>;

}  // namespace game
