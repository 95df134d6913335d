/*
 * Shows a must-do level-up: the new level's attributes and power with their rises, its weapon
 * effect, its rewards and, when it grew, the bonus percentage. createRootWnd builds the labels
 * once and hides most of them, and setData then fills and reveals those that apply to the answer.
 * setData needs the built panel and returns at once without it. The confirm button closes the
 * window through the controller, which also drops it.
 */
#include "game/daydoing/day_doing_success_view.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/screen_root.h"
#include "common/scrolling_value.h"
#include "common/skeleton_effect.h"
#include "config/config_color.h"
#include "config/daily_mission_tables.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/daydoing/day_doing_ctrl.h"
#include "game/daydoing/day_doing_view_consts.h"

namespace game {

using engine::Value;

namespace {

using daydoing_view::kTable;
constexpr double kAboveCentre = 13;
constexpr double kWeaponLeft = 220;
constexpr double kMarkerGap = 20;
constexpr double kValueGap = 15;
using daydoing_view::kRewardScale;
using daydoing_view::kRewardStep;
constexpr double kButtonBelow = 60;
const char* const kKeys[3] = {"hp_max", "atk_s", "def_s"};

using daydoing_view::attrOf;

using daydoing_view::powerOf;

// One attribute in the key and value form of the list that setData hands to powerOf.
Value pair(const char* key, int64_t v) {
    return Value::array({Value(key), Value(v)});
}

std::string arrow() {
    return common::PathTool::getCommonRes("xiangshang");
}

// Whole numbers lose their decimals: 5.0 gives "5", while 2.5 takes the text Value makes of it.
std::string percentText(double v) {
    const auto whole = static_cast<int64_t>(v);
    return static_cast<double>(whole) == v ? std::to_string(whole) : Value(v).toText();
}

}  // namespace

std::shared_ptr<DayDoingSuccessView> DayDoingSuccessView::New(DayDoingCtrl& ctrl) {
    return std::make_shared<DayDoingSuccessView>(ctrl);
}

DayDoingSuccessView::DayDoingSuccessView(DayDoingCtrl& owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

DayDoingSuccessView::~DayDoingSuccessView() = default;

void DayDoingSuccessView::createRootWnd() {
    auto layer = common::ScreenRoot::create(128);
    layer->setName("day_doing_success");
    // Takes every touch; the dim area closes nothing.
    root_wnd = layer;
    // These belong to the root built before, so they are let go before the new one is filled.
    // initView comes before initCtrl because the button hangs on panel_.
    power.reset();
    rewards.clear();
    weapon.reset();
    initView();
    initCtrl();
}

// Places everything relative to cx, the middle of the panel: the weapon to the left, the power and
// the three attribute lines around the middle, the totals to the right. The arrays share one
// index, 0 for life, 1 for attack and 2 for defence, in the order of kKeys.
void DayDoingSuccessView::initView() {
    const auto& g = common::GlobalConstants::getInstance();
    auto content = engine::Widget::create();
    content->setName("panel");
    content->setContentSize({kPanelWidth, kPanelHeight});
    content->setAnchorPoint({0.5, 0.5});
    content->setPosition({g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0 + kAboveCentre});
    root_wnd->addChild(content);
    panel_ = content;
    open_actionUi = content;
    const double cx = kPanelWidth / 2;
    common::createImage(content, common::PathTool::getImage("daydoing", "levelup_title"), cx,
                        kPanelHeight)
        ->setName("title");
    common::createImage(content, common::PathTool::getImage("daydoing", "weapon_base"),
                        cx - kWeaponLeft, 60)
        ->setName("weapon_base");

    common::createImage(content, common::PathTool::getTxtRes("zhandouli"), cx - 60, 225)
        ->setName("power_word");
    Value param = Value::table();
    param.set("item_width", Value(int64_t{17}));
    param.set("item_height", Value(int64_t{25}));
    param.set("item_start_char", Value("0"));
    power = common::ScrollingValue::New(common::ScrollingValue::Type::Image, param,
                                        common::PathTool::getNumberRes("num2"));
    power->setAnchorPoint(0, 0.5);
    power->addToParent(content, cx, 225);
    power->getLabel()->setName("power");
    power->setValue(0, false);
    // Makes an empty marker label and adds it to the panel. The lambda holds content by reference,
    // so it must not outlive this method.
    const auto rich = [&content](const char* name, double x, double y) {
        auto r = common::createRichLabel(18, 302, {0, 0.5}, {x, y});
        r->setName(name);
        content->addChild(r);
        return r;
    };
    // The position is provisional; setBasicValue moves the marker behind the number once its width
    // is known.
    powerMarker = rich("power_marker", cx + kMarkerGap, 225);
    common::createImage(content, common::PathTool::getCommonRes("line5"), cx, 200);

    const char* labels[3] = {"生 命", "攻 击", "防 御"};
    const char* totalLabels[3] = {"生命总属性", "攻击总属性", "防御总属性"};
    const char* valueNames[3] = {"hp_value", "atk_value", "def_value"};
    const char* markerNames[3] = {"hp_marker", "atk_marker", "def_marker"};
    const char* totalNameNames[3] = {"hp_total_name", "atk_total_name", "def_total_name"};
    const char* totalNamesV[3] = {"hp_total", "atk_total", "def_total"};
    const char* perNames[3] = {"hp_per", "atk_per", "def_per"};
    for (int i = 0; i < 3; ++i) {
        // The lines stand at 170, 138 and 106.
        const double y = 170 - 32 * i;
        auto name = common::createLabel(18, config::ConfigColor::labelColor(303), {}, cx - 60, y,
                                        labels[i], content, 2, {0, 0.5});
        // The value starts 15 behind its name, measured from the name's real width, so a longer
        // name pushes it to the right.
        values[i] = common::createLabel(18, config::ConfigColor::labelColor(302), {},
                                        cx - 60 + name->getContentSize().width + kValueGap, y, "0",
                                        content, 2, {0, 0.5});
        values[i]->setName(valueNames[i]);
        markers[i] = rich(markerNames[i], cx + 80, y);
        totalNames[i] = common::createLabel(18, config::ConfigColor::labelColor(303), {}, cx + 250,
                                            y, totalLabels[i], content, 2, {0, 0.5});
        totalNames[i]->setName(totalNameNames[i]);
        totals[i] = common::createLabel(18, config::ConfigColor::labelColor(310), {}, cx + 350, y,
                                        "+0%", content, 2, {0, 0.5});
        totals[i]->setName(totalNamesV[i]);
        perMarkers[i] = rich(perNames[i], cx + 410, y);
    }
    common::createLabel(18, config::ConfigColor::labelColor(303), {}, cx - 110, 40,
                        "获得物品:", content, 2, {0, 0.5});
    // This must stay last: hideAll uses every label and marker without testing it for null.
    hideAll();
}

void DayDoingSuccessView::initCtrl() {
    confirm_btn = common::CustomButton::New(panel_, common::PathTool::getBtnRes("btn1"));
    confirm_btn->setSize({142, 50});
    confirm_btn->setBtnLabel("确 定");
    confirm_btn->setLabelSize(24);
    confirm_btn->setPosition(kPanelWidth / 2, -kButtonBelow);
    confirm_btn->getRoot()->setName("confirm_btn");
    // The view owns the button, so the listener holds the view weakly to avoid a circle.
    const std::weak_ptr<DayDoingSuccessView> weak = weak_from_this();
    confirm_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        // openSuccessView(false) drops the controller's pointer; self keeps the view alive until
        // the call is over.
        if (const auto self = weak.lock())
            common::runMethod(common::methodOwnerOf(*self), "DayDoingSuccessView.confirm",
                              [&self] { self->ctrl.openSuccessView(false); });
    });
}

