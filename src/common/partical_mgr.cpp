/*
 * Plays queued particle shows described by config rows, of a spine or a sprite kind. show queues
 * an id, nextShow takes one and startOne hands its row to spineShow or spriteShow; these spawn a
 * first batch and register a frame task that counts the show's time, spawns further batches,
 * starts a linked show after its delay and moves the pieces. When the time runs out the task calls
 * nextShow again, and an empty queue leads to close. The pieces of each kind wait in a cache of
 * their own, and all are children of one panel on the top layer.
 */
#include "common/partical_mgr.h"

#include <algorithm>
#include <cstddef>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/sprite_frame.h"
#include "services/render_mgr.h"
#include "services/view_manager.h"

namespace common {

namespace {

using engine::Value;

// The static pointer, rather than a static object, lets DeleteMe destroy the manager and
// getInstance make a fresh one later.
std::unique_ptr<ParticalMgr>& particalInstance() {
    static std::unique_ptr<ParticalMgr> one;
    return one;
}

// Serves both as the panel's width and as the right-hand limit in outside, so the two must stay
// the same.
double panelWidth() {
    const GlobalConstants& k = GlobalConstants::getInstance();
    return k.SCREEN_WIDTH * k.SCALE_RATE;
}

double panelHeight() {
    return GlobalConstants::getInstance().SCREEN_HEIGHT;
}

// "folder/name.plist" -> "name": the sheet's frames are "<name>/<n>.png".
std::string frameBase(const std::string& sheet) {
    const size_t slash = sheet.find('/');
    std::string base = slash == std::string::npos ? sheet : sheet.substr(slash + 1);
    const size_t ext = base.rfind(".plist");
    if (ext != std::string::npos) base.erase(ext);
    return base;
}

}  // namespace

ParticalMgr& ParticalMgr::getInstance() {
    auto& one = particalInstance();
    if (!one) one.reset(new ParticalMgr());
    return *one;
}

void ParticalMgr::DeleteMe() {
    particalInstance().reset();
}

ParticalMgr::ParticalMgr() : random_(std::random_device{}()) {
    const Value bound = base::Config::get("maxCache");
    // Raised to at least 1 before the cast, since a negative bound would turn into a huge unsigned
    // one.
    if (bound.isNumber()) maxCache = static_cast<size_t>(std::max<int64_t>(1, bound.toInt()));
}

ParticalMgr::~ParticalMgr() {
    for (auto* cache : {&spineCache, &spriteCache}) {
        for (const Piece& p : *cache)
            removeNode(p.display);
        cache->clear();
    }
    for (const std::string& path : plistPathes) {
        engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(path);
    }
    auto& render = services::RenderMgr::getInstance();
    // The frame tasks capture this, so they must be gone before the object is.
    render.frameRemoveCall(kSpineTask);
    render.frameRemoveCall(kSpriteTask);
    if (engine::isLive(panel)) panel->removeFromParent();
}

void ParticalMgr::removeNode(const engine::NodePtr& node) {
    if (engine::isLive(node)) node->runAction(engine::RemoveSelf::create());
}

// Gives false while the top layer is absent, and show then drops the id. A panel that died with
// its layer is built anew.
bool ParticalMgr::layoutBase() {
    if (isLayoutBase_ && engine::isLive(panel)) return true;
    const engine::NodePtr layer = services::ViewManager::getInstance().getLayerByName("top");
    if (!engine::isLive(layer)) return false;
    panel = engine::Layout::create();
    panel->setContentSize(panelWidth(), panelHeight());
    // The show covers the visible area, which starts off the layer's corner on a screen of
    // another width than the design's.
    panel->setPosition(engine::Director::getInstance().getVisibleOrigin());
    layer->addChild(panel);
    isLayoutBase_ = true;
    return true;
}

int64_t ParticalMgr::draw(int64_t least, int64_t most) {
    // The distribution requires least <= most, so a pair given the wrong way round is swapped.
    // Both ends can be drawn.
    if (most < least) std::swap(least, most);
    return std::uniform_int_distribution<int64_t>(least, most)(random_);
}

int64_t ParticalMgr::draw(const Value& pair) {
    return draw(pair[1].toInt(), pair[2].toInt());
}

void ParticalMgr::show(const Value& id) {
    // After close(true) has set isForever, ids are ignored.
    if (isForever || id.isNil()) return;
    if (!base::Config::get("Partical")[id.toInt()].isTable()) return;
    if (!layoutBase()) return;
    // A full queue gives up the show at place maxCache - 2 from the oldest (the oldest with the
    // default bound of 3); a bound below 3 names no place, and the oldest goes.
    if (list.size() >= maxCache && !list.empty()) {
        // With a bound of 5 and five ids waiting, place is 2 and the third oldest goes. The min
        // keeps the index inside the list.
        const size_t place = maxCache >= 3 ? maxCache - 3 : 0;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(std::min(place, list.size() - 1)));
    }
    list.push_back(id);
    if (!isPlaying) nextShow(false);
}

