/*
 * Draws the bar of a running fight and keeps it in step with the battle record held in
 * GoldenCicadeCtrl's data. The factory builds the nodes, binds to BATTLEVO and then reads the
 * record once; from then on the event leads back to onDataUpdate, which rewrites wave, score, ring
 * and reward cells from the whole record. Reward cells are reused between updates, and each
 * remembers its last count to work out the gain it shows. Leaving the screen unbinds the event
 * before the exit callback runs.
 */
#include "game/dungeon/goldencicada/golden_ciada_fb_ui.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/cd_play_manager.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/toasts.h"
#include "config/enums_tables.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/goldencicada/golden_cicada_const.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"
#include "game/team/team_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kWidth = 720;
constexpr double kHeight = 110;
constexpr double kFullAngle = 260;
constexpr double kRing = 110;
constexpr double kRewardPitch = 128;
constexpr double kRewardX = 250;
constexpr double kRewardY = 70;
// A gained reward's cell, and the row that holds the cells: from the first cell's left edge to
// the screen's right edge, so the first eight stand 128 apart from 250 and a longer run
// scrolls the rest into view.
constexpr double kRewardW = 100, kRewardH = 30;
// The row starts at 250 - 50 = 200 and 70 - 10 - 15 = 45. The first cell's centre, 50 and 15
// inside the row, then lands at 250, 60 in the bar.
constexpr double kRewardRowX = kRewardX - kRewardW / 2, kRewardRowY = kRewardY - 10 - kRewardH / 2;
constexpr double kGainRise = 30;
constexpr double kBarWaveScale = 0.8;
constexpr double kBarScoreIconScale = 0.28;
constexpr double kBarScoreY = 25;
// Marks the rising text's action so that a newer gain can find it and stop it.
constexpr int kGainTag = 7101;

// One gained asset: icon, "*count" and the rising "+gain".
class RewardItem : public engine::Widget {
  public:
    static std::shared_ptr<RewardItem> create() {
        auto item = std::make_shared<RewardItem>();
        item->setContentSize(engine::Size{100, 30});
        item->icon = common::createSprite("", 15, 15, item);
        item->icon->setScale(0.4);
        item->num = common::createLabel2(18, 302, {}, 35, 5, "*0", item);
        item->num->setName("num");
        item->add = common::createLabel2(18, 302, {}, 15, -20, "", item);
        item->add->setName("add");
        item->add->setVisible(false);
        return item;
    }
    // Shows the new total and, for a count above 0, the gain since the last call. A first call
    // with 3 shows "+3" and a next one with 5 shows "+2". The comparison is with this cell's own
    // last count, so it relies on an asset keeping its place in the list.
    void setData(int64_t code, int64_t count) {
        common::loadSpriteTexture(
            icon, common::PathTool::getCommonRes(config::EnumsTables::assetKey(code)));
        if (count > 0) {
            const int64_t gain = count - cnt.value_or(0);
            // A rise may still be running from the last update. Left alone, its move would add to
            // the new one and its Hide would cut the new text short.
            add->stopActionByTag(kGainTag);
            add->setString("+" + std::to_string(gain));
            add->setPosition(15, -20);
            add->setVisible(true);
            // One second up from -20 to 10, then hidden; the position reset above makes each rise
            // start from the same place.
            auto rise = engine::Sequence::create(
                {engine::MoveBy::create(1, {0, kGainRise}), engine::Hide::create()});
            rise->setTag(kGainTag);
            add->runAction(rise);
        }
        cnt = count;
        num->setString(std::string("*").append(std::to_string(count)));
    }

    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<base::SizedLabel> num;
    std::shared_ptr<base::SizedLabel> add;
    // Empty until the first setData, which makes the whole first count a gain.
    std::optional<int64_t> cnt;
};

}  // namespace

// The steps need this order: build calls shared_from_this, which needs the shared_ptr made here,
// and onDataUpdate writes to nodes that build creates. The direct update at the end shows a record
// that was stored before the bar was bound.
std::shared_ptr<GoldenCiadaFbUI> GoldenCiadaFbUI::create(std::function<void()> onExit) {
    auto bar = std::make_shared<GoldenCiadaFbUI>();
    bar->on_exit = std::move(onExit);
    bar->build();
    bar->registerEvent(true);
    bar->onDataUpdate();
    return bar;
}