// Hides the parts that depend on the answer. The power number, the weapon and the reward cells are
// not touched; setData replaces those itself.
void DayDoingSuccessView::hideAll() {
    for (int i = 0; i < 3; ++i) {
        markers[i]->setVisible(false);
        values[i]->setVisible(false);
        totalNames[i]->setVisible(false);
        totals[i]->setVisible(false);
        perMarkers[i]->setVisible(false);
    }
    powerMarker->setVisible(false);
}

// Writes the level's own figures and leaves showing them to setData. The three totals get the same
// bonus percentage, so a bonus of 5 reads "+5%" on each line.
void DayDoingSuccessView::setBasicValue(int64_t level) {
    const Value row = base::Config::get(kTable)[level];
    for (int i = 0; i < 3; ++i) {
        values[i]->setString(std::to_string(attrOf(row, kKeys[i])));
        totals[i]->setString(std::string("+")
                                 .append(percentText(config::dailyMissionBonusPercent(level)))
                                 .append("%"));
    }
    power->setValue(powerOf(row["attr"]), false);
    // The width is read after setValue, so the marker stands 20 behind the new number, however
    // many digits it has.
    powerMarker->setPositionX(power->getPositionX() + power->getContentSize().width + kMarkerGap);
}

void DayDoingSuccessView::setData(const Value& answer) {
    if (!answer.isTable() || !panel_) return;
    // The number of rows serves as the highest level, which relies on the rows being numbered from
    // 1 without gaps.
    const int64_t top = base::Config::get(kTable).size();
    int64_t level = answer["lev"].toInt(0);
    // A level the table lacks shows the top level: the values, the rises and the bonus test all
    // read the same rows.
    if (level > top) {
        engine::logError("must-do level-up: level %lld above the top level %lld",
                         static_cast<long long>(level), static_cast<long long>(top));
        level = top;
    }
    // An answer without lev reads as 0 and leaves the window as it was.
    if (level < 1) return;
    // Markers and totals of an earlier answer would otherwise stay when the new level has no rise
    // to show.
    hideAll();
    setBasicValue(level);
    const Value& rows = base::Config::get(kTable);
    const Value row = rows[level];
    if (row.isTable()) {
        // The window may be filled again while it is open, so the earlier effect is taken off
        // before the new one is added.
        if (engine::isLive(weapon)) weapon->removeFromParent();
        weapon = common::startAnimate(config::dailyMissionWeapon(level), {},
                                      kPanelWidth / 2 - kWeaponLeft, 140);
        weapon->setName("weapon");
        panel_->addChild(weapon);

        const Value before = rows[level - 1];
        int64_t rise[3];
        for (int i = 0; i < 3; ++i) {
            // Compares with the row one level lower: life of 1200 after 1000 gives a rise of 200
            // and the marker "+200". With no rise, or a fall, the value still shows but its marker
            // stays hidden.
            rise[i] = attrOf(row, kKeys[i]) - attrOf(before, kKeys[i]);
            values[i]->setVisible(true);
            if (rise[i] <= 0) continue;
            markers[i]->setString("<img src=" + arrow() + "  />+" + std::to_string(rise[i]));
            // Follows the value's width, which setBasicValue has already changed to that of the
            // new text.
            markers[i]->setPositionX(values[i]->getPositionX() + values[i]->getContentSize().width +
                                     kMarkerGap);
            markers[i]->setVisible(true);
        }
        // The level's attack and defence stand for both kinds, physical and magic, in its power.
        const int64_t risePower = powerOf(
            Value::array({pair("hp_max", rise[0]), pair("atk_s", rise[1]), pair("atk_p", rise[1]),
                          pair("def_s", rise[2]), pair("def_p", rise[2])}));
        // The marker shows the power of the rises themselves. Rises of 200, 30 and 20 are passed
        // as life 200, attack 30 twice and defence 20 twice, once under each key.
        if (risePower > 0) {
            powerMarker->setString("<img src=" + arrow() + "  />+" + std::to_string(risePower));
            powerMarker->setVisible(true);
        }
        // Each earlier cell is deleted before the list forgets it, so a second answer does not
        // draw its rewards over the first ones.
        for (const auto& cell : rewards)
            cell->DeleteMe();
        rewards.clear();
        const Value codes = base::Config::get("AssetsEnToCode");
        double x = kPanelWidth / 2 - 10;
        for (const Value& e : row["up_reward"].elements()) {
            // A reward is an id followed by an amount. The id may also be a text key, which
            // AssetsEnToCode turns into its number; a key the table lacks gives 0.
            int64_t bid = e[1].toInt(0);
            if (e[1].isText()) bid = codes[e[1].toText()].toInt(0);
            auto cell = common::AwardItem::New(panel_);
            cell->setData(bid, e[2].toInt(0));
            cell->setScale(kRewardScale);
            cell->addDefaultTip();
            cell->setPosition(x, 40);
            cell->getRoot()->setName("reward_cell");
            rewards.push_back(std::move(cell));
            x += kRewardStep;
        }
    }
    // The total lines appear only when the percentage grew with this level. With 3 at level 9 and
    // 5 at level 10 they show for level 10; with 5 at both they stay hidden.
    const double bonus = config::dailyMissionBonusPercent(level - 1);
    if (config::dailyMissionBonusPercent(level) > bonus) {
        // The rise is the text the table gives for the level, not a difference worked out here,
        // and it is the same on the three lines.
        const std::string text = row["per_desc"][1].toText();
        for (int i = 0; i < 3; ++i) {
            totalNames[i]->setVisible(true);
            totals[i]->setVisible(true);
            perMarkers[i]->setString("<img src=" + arrow() + " rotate=90 />+" + text);
            perMarkers[i]->setVisible(true);
        }
    }
}

}  // namespace game