void ParticalMgr::nextShow(bool startedAsLink) {
    // A running spine show goes on to the next by itself when its time is out, and a sprite show
    // started through a link leaves the queue to the show that linked to it.
    if (startedAsLink || isPlayingSpine) return;
    if (list.empty()) {
        close(false);
        return;
    }
    isPlaying = true;
    isShow_ = true;
    if (engine::isLive(panel)) panel->setVisible(true);
    // The newest id plays first; older ones wait behind it.
    const Value id = list.back();
    list.pop_back();
    // spineShow does not set this time, so a spine show started through a link runs on what is
    // left of the liveTime read here.
    spine_liveTime = base::Config::get("Partical")[id.toInt()]["liveTime"].toNumber();
    isLink = false;
    engine::logDebug("下一个");
    const Value row = base::Config::get("Partical")[id.toInt()];
    const int64_t type = row["type"].toInt(-1);
    if (row["res"].toInt(1) == 0 || (type != 0 && type != 1)) {
        // A row that cannot play would leave the queue stuck behind it: go on with the next.
        if (type != 0 && type != 1) engine::logError("资源配置出问题了！！！还同有支持的类型");
        isPlaying = false;
        // Every round has taken one id off the list, so the recursion ends at the latest with the
        // list empty.
        nextShow(false);
        return;
    }
    startOne(id);
}

void ParticalMgr::startOne(const Value& id) {
    const Value row = base::Config::get("Partical")[id.toInt()];
    // Tested again because a linked id comes here from countDownLink without passing the tests in
    // show and nextShow.
    if (!row.isTable() || (row["res"].isNumber() && row["res"].toInt() == 0)) return;
    const int64_t type = row["type"].toInt(-1);
    if (type == 0) {
        spriteShow(row);
    } else if (type == 1) {
        isPlayingSpine = true;
        spineShow(row);
    } else {
        engine::logError("资源配置出问题了！！！还同有支持的类型");
    }
}

void ParticalMgr::followLink(const Value& row) {
    const Value link = row["link"];
    // isLink stays set until nextShow takes another id or close runs, so links are followed one
    // step deep: the link of a linked row is ignored.
    if (isLink || !link.isTable()) return;
    // A link that names the row's own type is refused; one that names no type is accepted.
    if (link["type"].toInt(-1) == row["type"].toInt(-2) && !link["type"].isNil()) return;
    isLink = true;
    link_id_ = link[1];
    link_delay_ = link[2].toNumber(0);
}

void ParticalMgr::countDownLink(double dt) {
    if (!link_id_) return;
    // With a delay of 1 and frames of 0.5, two frames use up the delay and the third starts the
    // show. The id is copied out and cleared first, so the start happens once.
    if (link_delay_ <= 0) {
        const Value id = *link_id_;
        link_id_.reset();
        startOne(id);
    } else {
        link_delay_ -= dt;
    }
}

