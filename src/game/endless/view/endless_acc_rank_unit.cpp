/*
 * Draws one ranking row and lets it be refilled, so the same widget can show a different place,
 * player or dungeon type later. The fixed parts are built once at creation, while the medal, the
 * gain arrow and the selection strips are made the first time they are needed and afterwards only
 * shown or hidden. Both fill methods go through the same place, colour, gain and head steps, which
 * are virtual so that a subclass can replace one without rewriting the rest. The place stored by
 * the last fill is what a touch reports.
 */
#include "game/endless/view/endless_acc_rank_unit.h"

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "game/endless/view/endless_view_common.h"

namespace game {

using common::PathTool;
using engine::Value;
using namespace endless_view;

namespace {

// X positions inside the 407 wide row. The name starts at 200 and runs right, while the others are
// centres; the arrow at 385 leaves 22 to the right edge.
constexpr double kNoX = 50;
constexpr double kHeadX = 140;
constexpr double kNameX = 200;
constexpr double kNumsX = 330;
constexpr double kArrowX = 385;

}  // namespace

// Building is a separate step after make because build() calls shared_from_this(), which needs a
// shared pointer to own the row already. It also lets a subclass's build() run, which a call from
// the base constructor would not.
std::shared_ptr<EndlessAccRankUnit> EndlessAccRankUnit::create() {
    auto unit = engine::Node::make<EndlessAccRankUnit>();
    unit->build();
    return unit;
}

void EndlessAccRankUnit::build() {
    setName("endless_acc_rank_unit");
    setContentSize(kWidth, kHeight);
    setTouchEnabled(true);
    const auto self = shared_from_this();
    auto bg =
        common::createScale9Sprite(PathTool::getCommonRes("common_1029"), kWidth / 2, kHeight / 2);
    bg->setContentSize({kWidth, kHeight});
    addChild(bg);
    number = common::createLabel2(30, 302, {}, kNoX, kHeight / 2, "", self);
    number->setAnchorPoint({0.5, 0.5});
    number->setName("rank_no");
    head = common::PlayerHead::create();
    head->setScale(0.8);
    head->setPosition(kHeadX, kHeight / 2);
    addChild(head);
    lblName = common::createLabel2(22, 302, {}, kNameX, kHeight / 2, "", self);
    lblName->setAnchorPoint({0, 0.5});
    lblName->setName("name");
    lblNums = common::createLabel2(22, 302, {}, kNumsX, kHeight / 2, "", self);
    lblNums->setAnchorPoint({0.5, 0.5});
    lblNums->setName("nums");
    // The handler is kept by the row itself, so a strong pointer in it would form a cycle and the
    // row would never be freed.
    const auto weak = weakOf(this);
    common::handleTouchEnded(std::static_pointer_cast<engine::Widget>(self),
                             [weak](engine::Widget*) {
                                 // The place and the callback are read at touch time, so a
                                 // refilled row reports its new place and a callback set after
                                 // building still works.
                                 auto unit = weak.lock();
                                 if (unit && unit->touchFunc) unit->touchFunc(unit->no);
                             });
}

engine::Color4B EndlessAccRankUnit::labelColour(bool isMe) const {
    return isMe ? kGreen : kLightBlue;
}

void EndlessAccRankUnit::showHead(int64_t career, int64_t sex, const std::string& srvId,
                                  int64_t rid, int64_t lev) {
    head->setHeadRes(PathTool::getHeadResPro(career, sex, srvId, rid));
    head->setLev(std::to_string(lev));
}

void EndlessAccRankUnit::showRankNo(int64_t place) {
    no = place;
    // Places 1 to 3 get a medal; anything else, 0 included, is written as a number. A row going
    // from place 2 to place 7 hides its medal and shows "7", and going back only swaps the medal's
    // texture.
    const bool medalled = place >= 1 && place <= 3;
    if (medalled) {
        if (!medal) {
            medal = common::createSprite(medalImage(place), kNoX, kHeight / 2, shared_from_this(),
                                         engine::Vec2{0.5, 0.5});
            medal->setName("medal");
        } else {
            common::loadSpriteTexture(medal, medalImage(place));
        }
    } else {
        number->setString(std::to_string(place));
    }
    // The medal is still null on a row that has never held a top three place.
    if (medal) medal->setVisible(medalled);
    number->setVisible(!medalled);
}

void EndlessAccRankUnit::showRankData(const EndlessRankRow& row, bool isMe, int64_t rankUp) {
    showRankNo(row.rank);
    lblName->setTextColor(labelColour(isMe));
    lblNums->setTextColor(labelColour(isMe));
    // Passing false also clears an arrow left from an earlier fill, so a reused row does not keep
    // another player's gain.
    showRankUp(isMe && rankUp > 0, rankUp);
    lblName->setString(row.name);
    lblNums->setString(waveText(row.type, row.wave));
    showHead(row.carrer, row.sex, row.srv_id, row.rid, row.lev);
}

void EndlessAccRankUnit::showEscortData(const Value& row, bool isMe) {
    // Fields are read by key from a loose value, so the spelling "carrer" has to match the data. A
    // name or server id that is not text becomes an empty string.
    showRankNo(row["ord"].toInt(0));
    lblName->setTextColor(labelColour(isMe));
    lblNums->setTextColor(labelColour(isMe));
    showRankUp(false, 0);
    lblName->setString(row["name"].isText() ? row["name"].toText() : "");
    lblNums->setString(std::to_string(row["score"].toInt(0)) + "分");
    showHead(row["carrer"].toInt(0), row["sex"].toInt(0),
             row["srv_id"].isText() ? row["srv_id"].toText() : "", row["rid"].toInt(0),
             row["lev"].toInt(0));
}

void EndlessAccRankUnit::showRankUp(bool show, int64_t count) {
    if (!show) {
        if (upArrow) upArrow->setVisible(false);
        if (upNum) upNum->setVisible(false);
        return;
    }
    // The arrow and its number are made together, so testing the arrow alone covers both. They sit
    // at heights 57 and 27 of the 94 high row.
    if (!upArrow) {
        upArrow =
            common::createSprite(PathTool::getCommonRes("xiangshang"), kArrowX, kHeight / 2 + 10,
                                 shared_from_this(), engine::Vec2{0.5, 0.5});
        upArrow->setName("rank_up");
        upNum =
            common::createLabel2(20, 302, {}, kArrowX, kHeight / 2 - 20, "", shared_from_this());
        upNum->setAnchorPoint({0.5, 0.5});
        upNum->setTextColor(kGreen);
        upNum->setName("rank_up_num");
    }
    upArrow->setVisible(true);
    upNum->setVisible(true);
    upNum->setString(std::to_string(count));
}

void EndlessAccRankUnit::selectRank(bool on) {
    if (!selectTop) {
        // Deselecting a row that was never selected creates nothing.
        if (!on) return;
        const auto self = shared_from_this();
        selectTop = common::createSprite(PathTool::getCommonRes("select_line"), kWidth / 2, kHeight,
                                         self, engine::Vec2{0.5, 1}, {}, 5);
        selectTop->setName("select_top");
        // Anchored by its top edge at y 0, the strip would hang below the row; the negative scale
        // flips it about that anchor so it lies inside, matching the upper one.
        selectBottom = common::createSprite(PathTool::getCommonRes("select_line"), kWidth / 2, 0,
                                            self, engine::Vec2{0.5, 1}, {}, 5);
        selectBottom->setScaleY(-1);  // mirrored
        selectBottom->setName("select_bottom");
    }
    selectTop->setVisible(on);
    selectBottom->setVisible(on);
}

bool EndlessAccRankUnit::isSelected() const {
    // The strips' visibility is the selection state itself; no separate flag has to be kept in
    // step.
    return selectTop && selectTop->isVisible();
}

}  // namespace game
