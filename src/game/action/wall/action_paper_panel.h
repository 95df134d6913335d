#pragma once

#include <memory>
#include <string>

#include "base/base_view.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class EditBox;
}

namespace game {

class ActionCtrl;

// The write-a-wish popup: a blessing typed or picked at random, posted (16616) at the cost of
// one wish item; it closes when the post succeeds.
class ActionPaperPanel : public base::BaseView,
                         public std::enable_shared_from_this<ActionPaperPanel> {
  public:
    static constexpr double WIDTH = 413;
    static constexpr double HEIGHT = 472;

    explicit ActionPaperPanel(ActionCtrl* ctrl);
    ~ActionPaperPanel() override;

    // What the mirror label shows for the box's text.
    std::string mirrorText(const std::string& typed) const;
    void onSend();
    void onRandom();
    void onTextChanged();

    ActionCtrl* ctrl = nullptr;
    std::shared_ptr<engine::EditBox> edit_box;
    std::shared_ptr<base::SizedLabel> edit_label;
    std::shared_ptr<common::RichLabel> random_label;
    std::shared_ptr<common::RichLabel> xiaohao_label;
    std::shared_ptr<common::CustomButton> btn;

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    void unbind();
    services::GlobalEvent::Handle success_evt = 0;
    services::GlobalEvent::Handle close_other_evt = 0;
};

}  // namespace game
