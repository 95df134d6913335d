/*
 * Shows a friends' ranking as a scrolling list whose rows are laid one at a time with a delay
 * between them. onDataUpdate takes the list from the model or asks for it, InitRank resets the
 * page for a new list, and ShowRank lays a row and calls itself until the present batch or the
 * data runs out. Scrolling to the bottom raises endIndex and so lets the chain go on. Rows move
 * between shows and hides instead of being destroyed, and serial tells delayed calls of an earlier
 * list from those of the present one.
 */
#include "game/endless/view/endless_partner_rank.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "common/safe_call.h"
#include "common/tab_bar_button.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/endless/view/endless_view_common.h"

namespace game {

using common::PathTool;
using engine::Value;
using namespace endless_view;

namespace {

constexpr double kListX = 9;
constexpr double kPartnerListY = 20;
constexpr double kTabY = 540;
constexpr double kRankId = 405;

const char* const kHelpLines[] = {
    "<div fontcolor=#FFFCA000>八十一难说明</div>",
    "1.每天可无限挑战，记录<div fontcolor=#00ff00>最高波数</div>，每天晚上12点根据波数"
    "<div fontcolor=#00ff00>排名</div>结算奖励",
    "2.每天从昨天最高波数<div fontcolor=#00ff00>-10波</div>开始挑战",
    "3.<div fontcolor=#00ff00>伙伴运势</div>每日刷新，选择属性增幅的伙伴有利于挑战更高波数",
    "4.可以<div fontcolor=#00ff00>雇佣</div>好友，同帮成员的伙伴助战",
    "5.自己每天可以<div fontcolor=#00ff00>派出</div>一个伙伴给其他玩家雇佣，被雇佣可获得"
    "<div fontcolor=#00ff00>铜钱奖励</div>",
    "6.八十一难使用单独的布阵，在<div fontcolor=#00ff00>雇佣伙伴-布阵</div>中设置",
    "7.每日挑战后可以以非常优惠的折扣购买<div fontcolor=#00ff00>渡劫宝物</div>",
    "8.通关100波后开启<div fontcolor=#00ff00>困难模式</div>，通关困难100波后开启"
    "<div fontcolor=#00ff00>地狱模式</div>，每波奖励铜钱增加",
};

}  // namespace

// ---- the row

std::shared_ptr<EndlessPartnerRankUnit> EndlessPartnerRankUnit::create() {
    auto unit = engine::Node::make<EndlessPartnerRankUnit>();
    unit->build();
    return unit;
}

void EndlessPartnerRankUnit::build() {
    setName("endless_rank_unit");
    setContentSize(kWidth, kHeight);
    setTouchEnabled(true);
    auto bg =
        common::createScale9Sprite(PathTool::getCommonRes("common_1029"), kWidth / 2, kHeight / 2);
    bg->setContentSize({kWidth, kHeight});
    addChild(bg);
    number = common::createLabel2(30, 302, {}, 45, kHeight / 2, "", shared_from_this());
    number->setAnchorPoint({0.5, 0.5});
    number->setName("rank_no");
    head = common::PlayerHead::create();
    head->setScale(0.8);
    head->setPosition(125, kHeight / 2);
    addChild(head);
    // A head and a level to show until showRankData sets the ones of the entry.
    head->setHeadRes(PathTool::getHeadResPro(1, 1));
    head->setLev("1");
    lblName = common::createLabel2(22, 302, {}, 180, 52, "", shared_from_this());
    lblName->setName("name");
    lblWave = common::createLabel2(20, 302, {}, 180, 18, "", shared_from_this());
    lblWave->setName("wave");
    const auto weak = weakOf(this);
    // The place is read when the row is touched, so a reused row reports the place it shows now.
    // touchFunc is unset until the page gives one, hence the test.
    common::handleTouchEnded(std::static_pointer_cast<engine::Widget>(shared_from_this()),
                             [weak](engine::Widget*) {
                                 auto self = weak.lock();
                                 if (self && self->touchFunc) self->touchFunc(self->no);
                             });
}

// Shows a medal for places 1 to 3 and the number otherwise. Rows are reused, so both branches
// settle both parts: a row that held place 2 and now gets 5 hides its medal and shows "5".
void EndlessPartnerRankUnit::showRankNo(int64_t place) {
    no = place;
    if (place >= 1 && place <= 3) {
        const std::string image = medalImage(place);
        if (!medal) {
            medal = common::createSprite(image, 45, kHeight / 2, shared_from_this(),
                                         engine::Vec2{0.5, 0.5});
            medal->setName("medal");
        } else {
            common::loadSpriteTexture(medal, image);
        }
        medal->setVisible(true);
        number->setVisible(false);
        return;
    }
    if (medal) medal->setVisible(false);
    number->setVisible(true);
    number->setString(std::to_string(place));
}

// Without an entry just the place changes, and the other parts keep what they had.
void EndlessPartnerRankUnit::showRankData(int64_t place, const EndlessRankRow* row) {
    showRankNo(place);
    if (!row) return;
    // The match takes rid and srv_id together; the player's own row has its texts in green.
    const bool mine = common::GameData::getInstance().isMyself(row->rid, row->srv_id);
    lblName->setString(row->name);
    lblName->setTextColor(mine ? kGreen : kLightBlue);
    lblWave->setString(waveText(row->type, row->wave));
    lblWave->setTextColor(mine ? kGreen : kGreyBlue);
    head->setHeadRes(PathTool::getHeadResPro(row->carrer, row->sex, row->srv_id, row->rid));
    head->setLev(std::to_string(row->lev));
}

// The frame is made on the first selection, so a row that was not selected before has nothing to
// hide.
void EndlessPartnerRankUnit::selectRank(bool on) {
    if (!selected) {
        if (!on) return;
        selected =
            common::createSprite(PathTool::getCommonRes("common_1030"), kWidth / 2, kHeight / 2,
                                 shared_from_this(), engine::Vec2{0.5, 0.5}, {}, 5);
        selected->setName("selected");
    }
    selected->setVisible(on);
}

bool EndlessPartnerRankUnit::isSelected() const {
    return selected && selected->isVisible();
}

// ---- the page

std::shared_ptr<EndlessPartnerRank> EndlessPartnerRank::create() {
    auto page = engine::Node::make<EndlessPartnerRank>();
    page->build();
    return page;
}

void EndlessPartnerRank::build() {
    setName("endless_partner_rank");
    setContentSize(kWidth, kHeight);
    setAnchorPoint(0, 0);  // placed by its corner, left of the record page
    const auto self = shared_from_this();
    const auto weak = weakOf(this);

    scroll = common::createScrollView(kListWidth, kListHeight, kListX, kPartnerListY + 60, self);
    scroll->setName("rank_list");
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType type) {
        if (type != engine::ScrollView::EventType::SCROLL_TO_BOTTOM) return;
        if (auto page = weak.lock()) page->onScrollToBottom();
    });

    rankBtn = common::createButton(self, "所有排行", 110, kPartnerListY + 25, engine::Size{150, 50},
                                   PathTool::getBtnRes("btn_yellow"), 24);
    rankBtn->getRoot()->setName("all_rank_btn");
    rankBtn->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        base::FeatureLinks::call("RankCtrl.openMainView", {Value("LocalRank"), Value(kRankId)});
    });

    helpBtn = common::createImage(self, PathTool::getCommonRes("tanhao2"), kWidth - 40,
                                  kPartnerListY + 25);
    helpBtn->setName("help_btn");
    helpBtn->setTouchEnabled(true);
    helpBtn->addTouchEventListener(
        [weak](engine::Widget* sender, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            if (auto page = weak.lock()) page->showHelp(sender->getTouchBeganPosition());
        });

    common::TabBarEntry tab;
    tab.label = "好友排行";
    tab.name = Value("friend");
    tab.select_path = PathTool::getBtnRes("tab_select");
    tab.unselect_path = PathTool::getBtnRes("tab_unselect");
    tab.width = 160;
    tab.height = 50;
    auto tabs = std::make_shared<std::vector<common::TabBarEntry>>(std::vector{tab});
    // The tabs come last because choosing one runs onDataUpdate, which can go on to InitRank, and
    // that needs the scroll view made above.
    tabBar = common::TabBarButton::New(self, common::TabSelectBarDirection::horizontal, 10, nullptr,
                                       [weak](int) {
                                           if (auto page = weak.lock()) {
                                               page->selectName = "friend";
                                               page->onDataUpdate();
                                           }
                                       });
    tabBar->setPosition(20, kTabY);
    tabBar->setTabArray(tabs);
}

