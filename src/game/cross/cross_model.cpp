/*
 * Keeps what is known about the player's group of servers and answers questions on names, progress
 * and opened systems. config clears the state and publishes some answers as feature links;
 * messages then fill it through the setters. setProgData should come before setStepData, which
 * writes the player's own value into the progress record. An unset optional means that nothing has
 * arrived yet, which several answers treat differently from an empty list or a zero. The indexes
 * of the design tables are built at first use and kept until the next config.
 */
#include "game/cross/cross_model.h"

#include <algorithm>
#include <vector>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "config/world_table_support.h"
#include "game/message_fields.h"

namespace game {

using engine::Value;

namespace {

// For example torvak_12 gives 12; an id without an underscore is returned whole.
std::string afterLastUnderscore(const std::string& srvId) {
    const size_t cut = srvId.rfind('_');
    return cut == std::string::npos ? srvId : srvId.substr(cut + 1);
}

// A link's caller may leave an argument out; a missing or non-text one becomes nullopt.
std::optional<std::string> optText(const std::vector<Value>& a, size_t i) {
    if (i >= a.size() || !a[i].isText()) return std::nullopt;
    return a[i].toText();
}

}  // namespace

// Resetting the two design indexes makes them build again from the tables at their next use. Some
// links capture this, so the model must live as long as they can be called.
void CrossModel::config() {
    servers_.reset();
    progData = Value();
    cur_step.reset();
    cur_merge.reset();
    stepList.reset();
    mergeList.reset();
    funList.reset();
    using base::FeatureLinks;
    FeatureLinks::fill("CrossModel.isTheSame", [this](const std::vector<Value>& a) {
        return Value(isTheSame(optText(a, 0)));
    });
    FeatureLinks::fill("CrossModel.getTorvakName", [](const std::vector<Value>& a) {
        const auto tag = getTorvakName(optText(a, 0).value_or(""));
        return tag ? Value(*tag) : Value();
    });
    FeatureLinks::fill("CrossModel.getSrvRoleName", [](const std::vector<Value>& a) {
        return Value(getSrvRoleName(optText(a, 0).value_or(""), optText(a, 1).value_or("")));
    });
    FeatureLinks::fill("CrossModel.getSrvNo",
                       [](const std::vector<Value>& a) { return Value(getSrvNo(optText(a, 0))); });
    FeatureLinks::fill("CrossModel.isChatOpen",
                       [this](const std::vector<Value>&) { return Value(isChatOpen()); });
}

// 10995 stays here, the one handler of the group list; the progress controller does not bind it
// again.
void CrossModel::registerProtocals() {
    RegisterProtocal(10995);
    defineHandler("handle_10995", [this](const Value& msg) {
        const MessageFields fields(10995, msg);
        // A message without srv_list leaves the former group as it was.
        if (const Value* list = fields.find("srv_list")) setServerList(*list);
    });
}

// ---- names

void CrossModel::setServerList(const Value& list) {
    // Built aside and then put in place whole, so servers that left the group disappear. Repeated
    // ids merge, and rows without a text id are skipped.
    std::unordered_set<std::string> set;
    for (int64_t i = 1; i <= list.size(); ++i) {
        if (list[i]["srv_id"].isText()) set.insert(list[i]["srv_id"].toText());
    }
    servers_ = std::move(set);
}

bool CrossModel::isTheSame(const std::optional<std::string>& srvId) const {
    // Before a list arrives, or without an id, a server counts as the player's own group, so names
    // stay without a prefix. After an empty list every given id counts as foreign.
    if (!servers_ || !srvId) return true;
    return servers_->contains(*srvId);
}

std::string CrossModel::getSrvRoleName(const std::string& name, const std::string& srvId) {
    // Name Ann with id torvak_12 gives [S12]Ann.
    return "[S" + afterLastUnderscore(srvId) + "]" + name;
}

std::string CrossModel::getRoleName(const std::string& name, const std::string& srvId) const {
    return isTheSame(srvId) ? name : getSrvRoleName(name, srvId);
}

std::string CrossModel::getSrvNo(const std::optional<std::string>& srvId) {
    return srvId ? afterLastUnderscore(*srvId) : "1";
}

// The whole code must match; any other code gives nullopt, which the feature link turns into nil.
std::optional<std::string> CrossModel::getTorvakName(const std::string& platformCode) {
    if (platformCode == "torvak") return "S";
    if (platformCode == "torvakios") return "F";
    if (platformCode == "torvakm") return "M";
    if (platformCode == "torvakn") return "N";
    return std::nullopt;
}

// ---- progress

bool CrossModel::isOpenCross() const {
    return progData.isTable() && progData["is_open"].toInt(0) == 1;
}

void CrossModel::setProgData(const Value& record) {
    progData = record;
    // A field missing from the record becomes 0, which still differs from an unset step:
    // isCrossOpen refuses all systems while the step is unset.
    cur_step = record["step"].toInt(0);
    cur_merge = record["merge_index"].toInt(0);
}

// Replaces the step list as a whole. A list that is not a table leaves it set but empty.
void CrossModel::setStepData(const Value& list) {
    StepList built;
    const Value me = common::GameData::getInstance().getRoleVo();
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
        const Value& element = list[i];
        const int64_t step = element["step"].toInt(0);
        const Value& servers = element["srv_list"];
        // The first element of a step supplies its servers; a repeated step does not replace them.
        if (!built.contains(step)) {
            std::vector<StepPair> pairs;
            for (int64_t j = 1; servers.isTable() && j <= servers.size(); ++j)
                pairs.push_back({afterLastUnderscore(servers[j]["srv_id"].toText()), servers[j]});
            // As text, so "10" sorts before "9": the design's order.
            std::stable_sort(pairs.begin(), pairs.end(),
                             [](const StepPair& a, const StepPair& b) { return a.no < b.no; });
            built[step] = std::move(pairs);
        }
        // For the current step, the val of the player's own server is copied into the progress
        // record. setProgData replaces that record, so the copy has to be made again after it.
        if (cur_step && step == *cur_step && me.isTable() && progData.isTable()) {
            const std::string own = me["srv_id"].toText();
            for (int64_t j = 1; servers.isTable() && j <= servers.size(); ++j) {
                if (servers[j]["srv_id"].toText() != own) continue;
                progData.set("val", servers[j]["val"]);
                break;
            }
        }
    }
    stepList = std::move(built);
}

