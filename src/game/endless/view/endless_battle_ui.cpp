/*
 * Shows a run's progress during battle and asks for confirmation when the player wants to leave.
 * The parts are built once with placeholder values, then each update reads the model's stored
 * round and rewrites the texts, the gains and the ring from it. The ring is a red sprite seen
 * through a stencil, so progress is shown by redrawing the stencil alone. Touching exit only hands
 * a prompt to the dungeon controller; the exit callback is tied to the overlay's removal instead.
 * The gains row is a free function working on a widget map owned by the caller.
 */
#include "game/endless/view/endless_battle_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/cd_play_manager.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "config/enums_tables.h"
#include "config/world_table_support.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "game/endless/view/endless_view_common.h"

namespace game {

using common::PathTool;
using namespace endless_view;

namespace {

constexpr double kRingX = 100;
constexpr double kRankX = 190;
constexpr double kGainsX = 560;
constexpr double kAssetPitch = 40;
constexpr double kAssetScale = 0.35;
// A double, so that 260 / kWaves in ringAngle() keeps its fraction (about 3.21 degrees a wave)
// instead of being cut to 3.
constexpr double kWaves = 81;
constexpr const char* kExitPrompt = "当前挑战至<div fontcolor=#00ff00>%s</div>波，是否立即退出？";

// Builds two lines, the own rank and the player ahead. Without a round both read "无". With rank 5,
// per_name "A" and per_wave 30 they read "当前排名：5" and "前一名：A（30波）"; rank 1 has nobody ahead and
// gets a congratulation instead.
std::string rankMarkup(const std::optional<EndlessRound>& round) {
    const std::string head = "<div fontcolor=#8eb1ca>当前排名：</div>";
    std::string first = head + "无";
    std::string second = "<div fontcolor=#8eb1ca>前一名：</div>无";
    if (round) {
        if (round->rank > 0)
            first = head + "<div fontcolor=#00ff00>" + std::to_string(round->rank) + "</div>";
        if (round->rank == 1) {
            second = "<div fontcolor=#00ff00>恭喜您是第一名</div>";
        } else {
            second = "<div fontcolor=#8eb1ca>前一名：</div><div fontcolor=#00ff00>" +
                     common::escapeRichText(round->per_name) +
                     "</div><div fontcolor=#ffffff>（</div><div fontcolor=#00ff00>" +
                     std::to_string(round->per_wave) + "波</div><div fontcolor=#ffffff>）</div>";
        }
    }
    return "<div>" + first + "\n" + second + "</div>";
}

}  // namespace

void showEndlessAssets(const engine::NodePtr& parent,
                       std::map<int64_t, EndlessAssetWidget>& widgets,
                       const std::vector<EndlessAsset>& list, double x, double y, double pitch) {
    // Everything is hidden first and the listed codes are shown again below, so a code that
    // dropped out of the list disappears while its widget stays in the map for reuse.
    for (auto& [code, w] : widgets)
        w.node->setVisible(false);
    for (size_t i = 0; i < list.size(); ++i) {
        const EndlessAsset& a = list[i];
        // Widgets are found by asset code, not by position, so an icon is loaded once per code and
        // a reordered list only moves nodes. A code listed twice would share one widget, which
        // ends up at the later position with the later value.
        auto it = widgets.find(a.assets_code);
        if (it == widgets.end()) {
            EndlessAssetWidget w;
            w.node = engine::Node::create();
            w.node->setName("asset_" + std::to_string(a.assets_code));
            parent->addChild(w.node);
            auto icon = common::createSprite(
                PathTool::getCommonRes(config::EnumsTables::assetKey(a.assets_code)), 0, 10, w.node,
                engine::Vec2{0.5, 0.5});
            icon->setScale(kAssetScale);
            w.value = common::createLabel2(16, 302, {}, 0, -12, "", w.node);
            w.value->setAnchorPoint({0.5, 0.5});
            w.value->setName("value");
            it = widgets.emplace(a.assets_code, std::move(w)).first;
        }
        it->second.node->setVisible(true);
        // The position follows the list index: with x 670 and pitch 40 the third asset stands at
        // 750.
        it->second.node->setPosition(x + pitch * static_cast<double>(i), y);
        it->second.value->setString(std::to_string(a.val));
    }
}

double EndlessBattleUI::ringAngle(int64_t wave) {
    // The angle shrinks as waves pass: wave 0 gives 261, wave 40 about 132.6 and wave 81 exactly
    // 1. The added 1 keeps the last wave above 0.
    const double raw = 260 - (260 / kWaves) * static_cast<double>(wave) + 1;
    // From wave 82 on the formula goes below 0, where the drawer draws nothing: the ring would
    // empty. It keeps the look of wave 81.
    return std::clamp(raw, 1.0, 261.0);
}

std::shared_ptr<EndlessBattleUI> EndlessBattleUI::create(std::function<void()> onExit) {
    auto ui = engine::Node::make<EndlessBattleUI>();
    // The callback is stored before build(), and build() runs only once a shared pointer owns the
    // overlay, since it calls shared_from_this().
    ui->exitFunc = std::move(onExit);
    ui->build();
    return ui;
}

void EndlessBattleUI::build() {
    const auto& g = common::GlobalConstants::getInstance();
    setName("endless_battle_ui");
    setContentSize(g.SCREEN_WIDTH, kHeight);
    // Laid out from its lower left corner, which the battle view places 113 under the top.
    setAnchorPoint(0, 0);
    const auto self = shared_from_this();
    const auto weak = weakOf(this);
    const double cy = kHeight / 2;

    common::createSprite(PathTool::getFbCommon("endless_ring_bg"), kRingX, cy, self,
                         engine::Vec2{0.5, 0.5});
    // Kept as a member because each update redraws it; the clipping node shows the red sprite only
    // where this shape is drawn.
    stencil_ = engine::Node::make<engine::DrawNode>();
    stencil_->setContentSize({kRingSize, kRingSize});
    auto clip = engine::ClippingNode::create(stencil_);
    clip->setName("ring");
    clip->setContentSize({kRingSize, kRingSize});
    // The clip is placed by its lower left corner, so half the ring size is taken off to centre it
    // on the background: 100 - 55 = 45 across and 56.5 - 55 = 1.5 up.
    clip->setPosition(kRingX - kRingSize / 2, cy - kRingSize / 2);
    auto red = common::createSprite(PathTool::getFbCommon("endless_ring_red"), kRingSize / 2,
                                    kRingSize / 2, clip, engine::Vec2{0.5, 0.5});
    red->setName("ring_red");
    addChild(clip);
    drawRing(kBuiltAngle);

    const engine::Size glyph = common::getNumberSize("num4");
    waveNum = common::createTextAtlas(PathTool::getNumberRes("num4"), static_cast<int>(glyph.width),
                                      static_cast<int>(glyph.height), engine::Vec2{0.5, 0.5},
                                      kRingX, cy, self);
    waveNum->setName("wave");
    waveNum->setString("0");

    modeLabel = common::createLabel2(20, 302, {}, kRingX, 8, "", self);
    modeLabel->setAnchorPoint({0.5, 0.5});
    modeLabel->setName("mode");
    modeLabel->setVisible(false);

    rankTxt = common::createRichLabel(20, 302, {0, 0.5}, {kRankX, cy}, 6, 0, 360);
    rankTxt->setName("rank_text");
    addChild(rankTxt);
    rankTxt->setString(rankMarkup(std::nullopt));

    auto gains = common::createLabel2(20, 302, {}, kGainsX, cy, "已获得：", self);
    gains->setAnchorPoint({0, 0.5});
    // Fills the row at once, before any round data has arrived.
    showAssets({});

    exitBtn = common::createButton(self, "", g.SCREEN_WIDTH - 60, cy, engine::Size{80, 80},
                                   PathTool::getBtnRes("exit_icon"));
    exitBtn->getRoot()->setName("exit_btn");
    exitBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        // Other touch phases also reach this listener; acting on them would ask more than once for
        // a single press.
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto ui = weak.lock()) ui->onExitTouched();
    });

    common::registerRemmovePointer(self, {}, [weak] {
        auto ui = weak.lock();
        // The callback is taken out of the member before it is called, so it cannot run a second
        // time, even if it leads back here. After detach() it is empty and nothing runs.
        if (ui && ui->exitFunc) std::exchange(ui->exitFunc, nullptr)();
    });
}

