#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace game {

class CashCtrl;

// One exchange by a player of the server (13410).
struct CashServiceRecord {
    int64_t rid = 0;
    std::string srv_id;
    std::string name;  // another player's: text, never markup
    int64_t money = 0;
    int64_t item_bid = 0;
    int64_t item_num = 0;
};

// One exchange of the player (13411); state 0: not shipped yet.
struct CashMyRecord {
    int64_t item_bid = 0;
    int64_t item_num = 0;
    int64_t money = 0;
    int64_t state = 0;
};

// The prize details the player registered (13416). Personal data: never logged.
struct CashMessage {
    std::string real_name;
    std::string tel;
    std::string qq;
    std::string address;
};

// The cash-coupon shop's state: the registration flag, the server's and the player's
// exchanges and the registered details, each replaced whole by its answer. Cleared with the
// controller's set-up and on an account switch, so nothing of one player reaches the next.
class CashData {
  public:
    // The most exchange records a list keeps: each is a row of the shop's record list, laid out
    // again at every refresh.
    static constexpr size_t kMaxRecords = 100;

    explicit CashData(CashCtrl* ctrl = nullptr) : ctrl(ctrl) {}

    void updateCashRecord(const engine::Value& msg);
    void updateMyRecord(const engine::Value& msg);
    void updateMyMessage(const engine::Value& msg);

    // Nothing until the first answer.
    const std::optional<std::vector<CashServiceRecord>>& getServiceRecord() const { return record; }
    const std::optional<std::vector<CashMyRecord>>& getMyRecord() const { return my_record; }
    const std::optional<CashMessage>& getMyMessage() const { return my_message; }
    void setSign(bool flag) { is_sign = flag; }
    bool isSign() const { return is_sign; }
    void clear();

    CashCtrl* ctrl = nullptr;

  private:
    bool is_sign = false;
    std::optional<std::vector<CashServiceRecord>> record;
    std::optional<std::vector<CashMyRecord>> my_record;
    std::optional<CashMessage> my_message;
};

}  // namespace game
