#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/geometry.h"

namespace common {
class CustomButton;
}

namespace game {

class ActivityCtrl;

// The small drop-down of the activity bar: a full-screen touch layer (a tap closes it) and a
// column of buttons under a screen point, each running the icon dispatch of its name.
class ActivityMenu : public base::BaseView, public std::enable_shared_from_this<ActivityMenu> {
  public:
    struct Entry {
        std::string label;
        std::string name;
    };
    // The fixed entries; the gift word is taken when the list is first read.
    static const std::vector<Entry>& ACTIVITY();

    explicit ActivityMenu(ActivityCtrl* ctrl);
    ~ActivityMenu() override;

    void showMenu(const engine::Vec2& point);
    const std::vector<std::shared_ptr<common::CustomButton>>& buttons() const { return buttons_; }

  protected:
    void createRootWnd() override;

  private:
    ActivityCtrl* ctrl;
    std::vector<std::shared_ptr<common::CustomButton>> buttons_;
};

}  // namespace game
