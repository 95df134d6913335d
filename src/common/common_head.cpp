/*
 * Builds a head from a background, a picture and a quality frame, and refills it from a monster
 * row, a partner row or a role record. setMonData and setHeroData copy the row's fields into one
 * common record for setHeadData, which compares them with the values last shown and loads what
 * differs. The role and face paths set the picture directly, so they clear those remembered values
 * to make a later setHeadData load again.
 */
#include "common/common_head.h"

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/hero_tool.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"

namespace common {

namespace {

using engine::Value;

}  // namespace

std::string CommonHead::defaultImage() {
    return PathTool::getHeadRes("default_head");
}

// build() runs after make and not in a constructor, because it calls shared_from_this(), which
// needs a shared_ptr that already owns the node.
std::shared_ptr<CommonHead> CommonHead::create() {
    auto head = engine::Node::make<CommonHead>();
    head->build();
    return head;
}

void CommonHead::build() {
    setAnchorPoint(0.5, 0);
    bg = engine::ImageView::create(PathTool::getBgRes("cell"));
    bg->setAnchorPoint(0.5, 0.5);
    addChild(bg);
    head_icon = createSprite("", 1, 0, shared_from_this(), engine::Vec2{0.5, 0.5});
    quality_bg = createSprite("", 0, 0, shared_from_this(), engine::Vec2{0.5, 0.5}, {}, 2);
}

// An unknown id is logged and leaves the head, including mon_data, as it was.
void CommonHead::setMonData(int64_t monsterId) {
    const Value row = base::Config::get("Mon")[monsterId];
    if (!row.isTable()) {
        engine::logError("怪物数据不存在~~ (%lld)", static_cast<long long>(monsterId));
        return;
    }
    mon_data = row;
    Value data = Value::table();
    data.set("quality", row["quality"]);
    data.set("res_id", row["res_id"]);
    data.set("star_lev", row["star_lev"]);
    setHeadData(data);
}

// Partner rows name their picture id `resource` where monster rows use `res_id`; both reach
// setHeadData as `res_id`.
void CommonHead::setHeroData(int64_t partnerId) {
    const Value row = base::Config::get("PartnerBase")[partnerId];
    if (!row.isTable()) {
        engine::logError("仙将数据不存在~~ (%lld)", static_cast<long long>(partnerId));
        return;
    }
    hero_data = row;
    Value data = Value::table();
    data.set("quality", row["quality"]);
    data.set("res_id", row["resource"]);
    data.set("star_lev", row["star_lev"]);
    setHeadData(data);
}

// A nil field leaves its part of the head alone, so a partial record changes just what it names.
void CommonHead::setHeadData(const Value& record) {
    if (!record["quality"].isNil()) {
        const int64_t q = record["quality"].toInt();
        // An empty optional differs from any number, so the first call and the first one after a
        // reset always load the frame.
        if (quality != q) {
            const HeroTool::QualityParts parts = HeroTool::changeQualityByQualityII(q);
            loadSpriteTexture(
                quality_bg,
                PathTool::getBgRes("quality_herocell" + std::to_string(parts.base) + parts.suffix));
            quality_bg->setVisible(true);
            quality = q;
        }
    }
    if (!record["res_id"].isNil()) {
        const int64_t id = record["res_id"].toInt();
        if (res_id != id) {
            loadSpriteTexture(head_icon, PathTool::getHeadRes(std::to_string(id)));
            // Other paths leave the icon at another scale, so the scale is set again with the
            // texture. They must also reset res_id, or the same id would skip this branch and keep
            // their picture.
            head_icon->setScale(0.85);
            res_id = id;
        }
    }
    if (!record["star_lev"].isNil()) showStar(record["star_lev"].toInt());
}

// Star sprites are reused: star_list grows to the largest count asked so far, and surplus stars
// are hidden, not removed.
void CommonHead::showStar(int64_t count) {
    if (star_num == count) return;
    star_num = count;
    const double bgHeight = bg->getContentSize().height;
    for (int64_t i = 1; i <= count; ++i) {
        if (static_cast<size_t>(i) > star_list.size()) {
            auto star = createSprite(PathTool::getCommonRes("star_select"), 0, 0,
                                     shared_from_this(), {}, {}, 2);
            star->setScale(0.2);
            star_list.push_back(star);
        }
        const auto& star = star_list[static_cast<size_t>(i - 1)];
        // Stars stand 18 apart, centred on x = 0: three stars land at -18, 0 and 18, two at -9 and
        // 9.
        star->setPosition(18.0 * static_cast<double>(i - 1) - 9.0 * static_cast<double>(count - 1),
                          13 - bgHeight / 2);
        star->setVisible(true);
    }
    // Hides from index `count` on. The clamp matters for a negative count, which would otherwise
    // turn into a huge index and leave the old stars visible.
    for (size_t i = static_cast<size_t>(std::max<int64_t>(count, 0)); i < star_list.size(); ++i) {
        star_list[i]->setVisible(false);
    }
}

// Scales by the loaded picture's width, so the texture must be set first. With scale 0.58 a
// picture 220 wide gets 63.8 / 220 = 0.29 and shows 63.8 wide, whatever its source size. A width
// of 0 falls back to the plain scale and avoids the division.
void CommonHead::showPicture(const std::string& path, double scale) {
    loadSpriteTexture(head_icon, path);
    const double width = head_icon->getContentSize().width;
    head_icon->setScale(width > 0 ? 110 * scale / width : scale);
    // The picture is no longer one of the resource ids.
    res_id.reset();
}

void CommonHead::setHeadByCareer(const Value& role) {
    // Hiding the frame and resetting `quality` belong together: setHeadData shows the frame again
    // only when the quality differs from the remembered one.
    quality_bg->setVisible(false);
    quality.reset();
    const std::string path = PathTool::getHeadResPro(role["career"].toInt(), role["sex"].toInt(),
                                                     role["srv_id"].toText(), role["rid"].toInt());
    // An empty path and a file that is not there both end in the default image, which takes 0.58
    // as a plain factor instead of being fitted to a width.
    if (!path.empty() && PathTool::isFileExist(path)) {
        showPicture(path, 0.58);
    } else {
        loadSpriteTexture(head_icon, defaultImage());
        head_icon->setScale(0.58);
        res_id.reset();
    }
}

void CommonHead::setHeadByFaceID(int64_t /*faceId*/) {
    quality_bg->setVisible(false);
    quality.reset();
    loadSpriteTexture(head_icon, defaultImage());
    head_icon->setScale(0.58);
    res_id.reset();
}

// The badge and its label are made at the first call; later calls change just the text.
void CommonHead::setLev(const std::string& text) {
    if (!levBg) {
        levBg = createSprite(PathTool::getMainRes("head_lev"), 16, -27, shared_from_this());
        levBg->setScale(0.8);
        txtLev = createLabel2(19, 303, 184, 36, 12, "", levBg, 2);
        txtLev->setAnchorPoint(engine::Vec2{1, 0.5});
    }
    txtLev->setString(text);
}

// The touch listener sits on the background, so `fn` receives `bg` and not the head itself. Touch
// events of a kind other than `kind` are dropped.
void CommonHead::addTouchFunc(std::function<void(engine::Node&)> fn,
                              engine::Widget::TouchEventType kind) {
    bg->setTouchEnabled(true);
    bg->addTouchEventListener(
        [fn = std::move(fn), kind](engine::Widget* sender, engine::Widget::TouchEventType type) {
            if (type == kind && fn && sender != nullptr) fn(*sender);
        });
}

// Taken from the quality frame, so the result follows whichever frame texture was loaded last and
// ignores node scale.
engine::Size CommonHead::getHeadSize() const {
    return quality_bg->getContentSize();
}

void CommonHead::dispose() {
    quality.reset();
    star_num.reset();
    hero_data = Value();
    mon_data = Value();
}

}  // namespace common
