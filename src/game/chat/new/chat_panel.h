#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
class TabBarButton;
}  // namespace common

namespace game {

class ChatCtrl;
class ChatInput;
class ChatMsg;
class CoseList;

// The main chat window: a column of channel tabs and, right of it, the selected channel's
// message list or a social page; the input and the send button on top. Built once and kept
// for the run: closing hides it, and a release clock frees idle lists and pages later.
class ChatPanel : public std::enable_shared_from_this<ChatPanel> {
  public:
    static constexpr double kDesignHeight = 725;
    static constexpr double kWidth = 588;
    static constexpr double kListWidth = 428;
    static constexpr double kListHeight = 605;
    static constexpr double kPageWidth = 426;
    static constexpr double kPageHeight = 610;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr int kReleaseTicks = 61;

    struct Tab {
        std::string label;
        int64_t channel = 0;
    };

    // Built after it is owned, so that its handlers hold it weakly.
    static std::shared_ptr<ChatPanel> New(ChatCtrl& ctrl);
    explicit ChatPanel(ChatCtrl& ctrl);
    ~ChatPanel();
    ChatPanel(const ChatPanel&) = delete;
    ChatPanel& operator=(const ChatPanel&) = delete;

    void setChannel(int64_t channel, const engine::Value& subArg = {});
    void open();
    void close();
    bool isOpen() const { return is_open; }
    void showPanel(bool show);
    void switchCrossChannel();
    void openChannel(int64_t channel, bool showCommend = false);
    void playMoveAct(bool show);
    std::string getEditText() const;
    int64_t channel() const { return channel_; }
    const engine::LayoutPtr& root() const { return root_; }
    ChatInput& input() { return *chat_input; }
    const std::vector<Tab>& tabArray() const { return tabArray_; }
    std::optional<int> selectIndex() const { return select_index; }
    CoseList* list(int64_t channel) const;
    bool isMoving() const { return moving; }

    // The send path of the input's return key, the send button and the quick-send event.
    void onEditBoxTouch();

    // The row for the current scene and cross-server state.
    static std::vector<Tab> tabRow();

    size_t requestCount() const { return requestList.size(); }
    const std::vector<engine::NodePtr>& applyRows() const { return applyRows_; }
    bool isCommendShown() const { return commendShown_; }
    ChatMsg* luckyBubble() const { return luckyBubble_.get(); }

  private:
    void build();
    void onApply(const engine::Value& list);
    void applyStep();
    void selectFriendTabOnly();
    void disableSocialPages();
    engine::ScrollViewPtr socialScroll(const char* name);
    void buildDressUp();
    void bindEvents();
    void unbindEvents();
    void openTagBtn(int index);
    void showCoseList(int64_t channel);
    void updateCoseList();
    void analyseTishi();
    void updateCount();
    void setDot(int64_t channel, bool on);
    void showArrowBtn();
    void checkFindInput();
    void showFindInput(bool show);
    void showFindFriends(bool show, const engine::Value& list = {});
    void showApplyList(bool show);
    void checkApplyList();
    void showCommendUI(bool show);
    void checkLuckyAnswer();
    void onLuckyDataChange(int64_t state);
    void analyseGang();
    void checkGRecordEnabled();
    void pushTeamLead();
    void addClock();
    void onClockTick();
    void onSendButton();
    double extraHeight() const;

    ChatCtrl& ctrl;
    int64_t channel_ = 0;
    engine::Value sub_arg;
    std::optional<int> select_index;
    std::vector<Tab> tabArray_;
    std::map<int, int64_t> stack_tag;
    std::map<int64_t, int> stack_pos;
    bool is_open = false;
    bool moving = false;
    std::map<int64_t, std::shared_ptr<CoseList>> channelList;
    uint64_t clock_id = 0;
    int clock_ticks = 0;
    bool friendPage_ = false;
    bool mailPage_ = false;

    engine::LayoutPtr root_;
    std::shared_ptr<common::TabBarButton> tab_bar;
    std::map<int64_t, std::shared_ptr<engine::ImageView>> dots_;
    std::map<int64_t, std::shared_ptr<engine::ImageView>> arrows_;
    std::shared_ptr<ChatInput> chat_input;
    std::shared_ptr<common::CustomButton> send_btn;
    engine::LayoutPtr find_box;
    engine::NodePtr join_gang;
    engine::ScrollViewPtr find_page;
    engine::ScrollViewPtr apply_page;
    std::vector<engine::Value> requestList;
    std::vector<engine::NodePtr> applyRows_;
    bool commendShown_ = false;
    std::shared_ptr<ChatMsg> luckyBubble_;
    std::shared_ptr<engine::ImageView> dressUp_;
    std::shared_ptr<engine::ImageView> record_btn;
    std::vector<services::GlobalEvent::Handle> bindings_;
};

}  // namespace game
