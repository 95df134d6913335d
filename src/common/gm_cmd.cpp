/*
 * Runs an in-game debug console: a draggable button that opens a grid of command buttons, and an
 * edit box whose text is routed by its markers to a local operation, a value dump, a skeleton
 * preview or the server. One GmCmd instance holds the state. add_gm_button has to succeed before
 * the panel or the boxes exist, and the grid inside the panel is built when it is first opened.
 * Button presses and typed text meet in runOperation for local work and in sendCmd for the server.
 * Other modules plug in through two name-keyed tables, which reset() empties before it registers
 * the built-in operations again. Typed history and press counts go through SaveLocalData, so they
 * can be read back after a reset.
 */
#include "common/gm_cmd.h"
#include "base/feature_links.h"
#include "common/error_handling.h"
#include "common/file_aids.h"
#include "common/node_utils.h"
#include "engine/platform/device_services.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/base_controller.h"
#include "base/base_protocal_struct.h"
#include "base/lazy_loader.h"
#include "base/protocal_rules_mgr.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/debug_protocal.h"
#include "common/debug_value.h"
#include "common/function_test.h"
#include "common/global_constants.h"
#include "common/idle_mode.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/save_local_data.h"
#include "common/spine_pool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/config_loader.h"
#include "config/gm_cmd_tables.h"
#include "engine/core/director.h"
#include "engine/core/global_keybord_event.h"
#include "engine/core/log.h"
#include "engine/core/log_recent.h"
#include "engine/core/touch.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/layer_color.h"
#include "engine/drawing/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"
#include "services/game_net.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace common {