GoldenCiadaFbUI::GoldenCiadaFbUI() = default;
GoldenCiadaFbUI::~GoldenCiadaFbUI() = default;

void GoldenCiadaFbUI::build() {
    setName("golden_cicada_fb");
    setContentSize(engine::Size{kWidth, kHeight});
    // Laid out from its lower left corner, which the battle view places 113 under the top.
    setAnchorPoint(0, 0);
    const engine::NodePtr self = shared_from_this();
    // The red ring shows where the stencil is drawn: more of it with every wave.
    stencil = engine::DrawNode::create();
    common::CDPlayManager::drawPolygon(stencil, engine::Size{kRing, kRing}, angle);
    auto ring =
        common::createSprite(common::PathTool::getFbCommon("prog_red"), kRing / 2, kRing / 2);
    auto clip = engine::ClippingNode::create(stencil);
    clip->setContentSize(kRing, kRing);
    clip->setPosition(0, 0);
    clip->setName("ring");
    clip->addChild(ring);
    addChild(clip);
    common::createSprite(common::PathTool::getFbCommon("prog_frame"), kRing / 2, kRing / 2, self);
    const engine::Size glyph = common::getNumberSize("num4");
    wave = common::createTextAtlas(common::PathTool::getNumberRes("num4"),
                                   static_cast<int>(glyph.width), static_cast<int>(glyph.height),
                                   engine::Vec2{0.5, 0.5}, kRing / 2, kRing / 2, self);
    wave->setString("1");
    wave->setScale(kBarWaveScale);
    wave->setName("wave");
    common::createLabel2(20, 302, {}, kRewardX - 80, kRewardY, "已获得:", self);
    rewardRow = common::createScrollView(kRewardW, kRewardH, kRewardRowX, kRewardRowY, self,
                                         engine::ScrollView::Direction::HORIZONTAL);
    rewardRow->setName("rewards");
    none = common::createLabel2(20, 302, {}, kRewardX, kRewardY, "暂无", self);
    none->setName("none");
    common::createLabel2(20, 302, {}, kRewardX - 80, kBarScoreY, "当前已累计:", self);
    auto scoreIcon = common::createSprite(common::PathTool::getCommonRes("goldencicada_socre"),
                                          kRewardX + 10, kBarScoreY + 10, self);
    scoreIcon->setScale(kBarScoreIconScale);
    scoreIcon->setName("score_icon");
    score = common::createRichLabel(20, 302, {0, 0}, {kRewardX + 30, kBarScoreY});
    score->setName("score");
    score->setString("0");
    // Added by hand, since createRichLabel is given no parent here, unlike the label calls above.
    addChild(score);

    // The exit button belongs to the bar, so a shared pointer in its listener would form a cycle
    // and the bar would never be freed.
    const std::weak_ptr<GoldenCiadaFbUI> weak =
        std::static_pointer_cast<GoldenCiadaFbUI>(shared_from_this());
    // The position given here is provisional; placeInfo sets the real one from the score's width.
    info = common::createButton(self, "", 0, 25, engine::Size{30, 30},
                                common::PathTool::getCommonRes("btn_tips"));
    info->getRoot()->setName("info_btn");
    info->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        const engine::Size sz = b->getContentSize();
        common::CommonTipsManager::getInstance().showCommonTipsII(
            GoldenCicadaConst::tips1, b->convertToWorldSpace({sz.width / 2, sz.height / 2}), 20);
    });
    placeInfo();
    auto exit = common::createButton(self, "", kWidth - 40, kHeight / 2, engine::Size{70, 70},
                                     common::PathTool::getFbCommon("btn_exit"));
    exit->getRoot()->setName("exit_btn");
    exit->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto s = weak.lock()) s->pressExit();
    });
}

// The extra 15 is half the 30 wide button. With the score at 280 and 40 wide, the button's centre
// goes to 345 and its left edge to 330. Call it after each change of the score text, as the width
// changes with it.
void GoldenCiadaFbUI::placeInfo() {
    // 10 past the end of the score.
    info->getRoot()->setPosition(score->getPositionX() + score->getContentSize().width + 10 + 15,
                                 kBarScoreY + 10);
}

