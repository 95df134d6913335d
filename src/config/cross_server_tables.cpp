/*
 * Answers which cross-server step a server is in relation to, and what that step opens, from the
 * ControlConst, GroupControl and ControlSys tables. Nothing is cached here: each call reads its
 * table again through base::Config. The caller supplies the current step, and 0 or less means it
 * is not known yet.
 */
#include "config/cross_server_tables.h"

#include <algorithm>

#include "base/lazy_loader.h"

namespace config {

namespace {

using engine::Key;
using engine::Value;

constexpr int64_t kMergeStep = 4;
constexpr int64_t kRankOpenLevel = 100;

}  // namespace

int64_t crossOpenLevel() {
    return base::Config::get("ControlConst")["open_lev"].toInt(45);
}

int64_t crossOpenDay() {
    return base::Config::get("ControlConst")["open_day"].toInt(4);
}

bool crossProgressWanted(int64_t roleLev, int64_t openDay) {
    return roleLev >= crossOpenLevel() && openDay >= crossOpenDay();
}

Value crossMergeStep(int64_t mergeIndex, int64_t step) {
    const Value rows = base::Config::get("GroupControl");
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        // The -1 fallbacks keep a row that lacks either field from matching a real index or step,
        // 0 included.
        if (row.isTable() && row["merge_index"].toInt(-1) == mergeIndex &&
            row["step"].toInt(-1) == step)
            return row;
    }
    return Value();
}

int64_t crossTargetPoints(int64_t mergeIndex, int64_t step) {
    return crossMergeStep(mergeIndex, step)["tar_val"].toInt(0);
}

std::optional<int64_t> crossTipStep(int64_t currentStep) {
    // Steps 0 and 1 both give 1, 3 gives 3, and 4 gives nothing.
    if (currentStep >= kMergeStep) return std::nullopt;
    return currentStep <= 0 ? 1 : currentStep;
}

std::vector<Value> crossStepFeatures(int64_t step) {
    std::vector<Value> out;
    base::Config::get("ControlSys").forEach([&](const Key&, const Value& v) {
        // A record without need_step counts as step 0 here, while crossFeatureOpen treats it as
        // out of reach through its INT64_MAX fallback.
        if (v.isTable() && v["need_step"].toInt(0) == step) out.push_back(v);
    });
    std::sort(out.begin(), out.end(),
              [](const Value& a, const Value& b) { return a["id"].toInt() < b["id"].toInt(); });
    return out;
}

bool crossFeatureOpen(int64_t featureId, int64_t currentStep) {
    const Value& record = base::Config::get("ControlSys")[featureId];
    if (!record.isTable() || currentStep <= 0) return false;
    return currentStep >= record["need_step"].toInt(INT64_MAX);
}

bool crossRankOpen(int64_t rankFeatureId, int64_t currentStep, int64_t roleLev) {
    // The level test stands apart from the step, so a level 100 role passes even at step 0.
    return crossFeatureOpen(rankFeatureId, currentStep) || roleLev >= kRankOpenLevel;
}

}  // namespace config
