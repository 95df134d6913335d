/*
 * Shows the state of an escort run in a foldable side bar and in a separate route bar at the top
 * of the screen. A SIDEINFO event leads to onDataUpdate, which reads the model and refreshes the
 * score, health, boss, floor and route; the two blood events only float a short text. A timer
 * reads the monk's x through onMonPosUpdate, and checkMonPos turns it into lit cells and a marker
 * position. The route bar hangs outside this node, so dispose() has to remove it along with the
 * timer and the bindings.
 */
#include "game/dungeon/escort/view/escort_sideui.h"

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/spine_pool.h"
#include "common/tab_bar_button.h"
#include "config/config_color.h"
#include "config/escort_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/battle/battle.h"
#include "game/dungeon/escort/escort_const.h"
#include "game/dungeon/escort/escort_ctrl.h"
#include "game/dungeon/escort/escort_model.h"
#include "game/dungeon/escort/view/escort_view_consts.h"
#include "game/endless/view/endless_view_common.h"
#include "game/scene/scene_model.h"
#include "game/team/team.h"
#include "services/view_manager.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// 310 + 24 = 334 is the tabs' middle line. With a height of 48 their lower edge is at 310, right
// on the panel's top.
constexpr double kTabY = EscortSideUI::kHeight + 24;
constexpr double kBarWidth = 196;
constexpr double kBarHeight = 16;
constexpr double kTabWidth = 110;
constexpr double kTabHeight = 48;
constexpr double kTabX = 5;  // the first tab's left edge; tabs 5 apart
constexpr double kTabGap = 5;
constexpr double kTabTitle = 25;
constexpr int64_t kTabColour = 302;
constexpr double kRouteWidth = 610;
constexpr double kRouteHeight = 78;
constexpr double kRouteShift = 40;
constexpr double kRouteTop = 17;
// Inside a segment the six cells start at 0, 17, 34, 51, 68 and 85 and the stone at 103; the next
// segment starts at 146.
constexpr double kSideCellPitch = 17;
constexpr double kStoneX = 103;
constexpr double kSideCellY = 30;
constexpr double kHelpGap = 50;
constexpr double kMarkerScale = 0.28;
constexpr double kPopRise = 50;
// A floating text lives for 3 seconds, 2 of rising and then 1 of fading.
constexpr double kPopMove = 2;
constexpr double kPopFade = 1;
constexpr const char* kStartFloor = "护送副本第一层";
const engine::Color4B kFloorColour{172, 235, 255, 255};
using escort_view::kGreen;
using escort_view::kLightBlue;
const engine::Color4B kRed{255, 0, 0, 255};
using escort_view::kWhite;

using endless_view::weakOf;

// fn is kept by the widget's own listener, so a handler that needs its owner should capture it
// weakly. Only the end of a touch counts as a tap.
void whenTappedSide(const std::shared_ptr<engine::Widget>& w, std::function<void()> fn) {
    w->setTouchEnabled(true);
    w->addTouchEventListener(
        [fn = std::move(fn)](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) fn();
        });
}

std::shared_ptr<engine::Sprite> cell(const engine::NodePtr& parent, const char* image, double x,
                                     int z) {
    // Anchored at the left edge, so x is where the picture starts; checkMonPos relies on this when
    // it centres the marker.
    auto s = common::createSprite(PathTool::getFbCommon(image), x, kSideCellY, parent,
                                  engine::Vec2{0, 0.5}, {}, z);
    return s;
}

}  // namespace

void EscortSideUI::ctor() {
    setName("escort_side");
    // The nodes must exist before the timer, the events or the first update touch them. The
    // timer's immediate position check finds no route bar yet and returns.
    build();
    addCheckMonTimer(true);
    registerNotifers(true);
    // The callback is held by this object itself, where a shared pointer would form a cycle, hence
    // the plain this.
    dispose_call_back = [this] { dispose(); };
    // Shows data the model already holds, without waiting for the next event.
    onDataUpdate();
}

