#include "game/dungeon/ui/fb_boss_ui.h"

#include <algorithm>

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

}  // namespace

std::shared_ptr<FbBossUI> FbBossUI::create() {
    return engine::Node::make<FbBossUI>();
}

void FbBossUI::setBossList(const Value& list, int64_t dungBid) {
    removeAllChildren();
    head_list.clear();
    bar.reset();
    const bool vip = config::dungeonType(dungBid) == DungeonConst::DungType::VipSingle;
    int64_t n = 0;
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
        const Value boss = list[i];
        if (!boss["mon_bid"].isNumber()) continue;
        auto head = FbBossHeadUI::create();
        head->setPosition(-kHeadPitch * static_cast<double>(n), 0);
        head->setName("head" + std::to_string(n + 1));
        addChild(head, 1);
        head->setBossData(boss["mon_bid"].toInt());
        head->setIsDie(boss["status"].toInt(0));
        if (vip) head->setLevVisible(false);
        head_list[boss["mon_bid"].toInt()] = head;
        ++n;
    }
    total = n;
    const double span = kHeadPitch * static_cast<double>(std::max<int64_t>(n - 1, 0));
    auto bg = common::createScale9Sprite(PathTool::getCommonRes("guild_bar_bg"), -span / 2, kBarY);
    bg->setContentSize(span + 2, 23);
    bg->setName("bar_bg");
    addChild(bg, 0);
    bar = engine::LoadingBar::create(PathTool::getCommonRes("green1"), 0);
    bar->setScale9Enabled(true);
    bar->setContentSize(engine::Size{span, 20});
    bar->setAnchorPoint(0.5, 0.5);
    bar->setPosition(-span / 2, kBarY);
    bar->setName("bar");
    addChild(bar, 0);
}

void FbBossUI::setBossStatus(int64_t monBid, int64_t status) {
    if (const auto it = head_list.find(monBid); it != head_list.end()) it->second->setIsDie(status);
    updateProgress();
}

void FbBossUI::updateProgress() {
    if (!engine::isLive(bar)) return;
    int64_t killed = 0;
    for (const auto& [bid, head] : head_list)
        if (head->getIsDie()) ++killed;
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
