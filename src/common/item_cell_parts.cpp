/*
 * Draws the small decorations of a cell, namely a star row, a corner icon and a slanted label, and
 * picks the text for that label. The drawing functions keep no state of their own: the caller
 * holds the sprite slots and passes the same ones each time, so sprites are created on demand and
 * then reused. itemMarkText only chooses the wording, which a caller can hand to drawMark.
 */
#include "common/item_cell_parts.h"

#include <algorithm>
#include <cmath>

#include "base/label_sizing.h"
#include "common/common_goods_type.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "config/row_field.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"

namespace common {

using engine::Value;

namespace {

// Star counts come from design rows and server numbers: a bad one must not fill the screen.
constexpr int64_t kMaxStars = 30;

}  // namespace

void drawStarRow(std::vector<std::shared_ptr<engine::Sprite>>& stars, const engine::NodePtr& parent,
                 double width, std::optional<int64_t> count) {
    // Hides the whole pool first, so going from five stars to three leaves no extra ones showing;
    // the vector itself never shrinks.
    for (const auto& star : stars)
        star->setVisible(false);
    if (!count || *count <= 0) return;
    const int64_t n = std::min<int64_t>(*count, kMaxStars);
    if (*count > kMaxStars) {
        engine::logWarning("star row: %lld stars shown as %lld", static_cast<long long>(*count),
                           static_cast<long long>(kMaxStars));
    }
    const double step = 24 * 0.6;
    // Centres the row, adding half a step because each star is anchored at its middle. For width
    // 120 and 3 stars the step is 14.4, floor(38.4) + 7.2 gives 45.2, and the stars stand at 45.2,
    // 59.6 and 74.
    const double first = std::floor((width - step * static_cast<double>(n)) / 2) + step / 2;
    for (int64_t i = 0; i < n; ++i) {
        if (static_cast<size_t>(i) >= stars.size()) {
            auto star = createSprite(PathTool::getEquipRes("equip_star"), 0, 5, parent,
                                     engine::Vec2{0.5, 0}, engine::TextureResType::LOCAL);
            star->setScale(0.6);
            stars.push_back(star);
        }
        const auto& star = stars[static_cast<size_t>(i)];
        star->setPosition(first + step * static_cast<double>(i), 5);
        star->setVisible(true);
    }
}

void drawSmallIcon(std::shared_ptr<engine::Sprite>& icon, const engine::NodePtr& parent, int z,
                   double width, const Value& spec,
                   const std::optional<CellIconPlacement>& placement) {
    std::string image;
    std::optional<double> scale, x, y;
    // A table spec wins over placement, and its missing numbers get defaults: with only an item id
    // and width 100, the scale is 0.5 and the icon sits at (150, 150).
    if (spec.isTable()) {
        if (spec[1].isNumber()) image = PathTool::getItemResByBid(spec[1].toInt());
        scale = spec[2].isNumber() ? spec[2].toNumber() : 0.5;
        x = spec[3].isNumber() ? spec[3].toNumber() : width * 1.5;
        y = spec[4].isNumber() ? spec[4].toNumber() : width * 1.5;
    } else if (placement) {
        image = placement->image;
        scale = placement->scale;
        x = placement->x;
        y = placement->y;
    } else {
        if (icon) icon->setVisible(false);
        return;
    }
    // The optionals are dereferenced below, so a placement lacking any value stops here.
    if (image.empty() || !scale || !x || !y) return;
    if (!icon) {
        icon = createSprite("", 0, 0, parent, engine::Vec2{0.5, 0.5}, engine::TextureResType::LOCAL,
                            z);
    }
    loadSpriteTexture(icon, image, engine::TextureResType::LOCAL);
    icon->setScale(*scale);
    icon->setPosition(*x, *y);
    icon->setVisible(true);
}

void drawMark(std::shared_ptr<engine::Sprite>& mark, std::shared_ptr<base::SizedLabel>& markText,
              const engine::NodePtr& parent, double x, double y, int z, bool show,
              const std::string& image, const std::string& text, std::optional<double> fontSize,
              std::optional<int64_t> colorIndex, std::optional<double> rotation) {
    if (!show) {
        if (mark) mark->setVisible(false);
        return;
    }
    // Image, position, font size, colour and rotation count only on this first showing; later
    // calls change just the text. Both slots are filled together, so the code below relies on
    // markText existing whenever mark does.
    if (!mark) {
        mark = createSprite(image.empty() ? PathTool::getBgRes("bg_label2") : image, x, y, parent,
                            engine::Vec2{0.5, 0.5}, engine::TextureResType::LOCAL, z);
        const engine::Size size = mark->getContentSize();
        markText = createLabel(fontSize.value_or(17),
                               config::ConfigColor::labelColor(colorIndex.value_or(5)), {},
                               size.width / 2 - 8, size.height / 2 + 8, "", nullptr, 2, {0.5, 0.5});
        markText->setRotation(rotation.value_or(-45));
        mark->addChild(markText);
    }
    mark->setVisible(true);
    markText->setString(text);
}

std::optional<std::string> itemMarkText(int64_t bid, const Value& row) {
    // The row's own tag is tried first and overrides the rules by item kind; a tag table without a
    // first element falls through to them.
    const Value& tag = config::item_fields::cli_ext.of(row)["showMarkTag"];
    if (tag.isTable() && !tag[1].isNil()) return tag[1].toText();
    if (row.isNil()) return std::nullopt;
    if (CommonGoodsType::isLimitTimeDrug(bid)) return std::string("限时");
    if (CommonGoodsType::isRoleArtifactEquip(bid))
        return config::item_fields::grade.of(row).toText() + "阶";
    return std::nullopt;
}

}  // namespace common
