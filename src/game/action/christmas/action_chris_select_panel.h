#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "common/scroll_rows.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class TabSelectBar;
}  // namespace common
namespace engine {
class ScrollView;
}

namespace game {

class ActionCtrl;

// The Christmas window: a tab to give candy to a friend (16657, one candy a tap) and a tab to
// ask the guild for candy (16658, at most once in 300 s). Tabs go by name; an unknown name
// opens the first.
class ActionChrisSelectPanel : public common::CommonBackground,
                               public std::enable_shared_from_this<ActionChrisSelectPanel> {
  public:
    static constexpr const char* kGiveTab = "give";
    static constexpr const char* kAskTab = "ask";
    // The holidays the candy is given from and received into.
    static constexpr int64_t kGiveBid = 5053, kReceiveBid = 5054;
    static constexpr double kRowH = 64;

    struct Friend {
        int64_t rid = 0;
        std::string srv_id;
        std::string name;
    };
    // A row of the friend list, reused for whichever friend scrolls into it.
    struct FriendRow {
        int64_t rid = 0;
        std::string srv_id;
        engine::NodePtr root;
        std::shared_ptr<base::SizedLabel> name;
        std::shared_ptr<common::CustomButton> give;
        FriendRow() = default;
        FriendRow(const FriendRow&) = delete;
        FriendRow& operator=(const FriendRow&) = delete;
        ~FriendRow();
    };
    struct GivePage {
        engine::NodePtr root;
        std::shared_ptr<base::SizedLabel> candy, empty;
        // Every friend, by name then role; rows are made only for those in view.
        std::vector<Friend> friends;
        common::ScrollRows<FriendRow> rows;
    };
    struct AskPage {
        engine::NodePtr root;
        std::shared_ptr<common::CustomButton> ask;
    };

    static std::shared_ptr<ActionChrisSelectPanel> New(ActionCtrl* ctrl);
    explicit ActionChrisSelectPanel(ActionCtrl* ctrl);
    ~ActionChrisSelectPanel() override;

    // Selects the tab named `tag` (text), the give tab for any other value.
    void openTagByName(const engine::Value& tag);
    // Drops the pages and the bindings; the controller calls it before it lets the window go.
    void DeleteMe();

    const std::string& selected() const { return selected_; }
    const GivePage& givePage() const { return give_; }
    const AskPage& askPage() const { return ask_; }
    const std::shared_ptr<common::TabSelectBar>& tabBar() const { return tab_bar_; }

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void changeTab(const std::string& name);
    void buildGivePage();
    void buildAskPage();
    // The candy held and one row per friend.
    void refreshGivePage();
    std::shared_ptr<FriendRow> makeFriendRow(const engine::NodePtr& parent);
    void fillFriendRow(FriendRow& row, size_t pos);
    void onGive(int64_t rid, const std::string& srvId);
    void onAsk();
    void unbind();

    ActionCtrl* ctrl_ = nullptr;
    std::string selected_;
    std::shared_ptr<common::TabSelectBar> tab_bar_;
    GivePage give_;
    AskPage ask_;
    std::vector<services::GlobalEvent::Handle> bag_events_;
};

}  // namespace game
