/*
 * Fills the reward popup's list for one tab at a time. changeTabBarIndex empties the list, sizes
 * it for the tab, swaps the title and calls the tab's filler, which reads the config rows for the
 * player's level. A filler first sets the inner height with setInnerRows and then queues its rows
 * through scheduleRow, so that they appear one after another. The serial ties queued rows to their
 * filling: clearRows raises it, and rows still waiting under the old number are dropped.
 */
#include "game/deviltrain/view/message/deviltrain_msg_preview.h"

#include <algorithm>
#include <utility>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "config/devil_train_tables.h"
#include "engine/widgets/image_view.h"
#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/devil_train_ctrl.h"
#include "game/deviltrain/devil_train_data.h"
#include "game/deviltrain/view/devil_train_tabs.h"
#include "game/deviltrain/view/message/deviltrain_preview_cell.h"

namespace game {

using engine::Value;

namespace {

constexpr double kListBottomShort = 90;
// The long list grows downwards only: 90 - (360 - 303) = 33, and 33 + 360 equals the short list's
// top of 393. That is why setShowName never moves top_line.
constexpr double kListBottomLong =
    kListBottomShort - (DeviltrainMsgPreview::kLongList - DeviltrainMsgPreview::kShortList);
constexpr double kListTop = kListBottomShort + DeviltrainMsgPreview::kShortList;
constexpr double kTabWidth = 50;
constexpr double kTabHeight = 120;
constexpr double kNoteWidth = 620;

constexpr DevilTrainTab kTabs[] = {
    {"资格赛", DevilTrainConst::PreViewTabBarName::Qualification, "jlyl"},
    {"挑战赛", DevilTrainConst::PreViewTabBarName::Guard, "zsjlzl"},
    {"挑战排行", DevilTrainConst::PreViewTabBarName::Rank, "pmjlzl"}};

}  // namespace

int64_t DeviltrainMsgPreview::roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

void DeviltrainMsgPreview::init() {
    // The base goes first, so the size and title set here replace its own.
    MineGuildRank::init();
    WIDTH = kWidth;
    HEIGHT = kHeight;
    title_assets = common::PathTool::getTxtRes("jlyl");
    initData();
}

void DeviltrainMsgPreview::overrideView() {
    rows_.clear();
    top_line = common::createImage(root_panel, common::PathTool::getCommonRes("divider"), WIDTH / 2,
                                   kListTop + 4);
    top_line->setName("top_line");
    scrollView = common::createScrollView(WIDTH - 20, kShortList, 10, kListBottomShort, root_panel);
    scrollView->setName("reward_list");
    bottom_line = common::createImage(root_panel, common::PathTool::getCommonRes("divider"),
                                      WIDTH / 2, kListBottomShort - 4);
    bottom_line->setName("bottom_line");
    arrow = common::createImage(root_panel, common::PathTool::getCommonRes("arrow_down"), WIDTH / 2,
                                kListBottomShort - 16);
    arrow->setName("arrow");

    // The column stands at the panel's right edge, wholly out of it: at the 0.75 a 4:3 screen
    // opens the popup at, a tab tucked under the panel keeps less than a fingertip clear.
    tabBar =
        buildDevilTrainTabs(root_panel, kTabs, {kTabWidth, kTabHeight}, 4, {WIDTH, HEIGHT - 40});
    tabBar->setTitleSize(18);
    tabBar->setTextWidth(20);
    // Tab 1 is marked before the callback exists: no page yet.
    const std::weak_ptr<MineGuildRank> weak = weak_from_this();
    // The weak pointer comes from the base class, hence the cast down. A popup that is gone gives
    // null, and the click is ignored.
    tabBar->setChangeItemByIndex([weak](int i) {
        if (const auto self = std::static_pointer_cast<DeviltrainMsgPreview>(weak.lock()))
            self->changeTabBarIndex(i);
    });

    bottomLabel = common::createLabel2(
        18, 310, {}, 10, 20,
        std::string(
            "击败任意守卫可获得必得奖励，额外根据星级获得奖励。两种奖励每个玩家每周限领1次"),
        root_panel);
    bottomLabel->setName("note");
    bottomLabel->setWidth(kNoteWidth);
    // setShowName shows it on the qualification tab only.
    bottomLabel->setVisible(false);
}

void DeviltrainMsgPreview::registerEvents() {
    const std::weak_ptr<MineGuildRank> weak = weak_from_this();
    close_btn->addTouchEventListener([weak](engine::Button*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (const auto self = weak.lock()) self->close();
    });
}

void DeviltrainMsgPreview::openTabByName(const std::string& tabName) {
    if (!isOpen()) open();
    if (!tabBar) return;
    int found = devilTrainTabPosition(*tabBar, tabName);
    if (found == 0) found = 1;
    // Tab 1 starts out marked without a callback, so selecting it by index is not enough to fill
    // the list; the direct call does that and also refills a tab already chosen.
    if (tabBar->getSelectIndex() == found)
        changeTabBarIndex(found);
    else
        tabBar->setSelectByIndex(found);
}

void DeviltrainMsgPreview::changeTabBarIndex(int position) {
    // Without the scroll view the view is not built yet, and the steps below use it unchecked.
    if (position < 1 || position > 3 || !scrollView) return;
    const DevilTrainTab& tab = kTabs[position - 1];
    clearRows();
    // Has to run before the filler, because setInnerRows reads the list's height set here.
    setShowName(tab.name);
    const std::string image = common::PathTool::getTxtRes(tab.title);
    // title_assets holds the image now shown, so the node is touched only when the tab's title
    // differs.
    if (image != title_assets) {
        title_assets = image;
        if (const auto title =
                std::dynamic_pointer_cast<engine::ImageView>(root_panel->getChildByName("title")))
            common::updateImage(title, image);
    }
    if (position == 1)
        setQualificationData();
    else if (position == 2)
        setGuardData();
    else
        setRankData();
}

void DeviltrainMsgPreview::setShowName(const std::string& tabName) {
    const bool qualification = tabName == DevilTrainConst::PreViewTabBarName::Qualification;
    if (bottomLabel) bottomLabel->setVisible(qualification);
    const double height = qualification ? kShortList : kLongList;
    const double bottom = qualification ? kListBottomShort : kListBottomLong;
    scrollView->setContentSize({WIDTH - 20, height});
    scrollView->setPosition({10, bottom});
    if (bottom_line) bottom_line->setPosition({WIDTH / 2, bottom - 4});
    if (arrow) arrow->setPosition({WIDTH / 2, bottom - 16});
}

void DeviltrainMsgPreview::clearRows() {
    // Rows still waiting in scheduleRow compare this number and give up, so a quick change of tabs
    // does not mix two fillings.
    ++serial;
    for (const auto& r : rows_)
        r->destroy();
    rows_.clear();
    if (scrollView) scrollView->removeAllChildren();
}

void DeviltrainMsgPreview::setInnerRows(int64_t rows) {
    // Never less than the visible height, so that a few rows hang from the top and not from the
    // bottom. In the short list 3 rows need 225 and get 303, while 5 rows get 375.
    innerHeight =
        std::max(kRowStep * static_cast<double>(rows), scrollView->getContentSize().height);
    scrollView->setInnerContainerSize({scrollView->getContentSize().width, innerHeight});
    scrollView->jumpToTop();
}

void DeviltrainMsgPreview::scheduleRow(int64_t r,
                                       std::function<void(DeviltrainPreviewCell&)> fill) {
    // The number is taken now and compared when the delay ends. The callback holds the popup
    // weakly, as it may be gone by then.
    const uint64_t mine = serial;
    const std::weak_ptr<MineGuildRank> weak = weak_from_this();
    common::delayRun(scrollView, static_cast<double>(r) / 30, [weak, mine, r, fill] {
        const auto self = std::static_pointer_cast<DeviltrainMsgPreview>(weak.lock());
        if (!self || self->serial != mine || !self->scrollView) return;
        // The inner container counts from its bottom, so the row number is taken off the height:
        // with 375, row 1 stands at 300 and row 5 at 0.
        const double y = self->innerHeight - kRowStep * static_cast<double>(r);
        auto cell = DeviltrainPreviewCell::New(self->scrollView, {0, y});
        self->rows_.push_back(cell);
        fill(*cell);
    });
}

void DeviltrainMsgPreview::setQualificationData() {
    const int64_t lev = roleLev();
    const Value band = config::devilTrainGuaranteedReward(lev);
    const std::vector<Value> stars = config::devilTrainRowsFor("DemonDanceReward2", lev);
    // No bands: no rows (the count divides by them).
    const int64_t count = config::devilTrainPreviewRowCount();
    setInnerRows(count);
    for (int64_t r = 1; r <= count; ++r) {
        Value record;
        // Row 1 is the guaranteed reward and star rows start at row 2, so row r takes stars[r -
        // 2]. With 3 star rows, row 4 passes the test as 3 <= 3 and takes stars[2], while row 5
        // finds nothing.
        if (r == 1)
            record = band;
        else if (static_cast<size_t>(r - 1) <= stars.size())
            record = stars[static_cast<size_t>(r - 2)];
        // A row without a record is left out, but its place stays empty because each position
        // comes from r.
        if (!record.isTable()) continue;
        scheduleRow(r, [record](DeviltrainPreviewCell& cell) { cell.setData(record); });
    }
}

void DeviltrainMsgPreview::setGuardData() {
    const std::vector<Value> rows = config::devilTrainRowsFor("DemonDanceReward3", roleLev());
    setInnerRows(static_cast<int64_t>(rows.size()));
    // The first `got` rows are stamped: with 2 received, rows 1 and 2 are and row 3 is not. A
    // popup made without a controller, or data without a number, counts as 0.
    const int64_t got = ctrl ? ctrl->getData().getRewardNums().value_or(0) : 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int64_t r = static_cast<int64_t>(i) + 1;
        // Record and stamp are captured by value, since `rows` is gone when the delayed fill runs.
        // A count that changes later shows only after the tab is filled again.
        scheduleRow(r, [record = rows[i], stamp = r <= got](DeviltrainPreviewCell& cell) {
            cell.setGuardData(record);
            cell.showBoxStatus(stamp);
        });
    }
}

void DeviltrainMsgPreview::setRankData() {
    const std::vector<Value> rows = config::devilTrainRowsFor("DemonDanceReward4", roleLev());
    setInnerRows(static_cast<int64_t>(rows.size()));
    // The ranking rows carry no received mark. With no rows the list stays empty at its visible
    // height.
    for (size_t i = 0; i < rows.size(); ++i)
        scheduleRow(static_cast<int64_t>(i) + 1,
                    [record = rows[i]](DeviltrainPreviewCell& cell) { cell.setRankData(record); });
}

}  // namespace game
