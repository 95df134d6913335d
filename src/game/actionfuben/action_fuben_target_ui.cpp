/*
 * Keeps a scrolling row of target cells in step with the floor records. updateTargetUi stores the
 * elements through updateTargetList, then compares the new mon_index with the former one to fly
 * stars to the target just passed, and deals the cells out when a run stands at its start. near_
 * decides which cells exist: makeCell builds one from cellInfo, refill redraws it, and dropped
 * clears its slot in targetList, so a slot may be null. Both vectors use the cell's zero-based
 * index, while the record's list counts from 1.
 */
#include "game/actionfuben/action_fuben_target_ui.h"

#include <algorithm>

#include "base/common_ui.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/rows_near_view.h"
#include "common/scroll_rows.h"
#include "common/toasts.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/actionfuben/action_fuben_const.h"
#include "game/actionfuben/action_fuben_ctrl.h"
#include "game/actionfuben/action_fuben_mon_ui.h"
#include "game/actionfuben/action_fuben_target_item.h"
#include "game/dungeon/dungeon_mgr.h"
#include "services/view_manager.h"

namespace game {

using common::PathTool;
using engine::Value;
namespace Param = ActionFuBenConst::FloatStarParam;

namespace {

constexpr double kDealTime = 0.3;

}  // namespace

std::shared_ptr<ActionFuBenTargetUi> ActionFuBenTargetUi::create(ActionFuBenCtrl* ctrl) {
    auto ui = engine::Node::make<ActionFuBenTargetUi>(ctrl);
    ui->init();
    return ui;
}

void ActionFuBenTargetUi::init() {
    setName("target_bar");
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 1});
    setTouchEnabled(true);
    const engine::NodePtr self = shared_from_this();
    common::createSizedImage(self, PathTool::getCommonRes("bg_79"), {kWidth, kHeight}, kWidth / 2,
                             kHeight / 2);
    auto title = common::createLabel2(20, 301, {}, 10, kHeight - 10,
                                      std::string(ActionFuBenConst::ActionTitleName), self);
    title->setAnchorPoint({0, 1});
    title->setMaxLineWidth(20);
    title->setName("title");
    cellRow = common::createScrollView(kRowWidth, kHeight, 0, 0, self,
                                       engine::ScrollView::Direction::HORIZONTAL);
    cellRow->setName("target_row");
    cellRow->setClippingEnabled(true);
    cellRow->setBounceEnabled(true);
    cellRow->setSwallowTouches(false);
    const std::weak_ptr<ActionFuBenTargetUi> weak =
        std::static_pointer_cast<ActionFuBenTargetUi>(self);
    cellRow->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType) {
        if (auto bar = weak.lock()) bar->makeCellsNearView();
    });
    common::NearViewRows::Hooks hooks;
    hooks.make = [weak](size_t at, int64_t) -> engine::NodePtr {
        const auto bar = weak.lock();
        return bar ? bar->makeCell(at) : nullptr;
    };
    hooks.refill = [weak](engine::Node& cell, int64_t key) {
        const auto bar = weak.lock();
        auto* item = dynamic_cast<ActionFuBenTargetItem*>(&cell);
        const auto at = static_cast<size_t>(key);
        if (!bar || !item || at >= bar->cellInfo.size()) return;
        item->setPosition(bar->placeOf(at));
        item->updateTargetInfo(bar->cellInfo[at]);
    };
    // Clearing the slot ends the bar's hold on the cell; otherwise the star flight and the deal
    // would go on using a cell that has left the row.
    hooks.dropped = [weak](size_t at, int64_t) {
        if (const auto bar = weak.lock(); bar && at < bar->targetList.size())
            bar->targetList[at].reset();
    };
    // The second argument gives a cell's left and right edges within the row. cellRow must exist
    // by now, since near_ is built on it.
    near_ = std::make_unique<common::NearViewRows>(
        *cellRow,
        [weak](size_t at) {
            const auto bar = weak.lock();
            const double left = bar ? bar->placeOf(at).x : 0;
            return std::pair{left, left + ActionFuBenTargetItem::kWidth};
        },
        std::move(hooks));
    auto rules = common::CustomButton::New(self, PathTool::getCommonRes("tanhao2"));
    rules->getRoot()->setScale(0.8);
    rules->setPosition(kWidth - 25, kHeight / 2);
    rules->getRoot()->setName("rules_btn");
    ActionFuBenCtrl* owner = ctrl;
    rules->addTouchEventListener([owner](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED && owner) owner->openRuleDescPanel();
    });
}

