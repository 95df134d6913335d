#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "services/global_event.h"

namespace base {

// The base of views, toasts and tips: the z-order counter they all share, so that the one
// shown last lies above the others of its layer, and the panel stack through which the close
// events close the current or every registered panel.
class CommonUI {
  public:
    static constexpr const char* close_panel = "CommonUI_close_panel";  // nothing binds it here
    static constexpr const char* close_cur_panel = "CommonUI_close_cur_panel";
    static constexpr const char* close_all_panel = "CommonUI_close_all_panel";
    // The delay before the panel under a closed one takes the close-current event.
    static constexpr double kRebindDelay = 0.1;

    CommonUI();
    // Removes the bindings this object holds and its entries of the panel stack.
    virtual ~CommonUI();
    CommonUI(const CommonUI&) = delete;
    CommonUI& operator=(const CommonUI&) = delete;

    // ---- z-order (the counter starts at 0 and only grows)
    static void setCommonUIZOrder(const engine::NodePtr& node);
    static int getCommonUIZOrder() { return zOrder_; }

    // ---- panels: what the stack closes
    virtual bool canClose() const { return false; }
    virtual void close() {}

    // ---- the panel stack (shared by all)
    // Keeps `ui`, binds the close-all event once, moves `ui` to the top (the old top loses the
    // close-current event, `ui` takes it).
    void registerUI(CommonUI* ui);
    // On the panel whose close-current binding fired: closes the top when it is this panel's
    // `ui`, then gives the next top the event after kRebindDelay.
    void closeCurPanel();
    // Takes every entry of `ui` off the stack with its binding; keeps the new top in `ui`.
    void unRegisterUI(CommonUI* ui);
    // From the top down: closes every panel that can close and empties the stack.
    void closeAllPanel();
    void registerCommonUIEvents();
    void registerCurCommonUIEvents();
    void unregisterCurCommonUIEvents();

    CommonUI* getUI() const { return ui_; }
    static const std::vector<CommonUI*>& getUIList() { return UI_List; }

    // Binding handles; 0 while unbound. A handle the bus no longer knows (dropped by a director
    // reset) counts as unbound; the bus never hands it out again.
    services::GlobalEvent::Handle close_cur_event = 0;
    services::GlobalEvent::Handle close_all_event = 0;

  protected:
    // Expires when this object is destroyed; delayed work holds it weakly.
    std::weak_ptr<int> lifeToken() const { return life_; }

  private:
    static void removeFromStack(CommonUI* ui);

    static int zOrder_;                     // the design's __ZOrder
    static std::vector<CommonUI*> UI_List;  // bottom first
    CommonUI* ui_ = nullptr;
    std::shared_ptr<int> life_;
};

}  // namespace base
