#pragma once

#include <functional>
#include <memory>

#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace game {

// A touchable container that switches the dungeon patrol on and off and keeps its state in step
// with the patrol, whoever starts or stops it. The owner adds its button as a child, gives the
// node the button's size and calls setTouchOpen(). change_func(on) redraws the button after a
// change; check_func() returning true refuses a tap. Every map change turns it off, and leaving
// the screen always cancels the patrol.
class FBAutoNode : public engine::Layout {
  public:
    using ChangeFunc = std::function<void(bool on)>;
    using CheckFunc = std::function<bool()>;

    static std::shared_ptr<FBAutoNode> create(ChangeFunc change_func = {},
                                              CheckFunc check_func = {});
    FBAutoNode(ChangeFunc change_func, CheckFunc check_func);
    ~FBAutoNode() override;
    const char* kind() const override { return "FBAutoNode"; }

    void setTouchOpen();
    void changeStatus(bool on);
    void registerEvents(bool on);
    bool getIsAuto() const { return isAuto; }

  private:
    void init();

    bool isAuto = false;
    ChangeFunc change_func;
    CheckFunc check_func;
    services::GlobalEvent::Handle auto_change_evt = 0;
    services::GlobalEvent::Handle check_monlist_nil = 0;
    services::GlobalEvent::Handle scene_success_event = 0;
};

}  // namespace game
