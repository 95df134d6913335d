/*
 * Draws a strip map by scaling scene positions to the strip's size and placing pooled images on
 * it. The role is placed from world pixels, while monsters, scene elements and route dots are
 * placed from tile coordinates, which need the tile totals sceneSize() or showPath() gets through
 * script links. Scene events move the role and clear the route, a monster event redraws the
 * markers, and a timer keeps asking the server through GangDungCtrl. A touch runs the other way:
 * strip point to scene pixels to tile, then a walk request and dots along the resulting path.
 */
#include "game/dungeon/gang/view/gang_dung_small_map_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/log.h"
#include "engine/drawing/texture.h"
#include "engine/widgets/image_view.h"
#include "game/battle/battle.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gang_dung_events.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/game_events.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Taken off the y of the role icon's box when checkRolePos() looks for dots the role has reached.
constexpr double kDotDrop = 20;
// Step through the 1-based path: points 1, 5, 9 and so on get a dot.
constexpr int64_t kDotEvery = 4;
// A monster list from the server marks at most this many: the pool never grows past it.
constexpr size_t kMaxMarkers = GangDungModel::kMaxMonsters;

// Tile counts of pixel lengths through the map view's tile rule; nothing without it.
std::optional<double> toTiles(const char* link, double pixels) {
    const Value v = FeatureLinks::call(link, {Value(pixels)});
    // A link that answers with anything but a number gives nullopt, so callers stop instead of
    // dividing by a made-up tile count.
    return v.isNumber() ? std::optional(v.toNumber()) : std::nullopt;
}

std::string mapImage() {
    return common::PathTool::getImage("smallmap", GangDungSmallMapUI::kMapImage);
}

}  // namespace

// initView() has to run first, since the handlers and the two checks below use role_ and markers_
// without testing them for null.
void GangDungSmallMapUI::ctor() {
    setName("gang_small_map");
    initView();
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<Node> weak = weak_from_this();
    const auto on = [&](const char* event, void (GangDungSmallMapUI::*fn)()) {
        bindings_.push_back(bus.Bind(event, common::bindAlive(this, [weak, this, fn](const auto&) {
                                         if (weak.lock()) (this->*fn)();
                                     })));
    };
    on(SceneEvent::SCENE_WALKING, &GangDungSmallMapUI::checkRolePos);
    on(SceneEvent::SCENE_WALKING_EXT, &GangDungSmallMapUI::checkRolePos);
    on(SceneEvent::SCENE_WALKEND, &GangDungSmallMapUI::hideAllPath);
    on(SceneEvent::ONTOUCHSCENE_BEGAN, &GangDungSmallMapUI::hideAllPath);
    on(GangDungEvents::MonsUpdate, &GangDungSmallMapUI::checkMonPos);
    // A repeated request keeps the monster data fresh while the map is open; the direct call at
    // the end of ctor() saves waiting out the first interval.
    schedule([](double) { GangDungCtrl::self().send21104(); }, kRefresh);
    // The bindings live on the global event bus, so they must be taken off by handle here;
    // destroying the node alone would leave them registered.
    dispose_call_back = [this] {
        auto& b = services::GlobalEvent::getInstance();
        for (const auto h : bindings_)
            b.UnBind(h);
        bindings_.clear();
        unscheduleAllCallbacks();
        auto& cache = engine::TextureCache::getInstance();
        const std::string key = cache.keyForName(mapImage());
        // When the cache knows no key for the name, the image path itself serves as the key.
        cache.removeTextureForKey(key.empty() ? mapImage() : key);
    };
    checkRolePos();
    checkMonPos();
    GangDungCtrl::self().send21104();
}