void EndlessPartnerRank::showHelp(const engine::Vec2& at) {
    std::string text;
    for (const char* line : kHelpLines) {
        // The break goes before a line and not after it, so the text neither starts nor ends with
        // an empty line.
        if (!text.empty()) text += "\n";
        text += line;
    }
    common::CommonTipsManager::getInstance().showCommonTipsII(text, at, 20, 5);
}

// With no list stored, the model is asked for one; EndlessPartner calls this method again on
// MERGE_RANK, and a stored list is then laid from its start.
void EndlessPartnerRank::onDataUpdate() {
    if (selectName != "friend") return;
    EndlessModel& model = EndlessModel::getInstance();
    if (const auto& list = model.getFriendList())
        InitRank(*list);
    else
        model.friendAutoGain();
}

// Starts over with a new list. The counters go back to the first batch, and raising serial makes a
// waiting row of the earlier list drop out; it would otherwise be laid among the new ones and keep
// a second chain running.
void EndlessPartnerRank::InitRank(const std::vector<EndlessRankRow>& list) {
    inited = true;
    batch = 6;
    useIndex = 1;
    endIndex = 6;
    running = false;
    // The page takes a copy, since rows are laid over time and the model's list may be cleared
    // meanwhile.
    dataList = list;
    dataLen = static_cast<int64_t>(list.size());
    ++serial;
    for (auto& row : shows) {
        row->setVisible(false);
        // Deselected before it is put away, or it would come back highlighted for another place.
        row->selectRank(false);
        hides.push_back(row);
    }
    shows.clear();
    ShowRank();
    // The picture stands while the list has no entries; a second empty list keeps the one already
    // there.
    if (dataLen > 0) {
        if (empty) {
            empty->removeFromParent();
            empty.reset();
        }
    } else if (!empty) {
        empty = common::createSprite(PathTool::getChatRes("monkey"), kListX + kListWidth / 2,
                                     kPartnerListY + 60 + kListHeight / 2, shared_from_this(),
                                     engine::Vec2{0.5, 0.5});
        empty->setName("empty_list");
    }
    // The rows of the new list are still waiting, so this brings the scroll area back to the
    // list's own height.
    adjust();
}

