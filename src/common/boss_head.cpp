/*
 * Builds a boss cell in two steps: create sets up the frame with an empty clipped head image, and
 * setVo then picks the texture for a record. The cell remembers the last request, so repeating a
 * record loads nothing.
 */
#include "common/boss_head.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/place_check.h"

namespace game {

using common::PathTool;

namespace {

constexpr double kHeadScale = 0.7;
constexpr int64_t kCaveCareer = 100;
constexpr const char* kFallbackHead = "H30000";

}  // namespace

std::shared_ptr<BossHead> BossHead::create(int64_t quality, engine::SourceLocation made) {
    auto cell = engine::Node::make<BossHead>();
    // Runs after make because init calls shared_from_this, which needs an owning shared pointer
    // and would fail in a constructor.
    cell->init(quality);
    engine::PlaceCheck::watch(cell, made);
    return cell;
}

void BossHead::init(int64_t quality) {
    setName("BossHead");
    setContentSize(kSize, kSize);
    setAnchorPoint(0.5, 0.5);
    setBackGroundImage(PathTool::getBgRes("qualitycell" + std::to_string(quality)));
    // (74 - 62) / 2 gives a margin of 6 around the clip.
    const double inset = (kSize - kClip) / 2;
    clip = common::createLayout(shared_from_this(), inset, inset, engine::Size{kClip, kClip});
    clip->setClippingEnabled(true);
    clip->setName("clip");
    head = common::createImage(clip, "", kClip / 2, kClip / 2);
    head->setScale(kHeadScale);
    head->setName("head");
}

void BossHead::setVo(const engine::Value& vo) {
    const bool cave = vo["career"].toInt(0) == kCaveCareer;
    const std::string asked = cave ? std::string() : vo["face_res"].toText("");
    // Compares the requested name, not the resolved path, so a face that fell back to H30000 is
    // not looked up again. The loaded flag lets a first record with no face through, since it
    // equals the initial values.
    if (loaded && cave == last_cave && asked == last_asked) return;
    loaded = true;
    last_cave = cave;
    last_asked = asked;
    std::string path = cave ? PathTool::getActionRes("guild_cave") : PathTool::getHeadRes(asked);
    if (!cave && (path.empty() || !PathTool::isFileExist(path)))
        path = PathTool::getHeadRes(kFallbackHead);
    head_path = path;
    head->loadTexture(path);
}

}  // namespace game
