/*
 * Declares the store behind the daily window: config-built records, the latest server figures, and
 * small marks such as new entries, touched red dots and the guided entry. Records are held by
 * shared pointer, so lists handed out and lists fired in events refer to the same objects, and an
 * update through one is seen by the others. Optional members separate a value that has not arrived
 * from one that is zero or empty. Instances come from New, which also binds the events, and cannot
 * be copied because each owns its event handles.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/value.h"
#include "game/daily/daily_vo.h"
#include "services/global_event.h"

namespace game {

// The daily list's state: vitality rows, activity entries, reward steps and the marks of the
// window. Each instance binds its own level, guide and VIP events while it lives.
class DailyData {
  public:
    static std::shared_ptr<DailyData> New();
    ~DailyData();
    DailyData(const DailyData&) = delete;
    DailyData& operator=(const DailyData&) = delete;

    void setOpenViewData(int64_t tab, std::optional<int64_t> id);
    int64_t openTab() const { return open_tab; }
    std::optional<int64_t> selectedId() const { return selected_id; }

    // Marks live in a set, so marking an id twice still takes a single removeNew to clear.
    void addNew(int64_t id) { new_act_list.insert(id); }
    void removeNew(int64_t id) { new_act_list.erase(id); }
    // Returns the id itself when it is marked as new, otherwise none.
    std::optional<int64_t> getNewList(int64_t id) const;
    // Red dots the player touched, kept for the run.
    bool hasShowTishi(int64_t id) const { return showTishi_.contains(id); }
    void markShowTishi(int64_t id) { showTishi_.insert(id); }

    void initHuoli();
    const std::vector<HuoliRowPtr>& getCfgHuoliList() const { return huoli_list; }
    HuoliRowPtr getCfgHuoliListById(int64_t id) const;
    void initRichang();
    const std::vector<DailyEntryPtr>& dailyList() const { return daily_list; }
    const std::vector<DailyEntryPtr>& activityList() const { return activity_list; }
    static int64_t getVipFuli(int64_t id, std::optional<int64_t> vipLevel);

    // The vitality rows sorted by ord, after HOULI_DATA_CHANGE fired with them.
    std::vector<HuoliRowPtr> updateHuoli(const engine::Value& answerRows);
    void updateRichang(const engine::Value& answer);
    // Does nothing until updateLimitList has supplied the steps, so the steps have to be stored
    // first.
    void updateReward(const std::optional<std::vector<int64_t>>& claimed,
                      std::optional<int64_t> total);

    // Reads 0 until a total has been set, so callers cannot tell an unset total from a real zero.
    int64_t getTotalHuoli() const { return totalHuoli_.value_or(0); }
    void setTotalHuoli(int64_t v) { totalHuoli_ = v; }
    int64_t getCurHuoli() const { return curHuoli_.value_or(0); }
    void setCurHuoli(int64_t v) { curHuoli_ = v; }
    int64_t getMaxProgressHuoLi() const { return maxProgress; }
    void setMaxProgressHuoLi(int64_t v) { maxProgress = v; }
    // None means no steps were ever stored, which differs from a stored empty list: updateReward
    // stops at the first but still fires for the second.
    const std::optional<std::vector<HuoliStepPtr>>& getLimitList() const {
        return huoli_limit_list;
    }
    void updateLimitList(std::vector<HuoliStepPtr> steps) { huoli_limit_list = std::move(steps); }
    const std::optional<std::vector<int64_t>>& getLingQuList() const { return lingqu_list; }
    void updateLingQuList(std::vector<int64_t> list) { lingqu_list = std::move(list); }
    const engine::Value& getDailyData() const { return dailySrvData; }
    void setDailyData(const engine::Value& answer) { dailySrvData = answer; }
    // Gives -1 while no guided entry has been set.
    int64_t getGuilderID() const { return needHelpID.value_or(-1); }
    void setGuilderID(int64_t id) { needHelpID = id; }

    // The recommended idle-hunting band of Config.GuajiInfo, or nil.
    engine::Value getYeWaiFengmoInfo() const;

    void DeleteMe();

  private:
    // Private because a bare constructor binds no events; New runs initEvent right after it.
    DailyData() = default;
    void initEvent();
    void onLevelChange(int64_t level);
    void onOpenDailyIcon(int64_t id);
    void onVipChange(int64_t vipLevel);
    static HuoliRowPtr makeHuoliRow(const engine::Value& row, int64_t level);

    std::vector<HuoliRowPtr> huoli_list;
    std::vector<DailyEntryPtr> daily_list;
    std::vector<DailyEntryPtr> activity_list;
    int64_t open_tab = 1;
    std::optional<int64_t> selected_id;
    std::set<int64_t> new_act_list;
    std::set<int64_t> showTishi_;
    // The steps are shared records whose claimed and met flags updateReward rewrites in place.
    std::optional<std::vector<HuoliStepPtr>> huoli_limit_list;
    std::optional<std::vector<int64_t>> lingqu_list;
    engine::Value dailySrvData;
    std::optional<int64_t> totalHuoli_;
    std::optional<int64_t> curHuoli_;
    int64_t maxProgress = 0;
    std::optional<int64_t> needHelpID;
    // A handle of 0 means not bound, and DeleteMe skips it.
    services::GlobalEvent::Handle role_lev_change = 0;
    services::GlobalEvent::Handle open_daily_icon = 0;
    services::GlobalEvent::Handle vip_change = 0;
};

}  // namespace game
