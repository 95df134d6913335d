/*
 * Builds and runs a modal question dialog and remembers, per key, which questions were ticked away
 * for the day. The static openers share one path: make() stores labels and callbacks, build()
 * creates the nodes and listeners, then setTextString() adds the message and grows the panel if
 * needed. Values that build() reads, such as the countdown, title, view tag and day payment, must
 * be set between make() and build(). Button taps, outside touches and the countdown go through
 * run(), which records the answer and calls the callback, and then normally to close(). The check
 * openers first consult the two day maps and may return nullptr instead of a dialog.
 */
#include "common/common_alert.h"

#include <cmath>
#include <utility>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/modal_layer.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "services/game_net.h"
#include "services/time_zone.h"

namespace common {

namespace {

using TouchType = engine::Widget::TouchEventType;

// Message centre in panel coordinates; 233 is half of WIDTH (466), and the check box is centred on
// the same x.
constexpr double kMessageX = 233;
constexpr double kMessageY = 177.5;
constexpr double kMessageWidth = 365;
constexpr double kTitleBlockHeight = 20;
constexpr double kButtonY = 26;
// The buttons are 144 wide with their anchor at the lower left, so these are left edges: the pair
// spans 64 to 208 and 264 to 408, and a lone OK button spans 160 to 304, centred at 232.
constexpr double kLeftButtonX = 64;
constexpr double kRightButtonX = 264;
constexpr double kAloneButtonX = 160;
constexpr double kCheckBoxY = 100;
constexpr const char* kTitle = "提示";

using module_helpers::constants;

using module_helpers::palette;

// Weak on purpose: this slot must not keep a dialog alive after its root is released, and lock()
// then simply yields null. show() fills it; dialogs from the showLeft* and unpaid openers are not
// tracked here, so a later show() leaves them open.
std::weak_ptr<CommonAlert>& lastDialog() {
    static std::weak_ptr<CommonAlert> last;
    return last;
}

// Calendar days in the client's one time zone (the device's unless set otherwise).
bool sameLocalDate(double a, double b) {
    // Comparing the starts of the two days makes this a calendar test and not a 24-hour one: 23:59
    // and 00:01 two minutes later differ, while 00:01 and 23:59 of one day match. The casts drop
    // fractions of a second.
    const services::TimeZone& zone = services::TimeZone::getInstance();
    return zone.startOfDay(static_cast<int64_t>(a)) == zone.startOfDay(static_cast<int64_t>(b));
}

}  // namespace

// ---------------------------------------------------------------- day memory

std::map<std::string, double>& CommonAlert::SaveLocalTime() {
    // Callers get a reference to the one map, so writes through it take effect at once. The
    // lambdas can use the map without capturing it because it has static storage.
    static std::map<std::string, double> memory;
    // The day memory lives for the run: a reset ends it.
    static const bool hooked = [] {
        // Registered by the initialiser of a static, so the hook is added once, on the first call,
        // however often the map is fetched afterwards.
        engine::Director::getInstance().addResetHook("CommonAlert.SaveLocalTime",
                                                     [] { memory.clear(); });
        return true;
    }();
    (void)hooked;
    return memory;
}

// Companion of SaveLocalTime(), keyed alike. An entry here means nothing by itself: countIsToday()
// looks at it after the time entry has proved to be from today.
std::map<std::string, DayPayment>& CommonAlert::SaveLocalPayment() {
    static std::map<std::string, DayPayment> payments;
    static const bool hooked = [] {
        engine::Director::getInstance().addResetHook("CommonAlert.SaveLocalPayment",
                                                     [] { payments.clear(); });
        return true;
    }();
    (void)hooked;
    return payments;
}

// Writes both maps together so that they cannot disagree: a tick with a valid payment stores time
// and payment, while a tick without one stores the time and erases any older payment. Without that
// erase, a payment from an earlier tick would count as if it had been made now.
void CommonAlert::saveToday(const std::string& key, bool ticked,
                            std::optional<DayPayment> dayPayment) {
    if (ticked && dayPayment && !dayPayment->valid()) {
        // Kept as a tick of no payment: it silences no priced question.
        engine::logError("day box %s: the payment shown (%s) cannot be kept; nothing is silenced",
                         key.c_str(), dayPayment->describe().c_str());
        dayPayment.reset();
    }
    // An untick stores 0 instead of removing the key, and unpaidTickIsToday() reads 0 and a
    // missing key alike as not ticked.
    SaveLocalTime()[key] = ticked ? services::GameNet::getInstance().getTime() : 0;
    if (ticked && dayPayment)
        SaveLocalPayment()[key] = std::move(*dayPayment);
    else
        SaveLocalPayment().erase(key);
}

// Passes three gates in order: the key was ticked today, a payment was kept with that tick, and
// both payments are valid and the kept one covers the asked one. Failing any of them returns
// false, so in doubt the question is shown.
bool CommonAlert::countIsToday(const std::string& key, const DayPayment& asked) {
    if (!unpaidTickIsToday(key)) return false;
    const auto& payments = SaveLocalPayment();
    const auto it = payments.find(key);
    if (it == payments.end()) return false;
    if (!it->second.valid() || !asked.valid()) {
        engine::logError("day box %s: ticked at %s, asked %s: not comparable; it asks", key.c_str(),
                         it->second.describe().c_str(), asked.describe().c_str());
        return false;
    }
    return it->second.covers(asked);
}

bool CommonAlert::unpaidTickIsToday(const std::string& key) {
    // Uses find() and not operator[], so that asking about a key does not insert an entry for it.
    const auto& memory = SaveLocalTime();
    const auto it = memory.find(key);
    if (it == memory.end() || it->second == 0) return false;
    return sameLocalDate(it->second, services::GameNet::getInstance().getTime());
}

// ---------------------------------------------------------------- openers

CommonAlert::CommonAlert(Token, int msgType) : msg_type(msgType) {
    view_tag = services::ViewMgrTag::MSG_TAG;
    control_mode = false;
}

CommonAlert::~CommonAlert() {
    // Needed when the root is released without close() having run; close() sets timer_id to 0, so
    // the ticket is not removed twice.
    if (timer_id != 0) services::GlobalTimeTicket::getInstance().remove(timer_id);
    // Only the root's life hook holds an open dialog, so it dies while the root is released:
    // the root must not be touched again (the base view would clear the hook being destroyed).
    layer.reset();
    root_wnd.reset();
}

// Gathers what the openers have in common. A missing msgType becomes type::common, and a missing
// confirm label leaves the field's default text in place. A missing cancel label is kept as
// nullopt, which later means no cancel button; an empty string would still give one.
std::shared_ptr<CommonAlert> CommonAlert::make(std::optional<int> msgType,
                                               std::optional<std::string> confirm_label,
                                               Callback confirm_callback,
                                               std::optional<std::string> cancel_label,
                                               Callback cancel_callback, Callback close_callback) {
    auto alert = std::make_shared<CommonAlert>(Token{}, msgType.value_or(type::common));
    if (confirm_label) alert->confirm_label = *confirm_label;
    alert->confirm_callback = std::move(confirm_callback);
    alert->cancel_label = std::move(cancel_label);
    alert->cancel_callback = std::move(cancel_callback);
    alert->close_callback = std::move(close_callback);
    return alert;
}

std::shared_ptr<CommonAlert> CommonAlert::show(const std::string& text,
                                               std::optional<std::string> confirm_label,
                                               Callback confirm_callback,
                                               std::optional<std::string> cancel_label,
                                               Callback cancel_callback, std::optional<int> msgType,
                                               Callback close_callback, const Options& options) {
    // Closes the previous dialog before the new one is built. close() runs no callbacks, so the
    // owner of the replaced dialog is not told through them.
    clearLast();
    auto alert =
        make(msgType, std::move(confirm_label), std::move(confirm_callback),
             std::move(cancel_label), std::move(cancel_callback), std::move(close_callback));
    // Must precede build(), which reads the timer both for the OK label and to start the
    // countdown.
    alert->timer = options.timer;
    alert->build();
    alert->setTextString(text);
    // May follow build() because no_clear is read when a touch arrives, not while the nodes are
    // created.
    alert->no_clear = options.no_clear;
    lastDialog() = alert;
    return alert;
}

std::shared_ptr<CommonAlert> CommonAlert::showRightApply(
    const std::string& text, std::optional<std::string> confirm_label, Callback confirm_callback,
    std::optional<std::string> cancel_label, Callback cancel_callback, std::optional<int> msgType,
    Callback close_callback) {
    return show(text, std::move(confirm_label), std::move(confirm_callback),
                std::move(cancel_label), std::move(cancel_callback), msgType,
                std::move(close_callback));
}

std::shared_ptr<CommonAlert> CommonAlert::showLeftApply(
    const std::string& text, std::optional<std::string> cancel_label, Callback confirm_callback,
    std::optional<std::string> confirm_label, Callback cancel_callback, std::optional<int> msgType,
    Callback close_callback, const Options& options, const engine::NodePtr& extra) {
    // Differs from show() in that it neither closes nor records a last dialog, and it takes its
    // countdown from auto_hide, not from options.timer.
    auto alert =
        make(msgType, std::move(confirm_label), std::move(confirm_callback),
             std::move(cancel_label), std::move(cancel_callback), std::move(close_callback));
    alert->timer = options.auto_hide;
    alert->resetTitle = options.title;
    if (options.view_tag) alert->view_tag = *options.view_tag;
    alert->build();
    // build() lays the pair out with OK on the left, so the swap comes after it. It is skipped
    // without a cancel label, since it would move the lone, centred OK button to wherever the
    // hidden cancel button stands.
    if (alert->cancel_label) alert->swapButtons();
    // Comes after build() because applyLabels() has set the plain label by then.
    if (options.btn_rich_txt && alert->ok_btn) alert->ok_btn->setRichText(*options.btn_rich_txt);
    if (options.hide_zhuangshi) {
        alert->zhuangshi_left->setVisible(false);
        alert->zhuangshi_right->setVisible(false);
    }
    if (options.show_light) {
        alert->top_light->setVisible(true);
        alert->bottom_light->setVisible(true);
    }
    const bool hasExtra = engine::isLive(extra);
    // The extra node's height is passed along so that the panel grows for both and the message
    // moves up by half of it, leaving room underneath.
    alert->setTextString(text, hasExtra ? base::displayedContentSize(*extra).height : 0);
    if (hasExtra && alert->alert_panel) {
        // Placed after setTextString(), which fixes the message's final position. Example: a
        // message 100 high with an extra node of 40 puts the text at y 215 in a panel 337 high, so
        // the extra node goes to 215 - 50 = 165, the lower edge of the message.
        const engine::Size message = alert->messageSize();
        extra->setPosition(alert->alert_panel->getContentSize().width / 2,
                           alert->alert_txt->getPositionY() - message.height / 2);
        alert->alert_panel->addChild(extra);
    }
    alert->no_clear = options.no_clear;
    return alert;
}

std::shared_ptr<CommonAlert> CommonAlert::showLeftCheckApply(
    const std::string& text, std::optional<std::string> cancel_label, Callback cancel_callback,
    std::optional<std::string> confirm_label, Callback confirm_callback, std::optional<int> msgType,
    Callback close_callback, const std::string& key, const DayPayment& dayPayment) {
    // Checked before anything is built. Callers must handle the nullptr, and since no callback has
    // run they have to carry on with the silenced action themselves.
    if (countIsToday(key, dayPayment)) return nullptr;
    auto alert =
        make(msgType, std::move(confirm_label), std::move(confirm_callback),
             std::move(cancel_label), std::move(cancel_callback), std::move(close_callback));
    // Must be set before build(), because showCheckBox() copies the payment into the box's
    // listener; changing the field later does not alter what a tick stores.
    alert->day_payment = dayPayment;
    alert->build(key, true);
    if (alert->cancel_label) alert->swapButtons();
    alert->setTextString(text);
    return alert;
}

std::shared_ptr<CommonAlert> CommonAlert::showUnpaidCheckApply(
    const std::string& text, std::optional<std::string> cancel_label, Callback cancel_callback,
    std::optional<std::string> confirm_label, Callback confirm_callback, std::optional<int> msgType,
    Callback close_callback, const std::string& key) {
    // Looks at the time map alone, so a tick made on a priced question of the same key silences
    // this one too.
    if (unpaidTickIsToday(key)) return nullptr;
    auto alert =
        make(msgType, std::move(confirm_label), std::move(confirm_callback),
             std::move(cancel_label), std::move(cancel_callback), std::move(close_callback));
    alert->build(key, true);
    if (alert->cancel_label) alert->swapButtons();
    alert->setTextString(text);
    return alert;
}

void CommonAlert::clearLast() {
    // lock() gives null for a dialog already destroyed, and close() returns at once for one that
    // is closed but still held by a caller.
    if (auto last = lastDialog().lock()) last->close();
    lastDialog().reset();
}

// ---------------------------------------------------------------- building

void CommonAlert::build(const std::string& key, bool withDayBox) {
    const GlobalConstants& k = constants();
    layer = createModalLayer();
    root_wnd = layer;
    // Without a screen layer it is logged and not shown.
    openAbove(layer, nullptr, view_tag);
    // The root keeps the dialog alive while it is on its layer.
    layer->setLifeHook([self = shared_from_this()](engine::Node&, engine::NodeEvent) {});

    layer->setName(kRootName);
    alert_panel = engine::Widget::create();
    alert_panel->setContentSize(WIDTH, HEIGHT);
    alert_panel->setTouchEnabled(true);
    alert_panel->setAnchorPoint(0.5, 0.5);
    // The panel is anchored at its centre and sits at mid-screen, so a later growth spreads
    // equally up and down on the screen.
    alert_panel->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0);
    layer->addChild(alert_panel);