void GangDungSmallMapUI::initView() {
    setContentSize(size_);
    const auto self = shared_from_this();
    auto bg = common::createImage(self, common::PathTool::getBgRes("gang_map_bg"), size_.width / 2,
                                  size_.height / 2);
    bg->setName("map_bg");
    common::sizeImage(*bg, {size_.width + 20, size_.height + 40});
    map_ = common::createImage(self, mapImage(), size_.width / 2, size_.height / 2);
    map_->setName("map");
    // Must come before setContentSize(): otherwise the widget would follow the texture's own size,
    // and clickMap(), which divides by size_, would compute wrong scene points.
    map_->ignoreContentAdaptWithSize(false);
    map_->setContentSize(size_);
    map_->setTouchEnabled(true);
    map_->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget* w, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED)
                clickMap(map_->convertToNodeSpace(w->getTouchEndPosition()));
        }));
    common::createLabel(20, {}, {}, size_.width / 2, size_.height + 12, std::string("活动小地图"),
                        self, 2, {0.5, 0.5});
    auto close = common::createImage(self, common::PathTool::getCommonRes("close_btn"),
                                     size_.width + 5, size_.height + 12);
    close->setName("close");
    close->setTouchEnabled(true);
    close->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) GangDungCtrl::self().openSmalMapUI(false);
    });
    // Holds the pooled images and the two fixed icons. It stays at the strip's origin, so
    // positions inside it and the position of role_ can be compared directly.
    markers_ = engine::Node::create();
    markers_->setName("markers");
    addChild(markers_);
    common::createImage(markers_, common::PathTool::getImage("smallmap", "base"), 20,
                        size_.height / 2)
        ->setName("base");
    common::createImage(markers_, common::PathTool::getImage("smallmap", "mon_born"),
                        size_.width - 20, size_.height / 2)
        ->setName("mon_born");
    // Anchored at its bottom centre, so the foot of the icon marks the role's spot.
    role_ = common::createImage(self, common::PathTool::getImage("smallmap", "location2"), 2, 2,
                                {0.5, 0}, false, 10);
    role_->setName("role");
}

// Gives the scene in pixels and in tiles, or nullopt unless all four values are above zero;
// callers rely on that when they divide by them.
std::optional<GangDungSmallMapUI::SceneSize> GangDungSmallMapUI::sceneSize() const {
    const Value info = SceneModel::getInstance().getSceneInfo();
    const double w = info["width"].toNumber(0);
    const double h = info["height"].toNumber(0);
    if (w <= 0 || h <= 0) return std::nullopt;
    const auto tw = toTiles("TileUtil.changeXToTile", w);
    const auto th = toTiles("TileUtil.changeYToTile", h);
    if (!tw || !th || *tw <= 0 || *th <= 0) return std::nullopt;
    return SceneSize{w, h, *tw, *th};
}

engine::Vec2 GangDungSmallMapUI::rolePosition() const {
    return role_->getPosition();
}

// Moves the role icon and hides the route dots it has reached. Missing scene data leaves the icon
// where it was.
void GangDungSmallMapUI::checkRolePos() {
    if (!engine::isLive(this)) return;
    const Value info = SceneModel::getInstance().getSceneInfo();
    const double w = info["width"].toNumber(0);
    const double h = info["height"].toNumber(0);
    const Value pos = FeatureLinks::call("SceneModel.getMyPlayerWorldPos");
    if (w <= 0 || h <= 0 || !pos.isTable()) return;
    // Keeps a margin of 2 at each end: on a strip 1111 wide, x 0 lands at 2, the full scene width
    // at 1109, and the middle at 555.5.
    const engine::Vec2 at{(size_.width - 4) * pos["x"].toNumber(0) / w + 2,
                          (size_.height - 4) * pos["y"].toNumber(0) / h + 2};
    role_->setPosition(at);
    if (dots_.empty()) return;
    engine::Rect box = role_->getBoundingBox();
    // The icon stands on its position, so a dot at the same height would sit on the very edge of
    // the box. With the role at y 50 the box now starts at 30.
    box.origin.y -= kDotDrop;
    for (const auto& dot : dots_)
        if (dot->isVisible() && box.containsPoint(dot->getPosition())) dot->setVisible(false);
}

// Returns image i of the pool, growing the pool as needed and making the image visible. The anchor
// counts only when the image is made, so each pool must keep to one anchor. A reused image still
// has its old texture and place; the caller sets both.
std::shared_ptr<engine::ImageView> GangDungSmallMapUI::marker(
    std::vector<std::shared_ptr<engine::ImageView>>& pool, size_t i, engine::Vec2 anchor) {
    while (pool.size() <= i) {
        auto image = common::createImage(markers_, "", 0, 0, anchor);
        pool.push_back(image);
    }
    pool[i]->setVisible(true);
    return pool[i];
}

size_t GangDungSmallMapUI::shownOf(const std::vector<std::shared_ptr<engine::ImageView>>& pool) {
    size_t n = 0;
    for (const auto& m : pool)
        n += m->isVisible() ? 1 : 0;
    return n;
}

