/*
 * Draws the guild defence's banner: difficulty, phase with countdown, base durability, boss health
 * and the treasure box timer. ctor builds the widgets once, binds to the side-record event and
 * draws whatever the model already holds; after that each event runs onDataUpdate, which reads the
 * whole record again. The two countdowns run as repeating actions on their labels between updates
 * and take the time from the server clock. A change in base durability also sends up a short
 * floating text, for which the last drawn value is remembered.
 */
#include "game/dungeon/gang/view/gang_dung_banner_ui.h"

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "config/guild_dungeon_tables.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gang_dung_events.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_view_consts.h"

namespace game {

using engine::Value;

namespace {

// Seconds between two runs of the scene's monster distance check.
constexpr double kFarAwayCheck = 1.2;
constexpr double kBarWidth = 200;
constexpr double kFloatRise = 50;
constexpr double kFloatRiseTime = 2;
constexpr double kFloatFade = 1;
// Tags by which a redraw finds and stops the countdown started by the one before it.
constexpr int kPhaseTag = 2101;
constexpr int kBoxTag = 2102;
using gang_view::kGreen;
const engine::Color4B kRed{255, 0, 0, 255};

std::string fill(const char* format, const std::vector<std::string>& args) {
    return config::fillDesignText(format, args);
}

// Picks the phase line from the status. Preparation shows a fixed zero time once it has run out,
// and status 2 ignores the remaining time. Any other status shows wave and time, but leaves the
// time out when it is negative; exactly 0 is still formatted.
std::string phaseText(int64_t status, int64_t remaining, int64_t wave) {
    const std::string w = std::to_string(wave);
    const std::string max = std::to_string(config::guildDungeonMaxWave());
    if (status == 0) {
        if (remaining <= 0)
            return "当前为<div fontcolor=#00ff00>准备期</div>，距离开始还剩：<div "
                   "fontcolor=#00ff00>00:00:00</div>";
        return fill(
            "当前为<div fontcolor=#00ff00>准备期</div>，距离开始还剩: <div "
            "fontcolor=#00ff00>%s</div>",
            {common::TimeTool::GetTimeFormat(remaining)});
    }
    if (status == 2)
        return fill(
            "当前怪物波数: <div fontcolor=#00ff00>%s/%s</div>  活动剩余时间: <div "
            "fontcolor=#ff0000>已结束</div>",
            {w, max});
    if (remaining < 0) return fill("当前怪物波: <div fontcolor=#00ff00>%s/%s</div>", {w, max});
    return fill(
        "当前怪物波数: <div fontcolor=#00ff00>%s/%s</div>  活动剩余时间: <div "
        "fontcolor=#00ff00>%s</div>",
        {w, max, common::TimeTool::GetTimeFormat(remaining)});
}

// A bar's fill: hidden at 0 or below, else at least 8 so that a small remainder shows.
void fillBar(engine::LoadingBar& bar, double percent) {
    // The value is also capped at 100, so 3 is drawn as 8, 50 as 50 and 120 as 100.
    bar.setVisible(percent > 0);
    if (percent > 0) bar.setPercent(std::min(100.0, std::max(8.0, percent)));
}

}  // namespace

void GangDungBannerUI::ctor() {
    setName("gang_banner");
    // Must come before the binding and the last line of ctor, since onDataUpdate uses the widgets
    // without checking them for null.
    initView();
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<Node> weak = weak_from_this();
    // The handles are kept so that dispose_call_back can unbind them; otherwise the bus would go
    // on holding handlers for a banner that is gone.
    bindings_.push_back(
        bus.Bind(GangDungEvents::SideBarInfo, common::bindAlive(this, [weak, this](const auto&) {
                     if (weak.lock()) onDataUpdate();
                 })));
    schedule([](double) { base::FeatureLinks::call("SceneModel.checkMonFarAway"); }, kFarAwayCheck);
    dispose_call_back = [this] {
        auto& b = services::GlobalEvent::getInstance();
        for (const auto h : bindings_)
            b.UnBind(h);
        bindings_.clear();
        unscheduleAllCallbacks();
    };
    // Draws a record that arrived before the banner was made, as no event will repeat it.
    onDataUpdate();
}

void GangDungBannerUI::initView() {
    setContentSize(size_);
    const auto self = shared_from_this();
    common::createImage(self, common::PathTool::getBgRes("gang_banner_bg"), size_.width / 2,
                        size_.height / 2);
    flag_ = common::createImage(self, common::PathTool::getTxtRes("guild_fight"), 60,
                                size_.height - 20);
    flag_->setName("flag");
    // The listener is fixed here, but onDataUpdate decides whether the flag takes touches.
    flag_->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) GangDungCtrl::self().openSelectPanel(true);
    });
    hard_ = common::createRichLabel(20, 302, {0, 0.5}, {120, size_.height - 20}, 0, 0, 200);
    hard_->setName("hard");
    addChild(hard_);
    // The x of 0 is provisional; onDataUpdate moves the mark behind the difficulty text.
    help_ = common::createImage(self, common::PathTool::getCommonRes("tips_mark"), 0,
                                size_.height - 20);
    help_->setName("help");
    help_->setTouchEnabled(true);
    help_->addTouchEventListener([](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED)
            common::CommonTipsManager::getInstance().showCommonTipsII(
                GangDungModel::getRuleStr(), w->getTouchBeganPosition(), 20, 5);
    });
    phase_ = common::createRichLabel(18, 302, {0.5, 0.5}, {size_.width / 2, size_.height - 50}, 0,
                                     0, 600);
    phase_->setName("phase");
    addChild(phase_);
    // The base.
    baseBar_ = engine::LoadingBar::create(common::PathTool::getCommonRes("gang_base_bar"), 100);
    baseBar_->setName("base_bar");
    common::sizeBar(*baseBar_, {kBarWidth, 16});
    baseBar_->setPosition(size_.width / 2, size_.height - 80);
    addChild(baseBar_);
    baseValue_ = common::createLabel(18, {}, {}, size_.width / 2, size_.height - 80, std::string(),
                                     self, 2, {0.5, 0.5});
    baseValue_->setName("base_value");
    floats_ = engine::Node::create();
    floats_->setName("floats");
    // Floating texts start 10 to the right of the base bar's end. The node holds nothing else, so
    // its child count is the number of texts alive.
    floats_->setPosition(size_.width / 2 + kBarWidth / 2 + 10, size_.height - 80);
    addChild(floats_);
    // The boss.
    bossPart_ = engine::Node::create();
    bossPart_->setName("boss");
    addChild(bossPart_);
    bossHead_ = common::createImage(bossPart_, "", 30, 25);
    bossHead_->setName("boss_head");
    bossBar_ = engine::LoadingBar::create(common::PathTool::getCommonRes("gang_boss_bar"), 100);
    bossBar_->setName("boss_bar");
    common::sizeBar(*bossBar_, {kBarWidth, 14});
    bossBar_->setPosition(size_.width / 2, 25);
    bossPart_->addChild(bossBar_);
    bossPercent_ = common::createLabel(16, {}, {}, size_.width / 2, 25, std::string(), bossPart_, 2,
                                       {0.5, 0.5});
    bossPercent_->setName("boss_percent");
    box_ =
        common::createLabel(18, {}, {}, size_.width / 2, -10, std::string(), self, 2, {0.5, 0.5});
    box_->setName("box_time");
    box_->setVisible(false);
}

