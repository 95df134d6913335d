/*
 * Builds the lobby page in code and keeps it current from two events. create() makes the widgets,
 * binds the events and then sends the requests, so a reply finds its handler bound and its widgets
 * made. onDataUpdate redraws the summary, the daily strip and the rank rewards; onRankUpdate
 * replaces the ranking list. Callbacks stored in widgets or on the event bus hold the page weakly
 * and do nothing once it is gone. The events are unbound in DeleteMe, not in the destructor, so
 * the host has to call it when done.
 */
#include "game/dungeon/goldencicada/view/golden_cicada_join_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/scroll_vertical_view.h"
#include "common/tab_select_bar.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/golden_cicada_tables.h"
#include "config/item_table.h"
#include "config/world_table_support.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/goldencicada/golden_cicada_const.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"
#include "game/dungeon/goldencicada/view/goldencicada_rank_unit.h"
#include "game/team/team.h"
#include "game/team/team_ctrl.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr int64_t kTeamDest = 16;
constexpr double kTabTitleSize = 21;
constexpr double kTabWidth = 150;
constexpr double kTabHeight = 50;
constexpr double kListX = 40;
constexpr double kListY = 60;
constexpr double kDailyBand = 365;
constexpr double kDailyX = 640;
constexpr double kDailyY = 140;
constexpr double kDailyStep = 94;  // 74 wide, 20 apart
constexpr double kDailyCellHeight = 90;
constexpr double kDailyCellY = 50;
constexpr double kRewardStep = 85;
constexpr double kRewardStripWidth = 300;

Value cicadaConst() {
    return config::worldTable("DunEscort2Const");
}

// Reads 0 when the table has no dung_bid. The team finder and the challenge both take the id from
// here, so they mean the same dungeon.
int64_t dungBid() {
    return cicadaConst()["dung_bid"].toInt(0);
}

int64_t roleNum() {
    return cicadaConst()["role_num"].toInt(0);
}

// A plain function, so that it can be passed as it stands to askToTeamUp and called from the
// alert's callback without holding the page.
void openTeamFinder() {
    FeatureLinks::call("TeamCtrl.openView", {Value(kTeamDest), Value(dungBid())});
}

}  // namespace

// Building is kept out of the constructor because build() calls shared_from_this(), which needs a
// shared_ptr that already owns the page.
std::shared_ptr<GoldenCicadaJoinUI> GoldenCicadaJoinUI::create() {
    auto page = std::make_shared<GoldenCicadaJoinUI>();
    page->build();
    page->registerNotifers(true);
    GoldenCicadeCtrl::getInstance().sender19808();
    // Asks for the first ranking page: from place 1, 5 rows.
    page->senderRankCmd(1, page_num);
    return page;
}

GoldenCicadaJoinUI::GoldenCicadaJoinUI() = default;

GoldenCicadaJoinUI::~GoldenCicadaJoinUI() = default;

size_t GoldenCicadaJoinUI::dailyCells() const {
    return daily_rows.shownRows().size();
}

// Fills the strip's cell at pos, counted from 1. Effect and mark are taken off first, so a cell
// filled again after a leader reward does not carry them over to a daily one.
void GoldenCicadaJoinUI::fillDaily(GoldenCicadaRewardCell& row, size_t pos) const {
    // Turns away positions outside the entries; with pos 0 the unsigned pos - 1 below would wrap
    // round.
    if (pos == 0 || pos > daily_entries.size()) return;
    const auto& [entry, isLeader] = daily_entries[pos - 1];
    const auto& cell = row.cell;
    cell->removeItemEffect();
    cell->showMark(false);
    const int64_t bid = entry["bid"].toInt(0);
    cell->setData(bid, entry["cnt"].toInt(0));
    // An item's name in its quality's colour, an asset's in the cell's own.
    const Value item = config::ItemTable::get(bid);
    // An asset has no item record but has a key in the enums table. An item record without a
    // quality is coloured as quality 1.
    const bool asset = item.isNil() && !config::EnumsTables::assetKey(bid).empty();
    cell->setName(cell->name, 75,
                  asset ? config::ConfigColor::labelColor(302)
                        : config::ConfigColor::quality4BColor(item["quality"].toInt(1)));
    cell->addDefaultTip();
    if (isLeader) {
        cell->addItemEffect("E60542", true);
        cell->showMark(true, "", "队长奖励", 11);
    }
}

