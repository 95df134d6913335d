/*
 * Looks up artifact placements and the recipes and levels of the life skills. recipeTable picks a
 * skill's table, and byOpenLevel splits the skills into two kinds: those whose recipes open at a
 * single open_lev and those whose recipes cover a lev_min to lev_max range. liveOpenRecipes serves
 * the first kind and liveRecipeAt the second; each returns nothing for the other.
 */
#include "config/artifact_tables.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "config/career_map.h"

namespace config {

namespace {

using engine::Key;
using engine::Value;

const char* recipeTable(LiveSkill skill) {
    switch (skill) {
        case LiveSkill::Charm:
            return "LiveFu";
        case LiveSkill::Tailoring:
            return "LiveCai";
        case LiveSkill::Forging:
            return "LiveDa";
        case LiveSkill::Cooking:
            // Leaves the switch for the return below, which also gives any value outside the enum
            // a table name.
            break;
    }
    return "LivePeng";
}

bool byOpenLevel(LiveSkill skill) {
    return skill == LiveSkill::Tailoring || skill == LiveSkill::Forging;
}

}  // namespace

Value artifactPlacements(int64_t career) {
    return base::Config::get("ArtifaceImage")[career];
}

Value liveLearnRecord(int64_t type, int64_t level) {
    return base::Config::get("LiveLev")[type][level];
}

int64_t liveMaxLevel(int64_t type) {
    int64_t count = 0;
    base::Config::get("LiveLev")[type].forEach([&](const Key& k, const Value& v) {
        // Counts records instead of taking the largest key, so the count equals the highest level
        // as long as levels run from 1 without gaps.
        if (k.isInt() && k.asInt() >= 1 && v.isTable()) ++count;
    });
    return count;
}

std::vector<Value> liveOpenRecipes(LiveSkill skill, int64_t level) {
    std::vector<Value> out;
    if (!byOpenLevel(skill)) return out;
    const Value rows = base::Config::get(recipeTable(skill));
    for (int64_t i = 1; i <= rows.size(); ++i) {
        // Stopping here relies on rows in ascending open_lev: for 10, 20, 30 and level 25 the
        // first two are returned.
        if (rows[i]["open_lev"].toInt() > level) break;
        out.push_back(rows[i]);
    }
    return out;
}

Value liveRecipeAt(LiveSkill skill, int64_t level) {
    if (byOpenLevel(skill)) return {};
    const Value rows = base::Config::get(recipeTable(skill));
    const int64_t n = rows.size();
    if (n == 0) return {};
    // With a last lev_max of 60, level 75 is looked up as 60; without a lev_max the level stays as
    // it is.
    if (skill == LiveSkill::Charm) level = std::min(level, rows[n]["lev_max"].toInt(level));
    Value found;
    for (int64_t i = 1; i <= n; ++i) {
        const Value& row = rows[i];
        // The search goes on after a match, so where ranges 1-10 and 10-20 meet, level 10 gets the
        // second row.
        if (row["lev_min"].toInt() <= level && level <= row["lev_max"].toInt()) found = row;
    }
    return found;
}

int64_t liveLowestLevel(LiveSkill skill) {
    const Value first = base::Config::get(recipeTable(skill))[1];
    return first[byOpenLevel(skill) ? "open_lev" : "lev_min"].toInt(0);
}

int64_t liveCharmProduct(const Value& recipe, int64_t career) {
    return careerMapEntry(recipe["out"], career).toInt(0);
}

}  // namespace config
