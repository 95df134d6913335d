#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/mine_guild_rank.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
}
namespace common {
class CustomButton;
}

namespace game {

class DayDoingCtrl;
class DayDoingFindCell;

// The must-do find-back window: the tasks left undone yesterday with the times, experience and
// gold of finding each back, one row at a time or all at once. It is also a base: a derived
// window extends init() and overrides initData, overrideView, registerEvents, openCallback and
// closeCallBack, and inherits the rest.
class DayDoingFindView : public MineGuildRank {
  public:
    static constexpr double kListHeight = 303;
    static constexpr double kRowStep = 75;

    // Made through MineGuildRank::create<DayDoingFindView>(ctrl); the controller is not kept.
    explicit DayDoingFindView(DayDoingCtrl&) {}
    DayDoingFindView() = default;
    ~DayDoingFindView() override;

    void init() override;
    void initData() override;
    void overrideView() override;
    void registerEvents() override;
    void closeCallBack() override;

    void setData(const engine::Value& answer);
    void adjustPos(const engine::Value& entry);
    void clearData();
    void showMonkey(bool flag);
    void createRightTitle();
    void setMainFindBtnState(bool flag);

    // A row: its task row, what it costs and brings, and its cell once made.
    struct Row {
        engine::Value data;
        int64_t gold = 0;
        int64_t exp = 0;
        std::shared_ptr<DayDoingFindCell> cell;
    };
    const std::vector<std::shared_ptr<Row>>& rows() const { return itemList; }
    int64_t sum_gold = 0;
    int64_t sum_exp = 0;
    std::shared_ptr<common::CustomButton> one_key_btn;

  protected:
    void openCallback() override;

  private:
    void onFindMission(const engine::Value& answer);
    void findOne(int64_t id, int64_t price);
    void findAll();
    void ask(int64_t id);
    std::optional<PaidRequests::Quote> quoteOf(int64_t id) const;
    static bool vipEnough();
    std::weak_ptr<DayDoingFindView> weakSelf();

    std::vector<std::shared_ptr<Row>> itemList;
    engine::ScrollViewPtr scroll;
    std::shared_ptr<engine::ImageView> monkey;
    services::GlobalEvent::Handle get_info_evt = 0;
    services::GlobalEvent::Handle get_mission_evt = 0;
    uint64_t fillSerial_ = 0;
};

}  // namespace game