void GoldenCicadaJoinUI::build() {
    setName("golden_cicada_join");
    // Both hosts place the page by its lower left corner in their content area.
    setAnchorPoint({0, 0});
    setContentSize(engine::Size{kWidth, kHeight});
    const engine::NodePtr self = shared_from_this();
    // Stored callbacks capture this one. The page owns the widgets that keep them, so a strong
    // pointer there would be a cycle and the page would not be freed.
    const std::weak_ptr<GoldenCicadaJoinUI> weak =
        std::static_pointer_cast<GoldenCicadaJoinUI>(shared_from_this());
    // Makes a named 150 x 56 button that runs fn when the touch ends, provided the page still
    // lives. The button is returned so that the caller can add to it, as the info and challenge
    // buttons do. The helper captures locals by reference and must not outlive build(); the
    // listener inside it copies what it needs.
    const auto button = [&](const std::string& label, const char* name, double x, double y,
                            std::function<void(GoldenCicadaJoinUI&)> fn, double font = 22) {
        auto btn = common::createButton(self, label, x, y, engine::Size{150, 56},
                                        common::PathTool::getBtnRes("btn_yellow"), font);
        btn->getRoot()->setName(name);
        btn->addTouchEventListener([weak, fn](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto s = weak.lock()) fn(*s);
        });
        return btn;
    };

    // The ranking's two tabs, the first selected before the bar reports changes.
    std::vector<common::TabEntry> entries;
    for (const char* name : {GoldenCicadeTabBarName::Present, GoldenCicadeTabBarName::All}) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn_tab_select");
        e.unselect_path = common::PathTool::getBtnRes("btn_tab_unselect");
        e.width = kTabWidth;
        e.height = kTabHeight;
        e.label = name == GoldenCicadeTabBarName::Present ? "当前战区" : "全部战区";
        e.name = Value(name);
        entries.push_back(std::move(e));
    }
    tabs = common::TabSelectBar::New(self, common::TabSelectBarDirection::horizontal, 10);
    tabs->setTitleSize(kTabTitleSize);
    tabs->setTabArray(std::move(entries));
    tabs->setAnchorPoint(0, 0.5);
    tabs->setPosition(kListX, kHeight - 30);
    tabs->getRoot()->setName("tabs");
    for (const auto& tab : tabs->getBtnTabel())
        tab->getRoot()->setName(
            tab->getName().toText() == GoldenCicadeTabBarName::Present ? "tab_present" : "tab_all");
    tabs->setChangeItemByIndex([weak](int index) {
        const auto s = weak.lock();
        if (!s || !s->tabs) return;
        const auto tab = s->tabs->getBtnByIndex(index);
        // The tab is told by its name, not its index, so changing the order of the tabs leaves
        // this right.
        if (tab) s->pressTab(tab->getName().toText() == GoldenCicadeTabBarName::All);
    });
    // Column heads advance by 100, but by 170 after the wider name column: x is 60, 160, 330 and
    // 430.
    double hx = kListX + 20;
    for (const char* h : {"排名", "角色名称", "波数", "积分"}) {
        common::createLabel2(20, 302, {}, hx, kHeight - 80, std::string(h), self);
        hx += h == std::string("角色名称") ? 170 : 100;
    }
    common::ScrollVerticalParams params;
    params.size = {430, 438};
    params.count = 6;
    params.delay = 0.05;
    params.gap = 8;
    params.height = 87;
    list = common::ScrollVerticalView::create(
        [] { return common::ScrollVerticalUnitPtr(goldencicadaRankUnit::create()); }, params);
    list->setName("rank_list");
    list->setPosition(kListX, kListY);
    addChild(list);
    // The next page starts after the rows already held: with total_num at 5 it asks from place 6
    // for 5 more.
    list->setScrollBottomCallBack([weak] {
        if (const auto s = weak.lock()) s->senderRankCmd(s->total_num + 1, page_num);
    });
    list->addTouchCallBack([weak](int64_t number, common::ScrollVerticalUnit*, const Value&) {
        if (const auto s = weak.lock()) s->list->selectUnit(number);
    });
    emptyText =
        common::createLabel2(22, 302, {}, kListX + 120, kListY + 200, "暂无排行榜数据", self);
    emptyText->setName("empty");
    // The own place under the list: its picture caption, then the place.
    myPlace = common::createLabel2(20, 302, {}, kListX + 120, 25, "无", self);
    myPlace->setName("my_place");
    // The caption takes its height from the place label's middle, so that label has to be made
    // first.
    common::createSprite(common::PathTool::getTxtRes("mynumber"), kListX + 10,
                         myPlace->getBoundingBox().getMidY(), self, engine::Vec2{0, 0.5})
        ->setName("my_place_caption");

    // The week's best, the current reward and place, the zone.
    common::createLabel2(22, 302, {}, 560, kHeight - 80, "本周最高", self);
    // These starting texts stay on screen until the first summary writes the role's own wave and
    // score.
    wave = common::createLabel2(22, 302, {}, 680, kHeight - 80, "5", self);
    wave->setName("wave");
    common::createLabel2(22, 302, {}, 720, kHeight - 80, "波", self);
    score = common::createLabel2(22, 302, {}, 780, kHeight - 80, "1500", self);
    score->setName("score");
    common::createLabel2(22, 302, {}, 860, kHeight - 80, "分", self);
    rewardTitle = common::createLabel2(20, 302, {}, 560, kHeight - 140, "当前奖励：暂无", self);
    rewardTitle->setName("reward_title");
    rewardStrip = common::createScrollView(kRewardStripWidth, 80, 680, kHeight - 190, self,
                                           engine::ScrollView::Direction::HORIZONTAL);
    rewardStrip->setName("reward_strip");
    // Strip and arrows start hidden; onDataUpdate shows them together once the summary gives a
    // place above 0.
    rewardStrip->setVisible(false);
    leftArrow = common::createSprite(common::PathTool::getCommonRes("btn_jiantou1"), 665,
                                     kHeight - 150, self);
    leftArrow->setVisible(false);
    rightArrow = common::createSprite(common::PathTool::getCommonRes("btn_jiantou1"), 995,
                                      kHeight - 150, self);
    // The right arrow is the left one's picture, mirrored.
    rightArrow->setScaleX(-1);
    rightArrow->setVisible(false);
    common::createLabel2(20, 302, {}, 560, kHeight - 230, "当前排名：", self);
    curRank = common::createLabel2(20, 302, {}, 660, kHeight - 230, "暂未上榜", self);
    curRank->setName("cur_rank");
    common::createLabel2(20, 302, {}, 560, kHeight - 270, "所属战区:", self);
    // The group is read once, while building. Later summaries do not touch the zone label. Without
    // a group the label is empty and the find button is not made.
    const int64_t group = GoldenCicadeCtrl::getInstance().getData().getMyLevelGroup().value_or(0);
    const std::string zone =
        group > 0 ? config::worldTable("DunEscort2Group")[group]["name"].toText() : "";
    common::createLabel2(20, 302, {}, 660, kHeight - 270, zone, self)->setName("zone");
    if (group > 0)
        button("", "find_btn", 800, kHeight - 260,
               [](auto&) { GoldenCicadeCtrl::getInstance().openStageView(true); });
    button("", "preview_btn", 980, kHeight - 80,
           [](auto&) { GoldenCicadeCtrl::getInstance().openPreviewPanel(true); });

    // Today's rewards, the hint and the buttons.
    common::createLabel2(20, 302, {}, 560, kDailyY + 60, "今日可能奖励", self);
    // Beside the title and just above the strip: a button reaching into the strip keeps too
    // little of itself clear for a finger on a 4:3 screen.
    constexpr double kInfoHeight = 56;
    // With the present numbers this is the larger of 205 and 218. At 218 the button, 56 high, has
    // its lower edge at 190, exactly the strip's top (100 + 90).
    const double infoY = std::max(kDailyY + 65, kDailyY - 40 + kDailyCellHeight + kInfoHeight / 2);
    // The handler is empty because button() passes it just the page, while the hint needs the
    // touch's end point, which the listener below gets from the button itself.
    auto info = button("", "info_btn", 700, infoY, [](auto&) {});
    // The hint stands where the finger left the button.
    info->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED || !b) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(GoldenCicadaConst::tips2,
                                                                  b->getTouchEndPosition(), 20);
    });
    // An empty holder: onDataUpdate puts the scrolling row into it and replaces that row at each
    // redraw.
    dailyStrip = common::createLayout(self, kDailyX, kDailyY - 40,
                                      engine::Size{kDailyBand, kDailyCellHeight});
    dailyStrip->setName("daily_strip");
    common::createLabel2(18, 302, {}, 560, 90, "最高可获得红色、4星晶石，每次4张牌面千万别错过哟~",
                         self);
    button("便捷组队", "team_btn", 650, 40, [](auto& s) {
        s.onCreateTeam();
        services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
    });
    auto challenge = button("", "challenge_btn", 900, 40, [](auto& s) { s.pressChallenge(); });
    // The button's own label is left empty and this rich one stands in its middle, (75, 28) of 150
    // x 56, because the caption mixes the cost, a picture and text.
    auto label = common::createRichLabel(20, 302, {0.5, 0.5}, {75, 28});
    label->setString(std::to_string(cicadaConst()["need_sinew2"].toInt(0)) + "<img src='" +
                     common::PathTool::getCommonRes("sinew2") + "' scale=0.35 />挑战");
    challenge->getRoot()->addChild(label);
    count = common::createRichLabel(20, 302, {0.5, 0.5}, {900, 85}, 0, 0, 340);
    count->setName("count");
    count->setString("今日可挑战0/0次");
    addChild(count);
    auto badge = common::createLayout(self, 960, 60, engine::Size{30, 60}, 0.5, 0.5, true);
    badge->setName("free_mark");
    // Hidden until a summary brings daily_cnt, from which cicadaFreeMark decides.
    badge->setVisible(false);
    // The badge's picture, under its column of characters.
    common::createSizedImage(badge, common::PathTool::getCommonRes("free_badge"),
                             engine::Size{30, 60}, 15, 30)
        ->setName("free_badge");
    // One column of three characters, reading downwards.
    common::createVLabel("免消耗", 1, 50, badge, 3, 12);
    badge->addTouchEventListener([](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(GoldenCicadaConst::tips3,
                                                                  w->getTouchEndPosition(), 20);
    });
    freeMark = badge;
}

