#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

namespace game {

class CashCtrl;

// The frame of the shop's two popups: a full-screen touch layer holding a centred panel
// 584 x 414 with its title image at the top left and the close button at the top right; the
// close button and a touch outside the panel close it. The controller keeps the popup; its
// screen is built at each open and released at each close, with the events bound meanwhile.
class CashPopup : public base::BaseView, public std::enable_shared_from_this<CashPopup> {
  public:
    static constexpr double WIDTH = 584;
    static constexpr double HEIGHT = 414;

    CashPopup(CashCtrl* ctrl, std::string titleImage);
    ~CashPopup() override;
    void close() override;

    CashCtrl* ctrl = nullptr;
    bool need_close = true;
    std::shared_ptr<engine::Layout> layer;
    std::shared_ptr<engine::Widget> main_panel;
    std::shared_ptr<engine::Button> close_btn;

  protected:
    void createRootWnd() override;
    void closeCallback() override;
    // Fills the panel (panel coordinates, origin at its lower left).
    virtual void buildPanel() = 0;
    // Bound until the popup closes.
    void bindEvent(const std::string& event, services::GlobalEvent::Fn fn);
    template <class T>
    std::weak_ptr<T> weakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

  private:
    std::string title_image_;
    std::vector<services::GlobalEvent::Handle> events_;
};

}  // namespace game
