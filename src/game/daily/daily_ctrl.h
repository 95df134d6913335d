#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/daily/daily_data.h"
#include "game/held_screen.h"
#include "services/global_event.h"
#include "services/time_zone.h"

namespace game {

class DailyPanel;
class DailyTip;
class DailyCalendarPanel;

// The daily activity controller: vitality and the daily lists follow the server (13781 to
// 13790), the main-screen "reward" and bandit icons come and go, and it opens the daily window,
// its activity tip and the weekly calendar. A jump from an entry to its feature is dailyFun.
class DailyCtrl : public base::Controller<DailyCtrl> {
  public:
    // ---- requests
    void request10922();
    void request10923(int64_t id);
    void request10924();
    void request10925(int64_t id);
    void sender13790();
    void richang();
    void reward();
    void request13789(int64_t huoli);
    // Sends 13790 then 13781; with reinit the lists are rebuilt first.
    void huoli(bool reinit = false);
    void initConfig();

    // ---- handlers
    void on10922(const engine::Value&) {}
    void on10923(const engine::Value&) {}
    void on10924(const engine::Value& msg);
    void on10925(const engine::Value& msg);
    void on13781(const engine::Value& msg);
    void on13786(const engine::Value& msg);
    void on13787(const engine::Value& msg);
    void on13788(const engine::Value&) {}
    void on13789(const engine::Value& msg);
    void on13790(const engine::Value& msg);

    void guiderUp(const std::vector<HuoliRowPtr>& rows, int64_t total);
    bool isNeedGuiderUp() const;

    // ---- screens
    void openView(std::optional<int64_t> tab = std::nullopt,
                  std::optional<int64_t> selectedId = std::nullopt);
    void closeView();
    bool isOpenView() const;
    DailyPanel* getView() const { return view.get(); }
    void openTip(const DailyEntryPtr& entry);
    void closeTip();
    DailyTip* getTip() const { return tip.get(); }
    DailyCalendarPanel& getCalendarPanel();
    void openCalendarPanel();
    void closeCalendarPanel();

    // ---- the jump to an activity
    // Only entry.id is read (a bare id serves too); the daily window closes after most jumps.
    // Gives whether the id has a row.
    bool dailyFun(const engine::Value& entry);
    // The jump alone: none for an id without a row, else whether the window is to close.
    std::optional<bool> dailyJump(const engine::Value& entry);
    void gotoSoulStarDung();
    // The number of ids with a row.
    static size_t dispatchCount();

    // The server time in the client's time zone: every time-of-day rule of the daily list.
    static services::CalendarTime serverClock();

    DailyData& getData() const { return *data; }
    int64_t total = 0;
    int64_t max_count = 0;

  private:
    friend class base::Controller<DailyCtrl>;
    DailyCtrl() = default;
    ~DailyCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    void fillScreenLinks();
    void onSceneStart();
    void banditIcon(const engine::Value& record);
    // 13787 while the window is open: its steps of these thresholds show as claimed.
    void onViewReward(const std::vector<int64_t>& claimed);

    std::shared_ptr<DailyData> data;
    HeldScreen<DailyPanel> view;
    HeldScreen<DailyTip> tip;
    HeldScreen<DailyCalendarPanel> calendar_panel;
    services::GlobalEvent::Handle login_event_success = 0;
    int64_t vitality_event = 0;
    // Each 13781 defers its totals to the next frame; a director reset drops what is pending.
    uint64_t huoliSerial_ = 0;
};

}  // namespace game
