#pragma once

#include <functional>
#include <memory>

#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace base {
class SizedLabel;
}
namespace common {
class PlayerHead;
}

namespace game {

// One member row of the side bars' team list: head, name, level and the leader mark. The row
// takes no touch of its own: the list that holds it runs clickEventFn, when one is set, through
// TeamCtrl::clickSideBarRow (a tap on the four-door or seal-demon list, for the own role's row).
class TeamSideBarItem : public engine::Widget {
  public:
    // As wide as the side bars' member lists (245) that hold it.
    static constexpr double kWidth = 245;
    static constexpr double kHeight = 70;

    static std::shared_ptr<TeamSideBarItem> create();
    TeamSideBarItem();
    ~TeamSideBarItem() override;

    // A member record of 13200 (member_id, member_srv_id, member_name, member_lev ...).
    void setData(const engine::Value& member);
    const engine::Value& getData() const { return data; }

    std::function<void(const engine::Value& member)> clickEventFn;
    engine::Value data;

  private:
    void build();

    std::shared_ptr<common::PlayerHead> head;
    std::shared_ptr<base::SizedLabel> name;
    std::shared_ptr<base::SizedLabel> lev;
    engine::NodePtr leader;
};

}  // namespace game
