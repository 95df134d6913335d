/*
 * Draws the escort lobby: the ranking list with the player's own line on the left, and rank,
 * reward, description and buttons on the right. Two events feed it, one with the main record and
 * one saying that the model's ranking rows changed. They may arrive in either order, so each
 * handler stores its part and calls checkMyRank, which waits until both are there. Scrolling to
 * the bottom asks for the next rows, which come back through the same ranking event.
 */
#include "game/dungeon/escort/view/escort_joinui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/scroll_vertical_view.h"
#include "config/escort_tables.h"
#include "engine/drawing/sprite.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/escort/escort_const.h"
#include "game/dungeon/escort/escort_ctrl.h"
#include "game/dungeon/escort/view/escort_rank_unit.h"
#include "game/dungeon/escort/view/escort_view_consts.h"
#include "game/endless/view/endless_view_common.h"

namespace game {

using common::PathTool;
using endless_view::weakOf;
using engine::Value;

namespace {

// The right column starts 10 after the list; build adds the same 10 to the content width, so the
// two must change together.
constexpr double kRightX = EscortJoinUI::kListWidth + 10;
constexpr double kRankY = 450;
constexpr double kRewardY = 390;
constexpr double kCellY = 345;
constexpr double kJoinCellX = 29;
constexpr double kJoinCellPitch = 64;
using escort_view::kCellScale;
constexpr double kTitleScale = 0.75;
constexpr double kDescHeadY = 270;
constexpr double kDescY = 245;
constexpr double kJoinButtonY = 40;
constexpr double kListTop = 60;
constexpr double kMineY = 25;
constexpr const char* kReward = "当前奖励：";
constexpr const char* kNoReward = "当前奖励：暂无奖励，请再接再厉~";
constexpr const char* kJoinNoRank = "暂无排行榜数据";
constexpr const char* kNotRanked = "暂未上榜";

// Runs fn only when a touch ends on the button, and ignores the other touch phases. The listener
// keeps fn for the button's whole life, so callers capture the screen weakly.
void whenTapped(const std::shared_ptr<common::CustomButton>& btn, std::function<void()> fn) {
    btn->addTouchEventListener(
        [fn = std::move(fn)](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) fn();
        });
}

}  // namespace

// The listeners are bound before the first ranking request goes out, so its answer cannot arrive
// unheard. The request starts at ord 1.
std::shared_ptr<EscortJoinUI> EscortJoinUI::create() {
    auto ui = engine::Node::make<EscortJoinUI>();
    ui->build();
    ui->registerNotifers(true);
    EscortCtrl::getInstance().sender19807(1, kPageNum);
    return ui;
}

