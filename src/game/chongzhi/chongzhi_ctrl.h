#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"
#include "game/pending_requests.h"
#include "services/global_event.h"

namespace game {

class ChongzhiModel;
class ChongzhiPanel;
class ChongzhiView;

// Recharge: the product lists, the purchase start through the native store, the card states,
// the accumulated-recharge tiers, the VIP wheel's turns and the recharge window every feature
// opens.
class ChongzhiCtrl : public base::Controller<ChongzhiCtrl> {
  public:
    ChongzhiModel& getModel() const;

    // Closed beta refuses ingots; otherwise the window on its products page.
    void openView(const engine::Value& kind = {}, const engine::Value& vipLev = {});
    void openChongzhiPanel(const engine::Value& tab = {}, const engine::Value& kind = {},
                           const engine::Value& vipLev = {});
    std::shared_ptr<ChongzhiPanel> getChongzhiPanel();
    void closeChongzhiPanel();
    ChongzhiView* getView();

    void request13901();
    void request13902(int64_t rmb) const;
    void request13906(int64_t label) const;
    // Buys a copper or silver product; false while an exchange waits or when it did not go out.
    bool request13907(int64_t label, int64_t rmb) const;
    void sender16900();
    void sender16901(int64_t key);
    void sender13999(int64_t sign) const;
    // The VIP wheel: its state; a turn (false while one waits or when it did not go out); the
    // stopped turn's prize, `id` being the prize record the turn won.
    void sender11703();
    bool sender11704();
    void sender11705(int64_t id);
    // Whether a turn waits for its answer.
    bool turnWaits() const { return !rot_turn_.empty(); }

    // The price the dollar editions show for a local price (money units): the price of the
    // dollar list's product that gives the same ingots; nil when none does.
    engine::Value getDollorCount(double price) const;

    void on13901(const engine::Value& msg);
    void applyIngotList(const engine::Value& answer);

  private:
    friend class base::Controller<ChongzhiCtrl>;
    ChongzhiCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    // A message before the first login is dropped.
    bool loggedIn(uint32_t number);

    void on13902(const engine::Value& msg);
    void on13906(const engine::Value& msg);
    void on13907(const engine::Value& msg);
    void hander13999(const engine::Value& msg);
    void hander16900(const engine::Value& msg);
    void hander16901(const engine::Value& msg);
    void hander11703(const engine::Value& msg);
    void hander11704(const engine::Value& msg);
    void hander11705(const engine::Value& msg);

    HeldScreen<ChongzhiPanel> chongzhi_panel;
    // The recharge data asked for (the server also sends it by itself).
    PendingRequests<bool> flag16900{16900};
    bool logged_in_ = false;
    // 16901 answers carry no key: the claims are paired first in, first out.
    PendingRequests<int64_t> claims_{16901};
    // The wheel's turn and the stopped turn's prize (by the record won).
    PendingRequests<bool> rot_turn_{11704};
    PendingRequests<int64_t> rot_settle_{11705};
    services::GlobalEvent::Handle open_view_evt_ = 0;
};

}  // namespace game
