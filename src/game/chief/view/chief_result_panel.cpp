/*
 * Builds the ranking window and fills it page by page. Choosing a tab hides the drawn rows and
 * asks ChiefCtrl for the page from ordinal 1; a bounce at the list's bottom asks for the next ten.
 * Neither draws anything itself: the rank event makes the panel read the own record and the rows
 * from ChiefData and call drawRows. The pages share next_num, which drawRows moves on, and
 * isScrolling, which spaces out the bounce requests. The widgets are made in loadCallBack and let
 * go in closeCallBack, so drawing and tab changes return early without them.
 */
#include "game/chief/view/chief_result_panel.h"

#include <algorithm>

#include "common/asset_checks.h"
#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/chief/chief_const.h"
#include "game/chief/chief_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// The frame, the header strip over the list, the career tabs above, the own record below.
constexpr double kFrameWidth = 1277;
constexpr double kFrameHeight = 617;
constexpr double kBandHeight = 382;
constexpr double kInset = 20;
constexpr double kHeaderWidth = 667;
constexpr double kHeaderHeight = 29;
constexpr double kHeaderFromTop = 80;
constexpr double kListGap = 20;
constexpr double kHeadFont = 20;
constexpr int64_t kHeadColour = 308;
constexpr double kRowFont = 20;
constexpr int64_t kRowColour = 302;
constexpr double kHintBelow = 35;
constexpr double kHintRotation = -90;
constexpr double kTabSpace = 2;
constexpr double kTabTitleSize = 20;
constexpr double kTabWidth = 130;
constexpr double kTabHeight = 47;
constexpr int64_t kTabTitleColour = 302;
constexpr double kTabIconScale = 0.6;
constexpr double kTabIconOffsetX = -30;
constexpr double kTabTitleOffsetX = 12;
constexpr double kTabFromTop = 50;
constexpr double kMineY = 30;
constexpr double kMineFont = 22;
constexpr int64_t kMineColour = 309;
constexpr double kBoxLabelFont = 18;
constexpr double kBoxValueFont = 20;
constexpr int64_t kBoxValueColour = 301;
constexpr double kBoxValueWidth = 100;
constexpr double kBoxValueHeight = 30;
constexpr double kBoxValueOffset = 110;
// Each x is the left edge of a label; its value field follows 110 further on. For 160 the field is
// centred at 160 + 110 + 50 = 320 and spans 270 to 370, clear of the next label at 400.
constexpr double kBoxX[3] = {160, 400, 640};
constexpr double kHelpX = 900;
constexpr double kHelpY = 40;
constexpr double kHelpScale = 0.8;
constexpr double kRowCareerScale = 0.5;
constexpr double kRowCareerOffset = 60;
// Column centres measured from the left edge of the list. Row labels are children of the scroll
// view and use them as they are; the header labels are children of the panel and add kInset, which
// keeps both in line.
constexpr double kColX[6] = {60, 200, 330, 440, 560, 680};
constexpr int kHoldTag = 7101;

// An index without a configured colour gives opaque white, so callers need no check.
engine::Color4B colorOf(int64_t index) {
    return config::ConfigColor::color4(index).value_or(engine::Color4B{255, 255, 255, 255});
}

}  // namespace

// The panel has to be owned by a shared_ptr, because loadCallBack and onBottomBounce take
// weak_from_this for their callbacks.
std::shared_ptr<ChiefResultPanel> ChiefResultPanel::New() {
    return std::make_shared<ChiefResultPanel>();
}

ChiefResultPanel::ChiefResultPanel() {
    bgReSize = engine::Size{kFrameWidth, kFrameHeight};
    title_assets = PathTool::getTxtRes("chief_sxpm");
}

ChiefResultPanel::~ChiefResultPanel() = default;

