/*
 * Answers questions about one event (who may enter, which rewards, fighters and zone apply, when
 * its stages run) straight from configuration tables, keeping no state between calls. The level
 * lookups walk a list from position 1 and share one row test, so band, stage and zone agree on
 * what holding a level means. Single settings come from one constants table, with built-in numbers
 * for the level and team size, and the time checks take the caller's clock.
 */
#include "config/devil_train_tables.h"

#include "base/lazy_loader.h"
#include "config/weekly_schedule.h"

namespace config {

namespace {

using engine::Value;

Value devilConstants() {
    return base::Config::get("DemonDanceConst");
}

// Both ends are inclusive: a row of 60 to 79 holds 60 and 79 but not 80. A missing min_lev reads
// as 1 and a missing max_lev as 0, so a row without max_lev holds no positive level.
bool holds(const Value& row, int64_t lev) {
    return row.isTable() && row["min_lev"].toInt(1) <= lev && lev <= row["max_lev"].toInt(0);
}

// Fills the first "%s" only; a pattern without one comes back unchanged.
std::string withNumber(const char* pattern, int64_t n) {
    std::string text = pattern;
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(n));
    return text;
}

}  // namespace

int64_t devilTrainOpenLevel() {
    return devilConstants()["open_lev"].toInt(105);
}

int64_t devilTrainTeamSize() {
    return devilConstants()["team_role_num"].toInt(3);
}

bool devilTrainOpenFor(int64_t roleLev) {
    return roleLev >= devilTrainOpenLevel();
}

std::string devilTrainLevelRefusal() {
    return withNumber("需要%s级才可参加~请努力升级哟~", devilTrainOpenLevel());
}

std::string devilTrainTeamPrompt() {
    return withNumber("至少%s人组队方可挑战，是否寻觅队伍？", devilTrainTeamSize());
}

Value devilTrainBand(int64_t roleLev) {
    const Value bands = base::Config::get("DemonDanceReward1");
    // The first matching row wins, so where bands overlap the lower position decides.
    for (int64_t i = 1; i <= bands.size(); ++i)
        if (holds(bands[i], roleLev)) return bands[i];
    return Value();
}

// Runs the same scan as devilTrainBand, so for one level the position and the row belong together.
std::optional<int64_t> devilTrainLevelStage(int64_t roleLev) {
    const Value bands = base::Config::get("DemonDanceReward1");
    for (int64_t i = 1; i <= bands.size(); ++i)
        if (holds(bands[i], roleLev)) return i;
    return std::nullopt;
}

Value devilTrainGuaranteedReward(int64_t roleLev) {
    const Value band = devilTrainBand(roleLev);
    return band.isTable() ? band : base::Config::get("DemonDanceReward1")[1];
}

std::vector<Value> devilTrainRowsFor(const char* table, int64_t roleLev) {
    std::vector<Value> out;
    const Value rows = base::Config::get(table);
    for (int64_t i = 1; i <= rows.size(); ++i)
        if (holds(rows[i], roleLev)) out.push_back(rows[i]);
    return out;
}

Value devilTrainStarReward(int64_t roleLev, int64_t star) {
    for (const Value& row : devilTrainRowsFor("DemonDanceReward2", roleLev))
        if (row["star"].toInt(0) == star) return row;
    return Value();
}

int64_t devilTrainPreviewRowCount() {
    const int64_t bands = base::Config::get("DemonDanceReward1").size();
    if (bands == 0) return 0;
    // Whole-number division: 12 reward rows over 3 bands give 12 / 3 + 1 = 5. The return above
    // keeps a missing or empty band table from dividing by zero.
    return base::Config::get("DemonDanceReward2").size() / bands + 1;
}

Value devilTrainFighters(int64_t stage) {
    if (stage != 1 && stage != 2) return Value();
    return devilConstants()[stage == 1 ? "mon_bids1" : "mon_bids2"];
}

Value devilTrainFightCell(int64_t stage, int64_t npcId) {
    const Value fighters = devilTrainFighters(stage);
    for (int64_t i = 1; i <= fighters.size(); ++i)
        if (fighters[i][1].toInt(0) == npcId) return Value::array({fighters[i][2], fighters[i][3]});
    return Value();
}

Value devilTrainZone(int64_t roleLev) {
    const Value zones = base::Config::get("DemonDanceGroup");
    for (int64_t i = 1; i <= zones.size(); ++i)
        if (holds(zones[i], roleLev)) return zones[i];
    return Value();
}

// A result of 1 can mean the first zone or no zone at all; devilTrainZone tells the two apart by
// returning nil.
int64_t devilTrainZoneNumber(int64_t roleLev) {
    const Value zones = base::Config::get("DemonDanceGroup");
    for (int64_t i = 1; i <= zones.size(); ++i)
        if (holds(zones[i], roleLev)) return i;
    return 1;
}

std::string devilTrainZoneLabel(int64_t zone) {
    const Value& row = base::Config::get("DemonDanceGroup")[zone];
    if (!row.isTable()) return {};
    return row["name"].toText() + " " + row["min_lev"].toText() + "-" + row["max_lev"].toText() +
           "级";
}

bool devilTrainQualificationRunning(int64_t now) {
    const auto start = weeklyMoment(devilConstants()["start_time1"], now);
    const auto end = weeklyMoment(devilConstants()["end_time1"], now);
    // The window is half-open: the start second counts, the end second does not. If either moment
    // cannot be worked out, the stage counts as not running.
    return start && end && *start <= now && now < *end;
}

std::optional<int64_t> devilTrainChallengeEnd(int64_t now) {
    return weeklyMoment(devilConstants()["end_time2"], now);
}

Value devilTrainBubbles(int64_t list) {
    return base::Config::get("DemonDanceBubble")[list];
}

}  // namespace config