    background = createScale9Sprite(PathTool::getBgRes("bg_13"));
    // Anchored at the panel's lower left corner, so resizing the panel needs a new content size
    // here but no new position.
    background->setAnchorPoint(0, 0);
    background->setContentSize(WIDTH, HEIGHT);
    alert_panel->addChild(background);

    bg_title = createTitleTxt(WIDTH / 2, 277);
    alert_panel->addChild(bg_title);

    ok_btn = CustomButton::New(alert_panel, PathTool::getBtnRes("btn1"));
    ok_btn->setSize(144, 56);
    ok_btn->setAnchorPoint(0, 0);
    ok_btn->setLabelSize(24);
    ok_btn->setBtnLableColor(palette(304));
    cancel_btn = CustomButton::New(alert_panel, PathTool::getBtnRes("btn2"));
    cancel_btn->setSize(144, 56);
    cancel_btn->setAnchorPoint(0, 0);
    cancel_btn->setLabelSize(24);
    cancel_btn->setBtnLableColor(palette(302));

    const std::string closeImage = PathTool::getBtnRes("close");
    close_btn = engine::Button::create(closeImage, closeImage, "");
    close_btn->setPosition(451, 286);
    alert_panel->addChild(close_btn);

    const std::string ornament = PathTool::getCommonRes("zhuangshi");
    zhuangshi_left = createSprite(ornament, 5, 5, alert_panel, engine::Vec2{0, 0});
    zhuangshi_right = createSprite(ornament, WIDTH - 5, 5, alert_panel, engine::Vec2{1, 0});
    zhuangshi_right->setFlippedX(true);