void ChiefResultPanel::loadCallBack() {
    // While this flag is set, changeTabBarIndex returns at once, so a tab selected during the
    // building of the bar sends no request. The first page is asked for by openTabByName after
    // opening.
    building = true;
    const auto panel = getPanelContainer();
    const engine::Size size = panel->getContentSize();
    // The band, list, empty text and arrow all hang from this line. With a container height of 617
    // it is 537: the band covers 155 to 537, the list 172 to 517, and the arrow stands at 157,
    // just under the list.
    const double top = size.height - kHeaderFromTop;
    auto frame_bg =
        common::createScale9Sprite(PathTool::getBgRes("bg_fb1"), size.width / 2, size.height / 2);
    frame_bg->setContentSize(size);
    frame_bg->setName("bg_fb1");
    panel->addChild(frame_bg, -2);
    auto band = common::createScale9Sprite(PathTool::getBgRes("bg_fb2"), size.width / 2,
                                           top - kBandHeight / 2);
    band->setContentSize({size.width - 2 * kInset, kBandHeight});
    band->setName("bg_fb2");
    panel->addChild(band, -1);
    auto strip = common::createSizedImage(panel, PathTool::getCommonRes("bg_jianbian5"),
                                          {kHeaderWidth, kHeaderHeight}, kInset + kHeaderWidth / 2,
                                          top, {0.5, 0.5}, common::SizedFill::Stretch);
    strip->setName("header_strip");
    for (int i = 0; i < 6; ++i) {
        static const char* const kHeads[6] = {"排名",     "玩家名",       "达到层数",
                                              "首席积分", "比武段位积分", "总分"};
        auto l = common::createLabel2(kHeadFont, kHeadColour, {}, kInset + kColX[i], top,
                                      std::string(kHeads[i]), panel);
        l->setAnchorPoint({0.5, 0.5});
    }
    scroll = common::createScrollView(kListWidth, kListHeight, kInset, top - kListGap - kListHeight,
                                      panel);
    scroll->setName("rank_list");
    // The callbacks hold the panel weakly. The scroll view and tab bar belong to the panel, so a
    // strong pointer stored in them would keep it alive in a circle.
    const std::weak_ptr<ChiefResultPanel> weak = weak_from_this();
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType t) {
        if (t != engine::ScrollView::EventType::BOUNCE_BOTTOM) return;
        if (auto self = weak.lock()) self->onBottomBounce();
    });
    auto empty =
        common::createLabel2(kRowFont, kRowColour, {}, kInset + kListWidth / 2,
                             top - kListGap - kListHeight / 2, std::string("暂无排行数据"), panel);
    empty->setAnchorPoint({0.5, 0.5});
    empty->setName("empty_text");
    empty_text = empty;
    auto hint = common::createImage(panel, PathTool::getCommonRes("btn_jiantou1"),
                                    kInset + kListWidth / 2, top - kHintBelow - kListHeight);
    hint->setRotation(kHintRotation);
    hint->setName("arrow_hint");
    hint->setVisible(false);
    arrow_hint = hint;

    // closeCallBack leaves the counters and the scroll flag as they were, so each build sets them
    // back to the state before any page.
    item_list.clear();
    start_num = end_num = 0;
    next_num = 1;
    isScrolling = false;

    std::vector<common::TabEntry> tabs;
    const auto tab = [](const std::string& label, int64_t name) {
        common::TabEntry e;
        e.select_path = PathTool::getBtnRes("btn2_select");
        e.unselect_path = PathTool::getBtnRes("btn2_unselect");
        e.icon_path = PathTool::getCommonRes("tishi");
        e.width = kTabWidth;
        e.height = kTabHeight;
        e.label = label;
        // The tab's name carries the career id, and changeTabBarIndex and openTabByName find the
        // career by it. 0 stands for all careers and gets no icon.
        e.name = Value(name);
        e.select_color = e.unselect_color = colorOf(kTabTitleColour);
        if (name != 0) e.txt_icon = PathTool::getIconRes("zhiye_" + std::to_string(name));
        return e;
    };
    tabs.push_back(tab("所有职业", 0));
    // The ordered map puts the career tabs in ascending id order, whatever order the table is
    // walked in. Entries without an integer key or a table row get no tab.
    std::map<int64_t, std::string> careers;
    config::worldTable("RoleCareer").forEach([&](const engine::Key& k, const Value& row) {
        if (k.isInt() && row.isTable()) careers[k.asInt()] = row["name"].toText();
    });
    for (const auto& [id, name] : careers)
        tabs.push_back(tab(name, id));
    tabBar = common::TabSelectBar::New(panel, common::TabSelectBarDirection::horizontal, kTabSpace);
    tabBar->setTitleSize(kTabTitleSize);
    tabBar->setPosition(kInset, size.height - kTabFromTop);
    // Counted before the move below, which leaves the vector's contents unspecified.
    const size_t tabCount = tabs.size();
    tabBar->setTabArray(std::move(tabs));
    // Career tabs carry the career icon left of a title moved right; the first has neither.
    for (size_t i = 2; i <= tabCount; ++i) {
        const auto btn = tabBar->getBtnByIndex(static_cast<int>(i));
        if (!btn) continue;
        btn->setTxtIconOffset(kTabIconOffsetX, 0);
        btn->setTitleOffset(kTabTitleOffsetX, 0);
        if (auto* icon = btn->getTxtIcon()) icon->setScale(kTabIconScale);
    }
    tabBar->setChangeItemByIndex([weak](int index) {
        if (auto self = weak.lock()) self->changeTabBarIndex(index);
    });

    common::createLabel2(kMineFont, kMineColour, {}, kInset, kMineY, std::string("我的战绩："),
                         panel);
    const auto box = [&](double x, const char* label, const char* name) {
        common::createLabel2(kBoxLabelFont, kRowColour, {}, x, kMineY, std::string(label), panel);
        auto field = common::createScale9Sprite(PathTool::getBgRes("bg_59"),
                                                x + kBoxValueOffset + kBoxValueWidth / 2, kMineY);
        field->setContentSize({kBoxValueWidth, kBoxValueHeight});
        field->setName(std::string(name) + "_field");
        panel->addChild(field);
        auto v = common::createLabel2(kBoxValueFont, kBoxValueColour, {},
                                      x + kBoxValueOffset + kBoxValueWidth / 2, kMineY,
                                      std::string(""), panel);
        v->setAnchorPoint({0.5, 0.5});
        v->setName(name);
        return v;
    };
    my_total = box(kBoxX[0], "总分", "my_total");
    my_score = box(kBoxX[1], "首席积分", "my_score");
    my_dan = box(kBoxX[2], "比武段位积分", "my_dan");
    auto help = common::createImage(panel, PathTool::getCommonRes("tanhao2"), kHelpX, kHelpY);
    help->setScale(kHelpScale);
    help->setName("help_btn");
    help->setTouchEnabled(true);
    common::handleTouchEnded(help, [](engine::Widget* w) {
        common::CommonTipsManager::getInstance().showCommonTipsII(
            config::worldTable("XiuLuoContent")[2].toText(), w->convertToWorldSpace({0, 0}), 20);
    });

    // The event's arguments are not used: the handler reads ChiefData, so a page has to be stored
    // there before the event fires. It is bound after the labels exist, as it writes to them
    // without a check. A missing score shows as 0.
    rank_event = services::GlobalEvent::getInstance().Bind(
        ChiefConstants::GET_XIULUO_RANK_INFO, [weak](const services::EventArgs&) {
            auto self = weak.lock();
            if (!self) return;
            const Value& mine = ChiefCtrl::getInstance().getData().getMyArgsInfo();
            self->my_total->setString(mine["total_score"].toText("0"));
            self->my_score->setString(mine["score"].toText("0"));
            self->my_dan->setString(mine["dan_score"].toText("0"));
            self->drawRows();
        });
    building = false;
}

