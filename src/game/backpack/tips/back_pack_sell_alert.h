#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/common_alert.h"

namespace common {
class RichLabel;
}

namespace game {

// The confirm dialog of a sale: the common confirm dialog ("提示") with its text as a large
// white rich text in a fixed band, and the confirm button on the right of the cancel button.
// The dialog itself is a CommonAlert (its openers are the only way to make one); this holds it
// and the text node.
class BackPackSellAlert {
  public:
    using Fn = std::function<void()>;

    static std::shared_ptr<BackPackSellAlert> show(const std::string& text,
                                                   std::optional<std::string> confirmLabel = {},
                                                   Fn confirmAction = {},
                                                   std::optional<std::string> cancelLabel = {},
                                                   Fn cancelAction = {});
    // Replaces the text: any earlier text node goes; the panel does not grow.
    void setTextString(const std::string& text);

    common::CommonAlertPtr alert;
    std::shared_ptr<common::RichLabel> label;
};

}  // namespace game