namespace {

// The two storage keys hold different shapes: the history is a list of records with a "msg" text,
// the counts are a table from button label to number of presses.
constexpr const char* kHistoryKey = SaveLocalData::key_value::gm_eidt_list;
constexpr const char* kCountsKey = SaveLocalData::key_value::gm_cmd;
constexpr double kButtonWidth = 100;
constexpr double kButtonHeight = 50;
constexpr double kScale = 0.8;
constexpr size_t kPerRow = 6;
// Counted in bytes, not characters; showText sends anything longer to the log instead of the edit
// box.
constexpr size_t kDumpMax = 5000;

SaveLocalData& store() {
    return SaveLocalData::getInstance();
}
// Returns a mutable reference, so flags set through it, such as DEBUG_MODE or IS_IN_TEST, change
// the shared object and not a copy.
GlobalConstants& consts() {
    return GlobalConstants::getInstance();
}

// Splits on the space character alone, so a tab stays inside a word. Runs of spaces and spaces at
// either end give no empty words: "  a  b " becomes {"a", "b"}.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ')
            ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// Bytes `from` to `to` (1-based, inclusive) read as a whole number.
std::optional<int64_t> numberAt(const std::string& text, size_t from, size_t to) {
    if (text.size() < from) return std::nullopt;
    // substr clips at the end of the text, so a shorter text is read as far as it goes:
    // numberAt("TC103", 3, 6) asks for four bytes, gets "103" and returns 103. A sign, a space or
    // any other non-digit makes the whole result nullopt.
    const std::string part = text.substr(from - 1, to - from + 1);
    if (part.empty()) return std::nullopt;
    int64_t n = 0;
    for (const char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

// One drop-down list under a panel button. is_visible mirrors the layout's own visibility and
// starts true because a new layout shows at once; code that hides the layout has to clear the flag
// too, or the next press of the owner would toggle the wrong way.
struct GmCmd::SubMenu {
    std::shared_ptr<engine::LayerColor> layout;
    bool is_visible = true;
    std::vector<std::shared_ptr<CustomButton>> button_list;
};

GmCmd& GmCmd::getInstance() {
    static GmCmd instance;
    return instance;
}

GmCmd::GmCmd() {
    // The hook captures a bare this, which holds because the one instance is a function-local
    // static that lives until the program ends.
    engine::Director::getInstance().addResetHook("GmCmd", [this] { reset(); });
    registerBasics();
}

void GmCmd::reset() {
    // Key handlers belong to the global keyboard object, not to a node, so dropping the nodes
    // would leave them behind. Without this removal the next add_gm_button would add a second set
    // and each key would act twice.
    auto& keys = engine::GlobalKeybordEvent::getInstance();
    for (const uint64_t k : keys_)
        keys.remove(k);
    keys_.clear();
    is_init_ = false;
    is_init_button_ = false;
    open_button_.reset();
    scroll_view_.reset();
    gm_editbox_.reset();
    text_editbox_.reset();
    edit_list_.clear();
    edit_list_index_ = 0;
    button_click_time_.clear();
    rem_box_.reset();
    rem_box_back_.reset();
    buttons_.clear();
    subMenus_.clear();
    last_sender_.clear();
    frequent_.clear();
    in_move_ = false;
    touch_time_ = 0;
    // Operations other modules registered go with the run; the console's own come back.
    commands_.clear();
    // Both tables have to be empty before registerBasics() runs, since clearing them afterwards
    // would take the built-in entries away as well.
    values_.clear();
    registerBasics();
}

// An empty name or an empty callable is ignored, so runOperation can call what it finds without
// testing it. Registering a known name again replaces the earlier command.
void GmCmd::registerCommand(const std::string& name, Command command) {
    if (name.empty() || !command) return;
    commands_[name] = std::move(command);
}

// Follows the same rules as registerCommand. The getter is stored and not called here, so showText
// gets the value as it is at the moment of asking.
void GmCmd::registerValue(const std::string& name, ValueGetter getter) {
    if (name.empty() || !getter) return;
    values_[name] = std::move(getter);
}

bool GmCmd::runOperation(const std::string& name, const std::vector<std::string>& args) {
    const auto it = commands_.find(name);
    if (it == commands_.end()) {
        engine::logError("GmCmd: no operation named \"%s\"", name.c_str());
        message("没有这个命令：" + name);
        return false;
    }
    // Calls a copy, because a command may register its own name again or lead to reset(), and
    // either would destroy the stored function while it is still running. State a command keeps
    // between runs therefore has to sit behind a shared pointer, as "lj" and "wg" do.
    const Command fn = it->second;
    fn(args);
    return true;
}

// ---- set-up

void GmCmd::readHistory() {
    edit_list_.clear();
    // Parsed as data; records without a text "msg" are skipped.
    const engine::Value list = store().readTableForKey(kHistoryKey);
    for (int64_t i = 1; i <= list.size(); ++i) {
        const engine::Value msg = list[i]["msg"];
        if (msg.isText() && !msg.toText().empty()) edit_list_.push_back(msg.toText());
    }
    // The index counts from 1, so this points at the newest entry; 0 means the history is empty.
    edit_list_index_ = edit_list_.size();
}

// Builds the nodes once per run. The flag is set only after the parent has proved live, so a call
// that fails here can be repeated later; reset() clears the flag for the next run.
void GmCmd::add_gm_button(const engine::NodePtr& parent) {
    if (is_init_) return;
    if (!engine::isLive(parent)) {
        engine::logError("GmCmd: no debug layer for the GM button");
        return;
    }
    is_init_ = true;
    IdleMode::getInstance().initTouch(parent);
    GlobalConstants& g = consts();
    g.DEBUG_MODE = store().readBooleanForKey("debug_mode");
    g.IS_IN_TEST = store().readBooleanForKey("is_in_test_mode");
    readHistory();

    open_button_ = createButton(parent, "GM", 370, 690, engine::Size{kButtonWidth, kButtonHeight},
                                PathTool::getBtnRes("btn1"), 30);
    open_button_->setScale(kScale);
    open_button_->setLocalZOrder(99);
    open_button_->getRoot()->setName("gm_button");
    open_button_->getButton()->setName("gm_button_touch");
    // The listener is stored with the button it refers to, so a strong pointer in it would make
    // the button keep itself alive. The weak one also lets a late touch end quietly once the
    // button is gone.
    std::weak_ptr<CustomButton> weak = open_button_;
    open_button_->addTouchEventListener([this, weak](engine::Button* b, CustomButton::TouchType t) {
        if (!weak.lock() || !b) return;
        const engine::Vec2 at = b->getTouchMovePosition();
        onButtonTouch(static_cast<int>(t), at);
    });

    // Created with height 0 and hidden: buildPanel sets the real height when it knows how many
    // buttons there are. As a child of the GM button's root, the panel follows the button when it
    // is dragged.
    scroll_view_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 128}, view_width, 0);
    scroll_view_->setName("gm_panel");
    scroll_view_->setVisible(false);
    open_button_->getRoot()->addChild(scroll_view_);

    // The returned handles are collected in keys_ because reset() needs them to take the handlers
    // out again.
    auto& keys = engine::GlobalKeybordEvent::getInstance();
    using Kind = engine::GlobalKeybordEvent::Kind;
    // The keys act only while the console shows.
    keys_.push_back(keys.add(
        [this] {
            if (isButtonShown()) changeGm(-1);
        },
        Kind::Released, kKeyUp));
    keys_.push_back(keys.add(
        [this] {
            if (isButtonShown()) changeGm(1);
        },
        Kind::Released, kKeyDown));
    keys_.push_back(keys.add(
        [this] {
            if (isButtonShown() && gm_editbox_) gm_callback(gm_editbox_->getText());
        },
        Kind::Released, kKeyPadEnter));

    gm_editbox_ = createEditBox(
        open_button_->getRoot()->shared_from_this(), kButtonWidth + 10, 0, 300, 55, 25, "命令",
        [this](engine::EditBox* box) {
            if (box) gm_callback(box->getText());
        },
        PathTool::getMarketRes("type_sub_bg2"));
    gm_editbox_->setName("gm_editbox");

    const bool shown = g.DEBUG_MODE || g.PLATFORM_NAME == "demo" || g.IS_WINDOW;
    open_button_->setVisible(shown);
    // Offers the latest command again, ready to send, unless it is 50 bytes or longer.
    if (!edit_list_.empty() && edit_list_.back().size() < 50)
        gm_editbox_->setText(edit_list_.back());

    // A hidden output box that showText fills and reveals. Its callback empties and hides it
    // again, so one box serves for each dump in turn.
    text_editbox_ = createEditBox(parent, g.SCREEN_WIDTH / 2.0 - 300, g.SCREEN_HEIGHT / 2.0 - 300,
                                  600, 600, 16, "", [](engine::EditBox* box) {
                                      if (!box) return;
                                      box->setText("");
                                      box->setVisible(false);
                                  });
    text_editbox_->setMaxLength(999);
    text_editbox_->setName("gm_textbox");
    text_editbox_->setVisible(false);
}

void GmCmd::show() {
    if (open_button_) open_button_->setVisible(true);
}

// Visibility is a flag on each node, so the button can be marked visible while a layer around it
// is hidden. Walking up to the top makes the keyboard handlers fall silent in that case too.
bool GmCmd::isButtonShown() const {
    if (!open_button_ || !open_button_->isVisible()) return false;
    const engine::Node* root = open_button_->getRoot();
    for (const engine::Node* n = root; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

void GmCmd::hidePanel() {
    if (scroll_view_) scroll_view_->setVisible(false);
}

bool GmCmd::isPanelShown() const {
    return scroll_view_ && scroll_view_->isVisible();
}

// ---- the GM button

void GmCmd::onButtonTouch(int phase, engine::Vec2 at) {
    using T = CustomButton::TouchType;
    // The header takes the phase as an int, so the listener casts the touch type to int and this
    // line casts it back.
    const auto type = static_cast<T>(phase);
    const double now = services::GameNet::getInstance().getTime();
    if (type == T::BEGAN) {
        touch_time_ = now;
    } else if (type == T::MOVED) {
        // A drag begins once the touch has lasted more than 0.5 on this clock, and in_move_ then
        // latches it. With a start at 10.0, a move at 10.3 does nothing and one at 10.6 takes the
        // button along.
        if (in_move_ || now - touch_time_ > 0.5) {
            in_move_ = true;
            if (open_button_) open_button_->setPosition(at);
        }
    } else if (type == T::ENDED) {
        // The release that ends a drag must not count as a tap, or moving the button would also
        // open or close the panel.
        if (in_move_) {
            in_move_ = false;
            return;
        }
        togglePanel();
    } else {
        in_move_ = false;
    }
}

// The panel is filled on the first toggle and starts hidden, so that same toggle also shows it.
// Later toggles reuse the buttons.
void GmCmd::togglePanel() {
    if (!is_init_button_) buildPanel();
    if (scroll_view_) scroll_view_->setVisible(!scroll_view_->isVisible());
}

// Returns a palette key for ConfigColor. A press count wins over the position: 9 gives 79 and 10
// gives 170. Without a count, the first place in a list gives 5 and the others 79.
int64_t GmCmd::time2Color(std::optional<int64_t> count, std::optional<size_t> position) {
    if (count) return *count < 10 ? 79 : 170;
    return position && *position == 1 ? 5 : 79;
}

// The label also goes into the names of the root and the touch node, so a button can be looked up
// in the tree by its text. A palette key with no colour falls back to a default-constructed
// Color4B.
std::shared_ptr<CustomButton> GmCmd::addButton(const engine::NodePtr& parent,
                                               const std::string& label, double x, double y,
                                               double scale, int64_t color) {
    auto b = createButton(parent, label, x, y, engine::Size{kButtonWidth, kButtonHeight},
                          PathTool::getBtnRes("btn1"), 30,
                          config::ConfigColor::color4(color).value_or(engine::Color4B{}));
    b->setScale(scale);
    b->getRoot()->setName("gm_btn_" + label);
    b->getButton()->setName("gm_touch_" + label);
    return b;
}

void GmCmd::buildPanel() {
    is_init_button_ = true;
    button_click_time_.clear();
    const engine::Value counts = store().readTableForKey(kCountsKey);
    // The table comes from local storage, so entries of the wrong type are skipped. Calling asText
    // or toInt on them would rest on data that nothing here has checked.
    counts.forEach([&](const engine::Key& k, const engine::Value& v) {
        if (k.isText() && v.isNumber()) button_click_time_[k.asText()] = v.toInt();
    });
    // Worked out once from the stored counts, so presses made after this point do not change the
    // favourites until the panel is built again after a reset.
    frequent_ = config::gmFavourites(button_click_time_);

    struct Top {
        std::string label;
        std::function<void(const std::shared_ptr<CustomButton>&)> press;
    };
    // The first two entries open lists put together here, the rest come from the config rows. Each
    // action receives its button as an argument instead of capturing it, since the buttons do not
    // exist yet.
    std::vector<Top> tops;
    tops.push_back({"基础功能", [this](const std::shared_ptr<CustomButton>& b) {
                        std::vector<Item> items;
                        for (const BasicEntry& e : basicList())
                            items.push_back({0, e});
                        showGmList("基础功能", b->getPosition(), items);
                    }});
    tops.push_back({"自己常用", [this](const std::shared_ptr<CustomButton>& b) {
                        std::vector<Item> items;
                        for (const int64_t row : frequent_)
                            items.push_back({row, {}});
                        showGmList("自己常用", b->getPosition(), items);
                    }});
    for (const int64_t row : config::gmTopLevel()) {
        const std::string tips = config::gmShortcut(row)["tips"].toText();
        tops.push_back({tips, [this, row](const std::shared_ptr<CustomButton>& b) {
                            pressRow(row, true, b);
                        }});
    }

    // Every grid of the panel takes the GM button's own size as its cell.
    const double cw = kButtonWidth;
    const double ch = kButtonHeight;
    // Rounds up to whole rows: 8 buttons at 6 to a row give (8 + 5) / 6 = 2 rows, so a height of
    // 100 unless view_height is lower.
    const size_t rows = (tops.size() + kPerRow - 1) / kPerRow;
    const double height = std::min(view_height, static_cast<double>(rows) * ch);
    scroll_view_->setContentSize(view_width, height);
    // Moves the panel down by its own height, so that its upper edge meets the origin of the GM
    // button's root.
    scroll_view_->setPosition(0, -height);
    for (size_t i = 0; i < tops.size(); ++i) {
        // Positions are button centres, filled from the top left. In a panel 100 high, button 0
        // stands at (50, 75) and button 6 begins the second row at (50, 25).
        const double x = cw / 2 + static_cast<double>(i % kPerRow) * cw;
        const double y = height - ch / 2 - static_cast<double>(i / kPerRow) * ch;
        const auto it = button_click_time_.find(tops[i].label);
        const std::optional<int64_t> count =
            it == button_click_time_.end() ? std::nullopt : std::optional<int64_t>(it->second);
        auto b = addButton(scroll_view_, tops[i].label, x, y, kScale, time2Color(count, {}));
        std::weak_ptr<CustomButton> weak = b;
        // Copied out of the local list, which is gone by the time the button is pressed.
        auto press = tops[i].press;
        b->addTouchEventListener([weak, press](engine::Button*, CustomButton::TouchType t) {
            if (t != CustomButton::TouchType::ENDED) return;
            if (auto self = weak.lock()) press(self);
        });
        buttons_.push_back(b);
    }
}

// Handles a press on a config row, both from the panel's grid and from inside a list. The count is
// kept under the row's "tips" text, so two rows with the same text share one count.
void GmCmd::pressRow(int64_t row, bool topLevel, const std::shared_ptr<CustomButton>& button) {
    const std::string tips = config::gmShortcut(row)["tips"].toText();
    if (topLevel && config::gmOpensSubMenu(row, false)) {
        std::vector<Item> items;
        for (const int64_t r : config::gmSubMenu(row))
            items.push_back({r, {}});
        showGmList(tips, button->getPosition(), items);
    } else {
        // A top-level button that sends directly also closes the list left open by another button.
        // The flag and the layout change together so that the list's owner opens it again on its
        // next press.
        if (topLevel && !last_sender_.empty()) {
            if (const auto it = subMenus_.find(last_sender_); it != subMenus_.end()) {
                it->second->is_visible = false;
                it->second->layout->setVisible(false);
            }
            last_sender_.clear();
        }
        if (const auto text = config::gmCommandText(row)) sendCmd(*text);
    }
    // A label seen for the first time starts at 0 through operator[], so this makes it 1. The
    // colour is renewed at once: the tenth press is the one that switches it.
    const int64_t n = ++button_click_time_[tips];
    button->setBtnLableColor(
        config::ConfigColor::color4(time2Color(n, {})).value_or(engine::Color4B{}));
    // Writes the whole table, so counts gathered by presses inside a list reach storage together
    // with the next top-level press.
    if (topLevel) saveCounts();
}

void GmCmd::saveCounts() const {
    engine::Value t = engine::Value::table();
    for (const auto& [label, n] : button_click_time_)
        t.set(label, n);
    store().writeTableData(kCountsKey, t);
}

// Opens, closes or first builds the list that belongs to a panel button. The items matter on the
// first call for an owner only; later calls toggle the existing layout, so a changed item list
// shows up after a reset.
void GmCmd::showGmList(const std::string& owner, engine::Vec2 ownerPos,
                       const std::vector<Item>& items) {
    auto& menu = subMenus_[owner];
    if (!menu) {
        menu = std::make_shared<SubMenu>();
        const double cw = kButtonWidth;
        const double ch = kButtonHeight;
        // Three buttons to a row, rounded up, and at least one row so that an empty list still has
        // a height. Seven items give (7 + 2) / 3 = 3 rows, 150 high.
        const size_t rows = std::max<size_t>(1, (items.size() + 2) / 3);
        menu->layout = engine::LayerColor::create(engine::Color4B{0, 0, 0, 128}, 3 * cw,
                                                  static_cast<double>(rows) * ch);
        menu->layout->setName("gm_menu_" + owner);
        // Starts at the owner's position and is pulled back where it would pass the panel's right
        // or upper edge. With 3 rows the downward shift is 2.3 button heights, which is 115.
        engine::Vec2 at = ownerPos;
        if (at.x + 2 * cw > view_width) at.x -= 2.4 * cw;
        if (at.y + static_cast<double>(rows - 1) * ch > scroll_view_->getContentSize().height)
            at.y -= (static_cast<double>(rows - 1) + 0.3) * ch;
        menu->layout->setPosition(at);
        menu->layout->setScale(kScale);
        scroll_view_->addChild(menu->layout, 10);
        for (size_t i = 0; i < items.size(); ++i) {
            const Item item = items[i];
            const double x = cw / 2 + static_cast<double>(i % 3) * cw;
            // Rows here are filled from the bottom, unlike the panel's grid: items 0 to 2 stand at
            // y 25 and items 3 to 5 at y 75.
            const double y = ch / 2 + static_cast<double>(i / 3) * ch;
            const std::string label =
                item.row ? config::gmShortcut(item.row)["tips"].toText() : item.entry.name;
            const auto it = button_click_time_.find(label);
            // Row 0 marks a basic entry rather than a config row. Such presses are not counted, so
            // its colour comes from the position alone.
            const std::optional<int64_t> count = item.row && it != button_click_time_.end()
                                                     ? std::optional(it->second)
                                                     : std::nullopt;
            // Scale 1, because the layout around the buttons is already scaled by kScale and would
            // shrink them twice.
            auto b = addButton(menu->layout, label, x, y, 1, time2Color(count, i + 1));
            std::weak_ptr<CustomButton> weak = b;
            b->addTouchEventListener(
                [this, weak, item](engine::Button*, CustomButton::TouchType t) {
                    if (t != CustomButton::TouchType::ENDED) return;
                    const auto self = weak.lock();
                    if (!self) return;
                    if (item.row) {
                        pressRow(item.row, false, self);
                    } else {
                        runOperation(item.entry.operation, {});
                        // The label depends on the flag, so it is read after the operation has
                        // run.
                        if (item.entry.operation == "debug_open")
                            self->setBtnLabel(consts().DEBUG_MODE ? "debug已开" : "debug已关");
                    }
                });
            menu->button_list.push_back(b);
        }
    } else {
        menu->is_visible = !menu->is_visible;
        menu->layout->setVisible(menu->is_visible);
    }
    // Keeps one list open at a time by hiding the previous owner's. The empty test skips this for
    // the first list, and the name test keeps a second press on the same owner from undoing the
    // toggle above.
    if (!last_sender_.empty() && last_sender_ != owner) {
        if (const auto it = subMenus_.find(last_sender_); it != subMenus_.end()) {
            it->second->is_visible = false;
            it->second->layout->setVisible(false);
        }
    }
    last_sender_ = owner;
}

// ---- commands

void GmCmd::remember(const std::string& text) {
    // Texts of kRememberBelow bytes or more are still carried out by the caller; they are just
    // left out of the history.
    if (text.size() >= kRememberBelow) return;
    if (edit_list_.size() > edit_max) edit_list_.erase(edit_list_.begin());
    // Removes an equal older entry before appending, so a repeated command moves to the end
    // instead of appearing twice.
    std::erase(edit_list_, text);
    edit_list_.push_back(text);
    engine::Value list = engine::Value::table();
    for (const std::string& m : edit_list_) {
        engine::Value r = engine::Value::table();
        r.set("msg", m);
        list.append(r);
    }
    store().writeTableData(kHistoryKey, list);
    // Back to the newest entry, so stepping up after a send starts from the command just sent.
    edit_list_index_ = edit_list_.size();
}

// Sorts typed text by its markers, and the order of the tests decides when several fit: "TC", then
// '!', '#' and '@', then the word "uitool", then a skeleton name. Whatever is left goes to the
// server. The markers are looked for anywhere in the text, not only at its start.
void GmCmd::gm_callback(const std::string& text) {
    if (text.empty()) return;
    // Comes before the dispatch, so a command that turns out to be unknown can still be fetched
    // back and corrected.
    remember(text);
    if (text.find("TC") != std::string::npos) {
        // Bytes 3 to 6 give an optional number for the inspector: "TC103" passes 103, while a bare
        // "TC" passes nullopt.
        const auto prefix = numberAt(text, 3, 6);
        auto inspector = DebugProtocal::create(prefix);
        services::ViewManager::getInstance().getMainScene()->addChild(inspector->root(), 999);
        return;
    }
    if (text.find('!') != std::string::npos) {
        showText(text);
        return;
    }
    if (text.find('#') != std::string::npos) {
        showRes(text);
        return;
    }
    if (const size_t at = text.find('@'); at != std::string::npos) {
        // Drops everything up to the '@', then takes the first word as the operation and the rest
        // as its arguments: "@gpl a b c" runs "gpl" with {"a", "b", "c"}.
        const std::vector<std::string> w = words(text.substr(at + 1));
        if (w.empty()) return;
        runOperation(w.front(), std::vector<std::string>(w.begin() + 1, w.end()));
        return;
    }
    if (text == "uitool") {
        // The tree browser lives with the developer scenes, which register it.
        if (hasOperation("uitool")) runOperation("uitool");
        return;
    }
    // Has to come before sendCmd: showSpine returns false for text it does not take, and that
    // result is what lets ordinary commands through to the server.
    if (showSpine(text)) return;
    sendCmd(text);
}

void GmCmd::sendCmd(const std::string& text) {
    // The local variable hides the message() function inside this method. When no prototype is
    // returned, the text is dropped without a notice.
    const auto message = base::ProtocalRulesMgr::getInstance().GetPrototype(10399);
    if (!message) return;
    message->set("msg", text);
    base::BaseController::getInstance().SendProtocal(*message);
}

// Steps through the history with a 1-based index that wraps at both ends. With 3 entries, a step
// of 1 from 3 gives 4 and wraps to 1, and a step of -1 from 1 gives 0 and wraps to 3.
void GmCmd::changeGm(int step) {
    if (edit_list_.empty()) return;
    const auto n = static_cast<int64_t>(edit_list_.size());
    int64_t i = static_cast<int64_t>(edit_list_index_) + step;
    if (i > n) i = 1;
    if (i < 1) i = n;
    edit_list_index_ = static_cast<size_t>(i);
    if (gm_editbox_) gm_editbox_->setText(edit_list_[edit_list_index_ - 1]);
}

// Writes to the command box alone, replacing what was typed there; nothing is run or logged.
void GmCmd::log(const engine::Value& table) {
    if (gm_editbox_) gm_editbox_->setText("@" + SaveLocalData::writeTableText(table));
}

// Looks up a registered value by the text without its '!' and spaces, so "!DEBUG_MODE" asks for
// "DEBUG_MODE". Names are matched whole and no expression is evaluated.
void GmCmd::showText(const std::string& text) {
    std::string name;
    for (const char c : text) {
        if (c != '!' && c != ' ') name.push_back(c);
    }
    const auto it = values_.find(name);
    // An unknown name and a getter that returns nil end in the same notice, since both leave
    // nothing to print.
    const engine::Value v = it == values_.end() ? engine::Value() : it->second();
    if (v.isNil()) {
        message("找不到相关的数据信息~");
        return;
    }
    const std::string dump = v.isTable()  ? SaveLocalData::writeTableText(v)
                             : v.isBool() ? (v.truthy() ? "true" : "false")
                                          : v.toText();
    if (dump.size() > kDumpMax) {
        engine::logInfo("GmCmd: %s (%zu bytes): %s", name.c_str(), dump.size(), dump.c_str());
        message("信息量太大，只能显示到小黑窗");
        return;
    }
    if (text_editbox_) {
        text_editbox_->setVisible(true);
        text_editbox_->setText(dump);
    }
    message("变量信息已经存放到编辑框，请剪切出来！");
}

// Previews a skeleton and returns whether the text named one. The checks that return false run
// before a node is created, so a refused text leaves nothing on the screen and the caller can
// treat it as something else.
bool GmCmd::showSpine(const std::string& text, engine::Vec2 offset) {
    if (text.empty()) return false;
    const char letter = text[0];
    const auto number = numberAt(text, 2, 6);
    // The name takes the first six bytes and byte 7 is the separator, so the action starts at byte
    // 8: "E10001 run" gives the number 10001 and the action "run". Leftovers shorter than 3 bytes
    // do not count as an action.
    std::string action = text.size() >= 8 ? text.substr(7) : "";
    if (const size_t blank = action.find(' '); blank != std::string::npos) action.resize(blank);
    if (action.size() < 3) action.clear();
    const auto kind = SpineTypeByFristLetter(letter);
    if (!kind || !number) return false;
    std::string variant;
    if (*kind == "role") {
        // Strips trailing digits because numbered actions share one variant: "action1" and
        // "action3" both load "action", while setAnimation below still gets the full name.
        variant = action.empty() ? "stand" : action;
        while (!variant.empty() && variant.back() >= '0' && variant.back() <= '9')
            variant.pop_back();
    } else if (*kind == "hero") {
        variant = action == "stand" || action == "hurt" || action == "die" ? "" : "other";
    }
    const std::string name = text.substr(0, 6);
    if (!PathTool::hasOwnSpine(name, variant)) return false;
    auto spine = createSpineByName(name, variant);
    spine->setName("gm_spine_" + name);
    const bool effect = letter == 'E';
    spine->setAnimation(0, effect ? name : (action.empty() ? "stand" : action), true);
    const GlobalConstants& g = consts();
    const double cx = g.SCREEN_WIDTH / 2.0;
    const double cy = g.SCREEN_HEIGHT / 2.0;
    engine::Vec2 base{cx + offset.x, cy + offset.y};
    const std::vector<std::string> w = words(text);
    // A second word with a comma replaces the centre and the offset with an absolute position:
    // "E10001 300,200" puts the preview at (300, 200). The end test demands that the number stops
    // right at the comma, so "a,200" is ignored.
    if (w.size() >= 2) {
        if (const size_t comma = w[1].find(','); comma != std::string::npos) {
            char* end = nullptr;
            const double x = std::strtod(w[1].c_str(), &end);
            const double y = std::strtod(w[1].c_str() + comma + 1, nullptr);
            if (end == w[1].c_str() + comma) base = {x, y};
        }
    }
    spine->setPosition(base);
    // Value 1 is the scale; the counter ends the preview once held at the top.
    auto values = std::make_shared<DebugValue::Values>();
    // Shared, so the count lasts from one slider callback to the next. The callback holds the
    // skeleton weakly and does nothing once it has been removed.
    auto counter = std::make_shared<int>(0);
    const double k = effect ? 1 : 0;
    std::weak_ptr<engine::Node> weak = spine;
    DebugValue::addSlider(spine, 0, effect ? -200 : -50, values, 1, {0.5, 2.5, 1},
                          [weak, counter, base, k, cy](const std::vector<double>& v) {
                              const auto node = weak.lock();
                              if (!node || v.empty()) return;
                              *counter = v[0] >= 2.5 ? *counter + 1 : 0;
                              if (*counter > 50) {
                                  node->removeFromParent();
                                  return;
                              }
                              node->setScale(v[0]);
                              // With k at 1, scales above 1.5 also lift the skeleton. For a half
                              // height of 360 and scale 2.5, 360 * 2.5 / 1.5 is 600, which is 240
                              // above the base. With k at 0 the factor stays 1 and the height does
                              // not change.
                              node->setPosition(base.x,
                                                base.y - cy + cy * std::max(1.0, v[0] / 1.5 * k));
                          });
    services::ViewManager::getInstance().addToLayerByTag(spine, services::ViewMgrTag::MSG_TAG, 999);
    return true;
}

// Shows each comma-separated name in six actions side by side. The '#' marks are removed first,
// and text without an 'R' is ignored.
void GmCmd::showRes(const std::string& text) {
    if (text.find('R') == std::string::npos) return;
    std::string rest;
    for (const char c : text) {
        if (c != '#') rest.push_back(c);
    }
    std::vector<std::string> names;
    size_t i = 0;
    while (i <= rest.size()) {
        // min turns "no further comma" into the end of the text, and stepping to j + 1 then ends
        // the loop. Empty pieces, as in "a,,b", are skipped.
        const size_t j = std::min(rest.find(',', i), rest.size());
        if (j > i) names.push_back(rest.substr(i, j - i));
        i = j + 1;
    }
    const char* actions[] = {"stand", "run", "action1", "action2", "action3", "die"};
    // 200 apart, closer where the screen is too narrow for the row: every skeleton and its
    // scale slider (twice its bar, centred on the skeleton) stay on the screen.
    const double step =
        std::min(200.0, std::max(0.0, consts().VISIBLE_WIDTH / 2 - DebugValue::kBarWidth) / 2.5);
    for (size_t a = 0; a < 6; ++a) {
        for (const std::string& n : names) {
            // The factor runs from -2.5 to 2.5, so a step of 200 spreads the actions from -500 to
            // 500 around the centre. Names listed together share the same spot for a given action.
            showSpine(n + " " + actions[a], {(static_cast<double>(a + 1) - 3.5) * step, 0});
        }
    }
}

// ---- memory monitor

namespace {

constexpr const char* kMonitorTimer = "dumpTextureInfo_timer";

// Keeps empty lines in the middle but adds none for a closing newline: "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t j = std::min(text.find('\n', i), text.size());
        out.push_back(text.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

// The quoted path at the start of a report line, "" when none.
std::string quotedPath(const std::string& line) {
    // The second search starts after the first quote and is skipped when there is none, because
    // npos + 1 would wrap to 0 and search from the start.
    const size_t a = line.find('"');
    const size_t b = a == std::string::npos ? a : line.find('"', a + 1);
    return b == std::string::npos ? "" : line.substr(a + 1, b - a - 1);
}

std::string segment(const std::string& path, size_t n) {  // 1-based, "/"-separated
    size_t i = 0;
    for (size_t k = 1; k < n; ++k) {
        i = path.find('/', i);
        if (i == std::string::npos) return "";
        ++i;
    }
    // Without a further slash, npos - i is still a huge count, so substr runs to the end.
    // segment("a/b/c", 2) is "b" and segment("a/b/c", 3) is "c".
    return path.substr(i, path.find('/', i) - i);
}

std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : ",") + p;
    return out;
}

// Escapes only the inner text, before the tag is put around it, so characters from a path cannot
// be read as markup while the colour tag itself still works.
std::string yellow(const std::string& text) {
    return "<div fontcolor=#ffff00>" + escapeRichText(text) + "</div>";
}

constexpr const char* kOutputTimer = "show_msg";

std::string recentOutputText() {
    std::string text;
    for (const std::string& line : engine::recentLogLines())
        text += line + "    \n";
    return text;
}

// The recent log lines in the error window, refreshed every second until it closes.
void showRecentOutput() {
    constexpr const char* kTitle = "最近30条输出，每秒刷新";
    // The close callback is what stops the timer; without it the ticks would go on writing into a
    // closed window.
    ErrorMessage::getInstance().setCloseCallBack(
        [] { services::GlobalTimeTicket::getInstance().remove(kOutputTimer); });
    ErrorMessage::show(recentOutputText(), kTitle);
    services::GlobalTimeTicket::getInstance().add(
        [kTitle] { ErrorMessage::getInstance().setErrorMsg(recentOutputText(), kTitle); }, 1, 0,
        kOutputTimer);
}

void clearLoginCache() {
    base::FeatureLinks::call("DengluMgr.clearCache");
    message("缓存已经清除，请重新登录");
}

}  // namespace

// Builds the monitor's rich text from its arguments alone, without touching nodes or caches.
// spineList maps a skeleton's path to a count, where 0 is shown as waiting to be released.
std::string GmCmd::monitorText(const std::string& report,
                               const std::map<std::string, int64_t>& spineList,
                               const std::string& poolLine) {
    std::vector<std::string> leaks;
    std::vector<std::string> scenes;
    std::string total;
    for (const std::string& line : lines(report)) {
        const std::string path = quotedPath(line);
        if (line.find("spine") != std::string::npos) {
            const std::string name = segment(path, 2);
            if (name.empty() || name == "shadow.png") continue;
            // A cached spine texture is listed when no path in spineList contains its folder name,
            // the second part of its own path. A folder with several such textures is listed once
            // for each.
            const bool live = std::any_of(spineList.begin(), spineList.end(), [&](const auto& e) {
                return e.first.find(name) != std::string::npos;
            });
            if (!live) leaks.push_back(name);
        } else if (line.find("scene") != std::string::npos) {
            const std::string id = segment(path, 2);
            // Keeps a scene folder if its name consists of digits alone, and lists it once however
            // many textures it has. An empty name gives nullopt and drops out here as well.
            if (numberAt(id, 1, id.size()) &&
                std::find(scenes.begin(), scenes.end(), id) == scenes.end())
                scenes.push_back(id);
        }
        // The marker " textures, " is 11 bytes long, so the text after it starts at at + 11: a
        // line with "12 textures, 40 KB" gives "40 KB". If several lines match, the last one
        // stays.
        if (const size_t at = line.find(" textures, "); at != std::string::npos)
            total = line.substr(at + 11);
    }
    int64_t waiting = 0;
    for (const auto& [path, n] : spineList)
        waiting += n == 0;
    std::string out = "<div>内存管理监控 ver1.0.0\n";
    out += "骨骼内存泄露:[" + yellow(join(leaks)) + "]\n";
    out += "骨骼数量:[待回收" + yellow(std::to_string(waiting)) + "/总个数" +
           yellow(std::to_string(spineList.size())) + "]\n";
    out += "场景数据:[" + yellow(join(scenes)) + "]\n";
    out += "当前纹理占用内存:" + yellow(total) + "\n";
    out += escapeRichText(poolLine) + "\n";
    out += "</div>";
    return out;
}

engine::NodePtr GmCmd::rem_box() const {
    return rem_box_;
}

// Logs the full texture report and the skeleton counts on each call, and toggles the on-screen
// box: rem_box_ being empty means closed.
void GmCmd::dumpTextureInfo() {
    const std::string report = engine::TextureCache::getInstance().getCachedTextureInfo();
    for (const std::string& line : lines(report))
        engine::logInfo("%s", line.c_str());
    for (const auto& [path, n] : SpinePool::getInstance().spineList())
        engine::logInfo("%s %lld", path.c_str(), static_cast<long long>(n));
    auto& tickets = services::GlobalTimeTicket::getInstance();
    if (!rem_box_) {
        dumpTextureInfo2();
        tickets.add([this] { dumpTextureInfo2(); }, 2, 0, kMonitorTimer);
    } else {
        // The timer has to go first: dumpTextureInfo2 builds the box whenever rem_box_ is empty,
        // so a tick left running would bring it back.
        tickets.remove(kMonitorTimer);
        rem_box_->removeFromParent();
        if (rem_box_back_) rem_box_back_->removeFromParent();
        rem_box_.reset();
        rem_box_back_.reset();
    }
}

// Refreshes the monitor box and creates it if there is none. It runs once when the monitor opens
// and then on each tick of its timer.
void GmCmd::dumpTextureInfo2() {
    SpinePool& pool = SpinePool::getInstance();
    std::string poolLine;
    if (consts().IS_CREATESPINE_OBJECTPOOL) {
        for (const auto& [path, n] : pool.spineList()) {
            const size_t parked = pool.parkedCount(path);
            if (parked == 0) continue;
            std::string name = segment(path, 3);
            // Cuts the last five bytes from the third path part; a part of five bytes or fewer
            // becomes empty. A remaining name "abc" with 2 parked skeletons is written as "{abc,
            // 1, 1} ".
            name = name.size() > 5 ? name.substr(0, name.size() - 5) : "";
            poolLine += "{" + name;
            for (size_t i = 0; i < parked; ++i)
                poolLine += ", 1";
            poolLine += "} ";
        }
        if (!poolLine.empty()) poolLine = "保存对象池骨骼：" + poolLine;
    }
    const std::string text = monitorText(engine::TextureCache::getInstance().getCachedTextureInfo(),
                                         pool.spineList(), poolLine);
    if (!rem_box_) {
        // The box needs the GM button's parent to attach to. Without one nothing is built, and a
        // later tick tries again.
        if (!open_button_ || !open_button_->getRoot()->getParent()) return;
        engine::Node* parent = open_button_->getRoot()->getParent();
        const GlobalConstants& g = consts();
        auto label = createRichLabel(16, 70, {0.5, 0.5},
                                     {g.SCREEN_RIGHT_X - 250, g.SCREEN_HEIGHT - 130.0}, 0, 0, 400);
        label->setName("rem_box");
        rem_box_back_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 128}, 400, 100);
        rem_box_back_->setName("rem_box_back");
        auto listener = engine::EventListenerTouchOneByOne::create();
        std::weak_ptr<engine::LayerColor> wb = rem_box_back_;
        // Claims a touch only if it starts on the background, so touches elsewhere pass on. The
        // test is made in the background's own space and so holds wherever the box has been
        // dragged.
        listener->onTouchBegan = [wb](engine::Touch& t, engine::Event&) {
            const auto b = wb.lock();
            if (!b) return false;
            const engine::Vec2 p = b->convertToNodeSpace(t.getLocation());
            const engine::Size s = b->getContentSize();
            return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
        };
        // Moves both nodes, since they are siblings and neither carries the other. The label is
        // placed by its centre and the background by its corner, hence the half size taken off.
        listener->onTouchMoved = [this](engine::Touch& t, engine::Event&) {
            if (!rem_box_ || !rem_box_->getParent()) return;
            const engine::Vec2 p = rem_box_->getParent()->convertToNodeSpace(t.getLocation());
            rem_box_->setPosition(p);
            if (rem_box_back_)
                rem_box_back_->setPosition(p.x - rem_box_back_->getContentSize().width / 2,
                                           p.y - rem_box_back_->getContentSize().height / 2);
        };
        engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(
            listener, rem_box_back_.get());
        // The background goes in before the label so that the text is drawn over it.
        parent->addChild(rem_box_back_);
        parent->addChild(label);
        rem_box_ = label;
    }
    // The cast holds because rem_box_ is assigned from createRichLabel above.
    auto* label = static_cast<RichLabel*>(rem_box_.get());
    label->setString(text);
    // Read after setString, as the new text decides the size. The background is fitted to it on
    // each refresh, so it keeps covering the text as the lists grow or shrink.
    const engine::Size s = label->getContentSize();
    rem_box_back_->setContentSize(s);
    rem_box_back_->setPosition(label->getPositionX() - s.width / 2,
                               label->getPositionY() - s.height / 2);
}

