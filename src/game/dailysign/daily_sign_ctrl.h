#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/dailysign/daily_sign_data.h"
#include "game/held_screen.h"
#include "game/pending_requests.h"
#include "services/global_event.h"

namespace game {

class DailySignView;
class DayLoginModel;

// The welfare hub: sign-in, seven-day login, card flip, online rewards, resource recovery, gift
// codes, level gifts and the resource-download reward. It sends every welfare request, takes
// every answer, keeps the "reward", "levLimitGift" and "resload" icons and the red dot of the
// first, and at the first scene start asks each welfare feature for its data.
class DailySignCtrl : public base::Controller<DailySignCtrl> {
  public:
    // ---- the window
    void openView(int64_t index = 1);
    void openViewByName(const std::string& name, const engine::Value& subName = {});
    void closeView();
    DailySignView* getView() const { return view.get(); }
    DailySignData& getData() { return data; }
    DayLoginModel& dayLoginModel() const;

    // ---- sign-in
    void request14100();
    void request14101();
    void on14100(const engine::Value& msg);
    void on14101(const engine::Value& msg);
    void checkGuideDelay();

    // ---- seven-day login and card flip
    void request14600();
    void request14601(int64_t day);
    void on14600(const engine::Value& msg);
    void on14601(const engine::Value& msg);
    void request17600();
    void request17601(int64_t day);
    void request17602();
    void on17600(const engine::Value& msg);
    void on17601(const engine::Value& msg);
    void on17602(const engine::Value& msg);

    // ---- online rewards
    void sender16903();
    void hander16903(const engine::Value& msg);
    // (some reward claimable, rewards claimed).
    std::pair<bool, int64_t> checkOnlineTishi() const;
    void sender16904(int64_t aim);
    void hander16904(const engine::Value& msg);

    // ---- resource recovery
    void sender19600(int64_t type);
    void sender19601(int64_t id, int64_t type, int64_t order);
    void sender19603(int64_t type);
    void sender19604(int64_t type);
    void hander19600(const engine::Value& msg);
    void hander19601(const engine::Value& msg);
    void hander19602(const engine::Value& msg);
    void hander19603(const engine::Value& msg);
    void hander19604(const engine::Value& msg);
    void showOneKeyAssetsAlert(const engine::Value& answer);

    // ---- gift code: sent as typed, never logged
    void request10945(const std::string& code);
    void on10945(const engine::Value& msg);

    // ---- level gifts
    void updateLevGiftData();
    // (an offer runs, its level or 0).
    std::pair<bool, int64_t> updateLevFastBuyStatus();
    bool checkLevelGiftAllGet() const;
    bool checkLevelIsGet(int64_t level) const;
    bool isLevAllFinish(int64_t level) const;
    bool isAllLevGiftFinish() const;
    int64_t getMaxGiftTime() const;
    int64_t getGiftLevelByBid(const engine::Value& bid) const;
    struct RewardBtn {
        std::string name;
        std::string label;
        std::optional<bool> is_effect;
    };
    std::vector<RewardBtn> getRewardBtns() const;

    // ---- resource download
    void sender10344();
    void sender10345();
    void on10344(const engine::Value& msg);
    void on10345(const engine::Value& msg);
    int64_t getResStatus() const { return resGainStatus.value_or(0); }
    int64_t getResLoadStatus() const;
    int64_t getLeftNum() const;
    int64_t getSumNum() const;
    std::string getStrFormat(const std::string& state) const;
    // {done, total}.
    std::pair<int64_t, int64_t> getCacheValue() const;
    void onResLoaded();
    std::pair<engine::Value, engine::Value> getResAward() const;
    bool isResComplt() const { return isLoadResComplt; }
    bool isResLoadAuto() const { return isLoadAuto; }
    void cancelLoadAuto() { isLoadAuto = false; }
    void checkResIcon();

    // ---- red dots
    // Marks the red dots dirty: one pass runs on the next frame, however many ask before it.
    void setActivityBtnEffect();
    // The pass itself.
    void runActivityBtnEffect();
    bool btnEffectPending() const { return btnEffectDirty; }

    // ---- state read by the pages and tests
    std::optional<int64_t> loginOpen() const { return login_open; }
    bool guideDelayed() const { return isGuideDelay; }

  private:
    friend class base::Controller<DailySignCtrl>;
    DailySignCtrl();
    ~DailySignCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    void onFirstSceneStart();
    void decideLoginOpening();
    void reopenDiscount();
    // The level-gift state list of the bag; nil until its first answer.
    engine::Value giftStates() const;
    const engine::Value* stateOf(const engine::Value& list, int64_t level) const;
    bool runningOffer(int64_t level) const;
    bool claimed(int64_t level) const;
    bool finished(int64_t level) const { return claimed(level) && !runningOffer(level); }
    bool openLevel(int64_t level) const;
    void storeLoadRes(const std::string& state);
    std::vector<std::string> loadResParts() const;

    HeldScreen<DailySignView> view;
    DailySignData data;
    bool isLoadResComplt = false;
    bool isLoadAuto = true;
    std::optional<int64_t> resGainStatus;
    std::optional<int64_t> login_open;
    bool isGuideDelay = false;
    // The online rewards asked for (the server also sends them by itself).
    PendingRequests<bool> is_require_16903{16903};
    bool btnEffectDirty = false;
    // Counts set-ups, so a pass asked before a director reset does not run after it.
    uint64_t serial_ = 0;
    services::GlobalEvent::Handle scene_start_evt = 0;
    int64_t role_lev_evt = 0;
};

}  // namespace game
