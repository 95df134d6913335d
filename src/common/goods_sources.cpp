/*
 * Shows the tips for a bid, then passes the resulting tips value to a named feature link, if there
 * is one.
 */
#include "common/goods_sources.h"

#include "base/feature_links.h"
#include "common/tips_help.h"
#include "engine/core/value.h"

namespace common {

void showGoodsTipsWithSources(int64_t bid) {
    TipsHelp::showGoodsTips(bid);
    const engine::Value tips = TipsHelp::tips();
    if (!tips.isNil()) base::FeatureLinks::call("GoodsTips.openGoodsSource", {tips});
}

}  // namespace common