// ---- palette viewer

engine::NodePtr GmCmd::showColorCode() {
    std::vector<int64_t> keys;
    base::Config::get("Color3").forEach([&](const engine::Key& k, const engine::Value&) {
        if (k.isInt()) keys.push_back(k.asInt());
    });
    // Sorted because the grid below places the colours in this order, whatever order the table is
    // walked in.
    std::sort(keys.begin(), keys.end());
    // A bare window frame: its close button and an outside tap put the viewer away.
    auto window = std::make_shared<CommonBackground>();
    window->open();
    const engine::NodePtr frame = window->getRootWnd();
    const engine::NodePtr panel = window->getRootPanel();
    if (!frame || !panel) {
        engine::logError("GmCmd: the palette viewer's frame did not build");
        return nullptr;
    }
    // The window object is held by a local pointer alone, so tying it to the frame keeps it alive,
    // with its close handling, for as long as the frame exists.
    keepAliveWith(frame, window);
    frame->setName("color_code");
    // Twelve colours to a row, rounded up: 25 keys give 3 rows and need 90, which the minimum of
    // 426 then raises.
    const size_t rows = (keys.size() + 11) / 12;
    const double height = std::max(static_cast<double>(rows) * 30, 426.0);
    // At (140, 100) of the design's screen, held by the frame's panel so it scales and moves
    // with it: on a narrower screen it stays inside the panel, clear of its close button.
    const GlobalConstants& g = consts();
    const engine::Size size = panel->getContentSize();
    // Turns the screen position into the panel's coordinates by taking off the margin on each
    // side. On a screen 1280 wide with a panel 1000 wide, x becomes 140 - 140 = 0.
    auto scroll = createScrollView(1000, 500, 140 - (g.SCREEN_WIDTH - size.width) / 2,
                                   100 - (g.SCREEN_HEIGHT - size.height) / 2, panel);
    scroll->setInnerContainerSize(engine::Size{1000, height});
    for (size_t i = 0; i < keys.size(); ++i) {
        // Index 13 is the second colour of the second row, so in an area 426 high it stands at
        // (80, 366).
        const double x = 80.0 * static_cast<double>(i % 12);
        const double y = height - 30.0 * static_cast<double>(i / 12 + 1);
        createLabel(22, config::ConfigColor::color4(keys[i]), std::nullopt, x, y, "■", scroll);
        createLabel(22, config::ConfigColor::color4(5), std::nullopt, x + 20, y,
                    std::to_string(keys[i]), scroll);
    }
    return frame;
}

