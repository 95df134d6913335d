/*
 * Answers guild dungeon questions from configuration tables that each call fetches anew by name,
 * so no state is kept between calls. Rows and lists count from 1, and a missing number falls back
 * to the default given to toInt. Both rank lookups share one band search, and the personal rewards
 * are built from the band it finds. The weekly targets instead join server reports with table
 * rows.
 */
#include "config/guild_dungeon_tables.h"

#include <algorithm>
#include <map>

#include "base/lazy_loader.h"

namespace config {

namespace {

using engine::Key;
using engine::Value;

Value staticRow() {
    return base::Config::get("GuildDungeonStatic");
}

// Both ends of a band are inclusive, and the first match in table order wins. A missing rank1
// opens the band at 1; a missing rank2 reads 0, so such a band holds no positive rank.
Value bandOf(const char* table, int64_t rank) {
    const Value bands = base::Config::get(table);
    for (int64_t i = 1; i <= bands.size(); ++i) {
        const Value& band = bands[i];
        if (band["rank1"].toInt(1) <= rank && rank <= band["rank2"].toInt(0)) return band;
    }
    return Value();
}

}  // namespace

int64_t guildDungeonLevelLimit() {
    return staticRow()["lev_limit"].toInt(50);
}

int64_t guildDungeonHpMax() {
    return staticRow()["hp_max"].toInt(1000);
}

int64_t guildDungeonMaxWave() {
    return staticRow()["max_wave"].toInt(6);
}

std::string guildDungeonRuleText() {
    return base::Config::get("GuildDungeonContent")[1]["sub"]["content"].toText();
}

std::vector<int64_t> guildDungeonFreeHours(int64_t weekday) {
    std::vector<int64_t> free;
    // Without this check a weekday that has no row would block nothing and could pass for a day
    // with 24 free hours.
    if (weekday < 1 || weekday > 7) return free;
    const Value listed = base::Config::get("GuildDungeonTime")[weekday];
    for (int64_t hour = 0; hour < 24; ++hour) {
        bool blocked = false;
        // The default -1 equals no hour, so an entry that is not a number cannot block midnight.
        for (int64_t i = 1; i <= listed.size() && !blocked; ++i)
            blocked = listed[i].toInt(-1) == hour;
        if (!blocked) free.push_back(hour);
    }
    return free;
}

// A negative use count is taken as 0, so it cannot lift the result above the limit: with limit 3,
// used 5 gives 0 and used -2 gives 3.
int64_t guildDungeonSkillUsesLeft(int64_t skillId, int64_t used) {
    const Value& row = base::Config::get("GuildDungeonShop")[skillId];
    if (!row.isTable()) return 0;
    return std::max<int64_t>(0, row["limit"].toInt(0) - std::max<int64_t>(0, used));
}

std::vector<Value> guildDungeonSkillsRightToLeft() {
    static constexpr int64_t kRank[] = {2, 3, 4, 1};
    // The index in kRank is the sort rank, so id 2 gets 0 and id 1 gets 3. Other ids get 4 + id
    // (id 5 gets 9), which puts them behind these four.
    const auto rankOf = [](int64_t id) {
        const auto* at = std::find(std::begin(kRank), std::end(kRank), id);
        return at == std::end(kRank) ? 4 + id : at - std::begin(kRank);
    };
    std::vector<Value> rows;
    const Value shop = base::Config::get("GuildDungeonShop");
    for (int64_t i = 1; i <= shop.size(); ++i)
        if (shop[i].isTable()) rows.push_back(shop[i]);
    std::stable_sort(rows.begin(), rows.end(), [&](const Value& a, const Value& b) {
        return rankOf(a["id"].toInt()) < rankOf(b["id"].toInt());
    });
    return rows;
}

size_t guildDungeonWeekTargetCount() {
    return base::Config::get("GuildDungeonWeek").count();
}

std::vector<ShownTarget> guildDungeonShownTargets(const std::vector<WeeklyTargetReport>& reports) {
    const Value week = base::Config::get("GuildDungeonWeek");
    // The map orders kinds by their code text, which is why the picks are sorted again at the end.
    std::map<std::string, std::vector<ShownTarget>> byKind;
    for (const WeeklyTargetReport& r : reports) {
        const Value& row = week[r.id];
        if (!row.isTable()) continue;
        byKind[row["code"].toText()].push_back(ShownTarget{row, r});
    }
    std::vector<ShownTarget> shown;
    for (auto& [code, targets] : byKind) {
        std::stable_sort(
            targets.begin(), targets.end(),
            [](const ShownTarget& a, const ShownTarget& b) { return a.report.id < b.report.id; });
        // The last target stands unless an earlier one is still open. With needs 5, 10 and 20 and
        // progress 10 on each, the third is picked, since 10 does not exceed 10.
        const ShownTarget* pick = &targets.back();
        for (const ShownTarget& t : targets) {
            if (t.row["args"][1].toInt(0) > t.report.progress) {
                pick = &t;
                break;
            }
        }
        shown.push_back(*pick);
    }
    // Each list in byKind is sorted by now, so front() holds the kind's lowest id. A kind with ids
    // 1 and 4 that shows 4 still stands before a kind whose only id is 2.
    std::sort(shown.begin(), shown.end(), [&](const ShownTarget& a, const ShownTarget& b) {
        const auto lowest = [&](const ShownTarget& t) {
            return byKind[t.row["code"].toText()].front().report.id;
        };
        return lowest(a) < lowest(b);
    });
    return shown;
}

Value guildDungeonPersonalRankBand(int64_t rank) {
    return bandOf("GuildDungeonRank", rank);
}

Value guildDungeonGuildRankBand(int64_t rank) {
    return bandOf("GuildDungeonGuildRank", rank);
}

std::vector<Value> guildDungeonPersonalRankRewards(int64_t rank) {
    std::vector<Value> out;
    const Value band = guildDungeonPersonalRankBand(rank);
    const Value items = band["item"];
    for (int64_t i = 1; i <= items.size(); ++i)
        if (items[i].isTable()) out.push_back(items[i]);
    const Value assets = band["assets"];
    const Value codes = base::Config::get("AssetsEnToCode");
    for (int64_t i = 1; i <= assets.size(); ++i) {
        const Value& pair = assets[i];
        // An asset may name its code as a word, looked up here, or give the number directly.
        const Value& code = pair[1].isText() ? codes[pair[1].textRef()] : pair[1];
        if (!code.isNumber()) continue;
        out.push_back(Value::array({code, pair[2]}));
    }
    return out;
}

Value guildDungeonHardAwardData(int64_t difficulty, int64_t page) {
    Value found;
    base::Config::get("GuildDungeonShowReward")[difficulty].forEach(
        [&](const Key& k, const Value& rows) {
            // Key 30002 belongs to page 2. The isNil test keeps the first match visited, as the
            // walk goes on through the remaining keys.
            if (found.isNil() && k.isInt() && k.asInt() % 10000 == page) found = rows;
        });
    return found.isTable() ? found : Value::table();
}

int64_t guildDungeonDifficultyCount() {
    return base::Config::get("GuildDungeonShowReward").size();
}

}  // namespace config
