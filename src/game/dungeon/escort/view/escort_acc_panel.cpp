/*
 * Builds the settlement panel once and then fills it from each record given to onDataUpdate:
 * score, reward cells for the rank, and the ranking rows. Rows are made one a frame by delayed
 * callbacks, and the counter serial ties each callback to the list it was started for. A new list
 * or the removal of the panel raises serial, which turns the pending callbacks into no-ops. The
 * exit button's text and action both follow the scene model, and a scene event refreshes the text.
 */
#include "game/dungeon/escort/view/escort_acc_panel.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "config/escort_tables.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/escort/escort_model.h"
#include "game/dungeon/escort/view/escort_view_consts.h"
#include "game/endless/view/endless_acc_rank_unit.h"
#include "game/endless/view/endless_view_common.h"
#include "game/game_events.h"
#include "game/scene/scene_model.h"

namespace game {

using common::PathTool;
using endless_view::weakOf;
using engine::Value;

namespace {

constexpr double kPanelUp = 13;
constexpr double kLineWidth = 804;
constexpr double kHeaderWidth = 430;
constexpr double kHeaderHeight = 34;
constexpr double kListX = 60;
constexpr double kListY = 70;
// The column heads sit 22 above the list's top edge: 70 + 312 + 22 = 404.
constexpr double kHeadY = kListY + EscortAccPanel::kListHeight + 22;
constexpr double kScoreX = 830;
constexpr double kScoreY = 330;
constexpr double kAwardLabelX = 640;
constexpr double kAwardY = 190;
constexpr double kCellX = 745;
constexpr double kCellPitch = 65;
using escort_view::kCellScale;
constexpr double kButtonX = 960;
constexpr double kButtonY = 70;
constexpr double kFrame = 1.0 / 60;  // rows are made one a frame
constexpr const char* kLeave = "退出副本";
constexpr const char* kClose = "关闭界面";
constexpr const char* kNoAward = "暂无奖励，请再接再厉~";
constexpr const char* kNoRank = "暂无排行数据";
const engine::Color4B kLabelColour{125, 67, 4, 255};

bool inDungeonScene() {
    return SceneModel::getInstance().getIsOnFB();
}

}  // namespace

// build runs after make and not in a constructor, because shared_from_this needs a shared owner
// that already exists.
std::shared_ptr<EscortAccPanel> EscortAccPanel::create() {
    auto acc = engine::Node::make<EscortAccPanel>();
    acc->build();
    return acc;
}

void EscortAccPanel::build() {
    const auto& g = common::GlobalConstants::getInstance();
    setName("escort_acc_panel");
    setContentSize(g.SCREEN_WIDTH, g.SCREEN_HEIGHT);
    setTouchEnabled(true);
    setSwallowTouches(true);
    const auto weak = weakOf(this);
    // The dimmed layer takes every touch outside the panel; they go nowhere.
    addChild(endless_view::createDimRoot("dim", 128));

    panel = endless_view::createWindow(shared_from_this(), kPanelWidth, kPanelHeight, "panel",
                                       PathTool::getCommonRes("common_1034"));
    panel->setPositionY(panel->getPositionY() + kPanelUp);
    const double cx = kPanelWidth / 2;
    common::createSprite(PathTool::getTxtRes("fb_jiesuan"), cx, kPanelHeight - 10, panel,
                         engine::Vec2{0.5, 0.5});
    auto line =
        common::createSizedImage(panel, PathTool::getCommonRes("line5"), {kLineWidth, 1}, cx, 40);
    line->setName("bottom_line");

    // Left: the ranking.
    auto header =
        common::createSizedImage(panel, PathTool::getBgRes("bg_label1"),
                                 {kHeaderWidth, kHeaderHeight}, kListX + kListWidth / 2, kHeadY);
    header->setName("header_bar");
    for (const auto& [text, x] : {std::pair{"排名", 60.0}, {"角色名称", 220.0}, {"积分", 400.0}}) {
        auto head = common::createLabel2(20, {}, {}, kListX + x, kHeadY, text, panel);
        head->setAnchorPoint({0.5, 0.5});
        head->setTextColor(endless_view::kLightBlue);
    }
    scroll = common::createScrollView(kListWidth, kListHeight, kListX, kListY, panel);
    scroll->setName("rank_list");
    common::createSprite(PathTool::getCommonRes("arrow_down"), kListX + kListWidth / 2, kListY - 12,
                         panel, engine::Vec2{0.5, 0.5});

    // Right: the score, the expected reward and the button.
    common::createSprite(PathTool::getCommonRes("circle_bg"), kScoreX, kScoreY, panel,
                         engine::Vec2{0.5, 0.5});
    common::createSprite(PathTool::getTxtRes("actionfuben_ghd"), kScoreX, kScoreY + 50, panel,
                         engine::Vec2{0.5, 0.5});
    const engine::Size glyph = common::getNumberSize("num4");
    scoreNum = common::createTextAtlas(
        PathTool::getNumberRes("num4"), static_cast<int>(glyph.width),
        static_cast<int>(glyph.height), engine::Vec2{0.5, 0.5}, kScoreX, kScoreY, panel);
    scoreNum->setName("score");
    common::createSprite(PathTool::getTxtRes("actionfuben_fen"), kScoreX, kScoreY - 50, panel,
                         engine::Vec2{0.5, 0.5});
    awardLabel = common::createLabel2(19, {}, {}, kAwardLabelX, kAwardY, "预计排名奖励：", panel);
    awardLabel->setTextColor(endless_view::kLightBlue);
    awardLabel->setAnchorPoint({0, 0.5});
    awardLabel->setMaxLineWidth(60);

    exitBtn = common::createButton(panel, kLeave, kButtonX, kButtonY, engine::Size{144, 56},
                                   PathTool::getBtnRes("btn_yellow"), 24);
    exitBtn->getRoot()->setName("exit_btn");
    exitBtn->setBtnLableColor(kLabelColour);
    // The panel owns the button and the button owns this listener, so a shared pointer captured
    // here would form a cycle and neither would be freed. The same holds for the other weak
    // captures in this class.
    exitBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto acc = weak.lock()) acc->onExitTouched();
    });
    auto foot = common::createLabel2(18, {}, {}, cx, 22,
                                     "每周一凌晨5点按排名结算奖励，奖励通过邮件发放", panel);
    foot->setAnchorPoint({0.5, 0.5});
    foot->setTextColor(endless_view::kLightBlue);

    checkExitBtn();
    registerEvent(true);
    // Unbinding drops the scene listener, and raising serial stops rows that are still waiting for
    // their frame from being added to a removed panel.
    common::registerRemmovePointer(shared_from_this(), {}, [weak] {
        if (auto acc = weak.lock()) {
            acc->registerEvent(false);
            ++acc->serial;
        }
    });
}

