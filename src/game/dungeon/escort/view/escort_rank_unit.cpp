/*
 * Draws one ranking row and refills it whenever it is given another position and entry. create()
 * makes the node before calling build(), which parents its parts through shared_from_this().
 * setData runs showNo first for the rank mark and the rank colours, then fills head, name and
 * score and recolours the player's own row. Taps go out through touchFunc, and selectUI makes its
 * highlight only when it is first needed.
 */
#include "game/dungeon/escort/view/escort_rank_unit.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/dungeon/escort/escort_model.h"
#include "game/dungeon/escort/view/escort_view_consts.h"
#include "game/endless/view/endless_view_common.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kNoX = 47;
constexpr double kHeadX = 128;
constexpr double kNameX = 180;
// Right edge of the score, which is anchored on the right and grows leftwards. The name strip ends
// at 180 + 138 = 318, which leaves the score 384 - 318 = 66 before the two meet.
constexpr double kRankScoreX = 384;
constexpr double kHeadScale = 0.95;
using escort_view::kGreen;
const engine::Color4B kGold{255, 240, 0, 255};
using escort_view::kLightBlue;
const engine::Color4B kOrange{255, 198, 2, 255};
using escort_view::kWhite;
const engine::Color4B kGreyBlue{142, 177, 202, 255};

}  // namespace

std::shared_ptr<EscortRankUnit> EscortRankUnit::create() {
    auto unit = engine::Node::make<EscortRankUnit>();
    unit->build();
    return unit;
}

void EscortRankUnit::build() {
    setContentSize({kWidth, kHeight});
    const auto self = shared_from_this();
    common::createSprite(PathTool::getCommonRes("common_1029"), kWidth / 2, kHeight / 2, self,
                         engine::Vec2{0.5, 0.5});
    common::createSprite(PathTool::getCommonRes("line5"), kWidth / 2, 1, self,
                         engine::Vec2{0.5, 0.5});
    number = common::createLabel2(30, 5, {}, kNoX, kHeight / 2, "", self);
    number->setAnchorPoint({0.5, 0.5});
    number->setName("no");
    head = common::PlayerHead::create();
    head->setScale(kHeadScale);
    head->setPosition({kHeadX, kHeight / 2});
    head->setHeadRes(PathTool::getHeadResPro(1, 1));
    head->setLev("1");
    addChild(head);
    // The strip is 30 high and starts 15 below the row's middle, so the label at y 15 inside it
    // lies on the same line as the score.
    nameStrip = common::createScrollView(kNameWidth, 30, kNameX, kHeight / 2 - 15, self);
    nameStrip->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    // A tap on the name is the row's too: the strip shares its touches with the row.
    nameStrip->setSwallowTouches(false);
    lblName = common::createLabel2(20, {}, {}, 0, 15, "", nameStrip);
    lblName->setAnchorPoint({0, 0.5});
    lblName->setTextColor(kLightBlue);
    lblName->setName("name");
    lblScore = common::createLabel2(20, {}, {}, kRankScoreX, kHeight / 2, "0分", self);
    lblScore->setAnchorPoint({1, 0.5});
    lblScore->setTextColor(kGreyBlue);
    lblScore->setName("score");
    setTouchEnabled(true);
    // The listener is stored on this row, so a strong pointer to the row would keep it alive for
    // ever.
    const auto weak = endless_view::weakOf(this);
    addTouchEventListener([weak](engine::Widget*, TouchEventType t) {
        if (t != TouchEventType::ENDED) return;
        // touchFunc is read at the moment of the tap: it may be set or replaced after build(), and
        // without one the tap does nothing.
        if (auto u = weak.lock(); u && u->touchFunc) u->touchFunc(u->getNo());
    });
}

engine::Color4B EscortRankUnit::getColor(int64_t position) {
    switch (position) {
        case 1:
            return kGold;
        case 2:
            return kLightBlue;
        case 3:
            return kOrange;
        default:
            // Positions outside 1 to 3, zero and negative ones included, get the plain colour.
            return kWhite;
    }
}

void EscortRankUnit::showNo(int64_t position) {
    no = position;
    const bool medalled = position >= 1 && position <= 3;
    if (medalled) {
        const std::string image = endless_view::medalImage(position);
        // The medal sprite is made once and then reused. A row going from position 2 to 7 hides it
        // and shows "7"; going on to 3 loads the new picture into the same sprite and hides the
        // number.
        if (!medal) {
            medal = common::createSprite(image, kNoX, kHeight / 2, shared_from_this(),
                                         engine::Vec2{0.5, 0.5});
            medal->setName("medal");
        } else {
            common::loadSpriteTexture(medal, image);
        }
    } else {
        number->setString(std::to_string(position));
    }
    if (medal) medal->setVisible(medalled);
    number->setVisible(!medalled);
    // Setting the colours on each call also clears the green left by a row that showed the player
    // before.
    lblName->setTextColor(getColor(position));
    lblScore->setTextColor(getColor(position));
}

void EscortRankUnit::setData(int64_t position, const Value& entry) {
    ScrollVerticalUnit::setData(position, entry);
    showNo(position);
    // An entry that is not a table changes only the rank mark and the colours.
    if (!entry.isTable()) return;
    const Value row = EscortModel::screenRow(entry);
    const std::string srv = row["srv_id"].toText();
    const int64_t rid = row["rid"].toInt(0);
    // Has to follow showNo, which would otherwise paint the rank colour over the green. The role
    // id is checked together with its server id.
    if (common::GameData::getInstance().isMyself(rid, srv)) {
        lblName->setTextColor(kGreen);
        lblScore->setTextColor(kGreen);
    }
    // A plain label: the name shows as received, markup included.
    const std::string name = row["name"].isText() ? row["name"].toText() : "";
    lblName->setString(common::transformNameByServ(name, srv));
    // Measured after the text is set. A name 200 wide gives an inner width of 200 and can scroll
    // by 62; one 90 wide is raised to the strip's 138, so there is nothing to scroll.
    nameStrip->setInnerContainerSize({std::max(kNameWidth, lblName->getContentSize().width),
                                      nameStrip->getContentSize().height});
    lblScore->setString(std::to_string(row["score"].toInt(0)) + "分");
    head->setHeadRes(
        PathTool::getHeadResPro(row["career"].toInt(0), row["sex"].toInt(0), srv, rid));
    head->setLev(std::to_string(row["lev"].toInt(0)));
}

void EscortRankUnit::selectUI(bool on) {
    // Deselecting a row that was never selected creates nothing; later calls only switch the
    // visibility.
    if (!selected) {
        if (!on) return;
        // The highlight lies over the whole row.
        selected =
            common::createSizedImage(shared_from_this(), PathTool::getCommonRes("select_light"),
                                     {kWidth, kHeight}, kWidth / 2, kHeight / 2);
        selected->setName("selected");
    }
    selected->setVisible(on);
}

}  // namespace game
