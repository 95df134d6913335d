/*
 * Builds the dice hunt board from the hunt state and the track table, then plays each throw as
 * movement of the player figure. A throw enters through runToNextGridByPlayer, and walkLeg picks
 * its destination. Then walk and hop, or flash, move the figure, and endWalk and afterLanding
 * report the result to the controller. A throw that lands on a move square goes through walkLeg a
 * second time before it is reported. The delayed steps of a walk carry the serial_ they started
 * with and do nothing once it has changed, so raising serial_ cancels a walk; finishNow does that
 * and goes straight to the report.
 */
#include "game/action/skytreasure/action_sky_treasure_map.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/lazy_loader.h"
#include "common/base_role.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "game/action/action_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr int kRows = 10;
constexpr int kColumns = 14;
constexpr double kFigureLift = 40;
constexpr double kFigureScale = 0.7;
constexpr double kTargetLift = 30;

// Key of both gridsList and hasGridsList: row 3, column 7 gives "3_7". A track square's pos_x is
// passed as the row and its pos_y as the column, so every lookup must keep that order.
std::string keyOf(int row, int column) {
    return std::to_string(row) + "_" + std::to_string(column);
}

// A field that is absent or not a number yields the fallback, so callers get a usable count either
// way.
int64_t staticValue(const char* field, int64_t fallback) {
    const Value v = config::worldTable("BRStatic2")[field];
    return v.isNumber() ? v.toInt() : fallback;
}

}  // namespace

std::shared_ptr<ActionSkyTreasureMap> ActionSkyTreasureMap::New(ActionCtrl* ctrl) {
    auto map = std::make_shared<ActionSkyTreasureMap>();
    map->ctrl = ctrl;
    // build() calls shared_from_this(), which needs an owning shared_ptr to exist already; the
    // same call inside a constructor would throw.
    map->build();
    return map;
}

void ActionSkyTreasureMap::build() {
    root = engine::Layout::create();
    root->setName("sky_treasure_map");
    root->setContentSize(WIDTH, HEIGHT);
    root->setAnchorPoint({0.5, 0.5});
    common::keepAliveWith(root, shared_from_this());
}

// Picks the direction by testing which way round the track takes exactly s steps. When a < b and
// neither way fits s, the path is empty, and walk then treats the throw as landed at once.
std::vector<int> ActionSkyTreasureMap::walkPath(int a, int b, int s, int n) {
    std::vector<int> path;
    if (n <= 0 || a == b) return path;
    if (a < b && b - a == s) {
        for (int i = a + 1; i <= b; ++i)
            path.push_back(i);
    } else if (a < b && (n - b) + a == s) {
        // Backwards over the start: a = 2, b = 34, s = 3, n = 35 fits because (35 - 34) + 2 = 3,
        // and gives 1, 35, 34.
        for (int i = a - 1; i >= 1; --i)
            path.push_back(i);
        for (int i = n; i >= b; --i)
            path.push_back(i);
    } else if (a > b && a - b == s) {
        for (int i = a - 1; i >= b; --i)
            path.push_back(i);
    } else if (a > b) {
        // Forwards over the end, without comparing s: a = 33, b = 2, n = 35 gives 34, 35, 1, 2.
        for (int i = a + 1; i <= n; ++i)
            path.push_back(i);
        for (int i = 1; i <= b; ++i)
            path.push_back(i);
    }
    return path;
}

int ActionSkyTreasureMap::jumpOf(int mine, int mid, int n) {
    int d = mine - mid;
    if (std::abs(d) > 6) {
        // w is the distance round the other way. With n = 35, mid = 34 and mine = 2, d is -32 and
        // w is 2 + 1 = 3, so the result is 3 forward; swapping the two squares gives -3. If w is
        // above 6 as well, the plain difference stands.
        const int w = d < 0 ? mine + (n - mid) : mid + (n - mine);
        if (w <= 6) d = d < 0 ? w : -w;
    }
    return d;
}

// Columns are 80 apart and rows 46, with even columns dropped by half a row. Row 1, column 1 is at
// (53, 458); row 1, column 2 is at (133, 435).
engine::Vec2 ActionSkyTreasureMap::latticePos(int row, int column) {
    const double x = 53 + 80.0 * (column - 1);
    double y = HEIGHT - 56 - 46.0 * (row - 1);
    if (column % 2 == 0) y -= 23;
    return {x, y};
}

