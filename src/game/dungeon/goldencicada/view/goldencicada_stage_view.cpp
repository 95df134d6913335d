#include "game/dungeon/goldencicada/view/goldencicada_stage_view.h"

#include <algorithm>

#include "config/world_table_support.h"
#include "engine/core/log.h"

namespace game {

using engine::Value;

namespace {

// A zone is a band of role levels, and a role's level is one byte (so are the rankings' group
// numbers, 19814 to 19816): no more than 255 zones can hold a player.
constexpr int64_t kMaxZones = 255;

}  // namespace

std::shared_ptr<GoldenCicadaStageCell> GoldenCicadaStageCell::New(const engine::NodePtr& parent,
                                                                  engine::Vec2 position,
                                                                  const Value& record,
                                                                  int64_t number) {
    auto cell = std::make_shared<GoldenCicadaStageCell>();
    cell->data = record;
    cell->index = number;
    cell->build(parent, position);
    return cell;
}

void GoldencicadaStageView::overrideView() {
    cells_.clear();
    createRightTitle();
    const Value zones = config::worldTable("DunEscort2Group");
    const int64_t n = std::min<int64_t>(zones.size(), kMaxZones);
    if (zones.size() > kMaxZones)
        engine::logError(
            "golden cicada zones: DunEscort2Group has %lld rows, the table shows the "
            "first %lld (a zone is a band of one-byte role levels)",
            static_cast<long long>(zones.size()), static_cast<long long>(kMaxZones));
    const engine::NodePtr holder = rowsHolder(n);
    for (int64_t i = 1; i <= n; ++i) {
        if (!zones[i].isTable()) continue;
        cells_.push_back(GoldenCicadaStageCell::New(holder, rowPlace(i, n), zones[i], i));
    }
}

}  // namespace game
