/*
 * Builds the contest's side panel and keeps it in step with the scene data held by ChiefCtrl. The
 * frame is made once in New, while the ready group and the floor group are made under the sliding
 * layout when a scene first needs them. Server data doesn't arrive as arguments: an event signals
 * a change, and updateSceneInfo reads getSideInfo afresh, hides both groups and fills the one that
 * fits. The countdown labels then tick on their own against the server clock. Fight events fold
 * and unfold the same layout that the arrow moves.
 */
#include "game/chief/view/chief_side_viwe.h"

#include "common/award_item.h"
#include "common/countdown.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/time_tool.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/battle/battle.h"
#include "game/chief/chief_const.h"
#include "game/chief/chief_ctrl.h"
#include "game/game_events.h"
#include "services/game_net.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// The sliding group: background, title tab on its top edge, bottom strip, exit button under it.
constexpr double kBgHeight = 213;
// The background's top edge lies at 55 + 213 = 268, which equals kHeight. The title and the arrow
// are placed from that sum.
constexpr double kBgY = 55;
constexpr double kTitleWidth = 224;
constexpr double kTitleHeight = 48;
constexpr double kTitleSpace = 3;
constexpr double kTitleSize = 23;
constexpr int64_t kTitleColour = 301;
constexpr double kStripX = 6;
constexpr double kStripY = 60;
constexpr double kStripWidth = 262;
constexpr double kStripHeight = 36;
constexpr double kExitWidth = 118;
constexpr double kExitHeight = 49;
constexpr double kExitFont = 24;
constexpr int64_t kExitColour = 304;
// Puts the arrow at x = 275 - 20 = 255 and y = 55 + 213 + 20 = 288, which is above the 268-high
// panel.
constexpr double kArrowInset = 20;
// The reward box at the panel's left with its name plate under it.
constexpr double kRewardX = -84;
constexpr double kRewardY = 150;
// From x = -84 a width of 74 ends at -10, so the box lies wholly to the left of the root's own
// area.
constexpr double kRewardSize = 74;
constexpr double kPlateX = -43;
constexpr double kPlateY = -60;
constexpr double kPlateWidth = 160;
constexpr double kPlateHeight = 60;
constexpr double kTextFont = 18;
constexpr int64_t kTextColour = 302;
constexpr int64_t kValueColour = 310;
constexpr double kFloorFont = 26;
constexpr double kReadyMargin = 13;
// The opening line at the bottom of the ready area: a clock, its caption and the countdown.
constexpr double kReadyLineY = 5;
constexpr double kClockX = 24;
constexpr double kFloorMargin = 15;
constexpr const char* kNoTime = "00分00秒";
// Tag of the countdown action on both time labels. Starting and stopping go by this tag, so a
// label's other actions are left alone.
constexpr int kCountTag = 7001;

ChiefCtrl& ctrl() {
    return ChiefCtrl::getInstance();
}

// Item id of the floor reward, read from the table at each call. It is 0 when the entry is
// missing, and the reward event handler shows nothing for 0.
int64_t giftBid() {
    return config::worldTable("XiuLuoStatic")["floor_reward_gift"].toInt(0);
}

}  // namespace

// build calls shared_from_this, which works only once a shared pointer owns the object. That is
// why the work is done here and not in a constructor.
std::shared_ptr<ChiefSideViwe> ChiefSideViwe::New() {
    auto panel = std::make_shared<ChiefSideViwe>();
    panel->build();
    return panel;
}

ChiefSideViwe::~ChiefSideViwe() {
    unbind();
}

// Clears the handles after unbinding, so a second call finds an empty list. This matters because
// both the root's exit hook and the destructor call it.
void ChiefSideViwe::unbind() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : events)
        bus.UnBind(h);
    events.clear();
}