void EscortSideUI::dispose() {
    addCheckMonTimer(false);
    // The route bar is a child of the UI layer and not of this node, so it would stay on screen if
    // it were not removed here.
    showMonLocation(false);
    registerNotifers(false);
    if (teamUi) teamUi->DeleteMe();
    teamUi.reset();
}

void EscortSideUI::build() {
    setContentSize({kWidth, kHeight});
    const auto self = shared_from_this();
    const auto weak = weakOf(this);
    // Tabs, panel and team node share this parent so that folding shifts them together. The arrow
    // is added to the side bar itself and handed to the fold separately.
    moving = engine::Node::create();
    moving->setName("moving");
    addChild(moving);

    arrow = common::createImage(self, PathTool::getFbCommon("fb_arrow"), kWidth - 10, kTabY);
    arrow->setName("arrow");
    arrow->setScaleX(-1);
    whenTappedSide(arrow, [weak] {
        if (auto s = weak.lock()) s->moveUiAction();
    });

    auto tabs = std::make_shared<std::vector<common::TabBarEntry>>();
    // Tab indexes count from 1: the first label is the dungeon panel, the second the team.
    for (const char* label : {"副本", "队伍"}) {
        common::TabBarEntry e;
        e.select_path = PathTool::getCommonRes("btn3_select");
        e.unselect_path = PathTool::getCommonRes("btn3_unselect");
        e.width = kTabWidth;
        e.height = kTabHeight;
        e.label = std::string(label);
        e.select_color = config::ConfigColor::labelColor(kTabColour);
        e.unselect_color = config::ConfigColor::labelColor(kTabColour);
        tabs->push_back(std::move(e));
    }
    // Tab 1 is selected as the bar is built, before its handlers: that selection does nothing.
    tab_bar = common::TabBarButton::New(moving, common::TabBarButtonDirection::horizontal, kTabGap,
                                        common::TabBarList(std::move(tabs)));
    tab_bar->setTitleSize(kTabTitle);
    tab_bar->setPosition(kTabX, kTabY - kTabHeight / 2);
    tab_bar->getRoot()->setName("tab_bar");
    const auto toTab = [weak](int index) {
        if (auto s = weak.lock()) s->changeIndexHander(index);
    };
    // Both callbacks lead to one handler, which tells a switch from a repeated tap by comparing
    // the index with cur_index.
    tab_bar->setChangeItemByIndex(toTab);
    tab_bar->setCurItemByIndex(toTab);
    for (int i = 1; i <= 2; ++i)
        tab_bar->getBtnByIndex(i)->getRoot()->setName("tab" + std::to_string(i));

    panel = engine::Node::create();
    panel->setName("panel");
    panel->setContentSize({kWidth, kHeight});
    moving->addChild(panel);
    auto bg = common::createSizedImage(panel, PathTool::getBgRes("fb_side_bg"), {kWidth, kHeight},
                                       kWidth / 2, kHeight / 2);
    bg->setName("panel_bg");
    common::createSprite(PathTool::getFbCommon("title_bg"), kWidth / 2, kHeight - 20, panel)
        ->setName("title_strip");
    floorName = common::createLabel2(20, {}, {}, kWidth / 2, kHeight - 20, kStartFloor, panel);
    floorName->setAnchorPoint({0.5, 0.5});
    floorName->setTextColor(kFloorColour);
    floorName->setName("floor_name");
    common::createLabel2(20, {}, {}, 15, kHeight - 55, "唐僧剩余血量：", panel)
        ->setAnchorPoint({0, 0.5});
    healthRow = engine::Node::create();
    healthRow->setPosition({15, kHeight - 100});
    panel->addChild(healthRow);
    common::createSprite(PathTool::getFbCommon("tangseng"), 20, 0, healthRow,
                         engine::Vec2{0.5, 0.5});
    bar = engine::LoadingBar::create(PathTool::getCommonRes("progress_red"), 100);
    bar->setName("hp_bar");
    common::sizeBar(*bar, {kBarWidth, kBarHeight});
    bar->setAnchorPoint({0, 0.5});
    bar->setPosition({48, 0});
    healthRow->addChild(bar);
    // Centred over the bar: it starts at 48 and is 196 wide, so the middle is 48 + 98 = 146.
    percentText = common::createLabel2(18, {}, {}, 48 + kBarWidth / 2, 0, "100%", healthRow);
    percentText->setAnchorPoint({0.5, 0.5});
    percentText->setTextColor(kWhite);
    percentText->enableShadow();
    percentText->setName("hp_percent");
    common::createLabel2(20, {}, {}, 15, kHeight - 145, "本地区匪首：", panel)
        ->setAnchorPoint({0, 0.5});
    bossName = common::createRichLabel(22, 302, {0, 1}, {15, kHeight - 160}, 0, 0, 258);
    bossName->setName("boss_name");
    panel->addChild(bossName);
    common::createLabel2(20, {}, {}, 15, 40, "当前积分：", panel)->setAnchorPoint({0, 0.5});
    scoreText = common::createLabel2(24, {}, {}, 120, 40, "0", panel);
    scoreText->setAnchorPoint({0, 0.5});
    scoreText->setTextColor(kGreen);
    scoreText->setName("score");
    // Holds nothing but the floating texts, so its child count is the number of texts on screen.
    popLayer = engine::Node::create();
    popLayer->setName("pops");
    popLayer->setPosition({kWidth - 40, kHeight - 100});
    panel->addChild(popLayer);

    teamNode = engine::Node::create();
    teamNode->setName("team");
    teamNode->setVisible(false);
    moving->addChild(teamNode);
}