// Draws the random values both kinds share. The speeds go into the returned piece, while position,
// rotation and scale go out through the references for the caller to set on the node; display is
// left for the caller to fill.
ParticalMgr::Piece ParticalMgr::spawnValues(const Value& row, engine::Vec2& pos, double& rotation,
                                            double& scale) {
    pos = {static_cast<double>(draw(row["xRange"])), static_cast<double>(draw(row["yRange"]))};
    Piece p;
    p.x_sp = static_cast<double>(draw(row["minXSpeed"].toInt(), row["maxXSpeed"].toInt()));
    p.y_sp = static_cast<double>(draw(row["minYSpeed"].toInt(), row["maxYSpeed"].toInt()));
    p.angleSpeed = static_cast<double>(draw(row["angleSpeed"]));
    rotation = row["angle"].isTable() ? static_cast<double>(draw(row["angle"])) : 0;
    // The config holds percent: a drawn 80 gives a scale of 0.8.
    scale = static_cast<double>(draw(row["scale"])) / 100;
    return p;
}

void ParticalMgr::spineBatch(const Value& row) {
    const int64_t n = draw(row["number"]);
    for (int64_t i = 0; i < n; ++i) {
        engine::Vec2 pos;
        double rotation = 0;
        double scale = 1;
        Piece p = spawnValues(row, pos, rotation, scale);
        const std::string res = row["res"].toText();
        auto node = createEffectSpine(res, pos, {0, 0}, false, res);
        node->setRotation(rotation);
        node->setScale(scale);
        panel->addChild(node);
        p.display = node;
        spineCache.push_back(p);
    }
}

void ParticalMgr::spriteBatch(const Value& row) {
    const std::string res = row["res"].toText();
    // A running frame task keeps the row it was made with, so after spriteShow has switched to
    // another sheet its old row spawns nothing.
    if (res != curPlist) return;
    const int64_t n = draw(row["number"]);
    const int64_t len = row["len"].toInt();
    for (int64_t i = 0; i < n; ++i) {
        engine::Vec2 pos;
        double rotation = 0;
        double scale = 1;
        Piece p = spawnValues(row, pos, rotation, scale);
        // A piece this slow on both axes might stay in the panel for very long, so it gets a
        // lifetime; faster ones end by leaving the panel.
        if (std::abs(p.x_sp) < in_deadTTSpeed && std::abs(p.y_sp) < in_deadTTSpeed) {
            p.live = static_cast<double>(draw(row["live"]));
        }
        // For the sheet "a/snow.plist" and len 3 this gives one of "snow/1.png" to "snow/3.png".
        const std::string name =
            frameBase(res) + "/" + std::to_string(draw(1, std::max<int64_t>(1, len))) + ".png";
        auto frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
        if (!frame) continue;
        auto sprite = engine::Sprite::createWithSpriteFrame(frame);
        sprite->setPosition(pos);
        sprite->setScale(scale);
        sprite->setRotation(rotation);
        panel->addChild(sprite);
        p.display = sprite;
        spriteCache.push_back(p);
    }
}

// Looks at the node's position, not its extent, and a position exactly on an edge still counts as
// inside.
bool ParticalMgr::outside(const engine::Node& node) const {
    const engine::Vec2 p = node.getPosition();
    return p.x > panelWidth() || p.x < 0 || p.y > panelHeight() || p.y < 0;
}

void ParticalMgr::move(Piece& piece, double dt) {
    const engine::Vec2 p = piece.display->getPosition();
    // Speeds are per second: 60 at a frame of 0.5 s moves the piece by 30.
    piece.display->setPosition(p.x + piece.x_sp * dt, p.y + piece.y_sp * dt);
    piece.display->setRotation(piece.display->getRotation() + piece.angleSpeed * dt);
}

