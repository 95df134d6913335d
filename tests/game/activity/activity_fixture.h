#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_view.h"
#include "game/game_services_fixture.h"

namespace activity_testing {

// The hub after a login over the loopback peer: the role (level 30 unless given) exists, the
// bar is open and the first state lists were asked for. Links the hub calls are recorded as
// "Owner.member arg ...".
class ActivityTest : public game_testing::GameServicesTest {
  protected:
    // The main scene with its layers runs, as in the game, so the bar's actions run.
    engine::ScenePtr makeScene() override;
    void SetUp() override;

    void login(int64_t level = 30);
    // A state push (10925): id, status and arguments.
    void push(int64_t id, int64_t status, const std::vector<int64_t>& args = {});
    // An icon record of the given fields, fired as any feature fires it.
    static engine::Value icon(
        const std::string& name,
        std::initializer_list<std::pair<const char*, engine::Value>> more = {});
    void show(const engine::Value& record, bool on = true);
    void enterMap(int64_t bid);
    void levelUp(int64_t level);
    // Records each call of the link, answering `result`.
    void recordLink(const std::string& link, engine::Value result = {});
    // The recorded calls of links whose name starts with `prefix`.
    std::vector<std::string> callsOf(const std::string& prefix) const;
    // The requests of one number the peer received so far.
    size_t sentCount(uint32_t number) const;
    // The values of `field` in every request `number` the peer received so far (the requests
    // on their way drained first).
    std::vector<int64_t> sentField(uint32_t number, const char* field);
    // The timed-event controller's open states (16605): these holidays open, no other.
    void openHolidays(const std::vector<int64_t>& bids);

    game::ActivityCtrl& ctrl() { return game::ActivityCtrl::getInstance(); }
    game::ActivityView& bar();
    game::ActivityItemPtr item(const std::string& name) { return ctrl().getActivityItem(name); }
    std::string textOf(const std::string& name);
    double now() const;

    std::vector<std::string> calls;
};

}  // namespace activity_testing
