#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/common_ui.h"
#include "base/label_sizing.h"
#include "common/gain_toasts.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace engine {
class Layout;
class Button;
}  // namespace engine

namespace common {

class RichLabel;

// A detached stack-toast box (not in the stack, no timer), as the battle screen shows one.
class GlobalMessageBox : public engine::Widget {
  public:
    const char* kind() const override { return "GlobalMessageBox"; }
    // The new text as given, without the box's markup wrapper.
    void setString(const std::string& text);
    const std::shared_ptr<RichLabel>& label() const { return label_; }

  private:
    friend class GlobalMessageMgr;
    std::shared_ptr<RichLabel> label_;
};

// The toast manager. It draws, on the message layer above every screen:
// - the stack toast: a boxed line with a warning icon, at most three stacked, the newest at the
//   bottom; requests meeting a full stack wait (at most ten) and are carried out in turn as
//   toasts leave. The gain and change toasts share the stack and its waiting list;
// - the floating label: a plain label that rises and vanishes;
// - the marquee: server notices scrolling right to left through a strip near the top.
// Requests come through the global functions of toasts.h and the events below. Everything runs
// on the frame loop: display times, slides and moves are node actions, the hide flag's and the
// change lists' timers are GlobalTimeTicket timers. A director reset drops the manager; the next
// getInstance() makes a fresh one.
class GlobalMessageMgr : public base::CommonUI {
    struct Key {
        explicit Key() = default;
    };

  public:
    static constexpr const char* Show_Global_Message = "Global_ShowMessage";
    static constexpr const char* Show_Global_GOODS_Message = "Global_ShowGoodsMessage";
    static constexpr const char* Show_Global_ASSETS_Message = "Global_ShowAssetsMessage";
    static constexpr const char* Global_Attr_Message = "global_attr_message";
    static constexpr const char* Partner_Fetter_Exp_Msg = "Partner_Fetter_Exp_Msg";
    struct Show_Type {
        static constexpr int64_t fade_vertical = 1;
        static constexpr int64_t fade_in_out = 2;
        static constexpr int64_t move_horizontal = 3;
    };
    struct Config {
        static constexpr double delay = 1.5;
        static constexpr size_t max_num = 3;
        static constexpr double max_width = 400;
        static constexpr double speed = 85;
        static constexpr double start_height = 80;
        // SCREEN_WIDTH / 2 - 100, taken when the manager is made.
        double start_width = 0;
    };
    static constexpr size_t kMaxWaiting = 10;
    // The marquee's waiting texts: a text takes some ten seconds to cross, so 30 are some five
    // minutes of crossing, past which a notice is old news; a server that sends more costs no
    // more than that, the newest kept.
    static constexpr size_t kMaxMarqueeWaiting = 30;
    static constexpr const char* kHideTimer = "will_show_message_timer";
    static constexpr double kHideTime = 5;
    static constexpr double kSlideTime = 0.1;
    static constexpr double kFloatRise = 150;

    // Events of features not built yet, as the manager binds them.
    static constexpr const char* kSceneStart = "SceneEvent.SCENE_START";
    static constexpr const char* kSceneLayoutFinish = "SceneEvent.SCENE_LAYOUT_FINISH";
    static constexpr const char* kPartnerChangeAttr = "PartnerEvent.PARTNER_CHANGE_ATTR";
    static constexpr const char* kRoleChangeAttr = "RoleRpgEvents.ROLE_CHANGE_ATTR";

    struct StackEntry {
        std::optional<std::string> msg;
        double delay_time = Config::delay;
        engine::NodePtr item;
    };
    // A request parked while the stack is full: the method to call and its arguments.
    struct WaitingRequest {
        std::string method;
        std::vector<engine::Value> args;
    };

    // Made on the first call; making it binds the toast events.
    static GlobalMessageMgr& getInstance();
    static bool hasInstance();
    // Unbinds the events and drops the instance (the design's __delete).
    static void deleteInstance();

    // Only getInstance() can make one.
    explicit GlobalMessageMgr(Key);
    ~GlobalMessageMgr() override;

    // ---- hide flag: true also arms a 5-s timer that clears it
    bool isHideMessage() const { return is_hide_message; }
    void setHideMessage(bool flag);

    // ---- the three kinds of toast
    // The stack toast for `duration` seconds (1.5 by default, never under 2 frames).
    void showMoveVertical(const std::string& text, std::optional<double> duration = {});
    // The floating label; quality 1 to 5 takes its quality colour, a colour wins over both.
    void showMessage(const std::string& text, std::optional<int64_t> quality = {},
                     std::optional<engine::Color3B> colour = {},
                     std::optional<double> duration = {});
    // The marquee: queued, one text crossing at a time; nothing in the guild defence dungeon.
    void showMoveHorizontal(const std::string& text, std::optional<engine::Color3B> colour = {},
                            std::optional<double> duration = {});
    // The red-packet button beside the strip, on the "msg" layer: made once, while a live parent
    // is given (only that); a release opens the red-packet list. x and y have no effect.
    void showMoveFormerIcon(bool show, std::optional<double> x = {}, std::optional<double> y = {},
                            const std::string& image = "", const engine::NodePtr& parent = nullptr);