void EscortSideUI::registerNotifers(bool bind) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!bind) {
        // Each handle is zeroed as it is given back, so a later registerNotifers(true) sees 0 and
        // binds again.
        bus.UnBind(std::exchange(update_evt, 0));
        bus.UnBind(std::exchange(blood_evt, 0));
        bus.UnBind(std::exchange(blood_add_evt, 0));
        return;
    }
    const auto weak = weakOf(this);
    // A handle other than 0 means already bound; calling with true twice does not show events
    // twice.
    if (!update_evt)
        update_evt = bus.Bind(EscortEvents::SIDEINFO, [weak](const services::EventArgs&) {
            if (auto s = weak.lock()) s->onDataUpdate();
        });
    if (!blood_evt)
        blood_evt = bus.Bind(EscortEvents::BloodLess, [weak](const services::EventArgs& a) {
            auto s = weak.lock();
            if (!s || a.size() < 3) return;
            // The loss is the third argument of this event, while the gain is the second argument
            // of BloodPlus. Amounts of zero or less show no text.
            if (const int64_t lost = a[2].toInt(0); lost > 0)
                s->showPopMessage("血量 -" + std::to_string(lost), false);
        });
    if (!blood_add_evt)
        blood_add_evt = bus.Bind(EscortEvents::BloodPlus, [weak](const services::EventArgs& a) {
            auto s = weak.lock();
            if (!s || a.size() < 2) return;
            if (const int64_t gained = a[1].toInt(0); gained > 0)
                s->showPopMessage("血量 +" + std::to_string(gained), true);
        });
}

