/*
 * Builds a cost row as a small node tree and updates its number and colour. create puts the
 * caption and the box under one root, with the value and the icon inside the box; setText and
 * setColor then touch only the value label.
 */
#include "game/build/build_cost_item.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"

namespace game {

namespace {

constexpr double kCaptionWidth = 90;
constexpr double kIconScale = 0.4;

}  // namespace

const engine::Color4B BuildCostItem::kValueColor{246, 231, 148, 255};
const engine::Color4B BuildCostItem::kOverColor{255, 0, 0, 255};

std::shared_ptr<BuildCostItem> BuildCostItem::create(const std::string& captionText,
                                                     const std::string& iconPath) {
    auto self = std::make_shared<BuildCostItem>();
    self->root = engine::Layout::create();
    // 90 for the caption plus 155 for the box makes a row 245 wide.
    self->root->setContentSize({kCaptionWidth + kBoxWidth, kBoxHeight});
    common::keepAliveWith(self->root, self);
    self->caption = common::createLabel(20, config::ConfigColor::labelColor(302), {}, 0,
                                        kBoxHeight / 2, captionText, self->root, 2, {0, 0.5});
    self->caption->setName("caption");
    self->box = common::createLayout(self->root, kCaptionWidth, 0);
    self->box->setContentSize({kBoxWidth, kBoxHeight});
    self->box->setName("box");
    self->value = common::createLabel(20, kValueColor, {}, kBoxWidth / 2, kBoxHeight / 2, "0",
                                      self->box, 2, {0.5, 0.5});
    self->value->setName("value");
    // Centred on the box's left edge, so half of the icon reaches over the caption's side.
    auto icon =
        common::createSprite(iconPath, 0, kBoxHeight / 2, self->box, engine::Vec2{0.5, 0.5});
    icon->setScale(kIconScale);
    icon->setName("icon");
    return self;
}

void BuildCostItem::setText(int64_t v, std::optional<int64_t> limit) {
    value->setString(std::to_string(v));
    // The limit itself is still allowed: with 100, a value of 100 keeps the normal colour and 101
    // turns red.
    if (limit) common::setLabelColor(value, v <= *limit ? kValueColor : kOverColor);
}

void BuildCostItem::setColor(const engine::Color4B& colour) {
    // Lasts until the next setText with a limit, which picks the colour anew.
    common::setLabelColor(value, colour);
}

}  // namespace game