// Can be repeated in both directions: a second bind returns early while a handle is held, and
// unbinding swaps the handle for 0 so that a later bind starts afresh.
void EscortAccPanel::registerEvent(bool bind) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!bind) {
        bus.UnBind(std::exchange(scene_evt, 0));
        return;
    }
    if (scene_evt) return;
    const auto weak = weakOf(this);
    // The scene can change while the panel is open, so the button text is worked out again after
    // each successful scene load.
    scene_evt = bus.Bind(SceneEvent::SCENE_SUCCESS, [weak](const services::EventArgs&) {
        if (auto acc = weak.lock()) acc->checkExitBtn();
    });
}

void EscortAccPanel::checkExitBtn() {
    exitBtn->setBtnLabel(inDungeonScene() ? kLeave : kClose);
}

// Asks the core to leave the dungeon only while the role is in a dungeon scene, but closes the
// panel in both cases. The scene is tested at the moment of the touch, so the action does not
// depend on the text last drawn.
void EscortAccPanel::onExitTouched() {
    if (inDungeonScene()) DungeonCtrl::getInstance().exitDung();
    DungeonCtrl::getInstance().openEscortAccUI(false, Value());
}

// A record that is not a table leaves the panel as it was. A missing score or rank counts as 0,
// and a negative score is drawn as 0.
void EscortAccPanel::onDataUpdate(const Value& record) {
    if (!record.isTable()) return;
    scoreNum->setString(std::to_string(std::max<int64_t>(0, record["score"].toInt(0))));
    const int64_t rank = record["rank"].toInt(0);
    showAwardList(rank);
    showRankList(record["rank_list"], rank);
}

void EscortAccPanel::showAwardList(int64_t rank) {
    const auto list = config::escortRankItems(rank);
    endless_view::showAwardCells(panel, showList, list, kCellX, kAwardY, kCellPitch, kCellScale);
    if (list.empty()) {
        // The notice is made only once however many empty results follow, and is placed from the
        // right edge of the label before it. A later rank with rewards removes it, so cells and
        // notice do not overlap.
        if (!noAward) {
            const engine::Rect box = awardLabel->getBoundingBox();
            noAward =
                common::createLabel2(20, 308, {}, box.getMaxX(), kAwardY + 10, kNoAward, panel);
            noAward->setAnchorPoint({0, 0.5});
            noAward->setName("no_award");
        }
    } else if (noAward) {
        noAward->removeFromParent();
        noAward.reset();
    }
}

// Counts by the visibility of each cell's root and not by the size of showList, so a hidden cell
// or one without a root is left out.
size_t EscortAccPanel::visibleAwardCells() const {
    return static_cast<size_t>(std::count_if(showList.begin(), showList.end(), [](const auto& c) {
        return c->getRoot() && c->getRoot()->isVisible();
    }));
}