    const std::string glow = PathTool::getBgRes("bg_jianbian_520w");
    top_light = createScale9Sprite(glow, WIDTH / 2, HEIGHT - 10);
    top_light->setContentSize(WIDTH - 4, 16);
    top_light->setVisible(false);
    alert_panel->addChild(top_light);
    bottom_light = createScale9Sprite(glow, WIDTH / 2, 11);
    bottom_light->setContentSize(WIDTH - 4, 16);
    bottom_light->setFlippedY(true);
    bottom_light->setVisible(false);
    alert_panel->addChild(bottom_light);

    // Touches: each acts on touch end; the panel swallows the rest.
    const std::weak_ptr<CommonAlert> weak = weak_from_this();
    // The locked pointer keeps the dialog alive through both calls. A callback may close the
    // dialog itself; the close() that follows then does nothing.
    ok_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock()) {
            self->run(self->confirm_callback, Answer::ok);
            self->close();
        }
    });
    cancel_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock()) {
            self->run(self->cancel_callback, Answer::cancel);
            self->close();
        }
    });
    close_btn->setTouchEnabled(true);
    close_btn->addTouchEventListener([weak](engine::Widget*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onOutsideOrClose();
    });
    layer->addTouchEventListener([weak](engine::Widget*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onOutsideOrClose();
    });

    applyLabels();
    alert_panel->setScale(k.SCALE_RATE);
    // Runs after the listeners and labels are in place, and reads day_payment as it stands at this
    // moment.
    if (withDayBox) showCheckBox(key);
    if (timer && *timer > 0) startCountdown(*timer);
}