// A handle of 0 means not bound, so repeating either call does nothing. The bus gets a weak
// pointer and so does not keep the bar alive.
void GoldenCiadaFbUI::registerEvent(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    if (on && !info_evt) {
        const std::weak_ptr<GoldenCiadaFbUI> weak =
            std::static_pointer_cast<GoldenCiadaFbUI>(shared_from_this());
        info_evt = bus.Bind(GoldenCicadeEvents::BATTLEVO, [weak](const services::EventArgs&) {
            if (const auto s = weak.lock()) s->onDataUpdate();
        });
    } else if (!on && info_evt) {
        bus.UnBind(info_evt);
        info_evt = 0;
    }
}

void GoldenCiadaFbUI::onExit() {
    registerEvent(false);
    if (on_exit) {
        // The callback is moved out and the member cleared before the call, so a second onExit,
        // even one made from inside the callback, finds nothing to run.
        const auto fn = std::move(on_exit);
        on_exit = nullptr;
        fn();
    }
    Widget::onExit();
}

void GoldenCiadaFbUI::onDataUpdate() {
    const Value vo = GoldenCicadeCtrl::self().getData().getBattleVo();
    // Without a record the bar keeps what it shows, at first wave "1" and score "0", and cur_round
    // stays empty.
    if (vo.isNil()) return;
    const int64_t w = vo["wave"].toInt(0);
    cur_round = w;
    wave->setString(std::to_string(w));
    score->setString(std::to_string(vo["my_score"].toInt(0)));
    placeInfo();
    const int64_t total = config::worldTable("DunEscort2Const")["wave_limit"].toInt(0);
    // A limit of 0 (or none) leaves the gauge where it is.
    if (total > 0) {
        // With a limit of 10, wave 3 gives 260 - 78 + 1 = 183 and wave 10 gives 1, so the angle
        // shrinks as waves pass.
        angle = kFullAngle - kFullAngle / static_cast<double>(total) * static_cast<double>(w) + 1;
        common::CDPlayManager::drawPolygon(stencil, engine::Size{kRing, kRing}, angle);
    }
    // Cells are never removed, only hidden: after five rewards, a record with three leaves the
    // fourth and fifth out of sight for later use.
    for (const auto& item : items)
        item->setVisible(false);
    const Value& rewards = vo["rewards"];
    if (rewards.size() > 0) none->setVisible(false);
    // The row is as wide as its cells, up to the screen's right edge: the bar stands scaled to
    // the screen from its left edge, so in its own points the screen ends at the design width.
    const double needed =
        rewards.size() > 0 ? kRewardPitch * static_cast<double>(rewards.size() - 1) + kRewardW : 0;
    const double screenRight = common::GlobalConstants::getInstance().SCREEN_WIDTH;
    // Three rewards need 128 * 2 + 100 = 356. Nine need 1124, which a SCREEN_WIDTH of 1280 cuts to
    // 1080, while the inner container keeps 1124 and scrolls. std::clamp needs its upper bound not
    // below the lower, so the screen must be at least 300 wide.
    const double rowWidth = std::clamp(needed, kRewardW, screenRight - kRewardRowX);
    rewardRow->setContentSize({rowWidth, kRewardH});
    rewardRow->setInnerContainerSize({std::max(rowWidth, needed), kRewardH});
    const engine::NodePtr inner = rewardRow->getInnerContainer();
    for (int64_t i = 1; i <= rewards.size(); ++i) {
        // The record's lists count from 1 and the items vector from 0.
        const size_t at = static_cast<size_t>(i - 1);
        if (items.size() <= at) {
            auto item = RewardItem::create();
            item->setName("reward_" + std::to_string(i));
            inner->addChild(item);
            items.push_back(item);
        }
        auto item = std::static_pointer_cast<RewardItem>(items[at]);
        item->setPosition(kRewardW / 2 + kRewardPitch * static_cast<double>(at), kRewardH / 2);
        item->setVisible(true);
        item->setData(rewards[i]["bid"].toInt(0), rewards[i]["cnt"].toInt(0));
    }
}

// Only the team leader gets the exit question; others get a message and nothing else happens.
// Before any record arrives the text names wave 1, matching the number build puts in the ring.
void GoldenCiadaFbUI::pressExit() {
    if (!TeamCtrl::getInstance().isLeader()) {
        common::message("队长才可进行操作~");
        return;
    }
    DungeonCtrl::getInstance().judgeExitDung("当前挑战至<div fontcolor=#00ff00>" +
                                             std::to_string(cur_round.value_or(1)) +
                                             "</div>波，是否立即退出？");
}

}  // namespace game
