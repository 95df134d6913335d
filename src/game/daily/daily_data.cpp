/*
 * Holds the daily list's state, built from config tables and then overlaid with server answers.
 * initHuoli and initRichang create the shared records; updateHuoli, updateRichang and updateReward
 * write progress into those same records and fire sorted lists on the global event bus. Level, VIP
 * and guide events adjust the records between answers. The init calls must come before the
 * updates, which only touch records that already exist and add none. Sorting is done on copies, so
 * the member lists keep their own order.
 */
#include "game/daily/daily_data.h"

#include <algorithm>
#include <unordered_map>

#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "engine/core/log.h"
#include "game/daily/daily_events.h"
#include "game/daily/daily_helpers.h"
#include "game/game_events.h"

namespace game {

using engine::Value;

namespace {

using daily_helpers::roleLevel;

// The value of the first band {low, high, value} holding the level; none when none does.
std::optional<int64_t> bandValue(const Value& bands, int64_t level) {
    // Bands are indexed from 1 and both ends count: {10, 20, 5} gives 5 for levels 10 to 20. A
    // band without bounds reads as 1 to 0, which holds no level.
    for (const Value& b : bands.elements()) {
        if (b[1].toInt(1) <= level && level <= b[2].toInt(0)) return b[3].toInt(0);
    }
    return std::nullopt;
}

std::vector<ItemCount> itemPairs(const Value& list) {
    std::vector<ItemCount> out;
    for (const Value& p : list.elements())
        out.emplace_back(p[1].toInt(0), p[2].toInt(0));
    return out;
}

DailyEntryPtr makeEntry(const Value& row) {
    auto e = std::make_shared<DailyEntry>();
    e->id = row["id"].toInt(0);
    e->name = row["name"].toText();
    e->type = row["type"].toInt(0);
    e->ord = row["ord"].toInt(0);
    e->limit_lev = row["limit_lev"].toInt(0);
    e->open_time_str = row["open_time_str"].toText();
    e->ico = row["ico"].toText();
    e->desc = row["desc"].toText();
    e->desc2 = row["desc2"].toText();
    for (const Value& w : row["limit_week"].elements())
        e->limit_week.push_back(w.toInt(0));
    e->desc_cond = row["desc_cond"].toText();
    e->desc_more = row["desc_more"].toText();
    e->desc_time = row["desc_time"].toText();
    e->limit_time = row["limit_time"];
    e->open_time_type = row["open_time_type"].toInt(0);
    e->cli_assets = row["cli_assets"].toText();
    e->cli_state = row["cli_state"].toInt(0);
    e->huoli_id = row["huoli_id"].toInt(0);
    e->item_show = itemPairs(row["item_show"]);
    return e;
}

// The rows of a table map in a fixed order (by key), so the lists do not depend on how the
// file was read.
std::vector<Value> rowsOf(const Value& table) {
    std::vector<std::pair<int64_t, Value>> keyed;
    table.forEach([&](const engine::Key& k, const Value& v) {
        // The sort key is the row's own id field, not the map key. Rows without an id share 0 and
        // keep their visiting order.
        if (v.isTable()) keyed.emplace_back(v["id"].toInt(0), v);
        (void)k;
    });
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Value> out;
    for (auto& [id, v] : keyed)
        out.push_back(std::move(v));
    return out;
}

// An answer list by its entries' `id`, the first entry of an id winning: the design's rows
// find theirs without walking the list once a row.
class ById {
  public:
    // The map stores addresses of the list's entries, not copies, so the list must outlive this
    // object and stay unchanged. Entries without an id are filed under -1.
    explicit ById(const Value& list) {
        for (const Value& v : list.elements())
            entries_.try_emplace(v["id"].toInt(-1), &v);
    }
    // The entry of `id`, or nil.
    const Value& operator[](int64_t id) const {
        static const Value none;
        const auto it = entries_.find(id);
        return it == entries_.end() ? none : *it->second;
    }

  private:
    std::unordered_map<int64_t, const Value*> entries_;
};

}  // namespace

std::shared_ptr<DailyData> DailyData::New() {
    std::shared_ptr<DailyData> d(new DailyData());
    d->initEvent();
    return d;
}

DailyData::~DailyData() {
    DeleteMe();
}

void DailyData::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    // Exchanging each handle for 0 makes a repeated call harmless, which matters because the
    // destructor calls this again after an explicit DeleteMe.
    for (auto* h : {&role_lev_change, &open_daily_icon, &vip_change})
        if (*h) bus.UnBind(std::exchange(*h, 0));
}

void DailyData::initEvent() {
    auto& bus = services::GlobalEvent::getInstance();
    using Args = services::EventArgs;
    // The handlers capture a bare this, so they must be unbound before the object goes away;
    // DeleteMe does that through the stored handles.
    role_lev_change = bus.Bind(RoleRpgEvents::ROLE_LEVEL_CHANGE, [this](const Args& a) {
        // An event without a usable level falls back to the level in the role record.
        onLevelChange(a.empty() ? roleLevel() : a[0].toInt(roleLevel()));
    });
    open_daily_icon = bus.Bind(DailyOuterEvent::OPEN_DAILY_ICON, [this](const Args& a) {
        if (!a.empty() && a[0].isNumber()) onOpenDailyIcon(a[0].toInt());
    });
    vip_change = bus.Bind(VipConst::LEVEL_CHANGE, [this](const Args& a) {
        if (!a.empty() && a[0].isNumber()) onVipChange(a[0].toInt());
    });
}

