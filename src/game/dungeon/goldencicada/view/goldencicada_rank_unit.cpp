/*
 * Draws one ranking row and keeps it reusable for other records. create builds the nodes and the
 * touch listener once; setData then rewrites the rank mark, texts, colours and head for whichever
 * record the row is given. Nodes needed only in some states, such as the rank picture, the rank
 * number and the selection frame, are made on first need.
 */
#include "game/dungeon/goldencicada/view/goldencicada_rank_unit.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "common/resource_names.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"

namespace game {

using engine::Value;

namespace {

constexpr double kNameX = 150;
constexpr double kNumsX = 318;
constexpr double kValsX = 390;
constexpr double kRankX = 35;
constexpr double kHeadX = 100;
constexpr double kFont = 20;
constexpr int64_t kText = 302;
constexpr engine::Color4B kOwn{0, 255, 0, 255};

}  // namespace

// The build steps call shared_from_this, which works only once a shared_ptr owns the unit, so they
// run here and not in a constructor.
std::shared_ptr<goldencicadaRankUnit> goldencicadaRankUnit::create() {
    auto unit = std::make_shared<goldencicadaRankUnit>();
    unit->buildLayout();
    unit->buildEvents();
    return unit;
}

void goldencicadaRankUnit::buildLayout() {
    setContentSize(engine::Size{kWidth, kHeight});
    setTouchEnabled(true);
    // Touches on the row, and on the name strip below, also go on to the nodes underneath instead
    // of ending here.
    setSwallowTouches(false);
    const engine::NodePtr self = shared_from_this();
    common::createSizedImage(self, common::PathTool::getBgRes("bg_16"), {kWidth, kHeight},
                             kWidth / 2, kHeight / 2);
    common::createSizedImage(self, common::PathTool::getBgRes("bg_15"), {407, 16}, kWidth / 2, 8);

    cell = common::PlayerHead::create();
    cell->setScale(0.95);
    cell->setAnchorPoint({0.5, 0.5});
    cell->setPosition(kHeadX, kHeight / 2);
    cell->setLev("1");
    cell->setHeadRes(common::PathTool::getHeadResPro(1, 0));
    cell->setName("head");
    addChild(cell);

    textScroll = common::createScrollView(kNameWidth, 30, kNameX, kHeight / 2 - 15, self,
                                          engine::ScrollView::Direction::HORIZONTAL);
    textScroll->setName("name_strip");
    textScroll->setSwallowTouches(false);
    name = common::createLabel2(kFont, kText, {}, 0, 3, "玩家名字", textScroll);
    name->setName("name");

    lblNums = common::createLabel2(kFont, kText, {}, kNumsX, kHeight / 2 - 10, "0", self);
    lblNums->setName("nums");
    lblVals = common::createLabel2(kFont, kText, {}, kValsX, kHeight / 2 - 10, "0", self);
    lblVals->setName("vals");
}

// The listener captures nothing and takes the row from the sender, so the row does not hold a
// reference to itself.
void goldencicadaRankUnit::buildEvents() {
    addTouchEventListener([](Widget* sender, TouchEventType type) {
        if (type != TouchEventType::ENDED) return;
        auto* self = static_cast<goldencicadaRankUnit*>(sender);
        if (self->touchFunc) {
            // The callback runs from a copy, since it may call setTouchFunc on this row and
            // replace the stored function while it is running.
            const auto fn = self->touchFunc;
            fn(self->getNo());
        }
    });
}

// Ranks 1 to 3 show a picture and any other number shows as text, with the unused node removed.
// Going from 3 to 4 drops the picture and makes the label; going from 4 to 5 only changes the
// label's string.
void goldencicadaRankUnit::showNo(int64_t n) {
    const engine::NodePtr self = shared_from_this();
    if (n >= 1 && n <= 3) {
        if (lblNo) lblNo->removeFromParent();
        lblNo.reset();
        const std::string res =
            common::PathTool::getRankRes(std::string("r").append(std::to_string(n)));
        if (!noIcon) {
            noIcon = common::createSprite(res, kRankX, kHeight / 2, self);
            noIcon->setName("rank_icon");
        } else {
            common::loadSpriteTexture(noIcon, res);
        }
        return;
    }
    if (noIcon) noIcon->removeFromParent();
    noIcon.reset();
    if (!lblNo) {
        lblNo = common::createLabel2(30, 5, {}, kRankX, kHeight / 2, "", self);
        lblNo->setAnchorPoint({0.5, 0.5});
        lblNo->setName("rank_no");
    }
    lblNo->setString(std::to_string(n));
}

// The rank mark is drawn before the nil check, so a nil record still gets its number but keeps the
// texts and head of the previous record.
void goldencicadaRankUnit::setData(int64_t index, const Value& record) {
    ScrollVerticalUnit::setData(index, record);
    showNo(index);
    if (record.isNil()) return;
    const std::string srv = record["srv_id"].isText() ? record["srv_id"].toText() : "";
    const int64_t rid = record["rid"].toInt(0);
    const bool own = common::GameData::getInstance().isMyself(rid, srv);
    // The colour is set in both cases, because a reused row may still be green from the player's
    // own record.
    for (const auto& l : {name, lblNums, lblVals})
        l->setTextColor(own ? kOwn : config::ConfigColor::labelColor(kText));
    // A label shows the name as text, never as markup.
    name->setString(
        common::transformNameByServ(record["name"].isText() ? record["name"].toText() : "", srv));
    // Measured after setString, as the width depends on the new text. A name 200 wide gives an
    // inner width of 200 that can be dragged; one 90 wide gives 138, the strip's own width, with
    // nothing to drag.
    const double width = std::max(kNameWidth, name->getContentSize().width);
    textScroll->setInnerContainerSize({width, 30});
    lblNums->setString(std::to_string(record["score"].toInt(0)));
    lblVals->setString(std::to_string(record["val"].toInt(0)));
    // Only a plain srv_id reaches a head path.
    const bool plain = srv.empty() || common::isPlainResourceName(srv);
    if (!plain) engine::logError("cicada rank row: srv_id is not a plain name");
    // When srv_id is not plain, the empty string and a zero rid go in together, and career and sex
    // alone vary the path.
    cell->setHeadRes(common::PathTool::getHeadResPro(record["career"].toInt(1),
                                                     record["sex"].toInt(0),
                                                     plain ? srv : std::string(), plain ? rid : 0));
    cell->setLev(std::to_string(record["role_lev"].toInt(0)));
}

// The frame is made at the first selection and afterwards only shown or hidden; deselecting a row
// that was never selected creates nothing.
void goldencicadaRankUnit::selectUI(bool selected) {
    if (selected && !select) {
        auto frame =
            common::createSizedImage(shared_from_this(), common::PathTool::getBgRes("bg_32"),
                                     {kWidth, kHeight}, kWidth / 2, kHeight / 2);
        frame->setName("select");
        select = frame;
    }
    if (select) select->setVisible(selected);
}

}  // namespace game