void ParticalMgr::spineShow(const Value& row) {
    followLink(row);
    // The lambda below is not mutable and so cannot change its own copies; the interval and the
    // time since the last batch therefore sit behind shared pointers.
    auto interval = std::make_shared<double>(static_cast<double>(draw(row["ticket"])));
    auto since = std::make_shared<double>(0);
    spineBatch(row);
    auto& render = services::RenderMgr::getInstance();
    if (render.getRenderCallById(kSpineTask)) return;
    render.frameAddCall(
        [this, row, interval, since](double dt) {
            spine_liveTime -= dt;
            if (spine_liveTime <= 0) {
                // The task goes and the flag falls before nextShow runs: with the flag up nextShow
                // would return at once, and with the task still registered spineShow would not add
                // one for the new row.
                services::RenderMgr::getInstance().frameRemoveCall(kSpineTask);
                isPlayingSpine = false;
                nextShow(false);
                return;
            }
            *since += dt;
            if (*since > *interval) {
                *since = 0;
                *interval = static_cast<double>(draw(row["ticket"]));
                spineBatch(row);
            }
            countDownLink(dt);
            // Walks backward, so erasing an entry leaves the indices still to visit unchanged.
            for (size_t i = spineCache.size(); i-- > 0;) {
                Piece& p = spineCache[i];
                if (!engine::isLive(p.display)) continue;
                if (outside(*p.display)) {
                    removeNode(p.display);
                    spineCache.erase(spineCache.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    move(p, dt);
                }
            }
        },
        kSpineTask);
}

void ParticalMgr::spriteShow(const Value& row) {
    const std::string res = row["res"].toText();
    if (PathTool::isFileExist(res) &&
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(res)) {
        // Remembered so that close(true) or the destructor can unload the sheet's frames.
        plistPathes.push_back(res);
    }
    // Set before the first batch, because spriteBatch spawns only for the current sheet.
    curPlist = res;
    sprite_liveTime = row["liveTime"].toNumber();
    // Read before followLink, which may set isLink for this row's own link.
    const bool startedAsLink = isLink;
    followLink(row);
    auto interval = std::make_shared<double>(static_cast<double>(draw(row["ticket"])));
    auto since = std::make_shared<double>(0);
    spriteBatch(row);
    auto& render = services::RenderMgr::getInstance();
    if (render.getRenderCallById(kSpriteTask)) return;
    render.frameAddCall(
        [this, row, res, startedAsLink, interval, since](double dt) {
            if (res != curPlist && spriteCache.empty()) return;
            // Once the time is below zero this branch runs on each frame while pieces are left,
            // unless nextShow starts a sprite show that sets the time anew. The loop below keeps
            // moving the remaining pieces meanwhile.
            if (sprite_liveTime < 0) {
                isPlaying = false;
                nextShow(startedAsLink);
            } else {
                sprite_liveTime -= dt;
                *since += dt;
                if (*since > *interval) {
                    *since = 0;
                    *interval = static_cast<double>(draw(row["ticket"]));
                    spriteBatch(row);
                }
                countDownLink(dt);
            }
            for (size_t i = spriteCache.size(); i-- > 0;) {
                Piece& p = spriteCache[i];
                if (!engine::isLive(p.display)) {
                    spriteCache.erase(spriteCache.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                // A piece goes when it leaves the panel or when its lifetime has run out; the
                // value deadTT marks one without a lifetime, which is neither tested nor counted
                // down.
                if (outside(*p.display) || (p.live != deadTT && p.live < 0)) {
                    removeNode(p.display);
                    spriteCache.erase(spriteCache.begin() + static_cast<std::ptrdiff_t>(i));
                    if (spriteCache.empty()) {
                        services::RenderMgr::getInstance().frameRemoveCall(kSpriteTask);
                        return;
                    }
                } else {
                    if (p.live != deadTT) p.live -= dt;
                    move(p, dt);
                }
            }
        },
        kSpriteTask);
}

// With false it ends the spine show and empties the queue but leaves the sprites and their task,
// so those in flight can finish. With true it also removes the sprites, unloads the sheets, hides
// the panel and makes show ignore later ids.
void ParticalMgr::close(bool forever) {
    auto& render = services::RenderMgr::getInstance();
    render.frameRemoveCall(kSpineTask);
    for (const Piece& p : spineCache)
        removeNode(p.display);
    spineCache.clear();
    spine_liveTime = 0;
    isLink = false;
    isPlaying = false;
    isPlayingSpine = false;
    link_id_.reset();
    if (!engine::isLive(panel)) return;
    list.clear();
    if (!forever) return;
    for (const Piece& p : spriteCache)
        removeNode(p.display);
    spriteCache.clear();
    render.frameRemoveCall(kSpriteTask);
    sprite_liveTime = 0;
    for (const std::string& path : plistPathes) {
        engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(path);
    }
    plistPathes.clear();
    panel->setVisible(false);
    isForever = true;
    curPlist.clear();
}

}  // namespace common