void DailyData::setOpenViewData(int64_t tab, std::optional<int64_t> id) {
    open_tab = tab;
    selected_id = id;
}

std::optional<int64_t> DailyData::getNewList(int64_t id) const {
    return new_act_list.contains(id) ? std::optional(id) : std::nullopt;
}

HuoliRowPtr DailyData::makeHuoliRow(const Value& row, int64_t level) {
    auto r = std::make_shared<HuoliRow>();
    r->id = row["id"].toInt(0);
    r->name = row["name"].toText();
    r->limit_lev = row["limit_lev"].toInt(0);
    r->max_num = row["max_num"].toInt(0);
    r->ord = row["ord"].toInt(0);
    r->huoli = bandValue(row["huoli"], level).value_or(0);
    r->total_huoli = bandValue(row["total_huoli"], level).value_or(0);
    return r;
}

void DailyData::initHuoli() {
    huoli_list.clear();
    const int64_t level = roleLevel();
    // Rows above the current level are left out here; onLevelChange appends them when an activity
    // that refers to them unlocks.
    for (const Value& row : rowsOf(base::Config::get("Huoli")))
        if (row["limit_lev"].toInt(0) <= level) huoli_list.push_back(makeHuoliRow(row, level));
}

HuoliRowPtr DailyData::getCfgHuoliListById(int64_t id) const {
    for (const auto& r : huoli_list)
        if (r->id == id) return r;
    return nullptr;
}

// Looks up the VIP bonus in two steps: the activity id gives a privilege key, and that key is read
// in the row of the VIP level. A missing key, level or record, or VIP level 0, gives no bonus.
int64_t DailyData::getVipFuli(int64_t id, std::optional<int64_t> vipLevel) {
    const Value key = base::Config::get("ActivityPrivilege")[id];
    if (key.isNil() || !vipLevel || *vipLevel == 0) return 0;
    const Value record = base::Config::get("Privilege")[*vipLevel][key];
    return record.isTable() ? record["val"].toInt(0) : 0;
}

void DailyData::initRichang() {
    daily_list.clear();
    activity_list.clear();
    const Value vip = common::GameData::getInstance().getRoleVo()["vip_lev"];
    const std::optional<int64_t> vipLev =
        vip.isNumber() ? std::optional(vip.toInt()) : std::nullopt;
    for (const Value& row : rowsOf(base::Config::get("RiChang"))) {
        DailyEntryPtr e = makeEntry(row);
        // The limit is the configured base plus the VIP bonus: base 3 with bonus 2 allows 5.
        e->max_num = row["max_num"].toInt(0) + getVipFuli(e->id, vipLev);
        // Type 1 goes to the daily list and type 2 to the activities; rows of other types are
        // dropped.
        if (e->type == 1)
            daily_list.push_back(std::move(e));
        else if (e->type == 2)
            activity_list.push_back(std::move(e));
    }
}

std::vector<HuoliRowPtr> DailyData::updateHuoli(const Value& answerRows) {
    const int64_t level = roleLevel();
    const Value cfg = base::Config::get("Huoli");
    const ById answered(answerRows);
    for (const auto& r : huoli_list) {
        // Counters are cleared first, so a row the answer leaves out shows zero instead of its
        // previous progress.
        r->cur_num = 0;
        r->cur_huoli = 0;
        const Value& got = answered[r->id];
        if (got.isNil()) continue;
        r->cur_num = got["num"].toInt(0);
        r->cur_huoli = got["val"].toInt(0);
        for (const Value& row : rowsOf(cfg))
            if (row["id"].toInt(0) == r->id)
                if (auto v = bandValue(row["total_huoli"], level)) r->total_huoli = *v;
    }
    // Copies only the pointers: the sorted list and huoli_list share the same rows, so a change to
    // a row shows in both.
    std::vector<HuoliRowPtr> sorted = huoli_list;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->ord < b->ord; });
    services::GlobalEvent::getInstance().Fire(DailyEvent::HOULI_DATA_CHANGE, {listValue(sorted)});
    return sorted;
}