// Sets the texts and the default layout from the fields. With a timer of 5 the OK label ends in
// "(5)"; a missing, zero or negative timer gives the plain label, and build() tests the same
// condition before it starts the countdown.
void CommonAlert::applyLabels() {
    if (timer && *timer > 0) {
        ok_btn->setBtnLabel(confirm_label + "(" + std::to_string(*timer) + ")");
    } else {
        ok_btn->setBtnLabel(confirm_label);
    }
    if (cancel_label) {
        cancel_btn->setVisible(true);
        cancel_btn->setTouchEnabled(true);
        cancel_btn->setBtnLabel(*cancel_label);
        ok_btn->setPosition(kLeftButtonX, kButtonY);
        cancel_btn->setPosition(kRightButtonX, kButtonY);
    } else {
        cancel_btn->setVisible(false);
        // The hidden button also stops taking touches, and it keeps no meaningful place in the
        // layout.
        cancel_btn->setTouchEnabled(false);
        ok_btn->setPosition(kAloneButtonX, kButtonY);
    }
    if (resetTitle && title) title->setString(*resetTitle);
}

void CommonAlert::swapButtons() {
    // One position has to be saved first, as the next line overwrites it. With the default layout
    // OK goes from x 64 to 264 and cancel from 264 to 64.
    const engine::Vec2 ok = ok_btn->getPosition();
    ok_btn->setPosition(cancel_btn->getPosition());
    cancel_btn->setPosition(ok);
}