void EscortSideUI::onDataUpdate() {
    if (!engine::isLive(this)) return;
    EscortModel& model = EscortModel::getInstance();
    const auto& side = model.getSideData();
    // Without side data the bar keeps what it shows, at first the texts set in build().
    if (!side) return;
    // Rounded down, so 999 of 1000 shows 99% and full health alone shows 100%. The maximum is
    // raised to at least 1, which avoids a division by zero.
    const double percent =
        std::floor(static_cast<double>(side->hp) /
                   static_cast<double>(std::max<int64_t>(side->hp_max, 1)) * 100);
    // The floor is noted before the fight check, so a change of floor asks for the countdown at
    // most once, and one that arrives during a fight does not ask for it at all. The first data
    // received counts as a change.
    if (!countDownFloor || *countDownFloor != side->floor) {
        countDownFloor = side->floor;
        if (!Battle::getInstance().inFight()) EscortCtrl::getInstance().showCountDown(3);
    }
    scoreText->setString(std::to_string(side->score));
    setLoadPercent(percent);
    if (side->boss_bid > 0) {
        const Value mon = base::Config::get("Mon")[side->boss_bid];
        // The label reads markup, so the name is escaped before it goes between the tags. With no
        // boss id or no usable config row the previous name stays.
        if (mon.isTable() && mon["name"].isText())
            bossName->setString("<div fontcolor=#ff0000>" +
                                common::escapeRichText(mon["name"].toText()) + "</div>");
    }
    // A floor without a configured name leaves the title as it is.
    if (const auto name = config::escortFloorName(side->floor)) floorName->setString(*name);
    showMonLocation(true, config::escortRouteStops(side->floor));
    model.setMasterBigger();
}

void EscortSideUI::setLoadPercent(double percent) {
    const double whole = std::trunc(percent);
    // Stops whatever action is still running on the bar before the new value is set, so that it
    // cannot move the bar afterwards.
    bar->stopAllActions();
    barRate = whole;
    // Less than one whole percent truncates to 0: the bar disappears and the text reads "0%".
    bar->setVisible(whole > 0);
    bar->setPercent(whole);
    percentText->setString(std::to_string(static_cast<int64_t>(whole)) + "%");
}

void EscortSideUI::showPopMessage(const std::string& text, bool heal) {
    // When too many texts are still floating, a new one is dropped, not queued.
    if (popLayer->getChildren().size() > kMaxPops) return;
    auto label = common::createLabel2(24, {}, {}, 0, 0, text, popLayer);
    label->setTextColor(heal ? kGreen : kRed);
    label->setName("pop");
    // The label removes itself at the end of the sequence, which makes room in popLayer for the
    // next text.
    label->runAction(engine::Sequence::create({engine::MoveBy::create(kPopMove, {0, kPopRise}),
                                               engine::FadeOut::create(kPopFade),
                                               engine::RemoveSelf::create()}));
}

void EscortSideUI::moveUiAction() {
    // 275 + 20 = 295, so the shift is a little more than the panel's width.
    fold.toggle(moving, arrow, kWidth + 20);
}

void EscortSideUI::changeIndexHander(int index) {
    // Tapping the open team tab again opens the full team view; tapping the open dungeon tab again
    // does nothing.
    if (index == cur_index) {
        if (index == 2) base::FeatureLinks::call("TeamCtrl.openTeamView");
        return;
    }
    cur_index = index;
    // The tab bar is told only when its own selection differs, as it can when the switch comes
    // from code and not from a tap.
    if (tab_bar && tab_bar->getSelectIndex() != index) tab_bar->setSelectByIndex(index, true);
    panel->setVisible(index == 1);
    teamNode->setVisible(index == 2);
    if (index == 2 && !teamUi) {
        // The team list is the side-bar team widget, made once for this side bar.
        teamUi = SidebarTeamUI::create();
        teamNode->addChild(teamUi);
        teamUi->checkTeamInfo();
    }
}

// ---- the route bar