void ActionFuBenTargetUi::updateTargetUi(const Value& floorData) {
    if (!floorData.isTable()) return;
    // The cells take the new stars first, and playFloatStarNum then hides those of the passed cell
    // until the flight lands. In the reverse order this refresh would show them again at once.
    updateTargetList(floorData["mon_list"]);
    const Value list = floorData["mon_list"];
    const int64_t now = floorData["mon_index"].toInt(0);
    // When mon_index goes from 2 to 3, the element with index 2 is looked up and its stars fly to
    // its place i in the list, which need not equal its index. The first record has nothing to
    // compare with, so no star flies.
    if (targetInfo.isTable() && targetInfo["mon_index"].toInt(0) < now && list.isTable()) {
        const int64_t before = targetInfo["mon_index"].toInt(0);
        for (int64_t i = 1; i <= list.size(); ++i) {
            if (list[i]["index"].toInt(-1) != before || list[i]["star"].toInt(0) <= 0) continue;
            playFloatStarNum(list[i]["star"].toInt(0), i);
            break;
        }
    }
    // Replaced after the comparison, which needs the former mon_index.
    targetInfo = floorData;
    bool anyStar = false;
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i)
        anyStar = anyStar || list[i]["star"].toInt(0) > 0;
    if (now == 1 && !anyStar) playReflashEffect();
}

void ActionFuBenTargetUi::updateTargetList(const Value& list) {
    if (!list.isTable()) return;
    const auto n = static_cast<size_t>(list.size());
    // Both vectors grow before addKeys because the hooks index them by key. Going from 3 cells to
    // 5 adds the keys 3 and 4.
    if (cellInfo.size() < n) {
        std::vector<int64_t> more;
        for (size_t at = cellInfo.size(); at < n; ++at)
            more.push_back(static_cast<int64_t>(at));
        cellInfo.resize(n);
        targetList.resize(n);
        near_->addKeys(more);
    }
    // The push is the model: the cells on screen show it, and a cell made later reads it.
    for (size_t at = 0; at < n; ++at)
        cellInfo[at] = list[static_cast<int64_t>(at + 1)];
    near_->refreshIf([n](int64_t key) { return static_cast<size_t>(key) < n; });
    const double width = kFirstX + kPitch * static_cast<double>(cellInfo.size());
    // The bar stands where it shows now: its row reaches the screen's right edge, short of the
    // corner the dungeon's leave button takes.
    rowWidth = std::max(kRowWidth, kFirstX + kPitch * static_cast<double>(cellsToLeaveButton()));
    cellRow->setContentSize(engine::Size{rowWidth, kHeight});
    // The inner width is at least the view's, so a short row still fills the view. Cells are made
    // last, once both widths are set.
    cellRow->setInnerContainerSize({std::max(width, rowWidth), kHeight});
    makeCellsNearView();
}

// Counts the whole cells that fit between the first place and the screen's right edge or the leave
// button, whichever is nearer, and gives at least 1. The scale is measured as the distance one
// local unit covers in world space. With 3.5 pitches free, room is 2.5 pitches and the result is 2
// + 1 = 3.
size_t ActionFuBenTargetUi::cellsToLeaveButton() const {
    const double at = convertToWorldSpace({kFirstX, 0}).x;
    const double scale = convertToWorldSpace({kFirstX + 1, 0}).x - at;
    if (!(scale > 0)) return 1;
    const double edge = std::min(common::GlobalConstants::getInstance().SCREEN_RIGHT_X,
                                 DungeonMgr::exitIconBox().getMinX() - kLeaveGap);
    const double room = (edge - at) / scale - kPitch;
    // Negative room is caught before the cast, because converting a value of -1 or less to size_t
    // is undefined.
    return room < 0 ? 1 : static_cast<size_t>(room / kPitch) + 1;
}

engine::Vec2 ActionFuBenTargetUi::placeOf(size_t at) const {
    return {kFirstX + kPitch * static_cast<double>(at), kHeight / 2 + 2};
}

void ActionFuBenTargetUi::makeCellsNearView() {
    // The cells within a view of the shown part are made, those past two views go.
    near_->show(1, 2);
}

// The index must lie within cellInfo and targetList; updateTargetList sees to that by resizing
// both before it adds keys.
engine::NodePtr ActionFuBenTargetUi::makeCell(size_t at) {
    const std::weak_ptr<ActionFuBenTargetUi> weak =
        std::static_pointer_cast<ActionFuBenTargetUi>(shared_from_this());
    auto cell = ActionFuBenTargetItem::create();
    cell->setName("cell_" + std::to_string(at + 1));
    cellRow->addChild(cell, 1);
    // Held weakly, because the bar owns the row, the row owns the cell and the cell owns this
    // callback.
    cell->addClickCallBack([weak] {
        if (auto bar = weak.lock()) bar->onCellTapped();
    });
    cell->setPosition(placeOf(at));
    cell->updateTargetInfo(cellInfo[at]);
    targetList[at] = cell;
    return cell;
}