void ChiefSideViwe::build() {
    root = engine::Layout::create();
    root->setName("chief_side");
    root->setContentSize({kWidth, kHeight});
    root->setAnchorPoint({0, 0});
    common::keepAliveWith(root, shared_from_this());
    // The callbacks below hold the panel weakly: a handler left on the bus doesn't keep it alive,
    // and does nothing once it is gone.
    const std::weak_ptr<ChiefSideViwe> weak = weak_from_this();
    auto& bus = services::GlobalEvent::getInstance();
    events.push_back(bus.Bind(SceneEvent::ENTER_FIGHT, [weak](const services::EventArgs&) {
        if (auto self = weak.lock()) self->onEnterFight();
    }));
    events.push_back(bus.Bind(SceneEvent::EXIT_FIGHT, [weak](const services::EventArgs&) {
        if (auto self = weak.lock()) self->onExitFight();
    }));
    // On leaving the scene the bus handlers go first, so that no later event reaches a panel whose
    // groups have been released.
    root->setLifeHook([weak](engine::Node&, engine::NodeEvent ev) {
        if (ev != engine::NodeEvent::Exit) return;
        auto self = weak.lock();
        if (!self) return;
        self->unbind();
        self->ready_group.reset();
        self->floor_group.reset();
    });
    if (Battle::getInstance().inFight()) root->setVisible(false);

    // Whatever must fold away is a child of slide. The arrow and the reward box are children of
    // root instead, so moving slide doesn't carry them along.
    slide = common::createLayout(root, 0, 0, engine::Size{kWidth, kHeight});
    slide->setName("slide");
    auto bg = common::createLayout(slide, 0, kBgY, engine::Size{kWidth, kBgHeight});
    bg->setName("bg");
    bg->setBackGroundImageScale9Enabled(true);
    bg->setBackGroundImage(PathTool::getBgRes("bg_67"));
    {
        // A one-tab bar carries the area's title on the background's top edge.
        common::TabBarEntry e;
        // Both states share one image, and further down one colour, so the single tab looks the
        // same whether selected or not.
        e.select_path = e.unselect_path = PathTool::getBtnRes("btn3_select");
        e.width = kTitleWidth;
        e.height = kTitleHeight;
        e.label = "";
        const engine::Color4B c =
            config::ConfigColor::color4(kTitleColour).value_or(engine::Color4B{255, 255, 255, 255});
        e.select_color = e.unselect_color = c;
        title_bar = common::TabBarButton::New(slide, common::TabBarButtonDirection::horizontal,
                                              kTitleSpace);
        title_bar->setTitleSize(kTitleSize);
        title_bar->setTabArray(std::make_shared<const std::vector<common::TabBarEntry>>(
            std::vector<common::TabBarEntry>{e}));
        // With a centred anchor the position below, (137.5, 268), is the title's middle, so the
        // 48-high tab straddles the background's top edge.
        title_bar->setAnchorPoint(0.5, 0.5);
        title_bar->setPosition(kWidth / 2, kBgY + kBgHeight);
        title_bar->getRoot()->setName("title");
    }
    auto strip =
        common::createLayout(slide, kStripX, kStripY, engine::Size{kStripWidth, kStripHeight});
    strip->setName("bottom_strip");
    strip->setBackGroundImage(PathTool::getBgRes("bg_59"));
    // Centred by its left edge: 275 / 2 - 118 / 2 = 78.5.
    auto exit =
        common::createButton2(PathTool::getBtnRes("btn1"), slide, kExitWidth, kExitHeight,
                              kExitFont, kExitColour, "退出", kWidth / 2 - kExitWidth / 2, 0);
    exit->getRoot()->setName("exit_btn");
    exit->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED) ctrl().exitXiuLuoScene();
    });

    auto arrowImg = common::createImage(root, PathTool::getImage("sidebar", "sidebar_arrow"),
                                        kWidth - kArrowInset, kBgY + kBgHeight + kArrowInset);
    arrowImg->setName("arrow");
    arrowImg->setScaleX(-1);  // mirrored while expanded
    arrowImg->setTouchEnabled(true);
    common::handleTouchEnded(arrowImg, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->moveUiAction();
    });
    arrow = arrowImg;

    reward_box =
        common::createLayout(root, kRewardX, kRewardY, engine::Size{kRewardSize, kRewardSize});
    reward_box->setName("reward_box");
    auto cell = common::AwardItem::New(reward_box);
    cell->getRoot()->setName("reward_cell");
    cell->setData(giftBid(), 1);
    cell->addItemEffect("", true);
    cell->addCallBack([weak](int64_t, std::optional<int64_t>, common::AwardItem&) {
        if (auto self = weak.lock()) self->onRewardTap();
    });
    // Only the cell's root node is kept as a member, for placing the reward effect. The cell
    // object is a local here, so it is tied to that node to outlive build.
    reward_cell = cell->getRoot();
    common::keepAliveWith(cell->getRoot(), cell);
    auto plate =
        common::createLayout(reward_box, kPlateX, kPlateY, engine::Size{kPlateWidth, kPlateHeight});
    plate->setBackGroundImage(PathTool::getCommonRes("name_back"));
    auto tip = common::createLabel2(kTextFont, kTextColour, {}, kPlateWidth / 2, kPlateHeight / 2,
                                    std::string("结束时根据层数发放\n层数越高，奖励越好"), plate);
    tip->setAnchorPoint({0.5, 0.5});

    // These handles join the fight handlers in the same list, so one unbind covers all four.
    events.push_back(
        bus.Bind(ChiefConstants::GET_XIULUO_SCENE_INFO, [weak](const services::EventArgs&) {
            if (auto self = weak.lock()) self->updateSceneInfo();
        }));
    events.push_back(
        bus.Bind(ChiefConstants::GET_REWARD_SUCCESS, [weak](const services::EventArgs&) {
            // Without a cell or a gift id there is nothing to show. Otherwise the cell's middle is
            // turned into world coordinates, since the receiver of the event knows nothing of this
            // panel's layout.
            auto self = weak.lock();
            if (!self || !self->reward_cell || giftBid() <= 0) return;
            const engine::Vec2 at = self->reward_cell->convertToWorldSpace(
                {common::AwardItem::kHeight / 2, common::AwardItem::kHeight / 2});
            services::GlobalEvent::getInstance().Fire("NavContants.SHOW_GOODS",
                                                      {Value(giftBid()), Value(at.x), Value(at.y)});
        }));
}