// Compares the rows as text with those last drawn and returns early when they match. Otherwise it
// rebuilds everything: old rows out, own place found, scroll position set, new rows queued. The
// rank argument plays no part; the own place comes from the rows themselves.
void EscortAccPanel::showRankList(const Value& rows, int64_t /*rank*/) {
    std::string shown = rows.debugString();
    if (shown == shown_rows) return;
    shown_rows = std::move(shown);
    // Raised before the old rows go, so a callback queued for the previous list finds another
    // number and makes nothing.
    ++serial;
    for (auto& [no, unit] : units)
        unit->removeFromParent();
    units.clear();
    ownPlace_ = 0;
    std::vector<Value> list;
    if (rows.isTable())
        for (const Value& r : rows.elements())
            if (r.isTable()) list.push_back(EscortModel::screenRow(r));
    const double pitch = EndlessAccRankUnit::kHeight + kRowGap;
    const int64_t n = static_cast<int64_t>(list.size());
    // The last row has no gap below it, hence the one kRowGap taken off. The result is at least
    // the view height of 312, which also covers an empty list, where the sum would give -3.
    const double height = std::max(static_cast<double>(n) * pitch - kRowGap, kListHeight);
    scroll->setInnerContainerSize({kListWidth, height});

    // The own row is the one of the own role; a list without it marks none and rests at its
    // top, where the best places stand.
    const auto& me = common::GameData::getInstance();
    for (int64_t i = 1; i <= n; ++i) {
        const Value& row = list[static_cast<size_t>(i - 1)];
        if (me.isMyself(row["rid"].toInt(0), row["srv_id"].toText())) {
            ownPlace_ = i;
            break;
        }
    }
    const int64_t k = ownPlace_;
    double y = 0;
    // Position 0 shows the bottom of the list and kListHeight - height shows its top. With n = 10,
    // own place 1 gives the factor 7 / 7 and so the top, place 4 gives 4 / 7 of the way up, and
    // place 7 gives 1 / 7. Places 8 to 10 keep y at 0, since they are among the last three.
    if (k == 0) {
        y = kListHeight - height;
    } else if (n > 3 && n - k >= 3) {
        y = -(height - kListHeight) / static_cast<double>(n - 3) * static_cast<double>(n - 2 - k);
    }
    scroll->setInnerContainerPosition({0, y});

    if (n == 0) {
        if (!noRank) {
            noRank = common::createLabel2(20, 308, {}, kListX + kListWidth / 2,
                                          kListY + kListHeight / 2, kNoRank, panel);
            noRank->setAnchorPoint({0.5, 0.5});
            noRank->setName("no_rank");
        }
    } else if (noRank) {
        noRank->removeFromParent();
        noRank.reset();
    }

    const auto weak = weakOf(this);
    const uint64_t mine = serial;
    for (int64_t i = 1; i <= n; ++i) {
        // Copied and not referenced, because list is gone by the time a delayed callback runs.
        const Value row = list[static_cast<size_t>(i - 1)];
        // Rows are laid out downwards from the top edge: row 1 starts at height, row 2 one pitch
        // lower. A short list is padded to 312, so its rows hang from the top of the view.
        const double top = height - static_cast<double>(i - 1) * pitch;
        const auto make = [weak, mine, row, i, k, top] {
            auto acc = weak.lock();
            if (!acc || acc->serial != mine) return;
            auto unit = EndlessAccRankUnit::create();
            // Placed by its lower-left corner, the row stands whole inside the list.
            unit->setAnchorPoint({0, 0});
            unit->setPosition((kListWidth - EndlessAccRankUnit::kWidth) / 2,
                              top - EndlessAccRankUnit::kHeight);
            const std::weak_ptr<EscortAccPanel> back = acc;
            unit->setTouchFunc([back](int64_t no) {
                if (auto p = back.lock()) p->touchRankUnit(no);
            });
            acc->scroll->addChild(unit);
            acc->units[i] = unit;
            unit->showEscortData(row, i == k);
            // Selection can be set only once the own row exists, so it happens here and not after
            // the loop. Rows made later are not touched by it.
            if (i == k) acc->touchRankUnit(unit->getNo());
        };
        // Row 1 is made at once and the others wait i - 1 frames, so row 4 comes after 3 / 60 =
        // 0.05 seconds. This spreads the cost of a long list over many frames.
        if (i == 1)
            make();
        else
            common::delayRun(scroll, static_cast<double>(i - 1) * kFrame, make);
    }
}

// Sets the state on every row made so far, so selecting one also clears the one selected before. A
// number that no row has clears them all.
void EscortAccPanel::touchRankUnit(int64_t no) {
    for (auto& [i, unit] : units)
        unit->selectRank(unit->getNo() == no);
}

}  // namespace game