void EndlessBattleUI::drawRing(double a) {
    // Records the angle along with drawing it, so lastAngle() matches what the stencil shows.
    angle = a;
    common::CDPlayManager::drawPolygon(stencil_, {kRingSize, kRingSize}, a);
}

void EndlessBattleUI::onDataUpdate() {
    const auto& round = EndlessModel::getInstance().getRoundData();
    // Without a stored round the overlay keeps what it last showed.
    if (!round) return;
    waveNum->setString(std::to_string(round->wave));
    // Only types 2 and 3 have a mode name; for other types the label is emptied and hidden.
    const std::string mode = round->type == 2 ? "困难模式" : round->type == 3 ? "地狱模式" : "";
    modeLabel->setString(mode);
    modeLabel->setVisible(!mode.empty());
    rankTxt->setString(rankMarkup(round));
    showAssets(round->assets);
    drawRing(ringAngle(round->wave));
}

void EndlessBattleUI::showAssets(const std::vector<EndlessAsset>& list) {
    // An empty row still shows the copper coins at 0.
    const std::vector<EndlessAsset> shown = list.empty() ? std::vector<EndlessAsset>{{2, 0}} : list;
    // Leaves 110 for the caption that starts at kGainsX, which puts the first icon's centre at
    // 670.
    const double x = kGainsX + 110;
    showEndlessAssets(shared_from_this(), assets, shown, x, kHeight / 2, kAssetPitch);
}

void EndlessBattleUI::onExitTouched() {
    const auto& round = EndlessModel::getInstance().getRoundData();
    // The prompt needs a number even before the first round data arrives, so it then names wave 1.
    const int64_t wave = round ? round->wave : 1;
    // The controller is reached by name, with the finished prompt as its only argument. The
    // overlay does not remove itself here.
    base::FeatureLinks::call(
        "DungeonCtrl.judgeExitDung",
        {engine::Value(config::fillDesignText(kExitPrompt, {std::to_string(wave)}))});
}

}  // namespace game
