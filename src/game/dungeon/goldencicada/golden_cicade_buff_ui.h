#pragma once

#include <memory>
#include <vector>

#include "base/base_view.h"
#include "engine/core/scheduler.h"
#include "engine/core/value.h"
#include "game/paid_requests.h"

namespace game {

class GoldenCicadeCtrl;

// The supply choice of a golden cicada run (19812): the bonuses held, the wave, the deadline
// and one card per offered supply; only the team leader buys (19813 with the id).
class GoldenCicadeBuffUI : public base::BaseView,
                           public std::enable_shared_from_this<GoldenCicadeBuffUI> {
  public:
    static std::shared_ptr<GoldenCicadeBuffUI> New(GoldenCicadeCtrl& ctrl);
    explicit GoldenCicadeBuffUI(GoldenCicadeCtrl& ctrl);
    ~GoldenCicadeBuffUI() override;

    void showData(const engine::Value& offer);
    void countDown(bool on, int64_t endTime = 0);
    void selectIndex(size_t i);
    // The header value of supply 1001, 1002 or 1003 as shown.
    std::string headerValue(int64_t supplyId) const;
    engine::NodePtr panel() const;
    size_t selected() const { return selected_; }

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    // The buy button of a card whose button showed `shown`.
    void pressBuy(const PaidRequests::Quote& shown);
    void dismiss();
    void tick();

    GoldenCicadeCtrl& ctrl;
    engine::Value server_data;
    struct Parts;
    std::unique_ptr<Parts> parts;
    size_t selected_ = 0;
    int64_t end_time = 0;
    engine::ScheduleId count_down_evt = 0;
};

}  // namespace game