// Static and free of dialog state, so other windows can build the same heading. The two strokes
// start 10 outside either end of the 360-wide block, at -10 and 370, and the label sits at its
// middle, 180.
CommonAlert::TitleBlock CommonAlert::makeTitleBlock(double x, double y) {
    TitleBlock out;
    out.block = engine::Widget::create();
    out.block->setContentSize(360, kTitleBlockHeight);
    out.block->setAnchorPoint(0.5, 1);
    out.block->setPosition(x, y);
    const std::string line = PathTool::getCommonRes("line7");
    createSprite(line, -10, 20, out.block, engine::Vec2{0, 1});
    auto mirrored = createSprite(line, 370, 20, out.block, engine::Vec2{1, 1});
    mirrored->setFlippedX(true);
    out.title = createWithSystemFont(kTitle, constants().DEFAULT_FONT, 24);
    out.title->setTextColor(palette(301));
    out.title->setAnchorPoint(0.5, 0.5);
    out.title->setPosition(180, 12);
    out.block->addChild(out.title);
    return out;
}

std::shared_ptr<engine::Widget> CommonAlert::createTitleTxt(double x, double y) {
    TitleBlock made = makeTitleBlock(x, y);
    // Kept so that applyLabels() can replace the default heading with resetTitle.
    title = made.title;
    return made.block;
}

// ---------------------------------------------------------------- message

engine::Size CommonAlert::messageSize() const {
    // No message yet counts as zero size. Rich labels report their extent through getSize(), other
    // labels through displayedContentSize(), so height calculations should go through here.
    if (!alert_txt) return {};
    if (const auto* rich = dynamic_cast<const RichLabel*>(alert_txt.get())) return rich->getSize();
    return base::displayedContentSize(*alert_txt);
}