void GangDungBannerUI::onDataUpdate() {
    if (!engine::isLive(this)) return;
    const GangSideInfo* side = GangDungModel::getInstance().getSideData();
    // Without a record the banner keeps what it last drew.
    if (!side) return;
    // A boss counts only while the run is on: a boss_bid in preparation or after the end shows no
    // boss part.
    const bool boss = side->status == 1 && side->boss_bid > 0;
    bossPart_->setVisible(boss);
    if (boss) {
        const Value mon = base::Config::get("Mon")[side->boss_bid];
        const Value res = mon["res_id"];
        if (mon.isTable() && (res.isText() || res.isInt())) {
            const std::string id = res.isText() ? res.toText() : std::to_string(res.toInt());
            // The texture is loaded only when the head changes, not at each health update. If the
            // monster has no usable res_id, the previous head stays.
            if (headRes_ != id) {
                headRes_ = id;
                bossHead_->loadTexture(common::PathTool::getHeadRes(id));
            }
        }
        // The divisor is at least 1, which avoids dividing by zero before a maximum is known.
        const double percent = static_cast<double>(side->boss_hp) /
                               static_cast<double>(std::max<int64_t>(1, side->boss_hp_max)) * 100;
        // Rounded up, so a boss with 1 of 1000 left reads 1% and 0% appears only at no health. The
        // cap at 100 covers health above the maximum.
        bossPercent_->setString(
            std::to_string(std::min<int64_t>(100, static_cast<int64_t>(std::ceil(percent)))) + "%");
        fillBar(*bossBar_, percent);
    }
    hard_->setString(
        fill("(难度:<div fontcolor=#00ff00 >%s级</div>)", {std::to_string(side->hard_index)}));
    // Placed after the text is set, because the position depends on the label's new width.
    help_->setPosition(hard_->getPositionX() + hard_->getContentSize().width + 15,
                       hard_->getPositionY());
    drawPhase(side->status, side->end_time, side->wave);
    drawBox(side->box_time);
    if (side->status == 0) {
        // In preparation the base is drawn full from the config, not from the record. That value
        // is also remembered, so a run that starts with less shows the difference as a floating
        // text.
        const int64_t full = config::guildDungeonHpMax();
        drawBase(full, full);
        const int64_t post = common::GameData::getInstance().getRoleVo()["position"].toInt(0);
        // Only positions 1 and 2 can tap the flag, and only in preparation; the other branch turns
        // touch off.
        flag_->setTouchEnabled(post == 1 || post == 2);
    } else {
        drawBase(side->hp, side->hp_max);
        flag_->setTouchEnabled(false);
    }
}