    // ---- gain and change toasts (gain_toasts.h)
    void showAssets(const engine::Value& list);
    void showGoods2(int64_t kind, int64_t bid, const engine::Value& count);
    void showGlobalAttrMessage(const std::string& key, const engine::Value& value,
                               const std::string& prefix);
    void setIsPopState(bool flag);
    bool isPopState() const { return is_pop_attr_msg; }
    void popOutAttributeMsg();
    void showGlobalAttributeMsg(const std::string& key, const engine::Value& value,
                                const std::string& prefix);
    void showPartnerFetterExpMessage(const std::string& key, const engine::Value& value,
                                     const engine::Value& isBreak, const engine::Value& x,
                                     const engine::Value& y);
    void popOutPartnerFetterExp();
    void showPartnerFetterExpMsg(const std::string& key, const engine::Value& value,
                                 const engine::Value& isBreak, const engine::Value& x,
                                 const engine::Value& y);

    // ---- building blocks
    static std::shared_ptr<GlobalMessageBox> getMessageBox(const std::string& text);
    static std::shared_ptr<RichLabel> createhorizontalLabel(
        const std::string& markup, std::optional<engine::Color3B> colour = {},
        std::optional<double> maxWidth = {}, std::optional<double> size = {});
    static base::SizedLabelPtr createCommonLabel(const std::string& text,
                                                 std::optional<int64_t> quality = {},
                                                 std::optional<engine::Color3B> colour = {},
                                                 std::optional<double> width = {});
    // Lays out the stack, newest at the bottom, and slides every box up by the newest height.
    void sortPosition();

    // ---- state, for the features that look and for tests
    const Config& config() const { return config_; }
    const std::vector<StackEntry>& vertical_array() const { return vertical_array_; }
    const std::deque<WaitingRequest>& vertical_array_tmp() const { return vertical_array_tmp_; }
    const engine::NodePtr& per_msg_label() const { return per_msg_label_; }
    const std::shared_ptr<engine::Layout>& per_layer() const { return per_layer_; }
    const engine::NodePtr& per_move_msg_word() const { return per_move_msg_word_; }
    const std::shared_ptr<engine::Button>& flagButton() const { return flagButton_; }
    bool has_msg_moveing() const { return has_msg_moveing_; }
    size_t marqueeQueued() const { return msg_save_arr_ ? msg_save_arr_->size() : 0; }
    const ChangeToastList& attrToasts() const { return *attrToasts_; }
    const ChangeToastList& fetterToasts() const { return *fetterToasts_; }

  private:
    struct MarqueeText {
        std::string msg;
        std::optional<double> delay_time;
        std::optional<engine::Color3B> color;
    };

    void bindEvents();
    void onShowMessage(const services::EventArgs& args);
    void bindAttrSources();

    // The stack and its waiting list.
    bool stackFull();
    void park(std::string method, std::vector<engine::Value> args);
    void joinStack(const engine::NodePtr& box, std::optional<std::string> msg, double duration);
    void leaveStack(const engine::Node* box);
    void runFirstWaiting();
    void callWaiting(const WaitingRequest& request);
    static std::shared_ptr<GlobalMessageBox> makeStackBox(const std::string& text);

    // The marquee.
    void startNextMarquee();
    void endMarquee();

    Config config_;
    bool is_hide_message = false;
    bool is_pop_attr_msg = true;

    std::vector<StackEntry> vertical_array_;         // oldest first
    std::deque<WaitingRequest> vertical_array_tmp_;  // at most kMaxWaiting
    engine::NodePtr per_msg_label_;

    std::shared_ptr<engine::Layout> per_layer_;
    engine::NodePtr per_bg_icon_;
    std::unique_ptr<std::deque<MarqueeText>> msg_save_arr_;  // absent while idle
    size_t marquee_dropped_ = 0;  // old texts dropped since the queue was last below its bound
    bool has_msg_moveing_ = false;
    engine::NodePtr per_move_msg_word_;
    std::shared_ptr<engine::Button> flagButton_;

    // Shared: their timers and the boxes' last steps reach them through weak references.
    const std::shared_ptr<ChangeToastList> attrToasts_;
    const std::shared_ptr<ChangeToastList> fetterToasts_;

    services::GlobalEvent::Handle event_ = 0;
    services::GlobalEvent::Handle goods_event_ = 0;
    services::GlobalEvent::Handle assets_event_ = 0;
    services::GlobalEvent::Handle scene_success_ = 0;
    services::GlobalEvent::Handle layout_finish_ = 0;
    services::GlobalEvent::Handle attr_msg_evt_ = 0;
    engine::Value role_attr_evt_;
    bool attrSourcesBound_ = false;
};

}  // namespace common