// Replaces the message node and does not edit it, so pointers to the old alert_txt no longer refer
// to the shown text. Does nothing unless the panel is live, which means build() must have run and
// the dialog must still be open.
void CommonAlert::setTextString(const std::string& text, double extraHeight) {
    if (!engine::isLive(alert_panel)) return;
    if (alert_txt) alert_txt->removeFromParent();
    alert_txt.reset();
    if (msg_type == type::common) {
        auto label = createWithSystemFont(text, constants().DEFAULT_FONT, 25);
        label->setTextColor(palette(302));
        label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        setTextMultiLine(label, text, kMessageWidth);
        alert_txt = label;
    } else {
        RichLabelOptions options;
        options.fontName = constants().DEFAULT_FONT;
        options.fontSize = 24;
        options.lineSpace = 5;
        options.charSpace = 0;
        options.maxWidth = kMessageWidth;
        // The colour is set only if the configuration has it; otherwise the default of
        // RichLabelOptions stays.
        if (auto c = config::ConfigColor::color3(302)) options.fontColor = engine::Color4B(*c);
        auto rich = RichLabel::create(options);
        rich->setString(text);
        alert_txt = rich;
    }
    alert_txt->setAnchorPoint(0.5, 0.5);
    alert_txt->setPosition(kMessageX, kMessageY);
    alert_panel->addChild(alert_txt);
    const double needed = messageSize().height + extraHeight;
    // Messages needing up to offset_height (95) fit the standard panel and leave its layout alone.
    if (needed > offset_height) adjustAlertSize(needed, extraHeight);
}

// Stretches the panel upwards in its own coordinates: buttons and lower ornaments keep their
// places near y 0, and the items tied to the top edge are moved. Example without a box: needed 165
// and extra 0 give a growth of 60, a height of 362, the close button at 346 and the text at
// floor(177.5 + 30) = 207.
void CommonAlert::adjustAlertSize(double needed, double extra) {
    double growth = needed - offset_height - 10;
    // A check box stands between message and buttons, so its height is added to the growth. The
    // day box takes precedence if both boxes exist.
    if (today_box) {
        growth += today_box->getContentSize().height;
        today_box->setPosition(kMessageX, kCheckBoxY);
    } else if (check_box) {
        growth += check_box->getContentSize().height;
        check_box->setPosition(kMessageX, kCheckBoxY);
    }
    // Computed from the constant HEIGHT and not from the current size, so repeated calls do not
    // add up.
    const double height = HEIGHT + growth;
    alert_panel->setContentSize(WIDTH, height);
    background->setContentSize(WIDTH, height);
    top_light->setContentSize(WIDTH - 4, 16);
    top_light->setPosition(WIDTH / 2, height - 10);
    bottom_light->setContentSize(WIDTH - 4, 16);
    bottom_light->setPosition(WIDTH / 2, 11);
    if (bg_title) bg_title->setPositionY(height - kTitleBlockHeight - 12);
    close_btn->setPositionY(height - 16);
    // floor() gives the text a whole-number y, since kMessageY and the halves can leave fractions.
    alert_txt->setPositionY(std::floor(kMessageY + extra / 2 + growth / 2));
}

// ---------------------------------------------------------------- check boxes

void CommonAlert::showCheckBox(const std::string& key) {
    if (!engine::isLive(alert_panel)) return;
    today_box = RadioButton::create(alert_panel, PathTool::getCommonRes("gouxuan1"),
                                    PathTool::getCommonRes("gouxuan"), "今日不再提示", 10,
                                    RadioButtonDir::RIGHT, 20);
    today_box->setAnchorPoint(0.5, 0);
    today_box->setPosition(kMessageX, kCheckBoxY);
    today_box->setSelected(false);
    // The listener is stored in the box itself; a strong pointer there would keep the box alive
    // for good.
    const std::weak_ptr<RadioButton> weakBox = today_box;
    // Key and payment are copied into the listener, so a tick writes what the dialog was built
    // with. The new state is the opposite of the current one and is set by hand before it is
    // saved.
    today_box->addTouchEventListener(
        [weakBox, key, payment = day_payment](engine::Widget*, TouchType t) {
            if (t != TouchType::ENDED) return;
            auto box = weakBox.lock();
            if (!box) return;
            const bool ticked = !box->isSelected();
            box->setSelected(ticked);
            // Written at once: whichever button closes the dialog, the choice holds.
            saveToday(key, ticked, payment);
        });
}