void EscortJoinUI::build() {
    dung_bid = EscortModel::getInstance().getDungBid();
    setName("escort_joinui");
    // The window places the content by its lower left corner.
    setAnchorPoint({0, 0});
    setContentSize({kListWidth + kWidth + 10, kHeight});
    const auto self = shared_from_this();
    const auto weak = weakOf(this);
    right = engine::Node::create();
    right->setContentSize({kWidth, kHeight});
    right->setPosition({kRightX, 0});
    addChild(right);

    // Right: summary, reward, description and buttons.
    common::createLabel2(24, {}, {}, 29, kRankY, "当前排名：", right)->setAnchorPoint({0, 0.5});
    rankLabel = common::createLabel2(24, {}, {}, 149, kRankY, "", right);
    rankLabel->setAnchorPoint({0, 0.5});
    rankLabel->setTextColor(endless_view::kGreen);
    rankLabel->setName("rank");
    rewardLabel = common::createLabel2(24, {}, {}, 29, kRewardY, kReward, right);
    rewardLabel->setAnchorPoint({0, 0.5});
    rewardLabel->setName("reward");
    auto preview = common::createButton(right, "", kWidth - 50, kRankY, engine::Size{72, 72},
                                        PathTool::getTxtRes("jianliview"));
    preview->getRoot()->setName("preview_btn");
    whenTapped(preview, [] { EscortCtrl::getInstance().openPreviewPanel(true); });
    auto head = common::createLabel2(22, {}, {}, kWidth / 2, kDescHeadY, "副本描述", right);
    head->setAnchorPoint({0.5, 0.5});
    common::createSprite(PathTool::getCommonRes("common_1094"), kWidth / 2 - 90, kDescHeadY, right,
                         engine::Vec2{0.5, 0.5});
    common::createSprite(PathTool::getCommonRes("common_1094"), kWidth / 2 + 90, kDescHeadY, right,
                         engine::Vec2{0.5, 0.5});
    auto desc = common::createRichLabel(18, 302, {0.5, 1}, {kWidth / 2, kDescY}, 0, 0, 480);
    desc->setName("desc");
    // A missing config row or a desc that is not text leaves the description empty.
    const Value conf = EscortModel::getInstance().getDungConf();
    desc->setString(conf["desc"].isText() ? conf["desc"].toText() : "");
    right->addChild(desc);
    auto team = common::createButton(right, "便捷组队", kWidth / 2 - 110, kJoinButtonY,
                                     engine::Size{144, 56}, PathTool::getBtnRes("btn_blue"), 24);
    team->getRoot()->setName("team_btn");
    whenTapped(team, [weak] {
        if (auto ui = weak.lock()) ui->onCreateTeam();
    });
    auto join = common::createButton(right, "进入挑战", kWidth / 2 + 110, kJoinButtonY,
                                     engine::Size{144, 56}, PathTool::getBtnRes("btn_yellow"), 24);
    join->getRoot()->setName("join_btn");
    whenTapped(join, [weak] {
        if (auto ui = weak.lock()) ui->onJoinDung();
    });

    // Left: the ranking.
    common::createSprite(PathTool::getBgRes("bg_label1"), kListWidth / 2, kHeight - 17, self,
                         engine::Vec2{0.5, 0.5});
    // The x values are the centres of the three column heads, measured from the left edge of the
    // whole screen, since they hang on self and not on right.
    for (const auto& [text, x] : {std::pair{"排名", 47.0}, {"角色名称", 220.0}, {"积分", 360.0}}) {
        auto label = common::createLabel2(20, {}, {}, x, kHeight - 17, text, self);
        label->setAnchorPoint({0.5, 0.5});
    }
    common::ScrollVerticalParams params;
    params.count = 6;
    params.delay = 0.05;
    params.gap = 8;
    params.height = 87;
    params.size = {kListWidth, kListHeight};
    rankList = common::ScrollVerticalView::create([] { return EscortRankUnit::create(); }, params);
    rankList->setName("rank_list");
    rankList->setPosition(0, kListTop);
    addChild(rankList);
    rankList->addTouchCallBack(
        [weak](int64_t n, common::ScrollVerticalUnit* unit, const Value& row) {
            if (auto ui = weak.lock()) ui->onSelectUnit(n, unit, row);
        });
    rankList->setScrollBottomCallBack([weak] {
        if (auto ui = weak.lock()) ui->onScrollBottom();
    });
    // Visible from the start and first updated by onRankUpdate, so the notice also stands while
    // the first page is on its way.
    noRank = common::createLabel2(22, {}, {}, kListWidth / 2, kListTop + kListHeight / 2,
                                  kJoinNoRank, self);
    noRank->setAnchorPoint({0.5, 0.5});
    noRank->setName("no_rank");
    common::createSprite(PathTool::getTxtRes("mynumber"), 10, kMineY, self, engine::Vec2{0, 0.5});
    myRank = common::createLabel2(24, {}, {}, 110, kMineY, "无", self);
    myRank->setAnchorPoint({0, 0.5});
    myRank->setName("my_rank");
    myName = common::createLabel2(20, {}, {}, 180, kMineY, "", self);
    myName->setAnchorPoint({0, 0.5});
    myName->setName("my_name");
    myScore = common::createLabel2(20, {}, {}, 384, kMineY, "", self);
    // Anchored at its right edge, so a longer score grows to the left and its end stays at x =
    // 384.
    myScore->setAnchorPoint({1, 0.5});
    myScore->setName("my_score");
}

// Each handle is checked on its own, so binding twice does not add a second listener. Unbinding
// swaps both handles for 0, which lets a later call bind again.
void EscortJoinUI::registerNotifers(bool bind) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!bind) {
        bus.UnBind(std::exchange(main_evt, 0));
        bus.UnBind(std::exchange(rank_evt, 0));
        return;
    }
    const auto weak = weakOf(this);
    if (!main_evt)
        main_evt = bus.Bind(EscortEvents::MAININFO, [weak](const services::EventArgs& a) {
            // The record is read from the event's first argument, so an event without arguments is
            // ignored.
            if (auto ui = weak.lock(); ui && !a.empty()) ui->onDataUpdate(a[0]);
        });
    if (!rank_evt)
        rank_evt = bus.Bind(EscortEvents::RankList, [weak](const services::EventArgs&) {
            if (auto ui = weak.lock()) ui->onRankUpdate();
        });
}

