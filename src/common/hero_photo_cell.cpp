/*
 * Draws a partner's head from a dynamic record, or a lock in its place. setHeroVo() and
 * openState() switch between the two states through vo_ and locked_, which the level badge and
 * rebirth mark consult before they show. The badge, mark and lock are made on first need, so their
 * pointers stay null until then. The rebirth mark needs its own showPartnerRebirth() call after
 * setHeroVo().
 */
#include "common/hero_photo_cell.h"

#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/hero_tool.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/place_check.h"

namespace common {

using engine::Value;

namespace {

constexpr double kHalf = HeroPhotoCell::kSize / 2;
constexpr double kHeadScale = 0.85;

}  // namespace

Value PartnerVo::New(int64_t bid, int64_t color, int64_t rebirth) {
    Value vo = Value::table();
    vo.set("bid", bid);
    vo.set("color", color);
    vo.set("rebirth", rebirth);
    return vo;
}

std::shared_ptr<HeroPhotoCell> HeroPhotoCell::create(engine::SourceLocation made) {
    auto cell = engine::Node::make<HeroPhotoCell>();
    // Kept out of the constructor because build() calls shared_from_this(), which needs a shared
    // owner to exist already.
    cell->build();
    engine::PlaceCheck::watch(cell, made);
    return cell;
}

void HeroPhotoCell::build() {
    setAnchorPoint(0.5, 0.5);
    setContentSize({kSize, kSize});
    const engine::NodePtr self = shared_from_this();
    bg = engine::ImageView::create(PathTool::getBgRes("cell"));
    bg->setName("bg");
    bg->setPosition(kHalf, kHalf);
    addChild(bg);
    head_icon = createSprite("", kHalf, kHalf, self, engine::Vec2{0.5, 0.5}, {}, 1);
    head_icon->setName("head_icon");
    quality_bg = createSprite("", kHalf, kHalf, self, engine::Vec2{0.5, 0.5}, {}, 2);
    quality_bg->setName("quality_bg");
    quality_bg->setVisible(false);
    select_bg = createSprite(PathTool::getCommonRes("select_herocell"), kHalf, kHalf, self,
                             engine::Vec2{0.5, 0.5}, {}, 3);
    select_bg->setName("select_bg");
    select_bg->setVisible(false);
}

void HeroPhotoCell::setHeroVo(const Value& partner) {
    // Rejected before anything changes, so the cell goes on showing its earlier state.
    if (!partner.isTable()) {
        engine::logError("HeroPhotoCell: no partner record");
        return;
    }
    vo_ = partner;
    // Cleared before setPartnerLev() runs below, which would otherwise keep the badge hidden.
    locked_ = false;
    if (lock_icon) lock_icon->setVisible(false);
    const int64_t bid = partner["bid"].toInt();
    const Value row = base::Config::get("PartnerBase")[bid];
    if (row.isTable()) {
        loadSpriteTexture(head_icon, PathTool::getHeadRes(row["resource"].toText()));
    } else {
        engine::logError("HeroPhotoCell: no design row for partner %lld",
                         static_cast<long long>(bid));
        loadSpriteTexture(head_icon, PathTool::getHeadRes("default_head"));
    }
    head_icon->setScale(kHeadScale);
    head_icon->setVisible(true);
    // The record's own colour wins, and the design row's quality stands in only when the key is
    // nil. A colour of 0, the default of PartnerVo::New(), counts as given.
    const int64_t color =
        partner["color"].isNil() ? row["quality"].toInt() : partner["color"].toInt();
    const HeroTool::QualityParts parts = HeroTool::changeQualityByQualityII(color);
    // The frame name joins both parts: base 3 with an empty suffix gives "quality_herocell3".
    loadSpriteTexture(quality_bg, PathTool::getBgRes("quality_herocell" +
                                                     std::to_string(parts.base) + parts.suffix));
    quality_bg->setVisible(true);
    if (!partner["lev"].isNil()) setPartnerLev(partner["lev"].toInt());
    // Hides the previous partner's mark; showPartnerRebirth() brings it back from the new record.
    if (rebirth_icon) rebirth_icon->setVisible(false);
}

void HeroPhotoCell::setPartnerLev(int64_t level) {
    if (!lev_label) {
        lev_label = createLabel2(18, 1, 2, kSize - 10, 10, "", shared_from_this(), 2);
        // Anchored by its lower right corner at (109, 10), so longer numbers grow to the left and
        // stay inside the cell.
        lev_label->setAnchorPoint(engine::Vec2{1, 0});
        lev_label->setName("lev_label");
        lev_label->setLocalZOrder(4);
    }
    lev_label->setString(std::to_string(level));
    // On a closed slot the text is still updated but stays hidden.
    lev_label->setVisible(!locked_);
}

void HeroPhotoCell::openState() {
    locked_ = true;
    // Drops the partner, so getHeroVo() returns nil while the slot is closed.
    vo_ = Value();
    head_icon->setVisible(false);
    quality_bg->setVisible(false);
    if (rebirth_icon) rebirth_icon->setVisible(false);
    if (lev_label) lev_label->setVisible(false);
    if (!lock_icon) {
        lock_icon = createSprite(PathTool::getCommonRes("common_lock"), kHalf, kHalf,
                                 shared_from_this(), engine::Vec2{0.5, 0.5}, {}, 4);
        lock_icon->setName("lock_icon");
    }
    lock_icon->setVisible(true);
}

void HeroPhotoCell::showPartnerRebirth() {
    const int64_t rebirth = vo_["rebirth"].toInt();
    // A closed slot or a rebirth below 1 shows no mark, and one left from an earlier partner is
    // hidden.
    if (locked_ || rebirth < 1) {
        if (rebirth_icon) rebirth_icon->setVisible(false);
        return;
    }
    const std::string path = PathTool::getCommonRes("rebirth_" + std::to_string(rebirth));
    if (!rebirth_icon) {
        // The upper left corner of the mark sits at (8, 111), near that corner of the cell.
        rebirth_icon =
            createSprite(path, 8, kSize - 8, shared_from_this(), engine::Vec2{0, 1}, {}, 4);
        rebirth_icon->setName("rebirth_icon");
    } else {
        loadSpriteTexture(rebirth_icon, path);
    }
    rebirth_icon->setVisible(true);
}

void HeroPhotoCell::setSelected(bool selected) {
    select_bg->setVisible(selected);
}

void HeroPhotoCell::addCallBack(std::function<void(HeroPhotoCell&)> fn) {
    callback_ = std::move(fn);
    bg->setTouchEnabled(true);
    // The cell holds bg and bg holds the listener, so a strong capture would form a cycle and the
    // cell would never be freed.
    const std::weak_ptr<HeroPhotoCell> weak =
        std::static_pointer_cast<HeroPhotoCell>(shared_from_this());
    bg->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        // callback_ is read at touch time, so a later addCallBack() takes effect and an empty
        // function is skipped.
        if (auto cell = weak.lock(); cell && cell->callback_) cell->callback_(*cell);
    });
}

}  // namespace common