// Binds or unbinds both events. A handle of 0 means not bound, so calling it twice with the same
// value neither binds a second time nor unbinds a stale handle.
void GoldenCicadaJoinUI::registerNotifers(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!on) {
        if (info_evt) bus.UnBind(std::exchange(info_evt, 0));
        if (rank_evt) bus.UnBind(std::exchange(rank_evt, 0));
        return;
    }
    const std::weak_ptr<GoldenCicadaJoinUI> weak =
        std::static_pointer_cast<GoldenCicadaJoinUI>(shared_from_this());
    // An event without arguments reaches the handler as a nil value, which onDataUpdate and
    // onRankUpdate both turn away.
    if (!info_evt)
        info_evt = bus.Bind(GoldenCicadeEvents::MAININFO, [weak](const services::EventArgs& a) {
            if (const auto s = weak.lock()) s->onDataUpdate(a.empty() ? Value() : a[0]);
        });
    if (!rank_evt)
        rank_evt = bus.Bind(GoldenCicadeEvents::RANKLIST, [weak](const services::EventArgs& a) {
            if (const auto s = weak.lock()) s->onRankUpdate(a.empty() ? Value() : a[0]);
        });
}

// Redraws everything that depends on the summary. Its text together with the role's level serves
// as the key: the same summary after a level gained, say 40 to 41, gives a new key and is drawn
// again.
void GoldenCicadaJoinUI::onDataUpdate(const Value& summary) {
    if (summary.isNil()) return;
    // The rank's reward cells read the role's level: it is part of what was drawn.
    std::string shown = summary.debugString() + "|lev " +
                        std::to_string(common::GameData::getInstance().getRoleLev());
    if (shown == shown_summary) return;
    shown_summary = std::move(shown);
    uiData = summary;
    // Stays unset until the first summary; onJoinDung relies on telling that apart from 0 attempts
    // left.
    daily_cnt = summary["daily_cnt"].toInt(0);
    const int64_t tableCnt = cicadaConst()["daily_cnt"].toInt(0);
    count->setString("今日可挑战<div fontcolor=#00ff00>" + std::to_string(*daily_cnt) + "/" +
                     std::to_string(tableCnt) + "</div>次");
    freeMark->setVisible(config::cicadaFreeMark(*daily_cnt));

    // Leader rewards first, each marked, then the daily ones. The row stands centred in its band
    // while it fits; a longer one scrolls, its cells made as they come into view.
    daily_entries.clear();
    for (const char* key : {"leader_rewards", "daily_rewards"}) {
        const Value& l = summary[key];
        for (int64_t i = 1; i <= l.size(); ++i)
            daily_entries.emplace_back(l[i], key == std::string("leader_rewards"));
    }
    // The old strip has to leave the holder before createStrip adds the new one, or the two would
    // lie on top of each other.
    dropDaily();
    const double gap = kDailyStep - common::AwardItem::kWidth;
    // Centred on the band and spilling past it as far as the screen holds whole cells; a longer
    // row scrolls, that wide.
    const double room = common::widthOnScreenAbout(*dailyStrip, kDailyBand / 2);
    // A row of n cells takes n steps of 94 plus one more gap of 20, so that both ends have a gap.
    // In a room of 600, (600 - 20) / 94 gives 6 whole cells. At least one is kept however narrow
    // the screen.
    const double fits = std::max(1.0, std::floor((room - gap) / kDailyStep));
    const double width =
        kDailyStep * std::min(fits, static_cast<double>(daily_entries.size())) + gap;
    const std::weak_ptr<GoldenCicadaJoinUI> weak =
        std::static_pointer_cast<GoldenCicadaJoinUI>(shared_from_this());
    // The left edge centres the row on the band. Two rewards are 208 wide and start at 78.5; six
    // are 584 wide and start at -109.5, spilling over both sides alike. The row object made here
    // owns its cell and deletes it when it goes.
    daily_rows.createStrip(
        dailyStrip, (kDailyBand - width) / 2, 0, engine::Size{width, kDailyCellHeight},
        engine::Size{common::AwardItem::kWidth, kDailyCellHeight}, gap,
        [](const engine::NodePtr& parent) {
            auto cell = common::AwardItem::New(parent);
            cell->setAnchorPoint(0.5, 0.5);  // placed by its centre
            cell->setPosition(common::AwardItem::kWidth / 2, kDailyCellY);
            return std::make_shared<GoldenCicadaRewardCell>(std::move(cell));
        },
        [weak](GoldenCicadaRewardCell& row, size_t pos) {
            if (const auto self = weak.lock()) self->fillDaily(row, pos);
        });
    daily_rows.view()->setName("daily_list");
    daily_rows.show(daily_entries.size(), true);

    wave->setString(std::to_string(summary["wave"].toInt(0)));
    score->setString(std::to_string(summary["score"].toInt(0)));
    // A missing place reads as 0 and is treated as unranked.
    const int64_t rank = summary["my_rank"].toInt(0);
    // Done before the branch, so that a role dropping out of the ranking leaves no reward cells
    // behind either.
    for (const auto& cell : reward_list)
        cell->DeleteMe();
    reward_list.clear();
    if (rank > 0) {
        curRank->setString(std::to_string(rank));
        myPlace->setString(std::to_string(rank));
        rewardTitle->setString("当前奖励：");
        const auto rewards = GoldenCicadeCtrl::getInstance().getData().getCurrentRewars(rank);
        rewardStrip->removeAllChildren();
        for (size_t i = 0; i < rewards.size(); ++i) {
            auto cell = common::AwardItem::New(rewardStrip);
            cell->setData(rewards[i].id, rewards[i].count);
            cell->addDefaultTip();
            cell->setAnchorPoint(0.5, 0.5);  // placed by its centre
            // Centres lie half a step in from each slot's edge: 42.5, 127.5, 212.5.
            cell->setPosition(kRewardStep * (static_cast<double>(i) + 0.5), 40);
            reward_list.push_back(cell);
        }
        // The content is at least as wide as the strip. Three cells need 255 and get 300, so there
        // is nothing to scroll; four need 340 and scroll.
        rewardStrip->setInnerContainerSize(
            {std::max(kRewardStripWidth, kRewardStep * static_cast<double>(rewards.size())), 80});
        // The strip is cast because a braced list needs a single element type and the arrows are
        // plain node pointers.
        for (const auto& n : {engine::NodePtr(rewardStrip), leftArrow, rightArrow})
            n->setVisible(true);
    } else {
        curRank->setString("暂未上榜");
        myPlace->setString("无");
        rewardTitle->setString("当前奖励：暂无");
        for (const auto& n : {engine::NodePtr(rewardStrip), leftArrow, rightArrow})
            n->setVisible(false);
    }
}

