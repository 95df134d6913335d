/*
 * Declares the controller that owns the boss window and receives the boss messages.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"

namespace game {

class BossView;

// The field bosses: the list (16200), kill notices (16201), row refreshes (16202) and the window.
class BossCtrl : public base::Controller<BossCtrl> {
  public:
    void openView(std::optional<int64_t> bossId = {});
    void closeView();
    void request16200();
    void request16202(std::optional<int64_t> monBid);
    void on16200(const engine::Value& msg);
    void on16201(const engine::Value& msg);
    void on16202(const engine::Value& msg);
    const std::shared_ptr<BossView>& getView() const { return view; }

  private:
    // The constructor and both overrides are private, so the base template needs this to create
    // the controller.
    friend class base::Controller<BossCtrl>;
    // Defined in the source file, where BossView is a complete type; here it is only declared.
    BossCtrl();
    ~BossCtrl() override;
    void config() override;
    void registerProtocals() override;

    HeldScreen<BossView> view;
};

}  // namespace game
