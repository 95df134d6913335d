#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

namespace CrossServerTarget {
// The ControlSys ids of the features the steps open; also the names of their button images.
inline constexpr int64_t Chat = 1;
inline constexpr int64_t Friend = 2;
inline constexpr int64_t Rank = 3;
inline constexpr int64_t Arena = 4;
inline constexpr int64_t XianZun = 5;
inline constexpr int64_t XianMo = 6;
inline constexpr int64_t Race = 7;
inline constexpr int64_t Guild = 8;
inline constexpr int64_t Mine = 9;
}  // namespace CrossServerTarget

// The cross-server state: the servers of the own cross group (10995, replaced whole by each
// message) and the server-aware role names; the group's progress record (18400), its step lists
// (18402) and the feature gates of the steps. A server id is "<platform>_..._<number>".
class CrossModel : public base::Controller<CrossModel> {
  public:
    struct StepPair {
        std::string no;  // the part of srv_id after its last "_"
        engine::Value data;
    };
    using StepList = std::map<int64_t, std::vector<StepPair>>;

    static constexpr int64_t kLeadMisBid = 81074;
    static constexpr int64_t kRankLev = 100;

    // ---- names
    void setServerList(const engine::Value& list);
    // True when srvId is in the own group, when no group has arrived, or without a srvId.
    bool isTheSame(const std::optional<std::string>& srvId) const;
    // "[S<number>]<name>".
    static std::string getSrvRoleName(const std::string& name, const std::string& srvId);
    std::string getRoleName(const std::string& name, const std::string& srvId) const;
    // The part after the last "_"; "1" without a srvId.
    static std::string getSrvNo(const std::optional<std::string>& srvId);
    // The one-letter tag of a platform code, nothing for an unknown code.
    static std::optional<std::string> getTorvakName(const std::string& platformCode);

    // ---- progress
    const engine::Value& getProgData() const { return progData; }
    bool isOpenCross() const;
    void setProgData(const engine::Value& record);
    int64_t getCurStep() const { return cur_step.value_or(1); }
    int64_t getCurMerge() const { return cur_merge.value_or(0); }
    bool hasCurStep() const { return cur_step.has_value(); }
    void setStepData(const engine::Value& stepList);
    // One step's list sorted by server number as text; null without one.
    const std::vector<StepPair>* getStepData(int64_t step) const;
    bool hasStepData() const { return stepList.has_value(); }
    int64_t getTopStep() const;
    bool onStepDataUpdate(int64_t step);

    // ---- design indexes
    const std::map<int64_t, std::map<int64_t, engine::Value>>& getMergeList() const;
    engine::Value getMergeStep(int64_t mergeIndex, int64_t step) const;
    engine::Value getCurMergConf(int64_t step) const;
    const std::map<int64_t, std::vector<engine::Value>>& getFunList() const;
    const std::vector<engine::Value>* getStepFuns(int64_t step) const;

    // ---- gates
    bool isCrossOpen(int64_t id) const;
    bool isChatOpen() const { return isCrossOpen(CrossServerTarget::Chat); }
    bool isFriendOpen() const { return isCrossOpen(CrossServerTarget::Friend); }
    bool isRankOpen() const;
    bool isArenaOpen() const { return isCrossOpen(CrossServerTarget::Arena); }
    bool isXianZunOpen() const { return isCrossOpen(CrossServerTarget::XianZun); }
    bool isXianMoOpen() const { return isCrossOpen(CrossServerTarget::XianMo); }
    bool isRaceOpen() const { return isCrossOpen(CrossServerTarget::Race); }
    bool isGuildOpen() const { return isCrossOpen(CrossServerTarget::Guild); }
    static int64_t getLeadMisBid() { return kLeadMisBid; }

  private:
    friend class base::Controller<CrossModel>;
    CrossModel() = default;
    void config() override;
    void registerProtocals() override;

    std::optional<std::unordered_set<std::string>> servers_;
    engine::Value progData;
    std::optional<int64_t> cur_step;
    std::optional<int64_t> cur_merge;
    std::optional<StepList> stepList;
    mutable std::optional<std::map<int64_t, std::map<int64_t, engine::Value>>> mergeList;
    mutable std::optional<std::map<int64_t, std::vector<engine::Value>>> funList;
};

}  // namespace game