// Keeps the record for checkMyRank before it draws the reward. A rank outside the reward bands
// clears cells and title by passing an empty list and title id 0, and the label then carries the
// no-reward text.
void EscortJoinUI::onDataUpdate(const Value& record) {
    if (!record.isTable()) return;
    uiData = record;
    const int64_t rank = record["rank"].toInt(0);
    if (EscortModel::getInstance().getRankAward(rank).isTable()) {
        showAwardList(config::escortRankItems(rank), config::escortRankTitle(rank));
        rewardLabel->setString(kReward);
    } else {
        showAwardList({}, 0);
        rewardLabel->setString(kNoReward);
    }
    checkMyRank();
}

// Reads the whole merged list from the model and not just the new page. The count and the empty
// test are taken before rows is moved into myList, because rows must not be read after that.
void EscortJoinUI::onRankUpdate() {
    auto rows = EscortModel::getInstance().getRankList();
    total_num = static_cast<int64_t>(rows.size());
    noRank->setVisible(rows.empty());
    Value list = Value::table();
    for (const Value& r : rows)
        list.append(r);
    myList = std::move(rows);
    rankList->onDataListUpdate(list);
    checkMyRank();
}

// Asks for the rows after those loaded: with 12 rows held, the next request starts at ord 13. This
// counts on the loaded ords running from 1 without gaps.
void EscortJoinUI::onScrollBottom() {
    EscortCtrl::getInstance().sender19807(total_num + 1, page_num);
}

// Does nothing until both the main record and a ranking list have arrived, and is called again
// after each of them.
void EscortJoinUI::checkMyRank() {
    if (!uiData || !myList) return;
    const int64_t rank = (*uiData)["rank"].toInt(0);
    Value own;
    if (rank > 0) {
        rankLabel->setString(std::to_string(rank));
        myRank->setString(std::to_string(rank));
        // Rank 3 reads index 2, which is the player's row as long as the ords are loaded from 1
        // without gaps. A rank beyond the loaded rows, such as 40 with 20 loaded, still shows its
        // number but leaves name and score blank until a later page brings the row.
        if (rank <= static_cast<int64_t>(myList->size()))
            own = (*myList)[static_cast<size_t>(rank - 1)];
    } else {
        rankLabel->setString(kNotRanked);
        myRank->setString("无");
    }
    if (own.isTable()) {
        myName->setString(own["name"].isText() ? own["name"].toText() : "");
        myScore->setString(std::to_string(own["score"].toInt(0)) + "分");
    } else {
        myName->setString("");
        myScore->setString("");
    }
}

void EscortJoinUI::showAwardList(const std::vector<config::AwardCell>& items, int64_t titleId) {
    endless_view::showAwardCells(right, showList, items, kJoinCellX, kCellY, kJoinCellPitch,
                                 kCellScale);
    // The old title is removed first in every case, so a rank without a title does not keep the
    // picture of the previous one.
    if (title) {
        title->removeFromParent();
        title.reset();
    }
    const Value row = base::Config::get("Title")[titleId];
    // Title id 0 means no title, and a config row without a text res draws none either.
    if (titleId > 0 && row.isTable() && row["res"].isText()) {
        title =
            common::createSprite(PathTool::getTitleRes(row["res"].toText()),
                                 kJoinCellX + kJoinCellPitch * static_cast<double>(items.size()),
                                 kCellY, right, engine::Vec2{0, 0.5});
        title->setScale(kTitleScale);
        title->setName("title");
    }
}

// Leaves out cells whose root is missing or hidden, so the result can be smaller than showList.
size_t EscortJoinUI::visibleAwardCells() const {
    return static_cast<size_t>(std::count_if(showList.begin(), showList.end(), [](const auto& c) {
        return c->getRoot() && c->getRoot()->isVisible();
    }));
}

void EscortJoinUI::onCreateTeam() {
    base::FeatureLinks::call("TeamCtrl.openView", {Value(16), Value(dung_bid)});
}

void EscortJoinUI::onJoinDung() {
    DungeonCtrl::getInstance().enterDung(dung_bid);
}

// Only remembers the row; a tap in the list opens nothing and sends nothing from here.
void EscortJoinUI::onSelectUnit(int64_t, common::ScrollVerticalUnit*, const Value& row) {
    selectD = row;
}

}  // namespace game
