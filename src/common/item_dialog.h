#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace engine {
class Button;
class Scale9Sprite;
}  // namespace engine

namespace game {

// The small item dialog of the bag: a full-screen layer dimmed at 128 holding a centred panel
// with a close button at its top right. A touch on the layer outside the panel, or on the close
// button, dismisses the dialog (onDismiss, then close). The open dialog lives while its nodes
// do, so an opener may drop it; each opening makes a new dialog. Events bound with bindEvent
// are unbound when it closes.
class ItemDialog : public base::BaseView, public std::enable_shared_from_this<ItemDialog> {
  public:
    ItemDialog(double width, double height);
    ~ItemDialog() override;

    void close() override;

    // Panel coordinates, origin at its lower left.
    std::shared_ptr<engine::Layout> layer;
    std::shared_ptr<engine::Widget> root_panel;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<engine::Button> close_btn;
    const double WIDTH;
    const double HEIGHT;

  protected:
    void createRootWnd() override;
    void closeCallback() override;
    // Fills the panel; runs once, when the dialog opens.
    virtual void buildPanel() = 0;
    // A touch outside the panel or on the close button, before the dialog closes.
    virtual void onDismiss() {}
    // Binds a bus event for as long as the dialog is open.
    void bindEvent(const std::string& event, services::GlobalEvent::Fn fn);

    template <class T>
    std::weak_ptr<T> weakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

  private:
    std::vector<services::GlobalEvent::Handle> events_;
};

}  // namespace game
