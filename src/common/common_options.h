#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class BaseView;
}
namespace engine {
class EventListenerTouchOneByOne;
}

namespace common {

class CommonAlert;
class CustomButton;

// The one floating menu of actions on another player (team, friends, guild, chat, duels,
// photos, video sharing), popped up beside a touch; besides, the selection lists that announce
// a chosen value and the small arrow menu of the welfare entries. One menu at a time: a second
// show request hides the menu, and for 0.3 s after a hide every show request is ignored. A
// touch beginning outside the menu hides it and still reaches what lies beneath.
class CommonOptions : public base::Controller<CommonOptions> {
  public:
    // Fired by a selection entry with (name, type, target).
    static constexpr const char* SELECT_ACTIVITY = "TeamEvent.SELECT_ACTIVITY";
    // Fired by "加为好友" with (srv_id, rid); the friend feature sends the request.
    static constexpr const char* FRIEND_ADD = "FriendContants.FRIEND_ADD";

    static constexpr double TEAM_HEAD_BTN_WIDTH = 140;
    static constexpr double TEAM_HEAD_BTN_HEIGHT = 52;
    static constexpr double TEAM_HEAD_BTN_SPACE_Y = 10;
    static constexpr double TEAM_HEAD_BTN_BORDER_TOP = 30;
    static constexpr double TEAM_HEAD_BTN_BORDER_BOTTOM = 30;
    static constexpr double TEAM_HEAD_BTN_BORDER_LEFT = 30;
    static constexpr double TEAM_HEAD_BTN_BORDER_RIGHT = 30;
    static constexpr double WIDTH = 220;
    static constexpr double BTN_WIDTH = 190;
    static constexpr double BTN_HEIGHT = 45;

    struct Option {
        std::string label;
        std::string name;
    };
    // The option of an id, or null for an id without a record.
    static const Option* typeName(int64_t id);
    // The option ids of a preset (1..25), or null.
    static const std::vector<int64_t>* showType(int64_t preset);

    using ParentPtr = std::shared_ptr<base::BaseView>;

    void show(int64_t preset, engine::Vec2 position, const engine::Value& target = {},
              const engine::Value& member = {});
    void showByTable(const std::vector<int64_t>& ids, engine::Vec2 position,
                     const engine::Value& target = {}, const engine::Value& member = {},
                     ParentPtr parent = nullptr, bool isGodwar = false);
    // options: a preset index or a list of entry records {name, label, type, target};
    // side: "top" (default), "bottom", "left" or "right".
    void TeamUpshow1(const engine::Value& options, engine::Vec2 position,
                     const engine::Value& third = {}, const engine::Value& fourth = {},
                     const std::string& side = "top", const engine::Value& target = {},
                     const engine::Value& member = {});
    void show1(const engine::Value& entries, engine::Vec2 position);
    void showUpArrow(const engine::Value& entries, engine::Vec2 position);
    void hide();
    std::shared_ptr<CustomButton> getBtnByName(const std::string& key) const;

    // The action of a clicked option's key on the stored target, member and parent.
    void hander_click(const std::string& key);
    // Calls back every member of the own team who stepped away.
    void callBackTeamMember();

    bool isShow() const { return is_show; }

    std::shared_ptr<engine::Layout> root_wnd;
    bool is_show = false;
    std::optional<double> close_time;
    std::map<std::string, std::shared_ptr<CustomButton>> btn_list;
    engine::Value target;
    engine::Value member;
    ParentPtr parent;
    bool is_godwar = false;
    engine::NodePtr friendList;
    engine::Size view_size;
    std::shared_ptr<CommonAlert> vote_alert;
    // The last black-list question.
    std::shared_ptr<CommonAlert> black_alert;

    static engine::Value defineModule();

  private:
    friend class base::Controller<CommonOptions>;
    CommonOptions() = default;
    void config() override;

    // The opening guard: false when the request is to be ignored (or only hid the menu).
    bool mayOpen();
    void createTeamBtn(const engine::Value& entries, double height);
    void frame(const std::string& image, double height, double width);
    void place(double x, double y);
    void closeParent();

    void leaderReplacement();
    void headPhoto(const std::string& key);
    void blackList();
    void shareVideo(const std::string& key);
    void bindFriend();

    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
    bool has_btns_ = false;
};

}  // namespace common