// A reward_flag of 1 sends request 18868. Any other flag, or a tap before the scene data has come,
// just shows the item's tips.
void ChiefSideViwe::onRewardTap() {
    const Value info = ctrl().getData().getSideInfo();
    if (info.isTable() && info["reward_flag"].toInt(0) == 1)
        ctrl().sender18868();
    else
        common::TipsHelp::showGoodsTips(giftBid());
}

// Either group may still be null, as each is built on first need. The countdowns run on the labels
// and not on the groups, so hiding a group wouldn't stop them; they are stopped by tag below.
void ChiefSideViwe::hideSideView() {
    for (const auto& g : {ready_group, floor_group}) {
        if (!g) continue;
        g->setVisible(false);
        g->stopAllActionsByTag(kCountTag);
    }
    if (ready_time) ready_time->stopAllActionsByTag(kCountTag);
    if (floor_time) floor_time->stopAllActionsByTag(kCountTag);
}

// Hiding comes first, so a change from the ready area to a floor never leaves both groups showing.
// The build calls must precede setVisible, because the group pointers are null until then.
void ChiefSideViwe::updateSceneInfo() {
    hideSideView();
    const Value info = ctrl().getData().getSideInfo();
    if (ctrl().isXiuLuoReadyScene()) {
        setTitle("首席争霸准备区");
        buildReady();
        ready_group->setVisible(true);
        setLessTime(ready_time);
    } else {
        // Until the data has come the old title stays, rather than naming floor 0.
        if (info.isTable())
            setTitle(common::StringFormat(
                "首席争霸第{0}层",
                {Value(common::StringUtil::numToChinese(info["floor"].toInt(0)))}));
        buildFloor();
        floor_group->setVisible(true);
        fillFloor();
    }
    // The reward box shows only in the fighting area, outside a battle, and while reward_flag
    // isn't 2. With no data its visibility is left as it was.
    if (info.isTable()) {
        reward_box->setVisible(ctrl().isXiuLuoPkScene() && info["reward_flag"].toInt(0) != 2 &&
                               !Battle::getInstance().inFight());
    }
}

