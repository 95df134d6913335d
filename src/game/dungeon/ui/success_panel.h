#pragma once

#include <cstdint>
#include <memory>

#include "base/base_view.h"
#include "engine/core/value.h"

namespace game {

// The four-door floor-cleared screen: the floor's rewards and the way on to the next floor or
// out of the dungeon. In a team dungeon only the leader acts; every button closes it.
class SuccessPanel : public base::BaseView, public std::enable_shared_from_this<SuccessPanel> {
  public:
    static constexpr const char* kTimerName = "dung_success_count_down";

    static std::shared_ptr<SuccessPanel> New();
    SuccessPanel();
    ~SuccessPanel() override;

    void setAccData(int64_t dungBid, const engine::Value& gains, const engine::Value& items,
                    bool hasNext);
    void countDown(bool on, int seconds = 30);
    // False (with a toast) for a team member of a team dungeon.
    bool canTouch() const;
    void autoTimeOut();

    int64_t dung_bid = 0;
    bool hasNext = false;
    engine::Value dungConf;
    bool isVipFB = false;

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    void onExitTouched();
    void onNextTouched();
    bool isDoor() const;
    bool isTeamDung() const;
    bool isLeader() const;

    struct Parts;
    std::unique_ptr<Parts> parts;
    int time_left = 0;
};

}  // namespace game