// Squares lower on the board must cover those above them. An even column sits half a row down, so
// it takes the order of the next row: row 3, column 2 gets 4.
int ActionSkyTreasureMap::latticeZ(int row, int column) {
    return row + (column % 2 == 0 ? 1 : 0);
}

// Stays 0 until the track has been copied in, which makes cellOfIndex refuse every index before
// then.
int ActionSkyTreasureMap::trackLength() const {
    return curMapConfig.isTable() ? static_cast<int>(curMapConfig.size()) : 0;
}

// Goes from a track index, counted from 1, to the square's lattice place and from there to its
// cell. The result is null for an index off the track and for a square that got no cell because
// the hunt state did not list it.
ActionSkyTreasureGridPtr ActionSkyTreasureMap::cellOfIndex(int index) const {
    if (index < 1 || index > trackLength()) return nullptr;
    const Value& square = curMapConfig[index];
    const auto it = gridsList.find(keyOf(static_cast<int>(square["pos_x"].toInt()),
                                         static_cast<int>(square["pos_y"].toInt())));
    return it == gridsList.end() ? nullptr : it->second;
}

// The figure stands kTargetLift above the centre of the cell. Without a cell the result is a
// default point, so callers that need a real square must check cellOfIndex themselves.
engine::Vec2 ActionSkyTreasureMap::targetOf(int index) const {
    const auto cell = cellOfIndex(index);
    if (!cell) return {};
    const engine::Vec2 p = cell->root->getPosition();
    return {p.x, p.y + kTargetLift};
}

// Does its work until initMap is set, which happens in the last reveal step; later calls return at
// once. A call before that copies the track again and reuses the cells already made. An empty
// index_list schedules no step, so initMap stays false and the next hunt state is tried again.
void ActionSkyTreasureMap::updateSkyTreasureMapInfo() {
    if (initMap || !ctrl) return;
    const Value& info = ctrl->getData().getSkyTreasureInfo();
    if (!info.isTable()) return;
    const Value track = base::Config::get("BRMap")[info["map_id"].toInt()];
    if (!track.isTable() || track.size() == 0) return;
    // A copy: the kinds the server gives are written into it.
    curMapConfig = Value::table();
    for (const Value& square : track.elements()) {
        Value copy = Value::table();
        square.forEach([&copy](const engine::Key& k, const Value& v) { copy.set(k, v); });
        curMapConfig.append(copy);
    }
    grid_from = static_cast<int>(info["my_index"].toInt(1));
    if (grid_from < 1) grid_from = 1;
    const int n = trackLength();
    for (const Value& e : info["index_list"].elements()) {
        const int64_t index = e["index"].toInt();
        // Indexes outside 1 to n have no square in the track and are dropped.
        if (index < 1 || index > n) continue;
        const Value& square = curMapConfig[index];
        // The type must be written before updateGridInfo runs below, since a cell shows its type
        // ahead of its bottom kind.
        square.set("type", e["index_type"]);
        hasGridsList[keyOf(static_cast<int>(square["pos_x"].toInt()),
                           static_cast<int>(square["pos_y"].toInt()))] = square;
    }
    // The developer's lattice labels are an overlay: the board is still the playable one.
    const bool debug = common::GlobalConstants::getInstance().DEBUG_MODE;
    for (int row = 1; row <= kRows; ++row) {
        for (const int parity : {1, 0}) {
            for (int column = 1; column <= kColumns; ++column) {
                if (column % 2 != parity) continue;
                const std::string key = keyOf(row, column);
                const auto has = hasGridsList.find(key);
                if (has == hasGridsList.end()) continue;
                auto& cell = gridsList[key];
                if (!cell) {
                    cell = ActionSkyTreasureGrid::New();
                    cell->root->setName("grid_" + key);
                    cell->setGridRowColumn(row, column, debug);
                    root->addChild(cell->root, latticeZ(row, column));
                    cell->addClickCallBack();
                }
                const engine::Vec2 p = latticePos(row, column);
                // Cells wait invisible, 10 below their place; the reveal fades them in while
                // raising them by the same 10.
                cell->root->setPosition(p.x, p.y - 10);
                cell->root->setVisible(false);
                cell->root->setOpacity(0);
                cell->updateGridInfo(has->second);
            }
        }
    }
    const int count = static_cast<int>(info["index_list"].size());
    const int mine = static_cast<int>(info["my_index"].toInt());
    const std::weak_ptr<ActionSkyTreasureMap> weak = weak_from_this();
    // Here i is a track index, not a position in index_list. Square i starts kRevealStep * (i - 1)
    // after the first, so with 35 squares the last one starts at 1.7 seconds.
    for (int i = 1; i <= count; ++i) {
        common::delayRun(root, kRevealStep * (i - 1), [weak, i, count, mine] {
            const auto self = weak.lock();
            if (!self) return;
            // A square without a cell only skips the animation; the two checks below still have to
            // run, or the board could miss its figure or never count as ready.
            if (const auto cell = self->cellOfIndex(i)) {
                cell->root->setVisible(true);
                const engine::Vec2 p = cell->root->getPosition();
                cell->root->runAction(
                    engine::Spawn::create({engine::FadeIn::create(kRevealTime),
                                           engine::MoveTo::create(kRevealTime, {p.x, p.y + 10})}));
            }
            // If my_index lies outside 1 to count, no figure is made; walk and flash therefore
            // have their own branches for a null player.
            if (i == mine) self->createPlayer(i);
            if (i == count) self->initMap = true;
        });
    }
}

