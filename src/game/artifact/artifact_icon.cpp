/*
 * Builds and updates one star position of the upgrade path. The factory makes the node and then
 * its children; setConfig later places it from a layout row, and setIconData recolours the frame
 * as the layer changes. The two can be called in either order, since one touches positions and the
 * other the frame texture.
 */
#include "game/artifact/artifact_icon.h"

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"

namespace game {

using common::PathTool;

namespace {

constexpr double kLabelSize = 22;
constexpr int64_t kLabelColour = 5;
constexpr int64_t kShadowColour = 6;

}  // namespace

std::shared_ptr<ArtifactIcon> ArtifactIcon::create(const std::string& name) {
    // The children are attached through shared_from_this, which needs a shared_ptr owner, so they
    // are built here and not in the constructor.
    auto icon = engine::Node::make<ArtifactIcon>(name);
    icon->build();
    return icon;
}

ArtifactIcon::ArtifactIcon(std::string name) : attr_name(std::move(name)) {}

void ArtifactIcon::build() {
    loadTextureNormal(PathTool::getArtifactRes("circle"));
    // Turned off so that the size set next holds instead of following the texture.
    ignoreContentAdaptWithSize(false);
    setContentSize({kSize, kSize});
    setTouchEnabled(true);
    circle = common::createSprite(PathTool::getArtifactRes("gray"), kSize / 2, kSize / 2,
                                  shared_from_this());
    circle->setName("circle");
    attr = common::createLabel(kLabelSize, config::ConfigColor::color4(kLabelColour), {}, {}, {},
                               attr_name, shared_from_this(), 2, {0, 0.5});
    attr->setName("attr");
    if (const auto shadow = config::ConfigColor::color4(kShadowColour))
        attr->enableShadow(*shadow, {1.5, -1});
}

void ArtifactIcon::setConfig(const engine::Value& row) {
    config = row;
    setPosition(row["icon_x"].toNumber(0), row["icon_y"].toNumber(0));
    // The text offsets count from the icon's centre, hence the added half size: txt_x 30 puts the
    // label at 50.
    attr->setPosition(row["txt_x"].toNumber(0) + kSize / 2, row["txt_y"].toNumber(0) + kSize / 2);
}

const char* ArtifactIcon::frameOf(int64_t layer) {
    if (layer >= 1 && layer <= 3) return "green";
    if (layer >= 4 && layer <= 6) return "blue";
    if (layer == 7 || layer == 8) return "purpose";
    if (layer == 9) return "yellow";
    if (layer >= 10) return "orange";
    // Layers of 0 and below end here, the look of a position not yet lit.
    return "gray";
}

void ArtifactIcon::setIconData(int64_t layer) {
    const std::string res = frameOf(layer);
    // floor_res starts empty and frameOf gives no empty name, so the first call gets past this
    // check.
    if (res == floor_res) return;
    // Stored before the image is looked up, so a missing image is not tried again until the frame
    // name changes.
    floor_res = res;
    ++frame_loads;
    // A missing image is logged by the path lookup; the frame keeps its last texture.
    if (const std::string path = PathTool::getArtifactRes(res); !path.empty())
        circle->setTexture(path);
}

}  // namespace game