// ---- basic functions

std::vector<GmCmd::BasicEntry> GmCmd::basicList() const {
    // The first label follows the current DEBUG_MODE, so the list is made anew on each call.
    const std::vector<BasicEntry> all = {
        {consts().DEBUG_MODE ? "debug已开" : "debug已关", "debug_open"},
        {"上场战斗", "replay"},
        {"UI调试", "debugUi"},
        {"纹理信息", "dumpTextureInfo"},
        {"热更游戏", "hot_fix"},
        {"自动任务", "autoTask"},
        {"输出", "f4"},
        {"协议调试", "f5"},
        {"关闭GM", "closeMe"},
        {"色码", "showColorCode"},
        {"只是断网", "disconnect"},
        {"请求网络", "reconnect"},
    };
    // Entries without a registered operation are left out, so no button leads to the "no such
    // command" notice. "debugUi" and "reconnect" are not among the basics below and appear only if
    // another module has registered them.
    std::vector<BasicEntry> out;
    for (const BasicEntry& e : all) {
        if (hasOperation(e.operation)) out.push_back(e);
    }
    return out;
}

// Fills both tables with the console's own entries, from the constructor and again at the end of
// reset(). Names used in basicList have to match these exactly, or their buttons disappear.
void GmCmd::registerBasics() {
    using Args = const std::vector<std::string>&;
    registerCommand("debug_open", [](Args) { setDebugMode(); });
    registerCommand("hot_fix", [](Args) {
        // Design tables are the client's reloadable modules: each loaded one is read again.
        auto& loader = base::LazyLoader::getInstance();
        for (const std::string& path : config::ConfigLoader::gameConfig()) {
            // Tables that are not loaded are passed over, so the command does not pull in data
            // that nothing has asked for yet.
            if (loader.isModuleLoaded(path)) config::ConfigLoader::loadDataModule(path);
        }
        message("热更游戏完成");
    });
    registerCommand("autoTask", [](Args) {
        GlobalConstants& g = consts();
        g.IS_IN_TEST = !g.IS_IN_TEST;
        store().writeTableData("is_in_test_mode", g.IS_IN_TEST);
        if (g.IS_IN_TEST) {
            message("你已经开启自动任务状态");
        } else {
            // Leaving the mode puts the scheduler back to normal speed, so a time scale changed
            // while it was on does not stay behind.
            engine::Director::getInstance().getScheduler().setTimeScale(1);
            message("你已经开关闭动任务状态");
        }
    });
    registerCommand("f5", [](Args) {
        auto inspector = DebugProtocal::create(std::nullopt);
        services::ViewManager::getInstance().getMainScene()->addChild(inspector->root(), 999);
    });
    registerCommand("closeMe", [](Args) {
        if (const auto layer =
                services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::DEBUG_TAG))
            layer->setVisible(false);
    });
    registerCommand("disconnect",
                    [](Args) { services::GameNet::getInstance().DisconnectLoginServer(); });
    registerCommand("stopNet", [](Args) { services::GameNet::getInstance().stopNetManager(); });
    registerCommand("restartNet",
                    [](Args) { services::GameNet::getInstance().restartNetManager(); });
    registerCommand("f7", [this](Args) { sendCmd("跳转场景 90001"); });
    registerCommand("f1", [](Args) {
        if (const auto ui = services::ViewManager::getInstance().getLayerByName("ui"))
            ui->setVisible(!ui->isVisible());
    });
    registerCommand("donotLogin", [](Args) {
        clearLoginCache();
        GlobalConstants& g = consts();
        // Any value other than "0" becomes "0", so the setting is always one of the two after the
        // first use.
        g.LOGIN_MODE = g.LOGIN_MODE == "0" ? "1" : "0";
        store().writeTableData(SaveLocalData::key_value::loginMode, g.LOGIN_MODE);
    });
    registerCommand("dumpTextureInfo", [this](Args) { dumpTextureInfo(); });
    registerCommand("f6", [](Args) {
        auto panel = DebugValue::create();
        services::ViewManager::getInstance().getMainScene()->addChild(panel->root(), 999);
    });
    registerCommand("clear", [](Args) { FunctionTest::clear(); });
    // Three or more arguments are passed on, with extras ignored; with fewer, the version without
    // arguments runs and those given are dropped.
    registerCommand("gpl", [](Args a) {
        if (a.size() >= 3) {
            FunctionTest::gpl(a[0], a[1], a[2]);
        } else {
            FunctionTest::gpl();
        }
    });
    registerCommand("getFileListByPath", [](Args a) {
        if (a.size() >= 2) FunctionTest::getFileListByPath(a[0], a[1]);
    });
    // The filter test: the first use opens the workbench, the next removes what it added.
    auto filterNodes = std::make_shared<std::vector<std::weak_ptr<engine::Node>>>();
    // The list sits behind a shared pointer because runOperation calls a copy of this function: a
    // list captured by value would be filled in the copy and lost. Calling registerBasics again
    // starts with a new, empty list.
    registerCommand("lj", [filterNodes](Args) {
        if (filterNodes->empty()) {
            for (const auto& n : FunctionTest::filterTest())
                filterNodes->push_back(n);
            return;
        }
        // The nodes are held weakly, so any that have gone in the meantime are skipped. Clearing
        // the list is what makes the next use open the workbench again.
        for (const auto& w : *filterNodes) {
            if (const auto n = w.lock()) n->removeFromParent();
        }
        filterNodes->clear();
    });
    registerCommand("tpw", [](Args) { FunctionTest::tpw(); });
    registerCommand("tdl", [](Args) { FunctionTest::tdl(); });
    registerCommand("tui", [](Args) { FunctionTest::tui(); });
    registerCommand("tgj", [](Args) { FunctionTest::tgj(); });
    registerCommand("tpc", [](Args) { FunctionTest::tpc(); });
    registerCommand("f4", [](Args) { showRecentOutput(); });
    // The grid overlay over the scene layer, which holds the map.
    auto grid = std::make_shared<std::vector<std::weak_ptr<engine::Node>>>();
    // Toggles in the same way as "lj": an empty list means the grid is off. If drawGrid returns no
    // nodes, the list stays empty and the next use tries to draw again.
    registerCommand("wg", [grid](Args) {
        if (grid->empty()) {
            const auto scene =
                services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::SCENE_TAG);
            for (const auto& n : drawGrid(scene))
                grid->push_back(std::static_pointer_cast<engine::Node>(n));
            return;
        }
        for (const auto& w : *grid) {
            if (const auto n = w.lock()) n->removeFromParent();
        }
        grid->clear();
    });
    registerCommand("clearCache", [](Args) { clearLoginCache(); });
    registerCommand("requirePhoto", [](Args) {
        if (consts().IS_WINDOW) debugMessage("自拍也要先有手机啊");
        auto& device = engine::DeviceServices::get();
        // Asks first whether the device offers the camera, so that the request is made only where
        // it can be served.
        if (!device.offers(engine::DeviceServices::Service::CameraPhoto)) return;
        device.requestCameraPhoto(
            [](const std::string& path) { engine::logInfo("requirePhoto: %s", path.c_str()); });
    });
    registerCommand("restart", [](Args) { base::FeatureLinks::call("FileUpdate.restart"); });
    registerCommand("replay", [](Args) { services::GameNet::getInstance().replay(); });
    registerCommand("showColorCode", [](Args) { showColorCode(); });
    // These getters read the constants when called, so a value asked for after a toggle is the new
    // one.
    registerValue("DEBUG_MODE", [] { return engine::Value(consts().DEBUG_MODE); });
    registerValue("IS_IN_TEST", [] { return engine::Value(consts().IS_IN_TEST); });
    registerValue("LOGIN_MODE", [] { return engine::Value(consts().LOGIN_MODE); });
    // Reads the stored history rather than edit_list_, so it shows what was last written to
    // storage.
    registerValue("gm_eidt_list", [] { return store().readTableForKey(kHistoryKey); });
}

}  // namespace common
