#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/base_view.h"
#include "common/day_payment.h"
#include "common/radio_button.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace engine {
class Button;
class CheckBox;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {

class CustomButton;

// Options of CommonAlert::show (timer, no_clear) and showLeftApply (the rest, and no_clear).
struct CommonAlertOptions {
    std::optional<int> timer;      // show: countdown seconds
    std::optional<int> auto_hide;  // showLeftApply: countdown seconds
    std::optional<std::string> title;
    std::optional<services::ViewMgrTag> view_tag;
    std::optional<std::string> btn_rich_txt;
    bool hide_zhuangshi = false;
    bool show_light = false;
    bool no_clear = false;
};

// The standard modal question: a framed panel on a dimmed full-screen layer with the title
// "提示", a message, an OK button, an optional cancel button and a close button; optionally a
// countdown that confirms by itself, the "今日不再提示" day memory and a "下次不再提示" box.
//
// Screens open it only through the static openers, whose argument orders differ (callers rely
// on each one); many keep the returned dialog to decorate its nodes. The dialog stays alive
// while its root is on a layer, also when the caller drops it.
//
// Messages of the rich type are rich-text markup: a caller that puts text players control into
// one (a name in "是否将%s…") passes it through escapeRichText first.
class CommonAlert : public base::BaseView, public std::enable_shared_from_this<CommonAlert> {
  public:
    // The message kinds (CommonAlert.type.common / .rich); any other value takes the rich path.
    struct type {
        static constexpr int common = 1;
        static constexpr int rich = 2;
    };
    static constexpr double WIDTH = 466;
    static constexpr double HEIGHT = 302;
    // The name of every open question's root node.
    static constexpr const char* kRootName = "common_alert";

    // Each callback gets the dialog.
    using Callback = std::function<void(CommonAlert& dialog)>;
    // What runs the callbacks: a tap on the OK or the cancel button, a dismissal (a touch
    // outside the panel or the close button) or the countdown; none before any of them.
    enum class Answer { none, ok, cancel, dismiss, countdown };

    using Options = CommonAlertOptions;

    // Closes the last dialog of show first; OK on the left, cancel on the right.
    static std::shared_ptr<CommonAlert> show(
        const std::string& text, std::optional<std::string> confirm_label = {},
        Callback confirm_callback = {}, std::optional<std::string> cancel_label = {},
        Callback cancel_callback = {}, std::optional<int> msgType = {},
        Callback close_callback = {}, const Options& options = {});
    // show without options.
    static std::shared_ptr<CommonAlert> showRightApply(
        const std::string& text, std::optional<std::string> confirm_label = {},
        Callback confirm_callback = {}, std::optional<std::string> cancel_label = {},
        Callback cancel_callback = {}, std::optional<int> msgType = {},
        Callback close_callback = {});
    // The OK callback comes third, after the cancel label; with a cancel label the cancel
    // button is on the left. The extra node goes under the message.
    static std::shared_ptr<CommonAlert> showLeftApply(
        const std::string& text, std::optional<std::string> cancel_label = {},
        Callback confirm_callback = {}, std::optional<std::string> confirm_label = {},
        Callback cancel_callback = {}, std::optional<int> msgType = {},
        Callback close_callback = {}, const Options& options = {},
        const engine::NodePtr& extra = nullptr);
    // nullptr, with nothing shown and nothing called, while the key is silenced today for
    // `dayPayment`, the payment the question shows (its asset and amount, and what it spends
    // besides): a tick keeps it and silences a later question only for a payment it covers (a
    // free question that the server may price gives an amount of 0).
    static std::shared_ptr<CommonAlert> showLeftCheckApply(
        const std::string& text, std::optional<std::string> cancel_label, Callback cancel_callback,
        std::optional<std::string> confirm_label, Callback confirm_callback,
        std::optional<int> msgType, Callback close_callback, const std::string& key,
        const DayPayment& dayPayment);
    // The same for a question that spends no bought currency: its tick holds whatever it asks,
    // and silences no priced question of the key.
    static std::shared_ptr<CommonAlert> showUnpaidCheckApply(
        const std::string& text, std::optional<std::string> cancel_label, Callback cancel_callback,
        std::optional<std::string> confirm_label, Callback confirm_callback,
        std::optional<int> msgType, Callback close_callback, const std::string& key);
    static void clearLast();
    // True when the key was ticked on the calendar day (device time zone) of the server time at
    // a payment that covers `asked` (DayPayment::covers). A tick made without a payment, or one
    // that cannot be read, silences no priced question.
    static bool countIsToday(const std::string& key, const DayPayment& asked);
    // The tick of a question that spends no bought currency: ticked today, at any price or none.
    static bool unpaidTickIsToday(const std::string& key);
    // The day memory: key -> server time of the last tick, 0 after an untick. Kept for the run
    // only; other views (the item-shortage view) write it too.
    static std::map<std::string, double>& SaveLocalTime();
    // The payment shown when the key was last ticked, for the keys of priced questions.
    static std::map<std::string, DayPayment>& SaveLocalPayment();
    // A "今日不再提示" box of `key` (this dialog's or another window's) ticked or unticked: a
    // priced question is silenced for the payment it showed, a tick without one for none.
    static void saveToday(const std::string& key, bool ticked,
                          std::optional<DayPayment> dayPayment = {});

