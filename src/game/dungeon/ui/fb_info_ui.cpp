/*
 * Builds a fixed panel once and then rewrites its numbers from DungeonCtrl's zhen_huo_data record.
 * init creates the parts, binds the update event and draws once; each event then runs
 * onDataUpdate, which recomputes the wave, the ring, the gains and the bonuses in one pass. The
 * members it stores are what the bonus tips and the exit prompt read later, so both show the
 * values last drawn. Gain entries are made on first need and reused through assets_up.
 */
#include "game/dungeon/ui/fb_info_ui.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/cd_play_manager.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tips_format.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_events.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// Positions are in the panel's own units, with y measured up from its bottom edge.
constexpr double kWidth = 560;
constexpr double kHeight = 113;
// The exit button's middle under the panel's top.
constexpr double kExitDrop = 30;
constexpr double kRingX = 70;
constexpr double kRingY = 56;
constexpr double kNumberScale = 0.5;
constexpr double kPulseScale = 1.5;
constexpr double kInfoIconScale = 0.35;
constexpr double kBoxScale = 0.6;
constexpr double kGainX = 178;
constexpr double kGainY = 75;
constexpr double kGainRowStep = 36;
constexpr double kTipsDelay = 5;
constexpr const char* kBoxIcon = "box_icon";  // of the dungeon images; the rest are common
// The first placeholder takes the wave reached and the second the total, in the order
// onExitTouched passes them.
constexpr const char* kExitPrompt =
    "当前挑战至<div fontcolor=#00ff00>%s</div>/<div fontcolor=#00ff00>%s</div>波，是否立即退出？";

// iconId picks the picture and also forms the names of the value label and touch area; the
// placeholder in tips takes the percentage.
struct Bonus {
    int iconId;
    const char* name;
    const char* tips;
};
// The order attack, defence, healing is shared with labels in init and values in showTips, so all
// three must change together.
constexpr Bonus kBonuses[] = {
    {1001, "攻", "<div>攻击<div fontcolor=#00ff00>+%s%%\n</div>提升全队物理和法术攻击力</div>"},
    {1011, "防", "<div>防御<div fontcolor=#00ff00>+%s%%\n</div>提升全队物理和法术防御力</div>"},
    {1021, "疗", "<div>治疗<div fontcolor=#00ff00>+%s%%\n</div>提升全队治疗及被治疗效果</div>"},
};

// The count of the last gain entry of that type; 0 when none.
int64_t lastGain(const Value& gains, int64_t type) {
    int64_t count = 0;
    // A later entry of the same type replaces an earlier count rather than adding to it. An entry
    // without a type reads as -1 and matches none of the types asked for.
    for (int64_t i = 1; gains.isTable() && i <= gains.size(); ++i)
        if (gains[i]["type"].toInt(-1) == type) count = gains[i]["count"].toInt(0);
    return count;
}

std::shared_ptr<engine::TextAtlas> digits(const engine::NodePtr& parent, engine::Vec2 anchor,
                                          double x, const char* name) {
    const engine::Size glyph = common::getNumberSize("num4");
    auto atlas =
        common::createTextAtlas(PathTool::getNumberRes("num4"), static_cast<int>(glyph.width),
                                static_cast<int>(glyph.height), anchor, x, kRingY, parent);
    atlas->setScale(kNumberScale);
    atlas->setName(name);
    return atlas;
}

}  // namespace

std::shared_ptr<FbInfoUI> FbInfoUI::create(std::function<void()> onClosed) {
    auto panel = engine::Node::make<FbInfoUI>(std::move(onClosed));
    // init runs after make because it needs shared_from_this, which does not work inside the
    // constructor.
    panel->init();
    return panel;
}

FbInfoUI::FbInfoUI(std::function<void()> onClosed) : onClosed(std::move(onClosed)) {}

FbInfoUI::~FbInfoUI() {
    // Covers a panel destroyed without an Exit event; otherwise the handle is already 0.
    registerEvent(false);
}