// Lays the next place after a delay and then calls itself. The chain ends past endIndex + 1 or
// past the data: with endIndex 6, a list of 20 gets places 1 to 7 and a list of 4 gets places 1 to
// 4. Ending clears running, which tells onScrollToBottom that it has to start the chain again.
void EndlessPartnerRank::ShowRank() {
    if (!inited) return;
    if (useIndex > endIndex + 1 || useIndex > dataLen) {
        running = false;
        return;
    }
    running = true;
    // Taken before the delay, so the waiting call keeps its own place whatever happens to
    // useIndex.
    const int64_t place = useIndex++;
    const uint64_t mine = serial;
    const auto weak = weakOf(this);
    common::delayRun(shared_from_this(), kRowDelay, [weak, place, mine] {
        auto page = weak.lock();
        if (!page || page->serial != mine) return;
        if (place > page->dataLen) return;
        std::shared_ptr<EndlessPartnerRankUnit> row;
        // A hidden row is still a child of the scroll view and still has its touch function, so
        // neither is set again.
        if (!page->hides.empty()) {
            row = page->hides.back();
            page->hides.pop_back();
            row->setVisible(true);
        } else {
            row = EndlessPartnerRankUnit::create();
            // Placed by its lower-left corner (adjust), the row stands whole inside the list.
            row->setAnchorPoint({0, 0});
            page->scroll->addChild(row);
            // The page holds the scroll view, which holds the row and its function; a strong
            // pointer would close that circle.
            const std::weak_ptr<EndlessPartnerRank> back = page;
            row->setTouchFunc([back](int64_t no) {
                if (auto p = back.lock()) p->onTouchUnit(no);
            });
        }
        // Places count from 1 and dataList from 0. The pointer is used during the call and not
        // kept.
        row->showRankData(place, &page->dataList[static_cast<size_t>(place - 1)]);
        page->shows.push_back(row);
        page->adjust();
        page->ShowRank();
    });
}

// Stacks the rows downwards, with y counted from the bottom, in an area at least as high as the
// list, so a short ranking hangs from the top. With rows 80 high, a gap of 5 and a list 400 high,
// three rows need 250, the area stays 400 and they stand at y 320, 235 and 150. Once the rows need
// more than the list's height, a new one raises the area, so the earlier ones have to be placed
// again.
void EndlessPartnerRank::adjust() {
    const double n = static_cast<double>(shows.size());
    const double unit = EndlessPartnerRankUnit::kHeight;
    // With no rows the number of gaps would be -1, so it is held at 0.
    const double height = std::max(n * unit + std::max(0.0, n - 1) * kRowGap, kListHeight);
    scroll->setInnerContainerSize({kListWidth, height});
    double top = height;
    for (auto& row : shows) {
        row->setPosition((kListWidth - EndlessPartnerRankUnit::kWidth) / 2, top - unit);
        top -= unit + kRowGap;
    }
}

// Turning the others off in the same pass keeps at most one row selected; rows in hides were
// already cleared by InitRank.
void EndlessPartnerRank::onTouchUnit(int64_t no) {
    for (auto& row : shows)
        row->selectRank(row->getNo() == no);
}

// Allows one more batch. When the chain has stopped, endIndex goes from 6 to 12 and ShowRank lays
// places 8 to 13. While it runs, raising endIndex is enough, and the test holds back repeats: with
// useIndex 3 and endIndex 6, 9 > 6 raises it to 12, and a second call finds 9 > 12 false.
void EndlessPartnerRank::onScrollToBottom() {
    if (!inited || useIndex > dataLen) return;
    if (running) {
        if (useIndex + batch > endIndex) endIndex += batch;
    } else {
        endIndex += batch;
        ShowRank();
    }
}

}  // namespace game