void GangDungBannerUI::drawPhase(int64_t status, int64_t endTime, int64_t wave) {
    // Each update starts a new countdown, so the old one has to go first; otherwise both would
    // write to the label, one of them with outdated values.
    phase_->stopAllActionsByTag(kPhaseTag);
    const int64_t remaining = endTime - common::TimeTool::serverNow();
    phase_->setString(phaseText(status, remaining, wave));
    // The text has been set already; with no time left there is nothing to count down.
    if (remaining <= 0) return;
    const std::weak_ptr<common::RichLabel> weak = phase_;
    // Status, end time and wave are captured by value, so the ticking text changes only in its
    // time until the next drawPhase. The label is held weakly because it owns the action.
    auto tick = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, status, endTime, wave] {
             auto label = weak.lock();
             if (!label) return;
             // Computed anew from the server clock rather than counted down, so late ticks don't
             // add up to an error.
             const int64_t left = endTime - common::TimeTool::serverNow();
             label->setString(phaseText(status, left, wave));
             // The text for the end is written before the countdown stops itself.
             if (left <= 0) label->stopAllActionsByTag(kPhaseTag);
         })}));
    tick->setTag(kPhaseTag);
    phase_->runAction(tick);
}

void GangDungBannerUI::drawBox(int64_t boxTime) {
    // Stopped before the early return below, so a record without a running box time also ends an
    // earlier countdown.
    box_->stopAllActionsByTag(kBoxTag);
    const auto text = [](int64_t left) {
        return fill("天降宝箱时间：%s", {common::TimeTool::GetTimeFormat(left)});
    };
    const int64_t remaining = boxTime - common::TimeTool::serverNow();
    // A boxTime of 0, or one already past, hides the label.
    box_->setVisible(remaining > 0);
    if (remaining <= 0) return;
    box_->setString(text(remaining));
    const std::weak_ptr<base::SizedLabel> weak = box_;
    auto tick = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, boxTime, text] {
             auto label = weak.lock();
             if (!label) return;
             const int64_t left = boxTime - common::TimeTool::serverNow();
             // Unlike the phase line, this label disappears at the end of its time.
             if (left <= 0) {
                 label->setVisible(false);
                 label->stopAllActionsByTag(kBoxTag);
                 return;
             }
             label->setString(text(left));
         })}));
    tick->setTag(kBoxTag);
    box_->runAction(tick);
}

void GangDungBannerUI::drawBase(int64_t hp, int64_t max) {
    baseValue_->setString(std::to_string(hp) + "/" + std::to_string(max));
    // A maximum of 0 or less gives 0 percent, which hides the bar and avoids the division.
    fillBar(*baseBar_, max > 0 ? static_cast<double>(hp) / static_cast<double>(max) * 100 : 0);
    // The first draw has nothing to compare with and floats no text. Later, going from 500 to 480
    // floats -20 in red and back to 500 floats +20 in green; a negative number brings its own
    // sign.
    if (lastHp_ && hp != *lastHp_) {
        const int64_t d = hp - *lastHp_;
        floatText(d > 0 ? "耐久度+" + std::to_string(d) : "耐久度" + std::to_string(d), d > 0);
    }
    // Updated even when floatText drops the text, so a dropped change isn't added to the next one.
    lastHp_ = hp;
}

size_t GangDungBannerUI::floatCount() const {
    // Gives 0 while the holder doesn't exist yet.
    return floats_ ? floats_->getChildrenCount() : 0;
}

// The flag only chooses the colour; gains and losses both drift upwards.
void GangDungBannerUI::floatText(const std::string& text, bool rise) {
    // A new text is dropped while the most that may float at once are alive.
    if (floatCount() >= static_cast<size_t>(kMaxFloats)) return;
    auto label =
        common::createLabel(20, rise ? kGreen : kRed, {}, 0, 0, text, floats_, 2, {0, 0.5});
    label->setName("float");
    // Rises by 50 in 2 seconds, fades for 1 and then removes itself, so a text lives for 3
    // seconds. The removal matters for the limit above: texts left in the holder would use it up
    // and block all later ones.
    label->runAction(engine::Sequence::create(
        {engine::MoveBy::create(kFloatRiseTime, {0, kFloatRise}),
         engine::FadeOut::create(kFloatFade), engine::RemoveSelf::create()}));
}

}  // namespace game