void FbInfoUI::init() {
    setContentSize(kWidth, kHeight);
    setAnchorPoint(0, 0);
    setName("fb_info_ui");
    const engine::NodePtr self = shared_from_this();

    auto back = common::createScale9Sprite(PathTool::getFbCommon("info_bg"), 300, kHeight / 2);
    back->setContentSize(300, kHeight);
    addChild(back);
    common::createSprite(PathTool::getFbCommon("info_line"), 150, kHeight / 2, self);

    // The ring sprite itself never changes: the polygon in the stencil decides which part of it
    // shows, and drawRing redraws only that polygon.
    stencil = engine::DrawNode::create();
    common::CDPlayManager::drawPolygon(stencil, engine::Size{kStencilSize, kStencilSize}, angle);
    auto ring =
        common::createSprite(PathTool::getFbCommon("prog_red"), kStencilSize / 2, kStencilSize / 2);
    auto clip = engine::ClippingNode::create(stencil);
    clip->setContentSize(kStencilSize, kStencilSize);
    clip->setPosition(kRingX - kStencilSize / 2, kRingY - kStencilSize / 2);
    clip->setName("ring");
    clip->addChild(ring);
    addChild(clip);
    common::createSprite(PathTool::getFbCommon("prog_bg"), kRingX, kRingY, self);
    common::createSprite(PathTool::getFbCommon("xiegang"), kRingX, kRingY, self, {}, {}, 1);
    // The wave is anchored at its right edge and the total at its left, 5 to either side of the
    // ring's middle, so longer numbers grow outward and not into each other.
    cur_label = digits(self, {1, 0.5}, kRingX - 5, "cur_round");
    total_label = digits(self, {0, 0.5}, kRingX + 5, "total_round");

    common::createLabel2(18, 302, {}, kGainX - 20, kHeight - 14, "已获得:", self);
    common::createLabel2(18, 302, {}, kGainX - 20, 14, "加成:", self);
    const std::weak_ptr<FbInfoUI> weak = std::static_pointer_cast<FbInfoUI>(self);
    std::shared_ptr<base::SizedLabel>* labels[] = {&atk_label, &def_label, &cure_label};
    for (int i = 0; i < 3; ++i) {
        // Tips use an index from 1 to 3, one more than the position in kBonuses.
        const int index = i + 1;
        *labels[i] = createEffectLabel(
            self, kGainX + 40 + 90 * i, 14, kBonuses[i].iconId, kBonuses[i].name,
            [weak, index](engine::Widget* sender, engine::Widget::TouchEventType t) {
                if (auto panel = weak.lock()) panel->showTips(sender, t, index);
            });
    }

    // The panel stands at the screen's left edge at the screen's rate: the design width in its
    // own units reaches the right edge, whatever the screen's width. High in the panel, the
    // button stays clear of the fighters, whose field a wide screen's rate raises into it.
    const auto& g = common::GlobalConstants::getInstance();
    exit_btn = common::CustomButton::New(self, PathTool::getTxtRes("exit_icon"));
    exit_btn->setPosition(g.SCREEN_WIDTH - 60, kHeight - kExitDrop);
    exit_btn->getRoot()->setName("exit_btn");
    exit_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto panel = weak.lock()) panel->onExitTouched();
    });

    // The labels must all exist by now, as onDataUpdate writes to them unchecked. The direct call
    // shows a record that the controller may already hold before any event comes.
    registerEvent(true);
    onDataUpdate();
    setLifeHook([](engine::Node& node, engine::NodeEvent event) {
        if (event != engine::NodeEvent::Exit) return;
        auto& panel = static_cast<FbInfoUI&>(node);
        panel.registerEvent(false);
        // The callback is copied first, so it stays valid while it runs even if it releases the
        // panel.
        if (const auto closed = panel.onClosed) closed();
    });
}

void FbInfoUI::registerEvent(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!on) {
        if (update_evt != 0) bus.UnBind(update_evt);
        update_evt = 0;
        return;
    }
    // A second call while bound does nothing, so one event never leads to two redraws.
    if (update_evt != 0) return;
    const std::weak_ptr<FbInfoUI> weak = std::static_pointer_cast<FbInfoUI>(shared_from_this());
    update_evt = bus.Bind(EventId::DUNGEON_ZHENHUO_DATA, [weak](const auto&) {
        if (auto panel = weak.lock()) panel->onDataUpdate();
    });
}