void EscortSideUI::showMonLocation(bool show, const std::vector<int64_t>& positions) {
    // Hiding takes the whole route bar apart. The stored sprites belong to it, so they are
    // forgotten too, and the next show builds from nothing.
    if (!show) {
        if (lcNode) lcNode->removeFromParent();
        lcNode.reset();
        pathBg.reset();
        container.reset();
        help.reset();
        effect.reset();
        uiT.clear();
        pathT.clear();
        shownSegments = 0;
        monPosX.reset();
        return;
    }
    // Built on the first show only; later calls keep these nodes and just lay out the stops again.
    if (!lcNode) {
        const auto& g = common::GlobalConstants::getInstance();
        lcNode = FbUINode::create();
        lcNode->setName("escort_route");
        services::ViewManager::getInstance().addToLayerByTag(lcNode, services::ViewMgrTag::UI_TAG);
        // Anchored at its top middle: the upper edge is 17 below the top of the screen and the
        // centre 40 to the right of the screen's.
        auto bg = common::createSizedImage(
            lcNode, PathTool::getFbCommon("route_bg"), {kRouteWidth, kRouteHeight},
            g.SCREEN_SIZE.width / 2 + kRouteShift, g.SCREEN_SIZE.height - kRouteTop, {0.5, 1});
        bg->setName("route_bg");
        pathBg = bg;
        auto title = common::createLabel2(20, {}, {}, kRouteWidth / 2, kRouteHeight - 12,
                                          "护送路线", pathBg);
        title->setAnchorPoint({0.5, 0.5});
        title->setTextColor(kLightBlue);
        title->enableShadow();
        container = engine::Node::create();
        container->setName("segments");
        pathBg->addChild(container);
        auto helpBtn =
            common::createImage(pathBg, PathTool::getCommonRes("tanhao2"), 0, kSideCellY);
        helpBtn->setScale(0.8);
        helpBtn->setName("help");
        whenTappedSide(helpBtn, [] { EscortCtrl::getInstance().showIntroPanel(true); });
        help = helpBtn;
        auto marker = common::createEffectSpine("E60011", {0, kSideCellY + 20});
        marker->setScale(kMarkerScale);
        // setScale sets both axes, so the mirrored x scale has to come after it.
        marker->setScaleX(-kMarkerScale);
        marker->setName("marker");
        // Placed in the container with the cells, so that both use the same coordinates, and above
        // their layers 1 to 3.
        container->addChild(marker, 10);
        effect = marker;
    }
    // showMonPath turns all the cells dark. Forgetting the last x makes checkMonPos draw again
    // even if the monk has not moved; otherwise it would return early and leave the route unlit.
    monPosX.reset();
    effect->setPositionX(0);
    showMonPath(positions);
    onMonPosUpdate();
}

void EscortSideUI::showMonPath(const std::vector<int64_t>& positions) {
    pathT = positions;
    // Hides all segments first and then shows those needed. uiT only grows while the bar exists:
    // going from four stops to three leaves the fourth segment hidden, ready for reuse.
    for (auto& seg : uiT) {
        for (auto& s : seg.bg)
            s->setVisible(false);
        for (auto& s : seg.lit)
            s->setVisible(false);
        seg.stone->setVisible(false);
    }
    for (size_t i = 0; i < positions.size(); ++i) {
        const double base = static_cast<double>(i) * kSegment;
        if (i >= uiT.size()) {
            Segment seg;
            for (int j = 0; j < minNum; ++j) {
                const double x = base + j * kSideCellPitch;
                seg.bg[j] = cell(container, "blue_bg", x, 1);
                seg.bg[j]->setName("blue_bg" + std::to_string(j + 1));
                seg.lit[j] = cell(container, "blue", x, 2);
                seg.lit[j]->setName("blue_" + std::to_string(j + 1));
                seg.lit[j]->setVisible(false);
            }
            seg.stone = cell(container, "stone", base + kStoneX, 3);
            seg.stone->setName("stone");
            uiT.push_back(std::move(seg));
        } else {
            for (auto& s : uiT[i].bg)
                s->setVisible(true);
            uiT[i].stone->setVisible(true);
        }
    }
    // May be smaller than uiT.size(), so loops over the current route must use this count.
    shownSegments = positions.size();
    const double width = static_cast<double>(shownSegments) * kSegment;
    // Centres the segments in the bar. Three of them take 438, so the container starts at (610 -
    // 438) / 2 = 86 and the help button stands at 86 + 438 + 50 = 574.
    container->setPositionX((kRouteWidth - width) / 2);
    help->setPositionX(container->getPositionX() + width + kHelpGap);
}