// Tabs are counted from 1 here, and the title is the bar's only tab.
void ChiefSideViwe::setTitle(const std::string& text) {
    if (const auto tab = title_bar ? title_bar->getBtnByIndex(1) : nullptr) tab->setString(text);
}

// Runs its body once; later calls return at the first line. The time label starts empty and is
// filled by setLessTime.
void ChiefSideViwe::buildReady() {
    if (ready_group) return;
    ready_group = common::createLayout(slide, 0, 100, engine::Size{kWidth, 160});
    ready_group->setName("ready_group");
    auto text = common::createRichLabel(kTextFont, kTextColour, {0, 1}, {kReadyMargin, 160}, 0, 0,
                                        kWidth - 2 * kReadyMargin);
    text->setName("ready_text");
    text->setString(config::worldTable("XiuLuoContent")[1].toText());
    ready_group->addChild(text);
    auto clock = common::createImage(ready_group, PathTool::getCommonRes("clock"), kClockX,
                                     kReadyLineY + kTextFont / 2);
    clock->setName("clock");
    common::createLabel2(18, 310, {}, 40, kReadyLineY, std::string("活动正式开启："), ready_group);
    ready_time = common::createLabel2(18, 310, {}, 160, kReadyLineY, "", ready_group);
    ready_time->setName("ready_time");
}

// Creates the fixed captions and the empty value labels once. fillFloor relies on them and must
// run after this.
void ChiefSideViwe::buildFloor() {
    if (floor_group) return;
    floor_group = common::createLayout(slide, 0, 60, engine::Size{kWidth, 200});
    floor_group->setName("floor_group");
    // The gap in the caption leaves room for floor_num, a separate label in a larger font placed
    // at x = 70.
    common::createLabel2(18, 302, {}, 15, 170, std::string("当前第      层"), floor_group);
    floor_num = common::createLabel2(kFloorFont, kValueColour, {}, 70, 166, "", floor_group);
    floor_num->setName("floor_num");
    common::createLabel2(18, 302, {}, 15, 140, std::string("当前积分："), floor_group);
    score_label = common::createLabel2(18, 310, {}, 105, 140, "", floor_group);
    score_label->setName("score");
    common::createLabel2(18, 302, {}, 15, 110, std::string("活动时间："), floor_group);
    floor_time = common::createLabel2(18, 310, {}, 105, 110, "", floor_group);
    floor_time->setName("floor_time");
    income = common::createRichLabel(kTextFont, kTextColour, {0, 1}, {kFloorMargin, 100}, 0, 0,
                                     kWidth - 2 * kFloorMargin);
    income->setName("income");
    floor_group->addChild(income);
    bottom_line = common::createLabel2(18, 310, {}, kWidth / 2, 8, "", floor_group);
    bottom_line->setAnchorPoint({0.5, 0});
    bottom_line->setName("bottom_line");
}