// Replaces the rows held with those of the record; nothing is appended. A nil or empty record
// changes nothing, so asking past the last place keeps the list, and an empty first answer leaves
// the "no ranking" text up.
void GoldenCicadaJoinUI::onRankUpdate(const Value& rankRecord) {
    const Value& rows = rankRecord["rank_list"];
    if (rankRecord.isNil() || !rows.isTable() || rows.size() == 0) return;
    // Also fixes where the next page starts, see the bottom callback in build().
    total_num = rows.size();
    myList.clear();
    for (int64_t i = 1; i <= rows.size(); ++i)
        myList.push_back(rows[i]);
    // Ascending by ord. Rows with equal ord keep the order they came in, and a row without one
    // counts as 0 and goes first.
    std::stable_sort(myList.begin(), myList.end(), [](const Value& a, const Value& b) {
        return a["ord"].toInt(0) < b["ord"].toInt(0);
    });
    emptyText->setVisible(false);
    // The list view takes a table value, so the sorted rows are copied back into one.
    Value sorted = Value::table();
    for (const Value& r : myList)
        sorted.append(r);
    list->onDataListUpdate(sorted);
}

// Sends the ranking request configured for the role's group; the number becomes part of the called
// name, as in "RankCtrl.send_" + number. A role without a group is looked up as 0.
void GoldenCicadaJoinUI::senderRankCmd(std::optional<int64_t> start, std::optional<int64_t> n) {
    const auto group = GoldenCicadeCtrl::getInstance().getData().getMyLevelGroup();
    const int64_t number = config::cicadaRankingRequest(group.value_or(0));
    // A number of 0 means there is no ranking to ask for, and nothing is sent.
    if (number == 0) return;
    std::vector<Value> args;
    // Start and count go together: if either is missing the request carries no arguments, which is
    // how pressTab asks.
    if (start && n) args = {Value(*start), Value(*n)};
    FeatureLinks::call("RankCtrl.send_" + std::to_string(number), args);
}

