/*
 * Turns the stored rise and resource answers, together with the Promote config tables, into sorted
 * rows, grades and text for the guide. setRiseData flattens an answer into a map by system id;
 * valuesOf reads that map, and both the rise rows and the recommendation lines rely on it. Ways
 * are grouped by catalog on first use and kept until config runs, while their finish flags are
 * taken from the stored answer on each call.
 */
#include "game/advance/advance_model.h"

#include <algorithm>

#include "common/game_data.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "config/world_table_support.h"

namespace game {

using engine::Value;

namespace {

constexpr int64_t kMarriedOnlyOff = 10035;  // never offered to a married role
constexpr int64_t kMarriedOnlyOn = 10036;   // offered to a married role only

int64_t roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

bool wayOffered(int64_t wayId, bool married) {
    if (married && wayId == kMarriedOnlyOff) return false;
    if (!married && wayId == kMarriedOnlyOn) return false;
    return true;
}

// A row without a numeric priority counts as 1, the same default WayRow starts with.
int64_t priorityOf(const Value& row) {
    return row["priority"].isNumber() ? row["priority"].toInt() : 1;
}

}  // namespace

void AdvanceModel::config() {
    srvRiseD = Value();
    srvRiseList.clear();
    srvResoD = Value();
    resourceWays.reset();
}

void AdvanceModel::setRiseData(const Value& answer) {
    srvRiseD = answer;
    // Cleared first, so that a system missing from the new answer does not keep its old values.
    srvRiseList.clear();
    const Value& promote = answer["promote"];
    // Lists count from 1. The table test sits in the loop condition, so an answer without the list
    // simply leaves the map empty.
    for (int64_t i = 1; promote.isTable() && i <= promote.size(); ++i) {
        std::map<int64_t, int64_t> values;
        const Value& inner = promote[i]["val"];
        for (int64_t j = 1; inner.isTable() && j <= inner.size(); ++j)
            values[inner[j]["code"].toInt(0)] = inner[j]["val"].toInt(0);
        // If a code appears twice, the later entry replaces the earlier one.
        srvRiseList[promote[i]["code"].toInt(0)] = std::move(values);
    }
}

AdvanceModel::Values AdvanceModel::valuesOf(int64_t id) const {
    Values v;
    const auto it = srvRiseList.find(id);
    if (it == srvRiseList.end()) return v;
    // A position the answer left out reads as 0.
    const auto at = [&](int64_t pos) {
        const auto f = it->second.find(pos);
        return f == it->second.end() ? 0 : f->second;
    };
    // The presence of position 4 picks the layout, even if its value is 0. Values 3, 40, 50, 80
    // give p 3, c 40, t 50 and r 80; values 40, 50, 80 give the same c, t and r, with p left at 0.
    v.four = it->second.contains(4);
    if (v.four) {
        v.p = at(1);
        v.c = at(2);
        v.t = at(3);
        v.r = at(4);
    } else {
        v.c = at(1);
        v.t = at(2);
        v.r = at(3);
    }
    return v;
}

std::vector<AdvanceModel::RiseRow> AdvanceModel::getRiseList() const {
    std::vector<RiseRow> out;
    const int64_t lev = roleLev();
    config::worldTable("Promote").forEach([&](const engine::Key& k, const Value& row) {
        if (!k.isInt() || !row.isTable()) return;
        // A row without display_lev counts as level 0 and passes for a role of level 0 or more.
        if (row["display_lev"].toInt(0) > lev) return;
        RiseRow r;
        r.id = k.asInt();
        r.conf = row;
        const auto it = srvRiseList.find(r.id);
        if (it != srvRiseList.end()) r.srvD = it->second;
        r.rate = valuesOf(r.id).r;
        // A row marked is_hide disappears once complete: at rate 99 it is still listed, at 100 it
        // is dropped.
        if (row["is_hide"].toInt(0) == 1 && r.rate >= 100) return;
        out.push_back(std::move(r));
    });
    // Lowest rate first. The stable sort keeps equal rates in the order the table was walked, and
    // systems without an answer count as rate 0.
    std::stable_sort(out.begin(), out.end(),
                     [](const RiseRow& a, const RiseRow& b) { return a.rate < b.rate; });
    return out;
}

std::vector<AdvanceModel::ResoRow> AdvanceModel::getResourceList() const {
    std::vector<ResoRow> out;
    const int64_t lev = roleLev();
    const bool married = common::GameData::getInstance().isMarry();
    const Value ways = config::worldTable("Promote_Way");
    config::worldTable("Promote_Catalog").forEach([&](const engine::Key& k, const Value& row) {
        if (!k.isInt() || !row.isTable()) return;
        // Both bounds are inclusive. A missing lev_max reads as 0, which excludes a role of any
        // higher level.
        if (row["lev_min"].toInt(0) > lev || lev > row["lev_max"].toInt(0)) return;
        std::vector<std::pair<int64_t, std::string>> mine;
        ways.forEach([&](const engine::Key& wk, const Value& way) {
            if (!wk.isInt() || !way.isTable()) return;
            if (way["belong_catalog_id"].toInt(0) != k.asInt()) return;
            if (!wayOffered(wk.asInt(), married)) return;
            mine.emplace_back(priorityOf(way), way["channel_name"].toText());
        });
        // Sorted before joining, because the description lists the names in priority order.
        std::stable_sort(mine.begin(), mine.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        ResoRow r;
        r.id = k.asInt();
        r.conf = row;
        r.priority = row["priority"].toInt(0);
        // The separator goes in only once some text exists, so names A and B become "A、B" with
        // nothing in front.
        for (const auto& [p, name] : mine)
            r.desc += (r.desc.empty() ? "" : "、") + name;
        out.push_back(std::move(r));
    });
    std::stable_sort(out.begin(), out.end(),
                     [](const ResoRow& a, const ResoRow& b) { return a.priority < b.priority; });
    return out;
}

std::vector<AdvanceModel::WayRow> AdvanceModel::getResourceWays(int64_t catalogId) {
    if (!resourceWays) {
        resourceWays.emplace();
        const bool married = common::GameData::getInstance().isMarry();
        config::worldTable("Promote_Way").forEach([&](const engine::Key& k, const Value& way) {
            if (!k.isInt() || !way.isTable() || !wayOffered(k.asInt(), married)) return;
            Value copy = way;
            (*resourceWays)[way["belong_catalog_id"].toInt(0)].push_back(copy);
        });
    }
    // Rebuilt on each call, so a newer resource answer takes effect without regrouping the ways.
    // Before an answer the map is empty and the ways count as unfinished.
    std::map<int64_t, int64_t> flags;
    const Value& res = srvResoD["resource"];
    for (int64_t i = 1; res.isTable() && i <= res.size(); ++i)
        flags[res[i]["code"].toInt(0)] = res[i]["val"].toInt(0);
    std::vector<WayRow> open, done;
    const auto it = resourceWays->find(catalogId);
    if (it == resourceWays->end()) return {};
    const int64_t lev = roleLev();
    for (const Value& way : it->second) {
        // The level is tested here and not during grouping, so ways appear as the role levels up
        // while the groups stay cached.
        if (way["display_lev"].toInt(0) > lev) continue;
        WayRow r;
        r.conf = way;
        r.id = way["id"].toInt(0);
        r.priority = priorityOf(way);
        const auto f = flags.find(way["resource_id"].toInt(0));
        // A flag of 1 marks the way finished; a missing flag or another value leaves it open.
        r.finish = f != flags.end() && f->second == 1;
        (r.finish ? done : open).push_back(std::move(r));
    }
    const auto byPriority = [](const WayRow& a, const WayRow& b) {
        return a.priority < b.priority;
    };
    // The two groups are sorted apart and then joined, so an open way of priority 3 still comes
    // before a finished way of priority 1.
    std::stable_sort(open.begin(), open.end(), byPriority);
    std::stable_sort(done.begin(), done.end(), byPriority);
    open.insert(open.end(), done.begin(), done.end());
    return open;
}

// The rate is held between 5 and 100 for the bar, while the band is chosen by thresholds whose
// lower bound is inclusive. Rate 0 gives band 1 at 5 percent, 25 starts band 2, and 130 gives band
// 4 at 100 percent.
AdvanceModel::Band AdvanceModel::getProgressData(int64_t rate) {
    const int64_t r = std::max<int64_t>(rate, 5);
    Band b;
    b.percent = static_cast<double>(std::min<int64_t>(r, 100));
    if (r < 25)
        b = {1, "急需提升！", {0, 255, 0, 255}, "bg_jifen1", b.percent};
    else if (r < 50)
        b = {2, "登堂入室！", {11, 155, 255, 255}, "bg_jifen4", b.percent};
    else if (r < 75)
        b = {3, "精益求精！", {255, 0, 252, 255}, "bg_jifen5", b.percent};
    else
        b = {4, "冠绝一时！", {252, 160, 0, 255}, "bg_jifen2", b.percent};
    return b;
}

// The recommendation is raised to at least 1 to avoid dividing by zero. Power 850 against 1000
// gives 0.85 and grade 3; 900 gives grade 4, and equal powers give grade 5.
int64_t AdvanceModel::getPowerRange(int64_t power, int64_t recommended) {
    const double ratio =
        static_cast<double>(power) / static_cast<double>(std::max<int64_t>(recommended, 1));
    if (ratio < 0.6) return 1;
    if (ratio < 0.8) return 2;
    if (ratio < 0.9) return 3;
    if (ratio < 1) return 4;
    // A role far above its recommendation is the top grade, not the lowest.
    return 5;
}

// Returns the first entry with this code, or 0 when there is no answer or no such code.
int64_t AdvanceModel::powerOf(int64_t code) const {
    const Value& power = srvRiseD["power"];
    for (int64_t i = 1; power.isTable() && i <= power.size(); ++i) {
        if (power[i]["code"].toInt(0) == code) return power[i]["val"].toInt(0);
    }
    return 0;
}

int64_t AdvanceModel::powerGrade() const {
    // Code 1 is the role's own power and code 2 the recommended one, matching the two numbers in
    // the window's header.
    return getPowerRange(powerOf(1), powerOf(2));
}

std::string AdvanceModel::recommendLine(int64_t id) const {
    const Values v = valuesOf(id);
    const std::string tmpl = config::worldRow("Promote", Value(id))["recommend"].toText();
    std::string filled;
    // This row shows p as a coloured grade name instead of a number. A p outside 1 to 6 is drawn
    // white, and a grade without a config row uses the fixed name.
    if (id == 3) {
        const std::string color = v.p >= 1 && v.p <= 6 ? config::ConfigColor::qualityColorStr(v.p)
                                                       : std::string("#ffffff");
        const Value grade = config::worldRow("EqmGradeBase", Value(v.p));
        const std::string name = grade.isTable() ? grade["name"].toText() : "凡品";
        filled = common::tipsFormat(
            tmpl,
            {Value(common::tipsFormat("<div fontcolor=%s>%s</div>", {Value(color), Value(name)}))});
    } else if (v.four) {
        // These templates expect the target before p, so the argument order must follow the
        // template text.
        const bool targetFirst = id == 12 || id == 14 || id == 18;
        filled = common::tipsFormat(tmpl, targetFirst ? std::vector<Value>{Value(v.t), Value(v.p)}
                                                      : std::vector<Value>{Value(v.p), Value(v.t)});
    } else {
        filled = common::tipsFormat(tmpl, {Value(v.t), Value(0)});
    }
    // The progress shown is capped at the target: c 70 with t 50 prints (50/50).
    return common::tipsFormat("%s (%s/%s)", {Value(filled), Value(std::min(v.c, v.t)), Value(v.t)});
}

}  // namespace game