std::shared_ptr<base::SizedLabel> FbInfoUI::createEffectLabel(
    const engine::NodePtr& parent, double x, double y, int iconId, const std::string& name,
    engine::Widget::TouchCallback onTouch) {
    auto icon =
        common::createSprite(PathTool::getDungEffectRes(std::to_string(iconId)), x, y, parent);
    icon->setScale(kInfoIconScale);
    auto title = common::createLabel2(16, 302, {}, x + 17, y, name, parent);
    title->setAnchorPoint({0, 0.5});
    title->enableShadow();
    auto value = common::createLabel2(16, 164, {}, x + 40, y, "0%", parent);
    value->setAnchorPoint({0, 0.5});
    value->setName("effect" + std::to_string(iconId));
    const engine::Size size = icon->getContentSize();
    // The touch area is centred on the icon and 50 larger each way than its scaled size: an icon
    // 100 wide gives 100 * 0.35 + 50 = 85.
    auto area = common::createLayout(
        parent, x, y,
        engine::Size{size.width * kInfoIconScale + 50, size.height * kInfoIconScale + 50}, 0.5, 0.5,
        true);
    area->setName("effect_touch" + std::to_string(iconId));
    area->addTouchEventListener(std::move(onTouch));
    return value;
}

engine::NodePtr FbInfoUI::createAssetsText(const std::string& iconPath) {
    auto entry = engine::Node::create();
    // The box picture comes from the dungeon images and has its own scale; the other icons come
    // from the common ones.
    const bool box = iconPath == kBoxIcon;
    auto icon = common::createSprite(
        box ? PathTool::getFbCommon(iconPath) : PathTool::getCommonRes(iconPath), 0, 0, entry);
    icon->setScale(box ? kBoxScale : kInfoIconScale);
    auto value = common::createLabel2(24, 302, {}, 32, 0, "0", entry);
    value->setAnchorPoint({0, 0.5});
    // onDataUpdate finds the label by this name, so the two must match.
    value->setName("value");
    addChild(entry);
    assets_up[iconPath] = entry;
    return entry;
}

void FbInfoUI::drawRing(double a) {
    // The angle is stored even without a stencil, so getAngle still reports it.
    angle = a;
    if (!stencil) return;
    // Without clearing, the new polygon would be added to the old one and the ring could not
    // shrink.
    stencil->clear();
    common::CDPlayManager::drawPolygon(stencil, engine::Size{kStencilSize, kStencilSize}, a);
}