void ActionSkyTreasureMap::createPlayer(int index) {
    if (player) return;
    // The own role's figure: its career body, standing, at 0.7.
    const Value role = common::GameData::getInstance().getRoleVo();
    const int64_t career = role["career"].toInt(0);
    auto figure = common::BaseRole::create(
        common::PathTool::getCareerRes(career, role["sex"].toInt(0)), "", career);
    figure->setName("player");
    figure->setScale(kFigureScale);
    figure->setCascadeOpacityEnabled(true);
    // Above every square, whose drawing order is at most 11.
    root->addChild(figure, 100);
    player = figure;
    const auto cell = cellOfIndex(index);
    if (cell) {
        const engine::Vec2 p = cell->root->getPosition();
        // The cell has only just begun its reveal and is still 10 too low, so that rise is added
        // here.
        player->setPosition(p.x, p.y + 10 + kFigureLift);
    }
    setDir(6);
    doStand();
}

void ActionSkyTreasureMap::doRun() {
    setPlayerAnimation("run");
}

void ActionSkyTreasureMap::doStand() {
    setPlayerAnimation("stand");
}

void ActionSkyTreasureMap::setPlayerAnimation(const std::string& name) {
    // hop asks for the run at each square; returning early on the same name keeps the looping
    // animation from starting afresh every time.
    if (player_anim == name) return;
    player_anim = name;
    if (const auto figure = std::dynamic_pointer_cast<common::BaseRole>(player))
        figure->setAnimation(0, name, true);
}

// 6 faces right and 4 faces left. The left view is the same figure mirrored by a negative x scale,
// so the size must stay kFigureScale in both.
void ActionSkyTreasureMap::setDir(int dir) {
    curPlayerDir = dir;
    if (player) player->setScaleX(dir == 4 ? -kFigureScale : kFigureScale);
}

void ActionSkyTreasureMap::runToNextGridByPlayer(int64_t times, int64_t point,
                                                 const Value& answer) {
    if (!ctrl) return;
    // Must come before answer_ is replaced: finishNow reports whatever answer_ holds, and the
    // older walk has to be reported with its own.
    endWalkInPlay();
    answer_ = answer;
    answer_mid_ = answer["mid_index"].toInt();
    walkLeg(times, point);
}

void ActionSkyTreasureMap::endWalkInPlay() {
    if (!walking_ || !ctrl) return;
    // finishNow clears the play flag, which by now may belong to the newer throw, so its value is
    // saved and put back.
    const bool playing = ctrl->getData().isSkyTreasurePlaying();
    finishNow();
    ctrl->getData().setSkyTreasurePlaying(playing);
}