void DailyData::updateRichang(const Value& answer) {
    // Without a weekday in the answer, -1 matches no ordinary weekday, so entries limited to
    // certain days drop out and unlimited ones stay.
    const int64_t week = answer["week"].toInt(-1);
    const ById done(answer["richang_list"]);
    const ById states(answer["status_list"]);
    const auto pass = [&](std::vector<DailyEntryPtr>& list) {
        std::vector<DailyEntryPtr> taken;
        for (const auto& e : list) {
            // The count falls back to 0 when the answer has no entry for the id, whereas the
            // status below keeps its previous value. Both are written before the weekday filter,
            // so hidden entries stay current too.
            e->num = done[e->id]["num"].toInt(0);
            const Value& st = states[e->id];
            if (!st.isNil()) e->status = st["num"].toInt(e->status);
            if (e->limit_week.empty() ||
                std::find(e->limit_week.begin(), e->limit_week.end(), week) != e->limit_week.end())
                taken.push_back(e);
        }
        return taken;
    };
    std::vector<DailyEntryPtr> acts = pass(activity_list);
    std::vector<DailyEntryPtr> daily = pass(daily_list);
    // Status comes first and ord only breaks ties: status 1 with ord 9 precedes status 2 with ord
    // 1.
    std::stable_sort(acts.begin(), acts.end(), [](const auto& a, const auto& b) {
        return a->status != b->status ? a->status < b->status : a->ord < b->ord;
    });
    std::stable_sort(daily.begin(), daily.end(),
                     [](const auto& a, const auto& b) { return a->ord < b->ord; });
    services::GlobalEvent::getInstance().Fire(DailyEvent::DAILY_DATA_CHANGE,
                                              {listValue(acts), listValue(daily)});
}

void DailyData::updateReward(const std::optional<std::vector<int64_t>>& claimed,
                             std::optional<int64_t> total) {
    // Needs the step list, the claims and the total together; until all three are there nothing
    // changes and no event fires.
    if (!huoli_limit_list || !claimed || !total) return;
    std::vector<HuoliStepPtr> steps = *huoli_limit_list;
    for (const auto& s : steps) {
        // Claims are matched by threshold, not by position. With 50 claimed and a total of 60,
        // step 50 is claimed and met, while step 100 is neither.
        s->is_get = std::find(claimed->begin(), claimed->end(), s->huoli) != claimed->end();
        s->is_meet = s->huoli <= *total;
    }
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& a, const auto& b) { return a->huoli < b->huoli; });
    services::GlobalEvent::getInstance().Fire(DailyEvent::HUOLI_STEP_CHANGE, {listValue(steps)});
    // After the ascending sort the last step has the highest threshold, which becomes the full
    // length of the progress track; with no steps it is 0.
    maxProgress = steps.empty() ? 0 : steps.back()->huoli;
}

void DailyData::onLevelChange(int64_t level) {
    const Value huoli = base::Config::get("Huoli");
    for (const Value& row : rowsOf(base::Config::get("RiChang"))) {
        // The default of -1 keeps rows without a level limit from matching a real level.
        if (row["limit_lev"].toInt(-1) != level) continue;
        addNew(row["id"].toInt(0));
        const int64_t huoliId = row["huoli_id"].toInt(0);
        // Several activities can name the same vitality row; this check keeps it from being added
        // twice.
        if (getCfgHuoliListById(huoliId)) continue;
        for (const Value& h : rowsOf(huoli))
            if (h["id"].toInt(0) == huoliId && h["limit_lev"].toInt(0) <= level)
                huoli_list.push_back(makeHuoliRow(h, level));
    }
}

void DailyData::onOpenDailyIcon(int64_t id) {
    // Ids without a RiChang row are ignored, so neither the new mark nor the guide target can name
    // an unknown entry.
    if (!base::Config::get("RiChang")[id].isTable()) return;
    addNew(id);
    setGuilderID(id);
}

void DailyData::onVipChange(int64_t vipLevel) {
    for (const Value& row : rowsOf(base::Config::get("RiChang"))) {
        const int64_t id = row["id"].toInt(0);
        DailyEntryPtr target;
        for (const auto& e : daily_list)
            if (e->id == id) target = e;
        if (!target)
            for (const auto& e : activity_list)
                if (e->id == id) target = e;
        // Starts again from the configured base instead of adding to the current limit, so
        // repeated VIP changes do not pile up: base 3 going from bonus 1 to bonus 2 gives 5, not
        // 6.
        if (target) target->max_num = row["max_num"].toInt(0) + getVipFuli(id, vipLevel);
    }
}

// Picks the band holding the level, after capping the level at four above the world level: role 70
// in world 60 counts as 64. In a gap the first band above wins, so with 55-60 and 70-80 level 64
// gets 70-80. Above all bands the last one stays chosen. This relies on the bands being listed in
// ascending order.
Value DailyData::getYeWaiFengmoInfo() const {
    const int64_t level =
        std::min<int64_t>(roleLevel(), common::GlobalConstants::getInstance().WORLD_LEV + 4);
    Value candidate;
    bool noneAbove = true;
    for (const Value& band : base::Config::get("GuajiInfo").elements()) {
        const int64_t l = band["lev_l"].toInt(0);
        const int64_t r = band["lev_r"].toInt(0);
        if (r < level) {
            candidate = band;
        } else if (l <= level && level <= r) {
            candidate = band;
            break;
        } else if (level < l && noneAbove) {
            candidate = band;
            // Later bands lie even further above, so only the first of them may replace the
            // candidate.
            noneAbove = false;
        }
    }
    return candidate;
}

}  // namespace game
