/*
 * Draws one target cell and handles its press. updateTargetInfo takes a list element, picks the
 * picture and passes the star count to showStarNum, which reuses a pool of sprites and hides those
 * it does not need. starList and starImages share one index, so they must grow together. A
 * completed tap runs the stored callback before the cell bounces back.
 */
#include "game/actionfuben/action_fuben_target_item.h"

#include <cmath>

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/seal_demon_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kStarStep = 11;
constexpr double kStarY = 30;

}  // namespace

std::shared_ptr<ActionFuBenTargetItem> ActionFuBenTargetItem::create() {
    auto item = engine::Node::make<ActionFuBenTargetItem>();
    item->init();
    return item;
}

void ActionFuBenTargetItem::init() {
    setName("target_item");
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 0.5});
    setTouchEnabled(true);
    pic = common::createImage(shared_from_this(), "", kWidth / 2, kHeight / 2);
    pic->setName("picture");
    const std::weak_ptr<ActionFuBenTargetItem> weak =
        std::static_pointer_cast<ActionFuBenTargetItem>(shared_from_this());
    addTouchEventListener([weak](engine::Widget*, TouchEventType t) {
        // Held for the call: the callback may rebuild the bar this cell sits in.
        const auto self = weak.lock();
        if (!self) return;
        // Stopping the running actions first keeps the press and release scalings from working
        // against each other.
        const auto bounce = [&self] {
            self->stopAllActions();
            self->runAction(engine::Sequence::create(
                {engine::ScaleTo::create(0.15, 1.1), engine::ScaleTo::create(0.15, 1)}));
        };
        switch (t) {
            case TouchEventType::BEGAN:
                self->stopAllActions();
                self->runAction(engine::ScaleTo::create(0.05, 0.9));
                break;
            case TouchEventType::ENDED:
                if (self->clickCallBack) self->clickCallBack();
                bounce();
                break;
            case TouchEventType::CANCELED:
                bounce();
                break;
            default:
                break;
        }
    });
}

void ActionFuBenTargetItem::updateTargetInfo(const Value& element) {
    curMonInfo = element;
    const int64_t star = element["star"].toInt(0);
    // A count of 0 still shows one star, in the unstar picture; other counts use the default star
    // picture.
    if (star == 0)
        showStarNum(1, "actionfuben_unstar");
    else
        showStarNum(star);
    // An empty image name leaves the picture as it is.
    const std::string png = config::zhongqiuTargetImage(element["mon_bid"].toInt(0));
    if (!png.empty())
        common::updateImage(pic, PathTool::getActionFuBenRes(png), kWidth / 2, kHeight / 2);
}

// The old stars are hidden first, so going from 3 to 1 leaves one visible and two waiting in the
// pool.
void ActionFuBenTargetItem::showStarNum(int64_t count, const std::string& image) {
    clearStars();
    for (int64_t k = 1; k <= count; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        if (starList.size() <= i) {
            auto star =
                common::createSprite("", 0, 0, shared_from_this(), engine::Vec2{0, 0.5}, {}, 1);
            star->setName("star");
            starList.push_back(star);
            starImages.emplace_back();
        }
        const auto& star = starList[i];
        common::loadSpriteTexture(star, PathTool::getActionFuBenRes(image));
        starImages[i] = image;
        star->setVisible(true);
        // Centres the row for its count: 3 stars give floor((70 - 44) / 2) - 2 = 11, so they stand
        // at x 11, 22 and 33, while a single star stands at 22.
        star->setPosition(std::floor((kWidth - kStarStep * static_cast<double>(count + 1)) / 2) -
                              2 + kStarStep * static_cast<double>(k - 1),
                          kStarY);
    }
}

void ActionFuBenTargetItem::clearStars() {
    for (const auto& s : starList)
        s->setVisible(false);
}

// Sprites hidden in the pool are skipped, so the result can be shorter than starList.
std::vector<std::string> ActionFuBenTargetItem::shownStars() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < starList.size(); ++i)
        if (starList[i]->isVisible()) out.push_back(starImages[i]);
    return out;
}

}  // namespace game
