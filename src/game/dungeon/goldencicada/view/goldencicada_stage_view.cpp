#include "game/dungeon/goldencicada/view/goldencicada_stage_view.h"

#include <algorithm>

#include "config/world_table_support.h"

namespace game {

using engine::Value;

namespace {

constexpr int64_t kMaxZones = 20;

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
    for (int64_t i = 1; i <= n; ++i) {
        if (!zones[i].isTable()) continue;
        cells_.push_back(GoldenCicadaStageCell::New(
            root_panel, {WIDTH / 2, rowsTop() - kRowStep * static_cast<double>(i - 1)}, zones[i],
            i));
    }
}

}  // namespace game