// Starts the ranking of a tab from its first page. The old rows are only hidden, not removed, so
// their widgets serve the next list. A missing button counts as career 0, the ranking over all
// careers.
void ChiefResultPanel::changeTabBarIndex(int index) {
    if (!tabBar || building) return;
    const auto btn = tabBar->getBtnByIndex(index);
    const int64_t career = btn ? btn->getName().toInt(0) : 0;
    isScrolling = false;
    for (auto& [i, row] : item_list) {
        for (auto* l : {&row.rank, &row.name, &row.floor, &row.score, &row.dan, &row.total})
            (*l)->setVisible(false);
        if (row.medal) row.medal->setVisible(false);
        if (row.career) row.career->setVisible(false);
    }
    scroll->setInnerContainerSize({kListWidth, kListHeight + 2});
    // The counter goes back before the request; drawRows moves it past the received rows when the
    // reply is drawn.
    next_num = 1;
    ChiefCtrl::getInstance().sender18865(career, 1, one_page_num);
}

// Opens the window if needed and asks for the career's ranking. Tab positions count from 1, so a
// button at index 2 of the list is position 3; a career without a tab falls back to position 1. If
// that tab is already selected, changeTabBarIndex is called directly, so the page is asked for
// again without relying on a change of selection.
void ChiefResultPanel::openTabByName(int64_t career) {
    if (!isOpen()) open();
    if (!tabBar) return;
    int position = 1;
    if (const auto btn = tabBar->getBtnByName(Value(career))) {
        const auto& list = tabBar->getBtnTabel();
        position = static_cast<int>(std::find(list.begin(), list.end(), btn) - list.begin()) + 1;
    }
    if (tabBar->getSelectIndex() == position)
        changeTabBarIndex(position);
    else
        tabBar->setSelectByIndex(position);
}

