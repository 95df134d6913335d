/*
 * Answers questions about the stored server records and the player's level, leaving the table
 * searches to the config helpers. Missing data gives false, an empty optional, an empty list or
 * nil, so callers can ask before the server has answered.
 */
#include "game/dungeon/goldencicada/golden_cicada_data.h"

#include "common/game_data.h"
#include "config/golden_cicada_tables.h"

namespace game {

using engine::Value;

// A missing or non-numeric daily_cnt gives false instead of being read as 0 runs.
bool GoldenCicadaData::isFreeTag() const {
    if (initData.isNil() || !initData["daily_cnt"].isNumber()) return false;
    return config::cicadaFreeMark(initData["daily_cnt"].toInt());
}

std::optional<int64_t> GoldenCicadaData::getMyLevelGroup() const {
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    if (lev <= 0) return std::nullopt;
    // A group of 0 or less counts as no group, which getMinLevAndMaxLev passes on as an empty
    // optional.
    const int64_t group = config::cicadaLevelGroup(lev);
    return group > 0 ? std::optional<int64_t>(group) : std::nullopt;
}

std::optional<std::pair<int64_t, int64_t>> GoldenCicadaData::getMinLevAndMaxLev() const {
    const auto group = getMyLevelGroup();
    if (!group) return std::nullopt;
    const Value row = config::worldTable("DunEscort2Group")[*group];
    return std::pair{row["min_lev"].toInt(0), row["max_lev"].toInt(0)};
}

std::vector<Value> GoldenCicadaData::getPreviewConfig() const {
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    if (lev <= 0) return {};
    return config::cicadaPreviewRows(lev);
}

std::vector<config::AwardCell> GoldenCicadaData::getCurrentRewars(int64_t rank) const {
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    if (lev <= 0 || rank <= 0) return {};
    return config::cicadaCurrentRewards(lev, rank);
}

Value GoldenCicadaData::getShowRewars() const {
    if (resultData.isNil()) return Value();
    Value out = Value::table();
    const Value& shown = resultData["show_rewards"];
    for (int64_t i = 1; i <= shown.size(); ++i)
        out.append(shown[i]);
    const Value& cards = resultData["rewards2"];
    for (int64_t i = 1; i <= cards.size(); ++i) {
        // Cards without an item are skipped: two shown rewards and cards with bids 101, 0, 205, 0
        // give four entries.
        if (cards[i]["bid"].toInt(0) <= 0) continue;
        Value pair = Value::table();
        pair.set("bid", cards[i]["bid"]);
        pair.set("cnt", cards[i]["cnt"]);
        out.append(pair);
    }
    return out;
}

}  // namespace game