void CommonAlert::showRemindBox(const std::optional<std::string>& text) {
    if (!engine::isLive(alert_panel)) return;
    // Box and label are created together on the first call, so a later call can rely on
    // check_label and keeps the player's tick.
    if (!check_box) {
        const std::string bg = PathTool::getBgRes("bg_16");
        check_box = engine::CheckBox::create(bg, bg, PathTool::getBtnRes("gouxuan"), "", "");
        const engine::Vec2 origin = background->getPosition();
        check_box->setPosition(origin.x + 250, origin.y);
        alert_panel->addChild(check_box);
        const engine::Vec2 at = check_box->getPosition();
        check_label = createLabel(20, palette(5), {}, at.x + check_box->getContentSize().width - 15,
                                  at.y - 13, std::string(), alert_panel, 2, {0, 0});
    }
    check_label->setString(text.value_or("下次不再提示"));
}

std::optional<bool> CommonAlert::isSelected() const {
    // Three outcomes: nullopt when showRemindBox() was not called, otherwise true or false.
    // Testing the optional alone tells that a box exists, not that it is ticked.
    if (!check_box) return std::nullopt;
    return check_box->isSelected();
}

// ---------------------------------------------------------------- touches and countdown

void CommonAlert::run(const Callback& fn, Answer by) {
    // Recorded before the callback runs, and also when there is none, so a function used for both
    // cancel and close can ask answer() which of the two happened.
    answer_ = by;
    if (!fn) return;
    const Callback call = fn;  // the callback may replace the field
    call(*this);
}

// A close callback wins over the cancel callback, and at most one of them runs. With no_clear set,
// the close callback still runs but the dialog stays open, and the cancel callback is not used as
// a substitute; without a close callback such a touch has no effect.
void CommonAlert::onOutsideOrClose() {
    const auto keep = shared_from_this();
    if (close_callback) {
        run(close_callback, Answer::dismiss);
    } else if (cancel_callback && !no_clear) {
        run(cancel_callback, Answer::dismiss);
    }
    if (!no_clear) close();
}

// Passes the number of seconds as the count because onCountdown() needs exactly that many calls:
// from 3 it shows 2, then 1, and the third call confirms.
void CommonAlert::startCountdown(int seconds) {
    const std::weak_ptr<CommonAlert> weak = weak_from_this();
    timer_id = services::GlobalTimeTicket::getInstance().add(
        [weak] {
            if (auto self = weak.lock()) self->onCountdown();
        },
        1, static_cast<unsigned>(seconds));
}

void CommonAlert::onCountdown() {
    // A late tick can arrive after the dialog was closed or its panel was released; it must not
    // confirm anything then.
    if (closed_ || !engine::isLive(alert_panel) || !timer) return;
    const auto keep = shared_from_this();
    if (*timer > 1) {
        *timer -= 1;
        ok_btn->setBtnLabel(confirm_label + "(" + std::to_string(*timer) + ")");
        return;
    }
    // Confirms exactly as a tap on OK would, apart from the recorded answer, which lets the
    // callback tell that nobody tapped.
    run(confirm_callback, Answer::countdown);
    close();
}

// Can be called repeatedly and from inside a callback. The flag is set before any teardown, so a
// nested call returns at once.
void CommonAlert::close() {
    if (closed_) return;
    // The root's life hook may hold the last reference to the dialog; this one delays destruction
    // until the function has finished with its members.
    const auto keep = shared_from_this();
    closed_ = true;
    if (timer_id != 0) {
        services::GlobalTimeTicket::getInstance().remove(timer_id);
        timer_id = 0;
    }
    root_wnd.reset();
    is_visible = false;
    // The member is emptied before the removal starts, so code triggered by the removal already
    // finds the dialog without a layer. Releasing the root also drops its hook, which ends the
    // ownership cycle between root and dialog.
    removeModalLayer(std::exchange(layer, nullptr));
}

}  // namespace common