void FbInfoUI::onDataUpdate() {
    const Value& data = DungeonCtrl::getInstance().zhen_huo_data;
    // Until the controller has a record the panel keeps what it shows.
    if (!data.isTable()) return;
    int64_t r = data["round"].toInt(0);
    // The first record only sets the starting wave, so opening the panel in the middle of a run
    // does not pulse. Later only a higher wave does.
    if (round_no < 0) {
        round_no = r;
    } else if (r > round_no) {
        round_no = r;
        if (engine::isLive(cur_label)) {
            // A pulse still running is stopped first, or both would drive the scale. The number
            // jumps to 1.5, shrinks to 0.2 and ends at its resting 0.5, taking 0.2 seconds for
            // each step.
            cur_label->stopAllActions();
            cur_label->setScale(kPulseScale);
            cur_label->runAction(engine::Sequence::create(
                {engine::ScaleTo::create(0.2, 0.2), engine::ScaleTo::create(0.2, kNumberScale)}));
        }
    }
    const Value waves = base::Config::get("SealHard")[data["bid"]];
    // A missing or empty table row counts as one wave, which also keeps the ring's division below
    // from dividing by zero.
    const int64_t n = waves.isTable() && waves.size() > 0 ? waves.size() : 1;
    total_round = n;
    // Wave 0 is shown as 1, while round_no keeps the raw number for the comparison above.
    r = std::max<int64_t>(r, 1);
    cur_round = r;
    // With 10 waves each takes 26 off: wave 1 gives 260 - 26 + 1 = 235 and wave 10 gives 1, so the
    // angle does not reach 0 at the last wave.
    drawRing(kStartAngle - (kStartAngle / static_cast<double>(n)) * static_cast<double>(r) + 1);
    cur_label->setString(std::to_string(r));
    total_label->setString(std::to_string(n));

    int64_t boxes = 0;
    for (int64_t i = 1; data["items"].isTable() && i <= data["items"].size(); ++i)
        boxes += data["items"][i]["num"].toInt(0);
    struct Gain {
        std::string icon;
        int64_t value;
    };
    // The order here is the order on screen. The first four are listed even at 0, and boxes join
    // at the end only when there are any.
    std::vector<Gain> gains = {{"exp", lastGain(data["gain"], 4)},
                               {"coin", lastGain(data["gain"], 2)},
                               {"integral", data["score"].toInt(0)},
                               {"star_select", data["star"].toInt(0)}};
    if (boxes > 0) gains.push_back({kBoxIcon, boxes});
    double x = kGainX;
    double y = kGainY;
    for (size_t i = 0; i < gains.size(); ++i) {
        const auto it = assets_up.find(gains[i].icon);
        // Entries are kept between updates, so a redraw changes their text and place without
        // adding nodes.
        const engine::NodePtr entry =
            it != assets_up.end() ? it->second : createAssetsText(gains[i].icon);
        auto value = std::dynamic_pointer_cast<base::SizedLabel>(entry->getChildByName("value"));
        value->setString(std::to_string(gains[i].value));
        entry->setPosition(x, y);
        // The 32 is the label's offset inside the entry. A text 40 wide moves x from 178 to 178 +
        // 32 + 50 = 260, and a very short one still takes 25.
        x += 32 + std::max(25.0, base::displayedContentSize(*value).width + 10);
        // Two entries fill a line, so the pairs stand at y 75 and 39, and a fifth entry starts the
        // next line at 3.
        if (i % 2 == 1) {
            x = kGainX;
            y -= kGainRowStep;
        }
    }

    // Reset first, so a bonus absent from the new record shows 0% and not its previous value.
    _atk = _def = _cure = 0;
    for (int64_t i = 1; data["effect_type_per"].isTable() && i <= data["effect_type_per"].size();
         ++i) {
        const Value e = data["effect_type_per"][i];
        const int64_t per = e["effect_type_per"].toInt(0);
        // Unknown types are ignored, and if a type comes twice the last entry counts.
        switch (e["effect_type"].toInt(0)) {
            case 1:
                _atk = per;
                break;
            case 2:
                _def = per;
                break;
            case 3:
                _cure = per;
                break;
            default:
                break;
        }
    }
    atk_label->setString(std::to_string(_atk) + "%");
    def_label->setString(std::to_string(_def) + "%");
    cure_label->setString(std::to_string(_cure) + "%");
}

void FbInfoUI::showTips(engine::Widget* sender, engine::Widget::TouchEventType touchEvent,
                        int index) {
    auto& tips = common::CommonTipsManager::getInstance();
    if (touchEvent == engine::Widget::TouchEventType::BEGAN) {
        // The index is checked before it reaches the two arrays of three, and the sender before
        // its touch position is read.
        if (index < 1 || index > 3 || !sender) return;
        const int64_t values[] = {_atk, _def, _cure};
        const std::string text =
            common::tipsFormat(kBonuses[index - 1].tips, {Value(values[index - 1])});
        // The tip opens where the finger went down and is hidden on release or cancel; moves in
        // between change nothing.
        tips.showCommonTipsII(text, sender->getTouchBeganPosition(), 20, kTipsDelay);
    } else if (touchEvent == engine::Widget::TouchEventType::ENDED ||
               touchEvent == engine::Widget::TouchEventType::CANCELED) {
        tips.hideTips();
    }
}

void FbInfoUI::onExitTouched() const {
    // The controller gets the finished prompt and decides about leaving; nothing in the panel
    // changes here.
    DungeonCtrl::getInstance().judgeExitDung(
        common::tipsFormat(kExitPrompt, {Value(cur_round), Value(total_round)}));
}

}  // namespace game