    // A title block: 360 x 20, anchor (0.5, 1) at (x, y), two "line7" strokes and "提示".
    struct TitleBlock {
        std::shared_ptr<engine::Widget> block;
        std::shared_ptr<base::SizedLabel> title;
    };
    static TitleBlock makeTitleBlock(double x, double y);
    // As makeTitleBlock, the label kept in `title`.
    std::shared_ptr<engine::Widget> createTitleTxt(double x, double y);

    struct Token {
      private:
        Token() = default;
        friend class CommonAlert;
    };
    CommonAlert(Token, int msgType);
    ~CommonAlert() override;

    // The openers open the dialog; it is never reopened.
    void open() override {}
    void close() override;
    bool isClosed() const { return closed_; }
    // What the running (or last run) callback answers.
    Answer answer() const { return answer_; }
    // Replaces the message; the panel grows for a taller one.
    void setTextString(const std::string& text, double extraHeight = 0);
    // The "下次不再提示" box (text when given); a later call only relabels it.
    void showRemindBox(const std::optional<std::string>& text = {});
    // The state of that box; nothing without one.
    std::optional<bool> isSelected() const;
    // The day-memory box bound to the key.
    void showCheckBox(const std::string& key);
    // The payment the dialog shows, kept with a tick of its day box.
    std::optional<DayPayment> day_payment;

    // ---- fields (the design's names)
    int msg_type = type::common;  // the design's `type`
    std::string confirm_label = "确定";
    std::optional<std::string> cancel_label;
    Callback confirm_callback, cancel_callback, close_callback;
    std::optional<int> timer;
    services::GlobalTimeTicket::TicketId timer_id = 0;
    bool no_clear = false;
    std::optional<std::string> resetTitle;
    double offset_height = 95;

    // ---- nodes (panel coordinates, origin at its lower left)
    std::shared_ptr<engine::Layout> layer;  // the design's root_wnd (also BaseView::root_wnd)
    std::shared_ptr<engine::Widget> alert_panel;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<engine::Widget> bg_title;
    std::shared_ptr<base::SizedLabel> title;
    std::shared_ptr<CustomButton> ok_btn, cancel_btn;
    std::shared_ptr<engine::Button> close_btn;
    std::shared_ptr<engine::Sprite> zhuangshi_left, zhuangshi_right;
    std::shared_ptr<engine::Scale9Sprite> top_light, bottom_light;
    engine::NodePtr alert_txt;
    std::shared_ptr<RadioButton> today_box;       // "今日不再提示"
    std::shared_ptr<engine::CheckBox> check_box;  // "下次不再提示"
    std::shared_ptr<base::SizedLabel> check_label;

  private:
    // A dialog with the opener's labels and callbacks, not built yet.
    static std::shared_ptr<CommonAlert> make(std::optional<int> msgType,
                                             std::optional<std::string> confirm_label,
                                             Callback confirm_callback,
                                             std::optional<std::string> cancel_label,
                                             Callback cancel_callback, Callback close_callback);
    void build(const std::string& key = "", bool withDayBox = false);
    void applyLabels();
    void swapButtons();
    void startCountdown(int seconds);
    void onCountdown();
    void onOutsideOrClose();
    void adjustAlertSize(double needed, double extra);
    engine::Size messageSize() const;
    void run(const Callback& fn, Answer by);

    bool closed_ = false;
    Answer answer_ = Answer::none;
};

using CommonAlertPtr = std::shared_ptr<CommonAlert>;

}  // namespace common