// A single throw with a move square takes two legs. For mid 9 and final square 7, the first leg
// goes to 9 and sets mid_point to -2; the second finds answer_mid_ at 0, goes to 7 and takes 2
// steps. Other throws go to the final square in one leg.
void ActionSkyTreasureMap::walkLeg(int64_t times, int64_t point) {
    if (!ctrl) return;
    walking_ = true;
    times_ = times;
    point_ = point;
    const int64_t once = staticValue("dice_once", 1);
    const int n = static_cast<int>(staticValue("index_num", 35));
    // The squares of the answer this walk tells: a newer answer has written its own into the
    // record by the time an older walk is played.
    const int mine = static_cast<int>(answer_["index"].toInt());
    const int mid = static_cast<int>(answer_mid_);
    if (grid_from < 1) grid_from = 1;
    int steps = static_cast<int>(point);
    // Raised before anything is scheduled, so callbacks of the previous leg no longer match and
    // this leg gets its own deadline.
    ++serial_;
    if (times == once && mid > 0 && mid != mine) {
        grid_to = mid;
        mid_point = jumpOf(mine, mid, n);
        answer_mid_ = 0;
    } else if (times == once) {
        grid_to = mine;
        if (mid_point) {
            steps = std::abs(*mid_point);
            // Clearing it is what lets afterLanding report after the second leg instead of jumping
            // again.
            mid_point.reset();
        }
    } else {
        grid_to = mine;
    }
    const int from = grid_from;
    grid_from = grid_to;
    // A walk may not outlast the play guard: at its deadline it ends where it was going.
    const std::weak_ptr<ActionSkyTreasureMap> weak = weak_from_this();
    const uint64_t serial = serial_;
    common::delayRun(root, kWalkDeadline, [weak, serial] {
        const auto self = weak.lock();
        if (self && self->serial_ == serial) self->finishNow();
    });
    // A single throw is walked square by square, by the real track length when it is known. Other
    // throws skip the squares between and only flash from start to end.
    if (times == once)
        walk(walkPath(from, grid_to, steps, trackLength() > 0 ? trackLength() : n));
    else
        flash(from, grid_to);
}

void ActionSkyTreasureMap::walk(std::vector<int> path) {
    last_path = path;
    finalMapGridPoint = Value();
    if (player) player->stopAllActions();
    // hop uses this queue up as it goes, while last_path keeps the whole route.
    path_.assign(path.begin(), path.end());
    // No squares to walk, or no figure to walk them (a board without its track): the throw
    // still ends here, reported and no longer busy.
    if (path_.empty() || !player) {
        path_.clear();
        doStand();
        afterLanding();
        return;
    }
    hop();
}

// Moves the figure one square and runs again when that move ends, until the queue is empty and
// endWalk takes over.
void ActionSkyTreasureMap::hop() {
    if (!player) return;
    if (path_.empty()) {
        endWalk();
        return;
    }
    doRun();
    const int next = path_.front();
    path_.pop_front();
    finalMapGridPoint = Value(next);
    const engine::Vec2 target = targetOf(next);
    const engine::Vec2 at = player->getPosition();
    if (target.x > at.x) setDir(6);
    if (target.x < at.x) setDir(4);
    const double d = std::hypot(target.x - at.x, target.y - at.y);
    // Rounded to tenths of a second: neighbouring columns are about 83 units apart, 0.64 at
    // kSpeed, which becomes 0.6.
    const double seconds = std::round(d / kSpeed * 10) / 10;
    const std::weak_ptr<ActionSkyTreasureMap> weak = weak_from_this();
    const uint64_t serial = serial_;
    player->runAction(engine::Sequence::create(
        {engine::MoveTo::create(seconds, target), engine::CallFunc::create([weak, serial] {
             const auto self = weak.lock();
             if (self && self->serial_ == serial) self->hop();
         })}));
}

void ActionSkyTreasureMap::flash(int from, int to) {
    last_path = {to};
    if (!player) {
        afterLanding();
        return;
    }
    const int n = static_cast<int>(staticValue("index_num", 35));
    // Both neighbours wrap round the track: with n = 35, the square after 35 is 1 and the square
    // before 1 is 35. The figure fades out towards the first and fades in from the second.
    const int next = from + 1 > n ? 1 : from + 1;
    const int before = to - 1 < 1 ? n : to - 1;
    doRun();
    player->stopAllActions();
    const engine::Vec2 nextAt = targetOf(next);
    const engine::Vec2 at = player->getPosition();
    // Straight up counts as facing right; straight down falls to the left branch.
    if (nextAt.x > at.x || (nextAt.x == at.x && nextAt.y > at.y))
        setDir(6);
    else
        setDir(4);
    const std::weak_ptr<ActionSkyTreasureMap> weak = weak_from_this();
    const uint64_t serial = serial_;
    player->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::FadeOut::create(kFlashTime), engine::MoveTo::create(kFlashTime, nextAt)}),
         engine::CallFunc::create([weak, serial, before, to] {
             const auto self = weak.lock();
             // A newer walk or DeleteMe may have come during the fade, so the board, the serial
             // and the figure are all checked again.
             if (!self || self->serial_ != serial || !self->player) return;
             const engine::Vec2 beforeAt = self->targetOf(before);
             const engine::Vec2 toAt = self->targetOf(to);
             self->player->setPosition(beforeAt);
             if (toAt.x > beforeAt.x) self->setDir(6);
             if (toAt.x < beforeAt.x) self->setDir(4);
             self->player->runAction(engine::Sequence::create(
                 {engine::Spawn::create({engine::FadeIn::create(kFlashTime),
                                         engine::MoveTo::create(kFlashTime, toAt)}),
                  engine::CallFunc::create([weak, serial, to] {
                      const auto me = weak.lock();
                      if (!me || me->serial_ != serial) return;
                      me->finalMapGridPoint = Value(to);
                      me->endWalk();
                  })}));
         })}));
}