// Redraws monsters and elements from the current data. Without a valid scene size it returns early
// and the old markers stay as they are.
void GangDungSmallMapUI::checkMonPos() {
    if (!engine::isLive(this)) return;
    const auto scene = sceneSize();
    if (!scene) return;
    const auto place = [&](const std::shared_ptr<engine::ImageView>& m, double x, double y) {
        // Tile to strip: with 100 tiles across a strip 1111 wide, tile 50 lands at 555.5.
        m->setPosition(size_.width * x / scene->tilesW, size_.height * y / scene->tilesH);
    };
    // No list at all leaves the monster markers untouched, while an empty list hides them all.
    if (const auto& mons = GangDungModel::getInstance().getMonList()) {
        const size_t shown = std::min(mons->size(), kMaxMarkers);
        if (shown < mons->size())
            engine::logWarning("GangDungSmallMapUI: %zu monsters, %zu marked", mons->size(), shown);
        for (size_t i = 0; i < shown; ++i) {
            const GangMonster& mon = (*mons)[i];
            auto m = marker(monMarkers_, i, {0.5, 0.5});
            m->loadTexture(
                common::PathTool::getImage("smallmap", mon.type == 1 ? "bone" : "route"));
            place(m, static_cast<double>(mon.pos_x), static_cast<double>(mon.pos_y));
        }
        // Images left from a longer list are hidden, not freed: after 8 monsters, a list of 5
        // hides indexes 5 to 7.
        for (size_t i = shown; i < monMarkers_.size(); ++i)
            monMarkers_[i]->setVisible(false);
    }
    const std::vector<Value> elements = dungeon_scene::elementList();
    for (size_t i = 0; i < elements.size(); ++i) {
        auto m = marker(elemMarkers_, i, {0.5, 0.5});
        m->loadTexture(common::PathTool::getImage("smallmap", "blue_icon"));
        place(m, elements[i]["x"].toNumber(0), elements[i]["y"].toNumber(0));
    }
    for (size_t i = elements.size(); i < elemMarkers_.size(); ++i)
        elemMarkers_[i]->setVisible(false);
}

// Starts a walk to the touched tile and shows its route. The early returns for a fight, a team
// member who is neither leader nor on temporary leave, or an unknown scene size keep the present
// dots; any later failure clears them.
void GangDungSmallMapUI::clickMap(engine::Vec2 point) {
    if (Battle::getInstance().inFight()) return;
    const TeamCtrl& team = TeamCtrl::getInstance();
    if (team.isMyselfOnTeam() && !team.isMyselfTempLeave() && !team.isLeader()) return;
    const auto scene = sceneSize();
    if (!scene) return;
    // Strip to pixels to tile: x 555.5 on a strip 1111 wide in a scene of 4000 pixels is pixel
    // 2000, which the link turns into a tile.
    const auto tx = toTiles("TileUtil.changeXToTile", point.x / size_.width * scene->width);
    const auto ty = toTiles("TileUtil.changeYToTile", point.y / size_.height * scene->height);
    if (tx && ty) {
        const int64_t x = static_cast<int64_t>(*tx);
        const int64_t y = static_cast<int64_t>(*ty);
        // The row goes first here: y, then x. Only a numeric 0 lets the walk start, so a missing
        // answer counts as a refusal.
        const Value block = FeatureLinks::call("SceneModel.getMapBlock", {Value(y), Value(x)});
        if (block.isNumber() && block.toInt() == 0) {
            DungeonCtrl::FindArgs args;
            args.x = x;
            args.y = y;
            // Has to precede the getPath call, so that the path read back is the one for this
            // target.
            DungeonCtrl::getInstance().findTarget(args);
            const Value path = FeatureLinks::call("SceneModel.getPath");
            if (path.isTable()) {
                showPath(path, scene->width, scene->height);
                return;
            }
        }
    }
    hideAllPath();
}

void GangDungSmallMapUI::showPath(const Value& path, double sceneWidth, double sceneHeight) {
    // Clearing first keeps dots of a longer earlier route from showing beside a shorter new one,
    // and also means unusable input leaves no route.
    hideAllPath();
    const auto tw = toTiles("TileUtil.changeXToTile", sceneWidth);
    const auto th = toTiles("TileUtil.changeYToTile", sceneHeight);
    if (!path.isTable() || !tw || !th || *tw <= 0 || *th <= 0) return;
    size_t n = 0;
    // A path of 10 points gives dots for points 1, 5 and 9. The separate counter n keeps the pool
    // indexes dense: 0, 1, 2.
    for (int64_t i = 1; i <= path.size(); i += kDotEvery) {
        auto dot = marker(dots_, n++, {0.5, 0});
        dot->loadTexture(common::PathTool::getImage("smallmap", "yellow_dot"));
        dot->setPosition(size_.width * path[i]["x"].toNumber(0) / *tw,
                         size_.height * path[i]["y"].toNumber(0) / *th);
    }
}

// The dots stay in the pool for the next route.
void GangDungSmallMapUI::hideAllPath() {
    for (const auto& dot : dots_)
        dot->setVisible(false);
}

void GangDungSmallMapUI::onFightChanged() {
    if (engine::isLive(this)) setVisible(!Battle::getInstance().inFight());
}

}  // namespace game
