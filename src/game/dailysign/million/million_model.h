#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

// The card-flip state: the server's record (17600) of login days, turned cards and the final
// prize, its rules and the results of flips and the claim. One instance for the run, reset
// with the welfare controller, which carries its messages.
class MillionModel {
  public:
    static MillionModel& getInstance();
    MillionModel(const MillionModel&) = delete;
    MillionModel& operator=(const MillionModel&) = delete;

    static constexpr int64_t kCards = 7;

    void setInfo(const engine::Value& record);
    const engine::Value& getInfo() const { return info; }
    bool isGot() const { return isGot_; }
    void setGot(bool flag);
    bool isCanRot() const;
    bool showTishi() const;
    bool isCanGot() const;
    int64_t getRotState(int64_t day) const;
    std::optional<int64_t> getRot(int64_t day) const;
    // Login days counted; 0 before the first record.
    int64_t days() const;
    void requestRot(int64_t day);
    void resultRot(const engine::Value& reply);
    void requestGift();
    void resultGift();

    // The one page binding of the flip result, kept here so a new page replaces the old.
    void setViewEventId(const std::string& key, services::GlobalEvent::Handle handle);
    void clearViewEventId(const std::string& key);
    // Drops the record and the bindings (a director reset).
    void reset();

  private:
    MillionModel() = default;
    bool known() const { return info["get_day"].isTable(); }
    int64_t turned() const;

    engine::Value info = engine::Value::table();
    bool isGot_ = false;
    std::map<std::string, services::GlobalEvent::Handle> events_;
};

}  // namespace game
