#pragma once

#include <cstdint>
#include <memory>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"

namespace game {

class ArenaMainUi;
class ArenaModel;

// The ranked arena: the messages of module 179 and the arena window. The state is the model's
// (ArenaModel); the trophy arena is another feature and shares nothing with this one.
class ArenaCtrl : public base::Controller<ArenaCtrl> {
  public:
    void request17901() const;
    void request17902() const;
    void request17903() const;
    void request17904(int64_t rank, int64_t bid) const;
    void request17905() const;
    // Paid (ingots): only from a confirmed price, one at a time (PaidRequests).
    void request17906() const;
    void request17907() const;
    void request17908(int64_t rank) const;

    void on17901(const engine::Value& msg);
    void on17902(const engine::Value& msg);
    void on17903(const engine::Value& msg);
    void on17904(const engine::Value& msg);
    void on17905(const engine::Value& msg);
    void on17906(const engine::Value& msg);
    void on17907(const engine::Value& msg);
    void on17908(const engine::Value& msg);
    void on17909(const engine::Value& msg);

    // Makes the window on the first call and opens it on the arena page when it is not open.
    void openView();
    void closeView();
    ArenaMainUi* getView() const { return view.get(); }
    ArenaModel& getModel() const { return *model; }

  private:
    friend class base::Controller<ArenaCtrl>;
    ArenaCtrl() = default;
    ~ArenaCtrl() override;
    void config() override;
    void registerProtocals() override;

    ArenaModel* model = nullptr;
    HeldScreen<ArenaMainUi> view;
};

}  // namespace game
