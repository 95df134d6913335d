#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/value.h"
#include "game/achieve/achieve_data.h"
#include "game/held_screen.h"
#include "services/global_event.h"

namespace engine {
class Widget;
}

namespace game {

class AchieveItem;
class AchievePanel;

// Achievements: the records of every tab from role level 20, the server's progress and
// finishing pushes, the recent list on the device and the toast of a finish. Also the skeleton
// effect helpers that screens all over the game call, which need no instance.
class AchieveCtrl : public base::Controller<AchieveCtrl> {
  public:
    static constexpr int64_t kOpenLev = 20;
    // The most finish toasts one message floats: each leaves a star effect playing.
    static constexpr size_t kMaxToastsAtOnce = 3;

    // common::startAnimate: a skeleton node for the effect `name`, not yet added to a parent.
    static engine::SkeletonAnimationPtr startAnimate(const std::string& name,
                                                     std::function<void()> onDone = {},
                                                     std::optional<double> x = {},
                                                     std::optional<double> y = {},
                                                     bool once = false);
    // Plays the (name, x, y) triples of `list` once each inside `parent`; `onDone` reports the
    // end of the first only (and runs at once, stopping there, for a name without a skeleton or
    // a first skeleton without its animation, and for a list of fewer than three values, which
    // plays nothing). `onDone` runs at most once per call.
    static void startMutiAnimate(const engine::Value& list, std::function<void()> onDone,
                                 const engine::NodePtr& parent);
    // Fills the links "AchieveCtrl.startAnimate" and "AchieveCtrl.startMutiAnimate".
    static void fillLinks();

    AchieveData& getData() { return *data; }

    void send_16400(int64_t type) const;
    void send_16401(int64_t bid) const;
    void sender16404(int64_t group) const;

    // Tab names: 1 the local ranking, 2 the achievements, 3 the cross ranking, 4 the shop.
    void openView(int64_t nameType = 1, int64_t subIndex = 1, int64_t subIndex2 = 1,
                  std::optional<int64_t> achieveBid = std::nullopt);
    void closeView();
    AchievePanel* getView() const { return view.get(); }

    // The toast of a finished achievement (bid, time_out).
    void floatAchieveItem(int64_t bid);
    engine::NodePtr toastPanel() const;
    std::shared_ptr<AchieveItem> toastItem() const { return float_item; }

  private:
    friend class base::Controller<AchieveCtrl>;
    AchieveCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;

    void onRoleCreated();
    void startRequests();
    void handle_16400(const engine::Value& msg);
    void handle_16402(const engine::Value& msg);
    void hander_16403(const engine::Value& msg);
    void hander_16404(const engine::Value& msg);
    void dropToast();
    void fillOwnLinks();

    std::unique_ptr<AchieveData> data;
    HeldScreen<AchievePanel> view;
    HeldScreen<engine::Widget> float_panel;
    HeldScreen<AchieveItem> float_item;
    services::GlobalEvent::Handle role_create_event = 0;
    int64_t role_attr_event = 0;
    bool requested = false;
};

}  // namespace game