// Puts the cells that exist on the first place and slides each to its own. All slides take 0.3 s,
// so cells further along move faster.
void ActionFuBenTargetUi::playReflashEffect() {
    for (size_t i = 0; i < targetList.size(); ++i) {
        const auto& cell = targetList[i];
        if (!cell) continue;
        const engine::Vec2 place = placeOf(i);
        cell->stopAllActions();
        cell->setPosition(kFirstX, place.y);
        cell->runAction(engine::MoveTo::create(kDealTime, place));
    }
}

// Names the current target of the last record, whichever cell was tapped.
void ActionFuBenTargetUi::onCellTapped() {
    const Value target = currentTarget(targetInfo);
    if (!target.isTable()) return;
    const int64_t bid = target["mon_bid"].toInt(0);
    common::message2("请按照顺序在场景中寻找<div fontcolor=" + targetColour(bid) + ">" +
                     common::escapeRichText(monsterName(bid)) + "</div>挑战！");
}

void ActionFuBenTargetUi::playFloatStarNum(int64_t stars, int64_t position) {
    if (stars <= 0 || position < 1 || position > static_cast<int64_t>(targetList.size())) return;
    const std::shared_ptr<ActionFuBenTargetItem> cell =
        targetList[static_cast<size_t>(position - 1)];
    // A cell far from the part shown shows its stars from its element once made.
    if (!cell) return;
    // The stars vanish here and come back through the callback when the flight lands. That
    // callback holds the cell weakly, as the row may drop it while the stars are in the air.
    cell->clearStars();
    const auto& g = common::GlobalConstants::getInstance();
    const engine::Vec2 from{g.SCREEN_WIDTH / 2.0 + Param::startPosOffsetX * g.SCALE_RATE,
                            g.SCREEN_HEIGHT / 2.0 + Param::startPosOffsetY * g.SCALE_RATE};
    const engine::Size size = cell->getContentSize();
    // Aims at the cell's anchor point: anchor (0, 0.5) on a 70 by 77 cell gives the local point
    // (0, 38.5).
    const engine::Vec2 to = cell->convertToWorldSpace(
        {size.width * cell->getAnchorPoint().x, size.height * cell->getAnchorPoint().y});
    const std::weak_ptr<ActionFuBenTargetItem> weakCell = cell;
    floatStarPartical(stars, from, to, [weakCell, stars] {
        if (auto c = weakCell.lock()) c->showStarNum(stars);
    });
}

void ActionFuBenTargetUi::floatStarPartical(int64_t count, engine::Vec2 from, engine::Vec2 to,
                                            std::function<void()> done) {
    const engine::NodePtr layer =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
    if (!layer) return;
    const engine::Vec2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
    // A positive callBackIndex picks the star whose landing runs done; otherwise the last one
    // does, the third of 3.
    const int64_t last = Param::callBackIndex > 0 ? Param::callBackIndex : count;
    for (int64_t k = 1; k <= count; ++k) {
        // Later stars may swing wider: on each axis the control points lie 10 to 35 units from the
        // middle for the first star and 10 to 65 for the third, to either side.
        std::uniform_int_distribution<int> spread(10, static_cast<int>(20 + 15 * k));
        std::bernoulli_distribution sign(0.5);
        const auto point = [&] {
            const double a = spread(random) * (sign(random) ? 1 : -1);
            const double b = spread(random) * (sign(random) ? 1 : -1);
            return engine::Vec2{mid.x + a, mid.y + b};
        };
        engine::BezierConfig curve{point(), point(), to};
        auto star =
            common::createSprite(PathTool::getActionFuBenRes(Param::starRes), from.x, from.y, layer,
                                 {}, {}, base::CommonUI::getCommonUIZOrder());
        star->setName("flying_star");
        // Star k waits k times createTime, so the stars leave one after another.
        std::vector<engine::FiniteActionPtr> steps{
            engine::DelayTime::create(Param::createTime * static_cast<double>(k)),
            engine::BezierTo::create(Param::floatTime, curve)};
        if (k == last && done) steps.push_back(engine::CallFunc::create(done));
        // Comes after done, so the cell's own stars are back before the flying one goes.
        steps.push_back(engine::RemoveSelf::create());
        star->runAction(engine::Sequence::create(std::move(steps)));
    }
}

}  // namespace game