// Asks for the page after the rows held: with 10 rows drawn, next_num is 11 and the request covers
// ordinals 11 to 20. The career comes from the last page received, not from the selected tab, so
// the new rows continue the list on show.
void ChiefResultPanel::onBottomBounce() {
    if (isScrolling) return;
    const Value& mine = ChiefCtrl::getInstance().getData().getMyArgsInfo();
    if (!mine.isTable()) return;  // no page yet
    isScrolling = true;
    const std::weak_ptr<ChiefResultPanel> weak = weak_from_this();
    // Further bounces are ignored for one second. The timer alone lifts this hold, not the reply,
    // so a request that gets no answer does not block later ones.
    auto hold =
        engine::Sequence::create({engine::DelayTime::create(1), engine::CallFunc::create([weak] {
                                      if (auto self = weak.lock()) self->isScrolling = false;
                                  })});
    hold->setTag(kHoldTag);
    scroll->runAction(hold);
    ChiefCtrl::getInstance().sender18865(mine["career"].toInt(0), next_num, one_page_num);
}

// Rows are keyed by list position from 1, not by rank or player, so a slot can show another player
// after the next reply. The labels start at height 0 and drawRows places them. Medal and career
// icon stay null until drawRows first needs them. The returned reference stays valid while other
// rows are added, as a map does not move its elements.
ChiefResultPanel::Row& ChiefResultPanel::rowAt(int64_t index) {
    auto it = item_list.find(index);
    if (it != item_list.end()) return it->second;
    Row row;
    auto* inner = scroll.get();
    const auto make = [&](int col) {
        auto l = common::createLabel2(kRowFont, kRowColour, {}, kColX[col], 0, std::string(""));
        l->setAnchorPoint({0.5, 0.5});
        inner->addChild(l);
        return l;
    };
    row.rank = make(0);
    row.name = make(1);
    row.floor = make(2);
    row.score = make(3);
    row.dan = make(4);
    row.total = make(5);
    row.rank->setName("rank_" + std::to_string(index));
    row.name->setName("name_" + std::to_string(index));
    return item_list.emplace(index, std::move(row)).first->second;
}

