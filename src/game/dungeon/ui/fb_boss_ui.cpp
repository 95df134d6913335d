#include "game/dungeon/ui/fb_boss_ui.h"

#include <algorithm>

#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/dungeon_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/loading_bar.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/ui/fb_boss_head_ui.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kBarY = 80;
// Half a head's pitch on each side of a head, and the row's height about its heads and bar.
constexpr double kHeadMargin = FbBossUI::kHeadPitch / 2;
constexpr double kRowBottom = -70;
constexpr double kRowTop = 100;

}  // namespace

std::shared_ptr<FbBossUI> FbBossUI::create() {
    return engine::Node::make<FbBossUI>();
}

void FbBossUI::setBossList(const Value& list, int64_t dungBid) {
    removeAllChildren();
    heads.clear();
    head_list.clear();
    bosses.clear();
    bar.reset();
    vipRow = config::dungeonType(dungBid) == DungeonConst::DungType::VipSingle;
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
        const Value boss = list[i];
        if (!boss["mon_bid"].isNumber()) continue;
        bosses.emplace_back(boss["mon_bid"].toInt(), boss["status"].toInt(0) > 0);
    }
    const auto n = static_cast<int64_t>(bosses.size());
    total = n;
    // The row shows what lies between its first head and the screen's left edge.
    const auto& g = common::GlobalConstants::getInstance();
    viewWidth = std::max(getPositionX() - g.SCREEN_X + kHeadMargin, kHeadPitch);
    const double span = kHeadPitch * static_cast<double>(std::max<int64_t>(n - 1, 0));
    const double inner = std::max(viewWidth, span + 2 * kHeadMargin);
    strip = common::createScrollView(viewWidth, kRowTop - kRowBottom, kHeadMargin - viewWidth,
                                     kRowBottom, shared_from_this(),
                                     engine::ScrollView::Direction::HORIZONTAL);
    strip->setName("boss_row");
    strip->setClippingEnabled(true);
    strip->setBounceEnabled(true);
    strip->setSwallowTouches(false);
    strip->setInnerContainerSize({inner, kRowTop - kRowBottom});
    strip->jumpToRight();
    const double barX = inner - kHeadMargin - span / 2;
    auto bg = common::createScale9Sprite(PathTool::getCommonRes("guild_bar_bg"), barX,
                                         kBarY - kRowBottom);
    bg->setContentSize(span + 2, 23);
    bg->setName("bar_bg");
    strip->addChild(bg, 0);
    bar = engine::LoadingBar::create(PathTool::getCommonRes("green1"), 0);
    common::sizeBar(*bar, {span, 20});
    bar->setAnchorPoint(0.5, 0.5);
    bar->setPosition(barX, kBarY - kRowBottom);
    bar->setName("bar");
    strip->addChild(bar, 0);
    const std::weak_ptr<FbBossUI> weak = std::static_pointer_cast<FbBossUI>(shared_from_this());
    strip->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType) {
        if (auto row = weak.lock()) row->makeHeadsNearView();
    });
    makeHeadsNearView();
}

double FbBossUI::headX(size_t at) const {
    return strip->getInnerContainerSize().width - kHeadMargin -
           kHeadPitch * static_cast<double>(at);
}

void FbBossUI::makeHeadsNearView() {
    if (!engine::isLive(strip)) return;
    // The heads within a view of the shown part are made, those past two views go.
    const double shownLeft = -strip->getInnerContainer()->getPositionX();
    const double shownRight = shownLeft + viewWidth;
    const auto near = [&](size_t at, double views) {
        const double x = headX(at);
        return x - kHeadMargin < shownRight + views * viewWidth &&
               x + kHeadMargin > shownLeft - views * viewWidth;
    };
    for (auto it = heads.begin(); it != heads.end();) {
        if (near(it->first, 2)) {
            ++it;
            continue;
        }
        const int64_t bid = bosses[it->first].first;
        if (const auto h = head_list.find(bid); h != head_list.end() && h->second == it->second)
            head_list.erase(h);
        it->second->removeFromParent();
        it = heads.erase(it);
    }
    for (size_t at = 0; at < bosses.size(); ++at) {
        if (heads.count(at) || !near(at, 1)) continue;
        const auto& [bid, fallen] = bosses[at];
        auto head = FbBossHeadUI::create();
        head->setPosition(headX(at), -kRowBottom);
        head->setName("head" + std::to_string(at + 1));
        strip->addChild(head, 1);
        head->setBossData(bid);
        head->setIsDie(fallen ? 1 : 0);
        if (vipRow) head->setLevVisible(false);
        heads[at] = head;
        head_list[bid] = head;
    }
}

void FbBossUI::setBossStatus(int64_t monBid, int64_t status) {
    for (size_t at = 0; at < bosses.size(); ++at) {
        if (bosses[at].first != monBid) continue;
        bosses[at].second = status > 0;
        if (const auto it = heads.find(at); it != heads.end()) it->second->setIsDie(status);
    }
    updateProgress();
}

void FbBossUI::updateProgress() {
    if (!engine::isLive(bar)) return;
    int64_t killed = 0;
    for (const auto& [bid, fallen] : bosses)
        if (fallen) ++killed;
    const int64_t d = std::max<int64_t>(total - 1, 1);
    bar->setPercent(static_cast<double>(std::min(d, killed)) / static_cast<double>(d) * 100);
}

double FbBossUI::getPercent() const {
    return bar ? bar->getPercent() : 0;
}

std::shared_ptr<FbBossHeadUI> FbBossUI::getHead(int64_t monBid) const {
    const auto it = head_list.find(monBid);
    return it == head_list.end() ? nullptr : it->second;
}

}  // namespace game