void EscortSideUI::addCheckMonTimer(bool on) {
    if (!on) {
        if (timer_id) unschedule(timer_id);
        timer_id = 0;
        return;
    }
    // One timer at a time: a second start keeps the running one.
    if (timer_id) return;
    const auto weak = weakOf(this);
    timer_id = schedule(
        [weak](double) {
            if (auto s = weak.lock()) s->onMonPosUpdate();
        },
        1);
    // Reads the position at once instead of waiting for a tick.
    onMonPosUpdate();
}

void EscortSideUI::onMonPosUpdate(std::optional<int64_t> x) {
    // Without an argument the x comes from the scene's monster with the id in the side data; if
    // that is not to be found, the route stays as last drawn.
    if (!x) {
        const auto& side = EscortModel::getInstance().getSideData();
        if (!side) return;
        const Value mon = base::FeatureLinks::call("SceneModel.getMonster", {Value(side->mon_id)});
        if (!mon.isTable() || !mon["x"].isNumber()) return;
        x = mon["x"].toInt();
    }
    checkMonPos(*x);
}

void EscortSideUI::checkMonPos(int64_t x) {
    // These exits come before monPosX is set, so a position skipped during a fight is drawn by the
    // first check after it.
    if (Battle::getInstance().inFight() || !lcNode || shownSegments == 0) return;
    if (monPosX && *monPosX == x) return;
    // Without scene info the x is not remembered either, and a later tick tries it again.
    if (SceneModel::getInstance().getSceneInfo().isNil()) return;
    monPosX = x;
    ++draws;
    const size_t n = shownSegments;
    // Counts the stops at or behind x, which needs the stops in ascending order. Segments before
    // this index are fully lit, those after it dark, and the one at it partly lit.
    size_t passed = 0;
    while (passed < n && pathT[passed] <= x)
        ++passed;
    std::shared_ptr<engine::Sprite> target;
    for (size_t i = 0; i < n; ++i) {
        Segment& seg = uiT[i];
        if (i < passed) {
            for (auto& s : seg.lit)
                s->setVisible(true);
            continue;
        }
        if (i > passed) {
            for (auto& s : seg.lit)
                s->setVisible(false);
            continue;
        }
        // The current stretch starts at the stop behind the monk, or at 0 before the first stop.
        const int64_t start = passed > 0 ? pathT[passed - 1] : 0;
        const double progress = static_cast<double>(x - start);
        const double step = static_cast<double>(pathT[passed] - start) / totalNum;
        // The stretch is cut into seven steps, six cells and the stone, and k is the step reached.
        // With stops 1000 and 2400 and x = 1700, a step is 1400 / 7 = 200 and the progress 700; 3
        // * 200 fits and 4 * 200 does not, so k = 4: four cells light up and the marker stands on
        // the fourth.
        int k = 0;
        if (progress > 0)
            for (int j = 1; j <= totalNum; ++j)
                if (step * (j - 1) <= progress) k = j;
        for (int j = 0; j < minNum; ++j)
            seg.lit[j]->setVisible(j < k);
        // k is 0 when there is no progress yet, as when x is exactly on a stop: the marker then
        // waits on the stone just passed. Before the first stop there is no such stone, and the
        // marker stays where it was.
        if (k == 0)
            target = passed > 0 ? uiT[passed - 1].stone : nullptr;
        else if (k == totalNum)
            target = seg.stone;
        else
            target = seg.lit[k - 1];
    }
    // With all stops passed the loop meets no current segment, so the marker goes to the last
    // stone.
    if (!target && passed == n) target = uiT[n - 1].stone;
    // The pictures are anchored at their left edge, so half the width is added to put the marker
    // over the middle.
    if (target) effect->setPositionX(target->getPositionX() + target->getContentSize().width / 2);
}

}  // namespace game