// Fills the rows from the last page's first ordinal to the end of the list, hides those past the
// end, then places all that remain. With ord 11 and 20 rows held, rows 11 to 20 are filled and 1
// to 10 keep their texts.
void ChiefResultPanel::drawRows() {
    if (!scroll) return;
    const auto& list = ChiefCtrl::getInstance().getData().getRankList();
    const Value& mine = ChiefCtrl::getInstance().getData().getMyArgsInfo();
    const auto n = static_cast<int64_t>(list.size());
    empty_text->setVisible(n == 0);
    arrow_hint->setVisible(n >= one_page_num);
    start_num = std::max<int64_t>(1, mine["ord"].toInt(1));
    end_num = n;
    next_num = n + 1;
    // The content is never lower than the view, so a short list still starts at the top: 3 rows
    // need 110 and get 345, while 10 rows need 355 and can scroll.
    const double height = std::max(static_cast<double>(n) * kRowStep + 5, kListHeight);
    scroll->setInnerContainerSize({kListWidth, height});
    for (int64_t i = start_num; i <= n; ++i) {
        const Value& r = list[static_cast<size_t>(i - 1)];
        Row& row = rowAt(i);
        const bool own =
            common::GameData::getInstance().isMyself(r["rid"].toInt(0), r["srv_id"].toText());
        const engine::Color4B c = colorOf(own ? 310 : 302);
        const int64_t rank = r["rank"].toInt(0);
        // Ranks 1 to 3 show a medal in place of the number. Both branches set both widgets,
        // because a reused slot may have shown the other kind before.
        if (rank >= 1 && rank <= 3) {
            if (!row.medal) {
                row.medal = common::createImage(scroll, "", kColX[0], 0);
            }
            common::updateImage(std::static_pointer_cast<engine::ImageView>(row.medal),
                                PathTool::getCommonRes("rank_" + std::to_string(rank)));
            row.medal->setVisible(true);
            row.rank->setVisible(false);
        } else {
            if (row.medal) row.medal->setVisible(false);
            row.rank->setVisible(true);
            row.rank->setString(std::to_string(rank));
        }
        // The career icon stands before the name.
        if (!row.career) {
            row.career = common::createImage(scroll, "", kColX[1] - kRowCareerOffset, 0);
            row.career->setScale(kRowCareerScale);
        }
        common::updateImage(std::static_pointer_cast<engine::ImageView>(row.career),
                            PathTool::getIconRes("zhiye_" + std::to_string(r["career"].toInt(0))));
        row.career->setVisible(true);
        // The name is shown as a label: plain text whatever the player typed.
        row.name->setString(common::transformNameByServ(r["name"].toText(), r["srv_id"].toText()));
        row.floor->setString(r["max_floor"].toText("0"));
        row.score->setString(r["score"].toText("0"));
        row.dan->setString(r["dan_score"].toText("0"));
        row.total->setString(r["total_score"].toText("0"));
        for (auto* l : {&row.rank, &row.name, &row.floor, &row.score, &row.dan, &row.total}) {
            (*l)->setTextColor(c);
            // The rank label is left out, since the medal branch above has already decided whether
            // it shows.
            if (l != &row.rank) (*l)->setVisible(true);
        }
    }
    // Rows of a longer list before this one stand past its end: they go.
    for (auto& [i, row] : item_list) {
        if (i <= n) continue;
        for (auto* l : {&row.rank, &row.name, &row.floor, &row.score, &row.dan, &row.total})
            (*l)->setVisible(false);
        if (row.medal) row.medal->setVisible(false);
        if (row.career) row.career->setVisible(false);
    }
    // Rows filled earlier are moved too, because heights count from the bottom and the content
    // grows. Row 1 stands at 355 - 35 + 15 = 335 with 10 rows, but at 705 - 35 + 15 = 685 with 20.
    for (int64_t i = 1; i <= n; ++i) {
        auto it = item_list.find(i);
        if (it == item_list.end()) continue;
        const double y = height - static_cast<double>(i) * kRowStep + 15;
        Row& row = it->second;
        for (auto* l : {&row.rank, &row.name, &row.floor, &row.score, &row.dan, &row.total})
            (*l)->setPositionY(y);
        if (row.medal) row.medal->setPositionY(y);
        if (row.career) row.career->setPositionY(y);
    }
}

// The event is unbound first, so no later reply reaches the widgets released below. Clearing the
// handle keeps a second close from unbinding it again, and the empty scroll and tabBar pointers
// make drawRows and the tab methods return early.
void ChiefResultPanel::closeCallBack() {
    if (rank_event) services::GlobalEvent::getInstance().UnBind(rank_event);
    rank_event = 0;
    item_list.clear();
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    scroll.reset();
    empty_text.reset();
    arrow_hint.reset();
}

}  // namespace game