void GoldenCicadaJoinUI::onCreateTeam() {
    openTeamFinder();
}

// The ranking of all zones is a separate view, so the fate stone window, one of this page's hosts,
// is told to close first. The own zone's tab stays here and asks for its rows again.
void GoldenCicadaJoinUI::pressTab(bool all) {
    if (all) {
        FeatureLinks::call("FateStoneCtrl.closeMainPanel");
        GoldenCicadeCtrl::getInstance().gotoRankingList();
    } else {
        senderRankCmd();
    }
}

// Checks run from the broadest to the narrowest: in a team, its leader, enough members. The first
// that fails answers the press and ends it. With role_num 3, a leader with 2 members is offered
// the team finder; with 3 he goes on to onJoinDung.
void GoldenCicadaJoinUI::pressChallenge() {
    TeamCtrl& team = TeamCtrl::getInstance();
    const std::string need = std::to_string(roleNum());
    if (!team.isMyselfOnTeam()) {
        askToTeamUp("至少" + need + "人组队方可挑战，是否寻觅队伍？", openTeamFinder);
        return;
    }
    if (!team.isLeader()) {
        common::message("不是队长，不能发起挑战");
        return;
    }
    if (team.getTeamMemberNum() < roleNum()) {
        common::CommonAlert::showLeftApply(
            "队伍人数不足" + need + "人，是否立即招募队友？", "取消",
            [](common::CommonAlert&) { openTeamFinder(); }, "确定");
        return;
    }
    onJoinDung();
}

// Checks the attempts left and nothing about the team, which pressChallenge has done before. While
// no summary has come daily_cnt is unset and the request goes out.
void GoldenCicadaJoinUI::onJoinDung() {
    if (daily_cnt && *daily_cnt <= 0) {
        common::message("今日次数已耗尽，请明日再来！");
        return;
    }
    DungeonCtrl::getInstance().enterDung(dungBid());
}

// The view is fetched and taken off its parent before clear(), while the rows still give access to
// it.
void GoldenCicadaJoinUI::dropDaily() {
    if (const auto& view = daily_rows.view()) view->removeFromParent();
    daily_rows.clear();
}

// Unbinds first, so that no event can redraw the page while its cells are being deleted. A second
// call finds the handles at 0 and the reward list empty.
void GoldenCicadaJoinUI::DeleteMe() {
    registerNotifers(false);
    dropDaily();
    // Forgetting the key lets an identical summary draw again, now that the cells it stood for are
    // gone.
    shown_summary.clear();
    for (const auto& cell : reward_list)
        cell->DeleteMe();
    reward_list.clear();
}

}  // namespace game