// Leaves the labels untouched when no data has come, so a newly built group shows its captions
// with empty values.
void ChiefSideViwe::fillFloor() {
    const Value info = ctrl().getData().getSideInfo();
    if (!info.isTable()) return;
    const int64_t floor = info["floor"].toInt(0);
    floor_num->setString(std::to_string(floor));
    score_label->setString(info["score"].toText("0"));
    setLessTime(floor_time);
    // The entries aren't in display order: index 1 goes with the exp icon, index 0 with hero_exp
    // and index 2 with coin. Changing the text means keeping each number beside its icon's
    // placeholder.
    const auto income3 = ctrl().getExpCoinByFloor(floor);
    const std::string c = common::tranformC3bTostr(309);
    income->setString(common::StringFormat(
        "每<div fontcolor={0}>{1}秒</div>可获得<div fontcolor={0}>{2}<img src='{4}' scale=0.25 "
        "/></div>、<div fontcolor={0}>{3}<img src='{5}' scale=0.25 /></div>、<div "
        "fontcolor={0}>{6}<img src='{7}' scale=0.25 /></div>",
        {Value(c), Value(30), Value(income3[1]), Value(income3[0]),
         Value(PathTool::getCommonRes("exp")), Value(PathTool::getCommonRes("hero_exp")),
         Value(income3[2]), Value(PathTool::getCommonRes("coin"))}));
    // The next floor's row decides the bottom line. On the highest floor no row exists for floor +
    // 1, so the closing text is shown instead.
    const Value cur = config::worldRow("XiuLuoScene", Value(floor));
    const Value next = config::worldRow("XiuLuoScene", Value(floor + 1));
    if (cur.isTable() && next.isTable()) {
        // score_max still belongs to the current floor, so the score to reach is one more: a
        // score_max of 99 is shown as 100.
        bottom_line->setString(common::StringFormat(
            "积分达到{0}可进入第{1}层", {Value(cur["score_max"].toInt(0) + 1), Value(floor + 1)}));
    } else {
        bottom_line->setString("你已经到了最高层");
    }
}

// Restarts the countdown on one label. The old action is stopped before anything else, so repeated
// updates never leave two of them writing to the same label.
void ChiefSideViwe::setLessTime(const base::SizedLabelPtr& label) {
    if (!label) return;
    label->stopAllActionsByTag(kCountTag);
    const Value info = ctrl().getData().getSideInfo();
    if (!info.isTable()) return;
    const int64_t end = info["end_time"].toInt(0);
    // Works out the remaining seconds from the server clock at every call instead of counting a
    // number down, so late or skipped ticks add no error. With an end of 1000 and a clock of 940
    // it gives 60.
    const auto left = [end] {
        return end - static_cast<int64_t>(services::GameNet::getInstance().getTime());
    };
    // A missing end_time reads as 0 and lands here too: the zero text is shown and no action is
    // started.
    if (left() <= 0) {
        label->setString(kNoTime);
        return;
    }
    label->setString(common::TimeTool::GetTimeFormatTwo(left()));
    // The action belongs to the label, so a strong pointer inside it would make the label hold
    // itself.
    const std::weak_ptr<base::SizedLabel> weak = label;
    common::everySecond(label, kCountTag, [weak, left] {
        const auto l = weak.lock();
        if (!l) return false;
        const int64_t s = left();
        l->setString(s <= 0 ? std::string(kNoTime) : common::TimeTool::GetTimeFormatTwo(s));
        // True only while time remains. The tick that writes the zero text is therefore also the
        // last one.
        return s > 0;
    });
}

void ChiefSideViwe::moveUiAction() {
    // Shifts by 275 + 20 = 295, a little more than the panel's width.
    fold.toggle(slide, arrow, kWidth + 20);
}

// moveUiAction toggles, so the check is needed: without it a panel already folded by the player
// would open as the fight begins.
void ChiefSideViwe::onEnterFight() {
    if (!fold.isFolded()) moveUiAction();
    reward_box->setVisible(false);
}

// Unfolds whatever folded the panel, so one the player had folded before the fight also opens
// afterwards. The reward box follows the rule of updateSceneInfo, without asking for the battle
// state.
void ChiefSideViwe::onExitFight() {
    if (fold.isFolded()) moveUiAction();
    const Value info = ctrl().getData().getSideInfo();
    if (info.isTable())
        reward_box->setVisible(ctrl().isXiuLuoPkScene() && info["reward_flag"].toInt(0) != 2);
}

}  // namespace game
