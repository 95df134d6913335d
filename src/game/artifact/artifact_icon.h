#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/widgets/button.h"

namespace engine {
class Sprite;
}

namespace base {
class SizedLabel;
}

namespace game {

// One star position on an artifact's upgrade path: the "circle" button, a frame coloured by the
// layer at which the position stands, and the position's short attribute name beside it.
class ArtifactIcon : public engine::Button {
  public:
    static constexpr double kSize = 40;

    static std::shared_ptr<ArtifactIcon> create(const std::string& name);
    explicit ArtifactIcon(std::string name);
    const char* kind() const override { return "ArtifactIcon"; }

    // Keeps the layout row {no, icon_x, icon_y, txt_x, txt_y} and places the icon and label.
    void setConfig(const engine::Value& row);
    const engine::Value& getConfig() const { return config; }
    const std::string& getAttrName() const { return attr_name; }
    // Shows the frame of that layer; the texture is replaced only when the frame changes.
    void setIconData(int64_t layer);
    // The frame image name for a layer.
    static const char* frameOf(int64_t layer);

    const std::string& floorRes() const { return floor_res; }
    int frameLoads() const { return frame_loads; }

  private:
    void build();

    std::string attr_name;
    engine::Value config;
    std::string floor_res;
    int frame_loads = 0;
    std::shared_ptr<engine::Sprite> circle;
    std::shared_ptr<base::SizedLabel> attr;
};

using ArtifactIconPtr = std::shared_ptr<ArtifactIcon>;

}  // namespace game