void ActionSkyTreasureMap::endWalk() {
    doStand();
    if (finalMapGridPoint.isNil()) return;
    const auto cell = cellOfIndex(static_cast<int>(finalMapGridPoint.toInt()));
    const std::weak_ptr<ActionSkyTreasureMap> weak = weak_from_this();
    const uint64_t serial = serial_;
    const auto landed = [weak, serial] {
        const auto self = weak.lock();
        if (self && self->serial_ == serial) self->afterLanding();
    };
    // afterLanding runs from the effect's callback, or directly when there is no cell to play it,
    // so the throw still gets reported.
    if (cell)
        cell->playOnceOpenEffect("E60510", landed);
    else
        landed();
}

void ActionSkyTreasureMap::afterLanding() {
    if (!ctrl) return;
    const int64_t once = staticValue("dice_once", 1);
    // mid_point is still set only after the first leg. During the pause walking_ stays true, so
    // the throw can still be cut short and reported by finishNow.
    if (answer_["times"].toInt() == once && mid_point) {
        const int d = *mid_point;
        const std::weak_ptr<ActionSkyTreasureMap> weak = weak_from_this();
        const uint64_t serial = serial_;
        const int64_t times = times_, point = point_;
        common::delayRun(root, kJumpPause, [weak, serial, d, times, point] {
            const auto self = weak.lock();
            if (!self || self->serial_ != serial) return;
            common::message2(
                common::StringFormat(d > 0 ? "触发移动格，向前移动<div fontcolor={0}>{1}格</div>！"
                                           : "触发移动格，后退<div fontcolor={0}>{1}格</div>！",
                                     {Value(common::tranformC3bTostr(310)), Value(std::abs(d))}));
            self->walkLeg(times, point);
        });
        return;
    }
    // Dropped before the report: if one of these calls led back into finishNow, it would find no
    // walk and not report the same answer twice.
    walking_ = false;
    ctrl->sender16673();
    ctrl->afterSkyTreasureActionFunc(answer_);
    ctrl->getData().setSkyTreasurePlaying(false);
}

void ActionSkyTreasureMap::finishNow() {
    ++serial_;
    // A throw whose answer never came moved nothing: there is no walk to report, and the kept
    // answer is the throw before, already reported.
    const bool walking = std::exchange(walking_, false);
    path_.clear();
    // Before its move square's jump the throw still ends on the square it jumps to.
    if (walking && mid_point) grid_to = static_cast<int>(answer_["index"].toInt(grid_to));
    mid_point.reset();
    if (player) {
        player->stopAllActions();
        // A flash may be stopped halfway through its fade, which would leave the figure partly
        // transparent.
        player->setOpacity(255);
        player->setPosition(targetOf(grid_to));
    }
    grid_from = grid_to;
    doStand();
    if (!ctrl) return;
    if (!walking) {
        ctrl->getData().setSkyTreasurePlaying(false);
        return;
    }
    ctrl->sender16673();
    ctrl->afterSkyTreasureActionFunc(answer_);
    ctrl->getData().setSkyTreasurePlaying(false);
}

void ActionSkyTreasureMap::DeleteMe() {
    // Raised first so that waiting steps of a walk find a different serial and leave the emptied
    // board alone.
    ++serial_;
    if (player) player->removeFromParent();
    player.reset();
    for (auto& [k, cell] : gridsList)
        cell->DeleteMe();
    gridsList.clear();
    hasGridsList.clear();
    initMap = false;
    walking_ = false;
    mid_point.reset();
    path_.clear();
    answer_ = Value();
}

}  // namespace game