// The pointer leads into stepList and is good until the next setStepData or config. Null means no
// list or no such step.
const std::vector<CrossModel::StepPair>* CrossModel::getStepData(int64_t step) const {
    if (!stepList) return nullptr;
    const auto it = stepList->find(step);
    return it == stepList->end() ? nullptr : &it->second;
}

// A step with a reward to collect comes first. Otherwise it is the step after the current one, at
// most 4: current 2 gives 3 and current 4 stays 4. Without progress it is 1.
int64_t CrossModel::getTopStep() const {
    if (stepList) {
        for (const auto& [step, pairs] : *stepList) {
            for (const StepPair& p : pairs) {
                if (p.data["can_reward"].toInt(0) == 1) return step;
            }
        }
    }
    if (!cur_step) return 1;
    return std::min<int64_t>(4, *cur_step + 1);
}

// Clears can_reward on the first server of the step whose role list holds the player, and returns
// true only if one was found.
bool CrossModel::onStepDataUpdate(int64_t step) {
    if (!stepList) return false;
    const auto it = stepList->find(step);
    if (it == stepList->end()) return false;
    const Value me = common::GameData::getInstance().getRoleVo();
    const std::string srv = me["srv_id"].toText();
    const int64_t rid = me["rid"].toInt(0);
    for (StepPair& p : it->second) {
        const Value& roles = p.data["role_list"];
        for (int64_t i = 1; roles.isTable() && i <= roles.size(); ++i) {
            // Role ids are compared together with the server id. The defaults differ, 0 for the
            // player and -1 for the row, so two missing ids do not match.
            if (roles[i]["srv_id"].toText() == srv && roles[i]["rid"].toInt(-1) == rid) {
                p.data.set("can_reward", Value(0));
                return true;
            }
        }
    }
    return false;
}

// ---- design indexes

const std::map<int64_t, std::map<int64_t, Value>>& CrossModel::getMergeList() const {
    // Indexes the rows by merge_index and then by step; of two rows with the same pair the later
    // one read stays.
    if (!mergeList) {
        mergeList.emplace();
        const Value rows = config::worldTable("GroupControl");
        rows.forEach([this](const engine::Key&, const Value& row) {
            if (!row.isTable()) return;
            (*mergeList)[row["merge_index"].toInt(0)][row["step"].toInt(0)] = row;
        });
    }
    return *mergeList;
}

Value CrossModel::getMergeStep(int64_t mergeIndex, int64_t step) const {
    const auto& list = getMergeList();
    const auto set = list.find(mergeIndex);
    // Either key missing gives a nil value. find is used so that a lookup adds no empty entry.
    if (set == list.end()) return Value();
    const auto row = set->second.find(step);
    return row == set->second.end() ? Value() : row->second;
}

Value CrossModel::getCurMergConf(int64_t step) const {
    return getMergeStep(getCurMerge(), step);
}

const std::map<int64_t, std::vector<Value>>& CrossModel::getFunList() const {
    // Several systems can open at one step, so each step keeps a list of rows in the order they
    // are read.
    if (!funList) {
        funList.emplace();
        config::worldTable("ControlSys").forEach([this](const engine::Key&, const Value& row) {
            if (row.isTable()) (*funList)[row["need_step"].toInt(0)].push_back(row);
        });
    }
    return *funList;
}

// The pointer leads into the kept index and is good until config resets it; null means that no
// system opens at exactly this step.
const std::vector<Value>* CrossModel::getStepFuns(int64_t step) const {
    const auto& list = getFunList();
    const auto it = list.find(step);
    return it == list.end() ? nullptr : &it->second;
}

// ---- gates

bool CrossModel::isCrossOpen(int64_t id) const {
    const Value row = config::worldRow("ControlSys", Value(id));
    // Closed for an unknown system or before any progress. With need_step 2, step 1 is closed and
    // step 2 is open; a row without need_step opens as soon as progress has arrived.
    if (!row.isTable() || !cur_step) return false;
    return *cur_step >= row["need_step"].toInt(0);
}

bool CrossModel::isRankOpen() const {
    // Either condition is enough: a high enough role level opens the ranking even before any
    // progress has arrived.
    return common::GameData::getInstance().getRoleLev() >= kRankLev ||
           isCrossOpen(CrossServerTarget::Rank);
}

}  // namespace game
