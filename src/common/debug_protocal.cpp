/*
 * Shows network messages on screen while the game runs: a sideways scroller with a fixed control
 * column and one column for each watched message number. The controller singleton keeps the list
 * of numbers and a weak pointer to the column of each, while the inspector owns the nodes. A
 * received message goes from GameNet through the bound handler to showData; a sent one goes from a
 * column's boxes through sendColumn to makeAndSendProtocal. When a number is added or removed, the
 * columns are first taken down and init_cmd then builds them again from the list, since
 * buildColumn only appends.
 */
#include "common/debug_protocal.h"

#include <algorithm>
#include <utility>

#include "base/base_controller.h"
#include "base/base_protocal_struct.h"
#include "base/protocal_catalogue.h"
#include "base/protocal_rules_mgr.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/save_local_data.h"
#include "config/protocal/all_proto.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/layer_color.h"
#include "engine/text/label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"
#include "services/game_net.h"

namespace common {

namespace {

constexpr double kColumnWidth = 180;
constexpr double kColumnInnerHeight = 640;
// A column's text: white rich text, size 20, lines 5 apart.
constexpr int64_t kColumnTextColour = 302;
constexpr double kColumnLineSpace = 5;
// Stands in for the dump of a message that isMasked picks out.
constexpr const char* kMasked = "（含玩家个人信息，已隐藏）";

std::string handlerName(uint32_t number) {
    return "sc_" + std::to_string(number);
}

// Accepts digits with an optional leading minus, and nothing else: "", "-", "+5" and " 5" give no
// value. The limit of 18 characters keeps the result below 10^18, so the loop cannot overflow
// int64_t.
std::optional<int64_t> readNumber(const std::string& text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    int64_t n = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        n = n * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -n : n;
}

// Markup: the description in green. What it holds is text, never markup.
std::string heading(uint32_t number) {
    const std::string_view desc = config::ProtoDesc::get(number);
    return "协议:" + std::to_string(number) + "数据\n<div fontcolor=#00ff00>" +
           escapeRichText(desc) + "</div><div fontcolor=#ffffff> </div>\n";
}

// Looks at the first run of fields only. Null means that the message has no fields or starts with
// something other than a plain run, such as an array; its column then gets no boxes.
const base::_DefaultEncode* firstScalarRun(const base::BaseProtocalStruct& message) {
    if (message.m_format_values.empty()) return nullptr;
    return dynamic_cast<const base::_DefaultEncode*>(message.m_format_values.front().get());
}

// Records for each field name whether its value has the type its format letter asks for: 's' wants
// text, any other letter or a missing one wants a number. An array's fields are looked up by name
// in the same values, and their results are folded into one entry under the array's name.
void checkRuns(std::span<const std::shared_ptr<const base::FieldEncoder>> runs,
               const engine::Value& values, const std::string& label,
               std::map<std::string, bool>& out) {
    for (const auto& run : runs) {
        if (const auto* s = dynamic_cast<const base::_DefaultEncode*>(run.get())) {
            for (size_t k = 0; k < s->m_value_names.size(); ++k) {
                const std::string& name = s->m_value_names[k];
                const bool text = k < s->m_format.size() && s->m_format[k] == 's';
                const engine::Value v = values[name];
                auto ok = [&](const engine::Value& e) { return text ? e.isText() : e.isNumber(); };
                bool pass = true;
                // A table is checked element by element from 1, so {1, 2, "x"} fails as a number
                // field and an empty table passes. A failing field is logged once, however many of
                // its elements are wrong.
                if (v.isTable()) {
                    for (int64_t i = 1; i <= v.size(); ++i)
                        pass = pass && ok(v[i]);
                } else {
                    pass = ok(v);
                }
                if (!pass)
                    engine::logError("%s于字段:%s类型出错,数值:%s,原因:%s", label.c_str(),
                                     name.c_str(), v.isNil() ? "nil" : v.toText().c_str(),
                                     text ? "不是字符串" : "不是数字");
                out[name] = pass;
            }
        } else if (const auto* t = dynamic_cast<const base::_TableEncode*>(run.get())) {
            std::map<std::string, bool> inner;
            checkRuns(t->m_format_values, values, "    数组" + t->m_value_name, inner);
            bool all = true;
            for (const auto& [n, b] : inner)
                all = all && b;
            out[t->m_value_name] = all;
        }
    }
}

}  // namespace

// ---- the inspector node

std::shared_ptr<DebugProtocal> DebugProtocal::create(std::optional<int64_t> prefix) {
    // build and init_cmd take weak and shared pointers to this object, so they run only after
    // make_shared has given it an owner. The prefix must be set before init_cmd reads it.
    auto self = std::make_shared<DebugProtocal>(Token{});
    if (prefix) self->cmd_head_ = std::to_string(*prefix);
    self->build();
    DebugProtocalCtrl::getInstance().init_cmd(*self);
    return self;
}

engine::NodePtr DebugProtocal::root() const {
    return scroll_view_;
}

std::shared_ptr<CustomButton> DebugProtocal::addButton(const engine::NodePtr& parent,
                                                       const std::string& label, double x, double y,
                                                       std::function<void()> handler,
                                                       bool translucent) {
    // Scaled by 0.8 below, the 160 by 50 button shows at 128 by 40.
    auto b = createButton(parent, label, x, y, engine::Size{160, 50}, PathTool::getBtnRes("btn1"),
                          25, engine::Color4B{0, 0, 0, 255});
    b->setScale(0.8);
    b->getRoot()->setOpacity(translucent ? 128 : 255);
    b->getRoot()->setName(label);
    // Acts on release inside the ENDED event only, so the other touch types do nothing.
    b->addTouchEventListener([handler](engine::Button*, CustomButton::TouchType t) {
        if (t == CustomButton::TouchType::ENDED && handler) handler();
    });
    return b;
}

void DebugProtocal::build() {
    const GlobalConstants& g = GlobalConstants::getInstance();
    scroll_view_ = createScrollView(g.VISIBLE_WIDTH, kHeight, g.SCREEN_X, 150, nullptr,
                                    engine::ScrollView::Direction::HORIZONTAL);
    scroll_view_->setName("debug_protocal");
    keepAliveWith(scroll_view_, shared_from_this());
    fixed_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 128}, kColumnWidth, kHeight);
    fixed_->setName("fixed_column");
    fixed_->setPosition(10, 0);
    scroll_view_->addChild(fixed_, 0);
    // The callbacks belong to nodes this object holds, so they keep weak pointers; a tap that
    // comes after the inspector is gone does nothing.
    std::weak_ptr<DebugProtocal> weak = weak_from_this();
    auto call = [weak](void (DebugProtocal::*fn)()) {
        return [weak, fn] {
            if (auto self = weak.lock()) ((*self).*fn)();
        };
    };
    addButton(fixed_, "-点击穿透-", 90, kHeight - 40, call(&DebugProtocal::switchTouch), false);
    addButton(fixed_, "=显隐面板=", 90, kHeight - 120, call(&DebugProtocal::switchShow), false);
    addButton(fixed_, "x整个关掉x", 90, kHeight - 200, call(&DebugProtocal::closeAll), false);
    auto box =
        createEditBox(fixed_, 40, kHeight - 305, 100, 50, 30, "协议号", [weak](engine::EditBox* b) {
            if (auto self = weak.lock(); self && b) self->addNumber(b->getText());
        });
    box->setName("number_box");
}

void DebugProtocal::setScrollWidth(size_t entries) {
    scroll_view_->setInnerContainerSize(
        engine::Size{static_cast<double>(entries + 1) * kColumnGap, kHeight});
}

// Also lets go of the Column objects, so the controller's weak pointers to them expire unless a
// running callback still holds one.
void DebugProtocal::removeColumns() {
    for (const auto& c : columns_) {
        if (c->node) c->node->removeFromParent();
    }
    columns_.clear();
}

// Builds one column at the given slot, counted from 1, and appends it to columns_. It takes the
// current visibility and touch state from the two switches, so a rebuild keeps what the user
// chose. The send button and its boxes appear only if the catalogue has a client message of this
// number and a prototype is found for it.
std::shared_ptr<DebugProtocal::Column> DebugProtocal::buildColumn(size_t position,
                                                                  uint32_t number) {
    auto col = std::make_shared<Column>();
    col->number = number;
    // A column scrolls on its own: a long decoded message reads down past its 400.
    col->node = createScrollView(kColumnWidth, kHeight,
                                 kColumnGap * static_cast<double>(position) + 10, 0, nullptr);
    col->node->setBackGroundColorType(engine::Layout::BackGroundColorType::SOLID);
    col->node->setBackGroundColor(engine::Color3B{0, 0, 0});
    col->node->setBackGroundColorOpacity(128);
    col->node->setInnerContainerSize(engine::Size{kColumnWidth, kColumnInnerHeight});
    col->node->setName("column_" + std::to_string(number));
    col->node->setVisible(scroll_view_show_);
    scroll_view_->addChild(col->node, 0);
    std::string text = heading(number);

    // The k-th box stands 60 below the one before, the buttons 60 below the last box.
    double lastY = 500;
    bool hasSend = false;
    auto& catalogue = base::ProtocalCatalogue::getInstance();
    if (catalogue.find(number, base::Direction::Client)) {
        if (const auto message = base::ProtocalRulesMgr::getInstance().GetPrototype(number)) {
            if (const auto* run = firstScalarRun(*message)) {
                text += "协议数据格式:\n";
                for (size_t k = 0; k < run->m_value_names.size(); ++k) {
                    // A name without a format letter counts as a number, both in the hint text and
                    // when the box is read for sending.
                    const char type = k < run->m_format.size() ? run->m_format[k] : 'I';
                    const std::string line =
                        run->m_value_names[k] + ":" + (type == 's' ? "字符串" : "数字") + "\n";
                    text += escapeRichText(line);
                    const double y = 500 - 60 * static_cast<double>(k + 1);
                    auto box = createEditBox(col->node, 5, y - 25, 170, 50, 25, line, {},
                                             PathTool::getBgRes("bg_13"));
                    box->setName("arg_" + run->m_value_names[k]);
                    col->arg_list.push_back({run->m_value_names[k], type, box});
                    lastY = y;
                }
            }
            hasSend = true;
        }
    }
    std::weak_ptr<DebugProtocal> weak = weak_from_this();
    std::weak_ptr<Column> weakCol = col;
    if (hasSend) {
        // With two boxes at 440 and 380, the send button goes to 320 and the remove button to 260.
        // Without boxes both subtractions apply: 500 - 120 = 380, and the remove button goes to
        // 320.
        lastY -= 60;
        // Without boxes the button stays inside the 400 the column keeps once data came.
        if (col->arg_list.empty()) lastY -= 60;
        // The column holds its buttons, so a strong pointer to the column in this callback would
        // keep the column alive through itself.
        col->buttons.push_back(addButton(
            col->node, "发送" + std::to_string(number), 90, lastY,
            [weak, weakCol] {
                const auto self = weak.lock();
                const auto c = weakCol.lock();
                if (self && c) self->sendColumn(*c);
            },
            true));
    }
    col->buttons.push_back(addButton(
        col->node, "去掉该协议", 90, hasSend ? lastY - 60 : 440,
        [weak, number] {
            if (auto self = weak.lock()) self->dropColumn(number);
        },
        true));
    // White rich text, size 20, lines 5 apart; the heading's markup is ours, the rest escaped.
    col->label = createRichLabel(20, kColumnTextColour, {0, 1}, {0, kColumnInnerHeight},
                                 kColumnLineSpace, 0, kColumnWidth);
    col->label->setName("text");
    col->label->setString(text);
    col->node->addChild(col->label);
    // Walks the boxes and buttons collected above, so it has to come after the last of them is
    // added.
    applyTouch(*col);
    columns_.push_back(col);
    return col;
}

// Replaces the whole text, heading included, with the latest message; a message that is not a
// table is dumped as an empty one.
void DebugProtocal::showData(Column& column, const engine::Value& message) {
    if (!column.label) return;
    const std::string dump =
        isMasked(column.number)
            ? std::string(kMasked)
            : SaveLocalData::writeTableText(message.isTable() ? message : engine::Value::table());
    // A message's texts (names, chat) come from other players: shown as they are.
    column.label->setString(escapeRichText("协议:" + std::to_string(column.number) + "数据\n(" +
                                           std::string(config::ProtoDesc::get(column.number)) +
                                           ")\n" + dump));
    if (!column.node) return;
    // Measured after setString, since the height depends on the new text. Text 900 high gives an
    // inner height of 900 with the label's top at 900; shorter text than the view keeps kHeight,
    // so it still starts at the top.
    const double height = std::max(kHeight, column.label->getContentSize().height);
    column.node->setInnerContainerSize(engine::Size{kColumnWidth, height});
    column.label->setPositionY(height);
}

void DebugProtocal::applyTouch(Column& column) const {
    const bool on = scroll_view_touchenable_;
    column.node->setOpacity(on ? 255 : 128);
    column.node->setTouchEnabled(on);
    for (const auto& a : column.arg_list)
        a.obj->setTouchEnabled(on);
    // A tap meant for the game passes the column's buttons too.
    for (const auto& b : column.buttons)
        b->setTouchEnabled(on);
}

// Turns touch on or off for the columns and the outer scroller together. The buttons of the fixed
// column are not changed here.
void DebugProtocal::switchTouch() {
    scroll_view_touchenable_ = !scroll_view_touchenable_;
    for (const auto& c : columns_)
        applyTouch(*c);
    scroll_view_->setTouchEnabled(scroll_view_touchenable_);
}

// Hides the message columns only; the fixed column with its buttons keeps its visibility.
void DebugProtocal::switchShow() {
    scroll_view_show_ = !scroll_view_show_;
    for (const auto& c : columns_)
        c->node->setVisible(scroll_view_show_);
    scroll_view_->setTouchEnabled(scroll_view_show_);
}

// Forgets the shared list too, so the next inspector fills it again from its own prefix.
void DebugProtocal::closeAll() {
    DebugProtocalCtrl::getInstance().clearAll();
    removeColumns();
    if (scroll_view_) scroll_view_->removeFromParent();
}

// Text that is not a number is dropped here; the range is checked in addCmd.
void DebugProtocal::addNumber(const std::string& text) {
    const auto n = readNumber(text);
    if (!n) return;
    DebugProtocalCtrl::getInstance().addCmd(*this, *n);
}

// The number comes by value because the callback that held it can go away with its column. All
// columns are removed, not just this one, as the rebuild in clearCmd places the remaining ones
// anew.
void DebugProtocal::dropColumn(uint32_t number) {
    removeColumns();
    DebugProtocalCtrl::getInstance().clearCmd(*this, number);
}

// Looks the prototype up again on each tap and sends nothing if there is none.
void DebugProtocal::sendColumn(const Column& column) const {
    const auto message = base::ProtocalRulesMgr::getInstance().GetPrototype(column.number);
    if (message) DebugProtocalCtrl::getInstance().makeAndSendProtocal(*message, column.arg_list);
}

std::map<std::string, bool> DebugProtocal::checkProtocal(const base::BaseProtocalStruct& message,
                                                         const engine::Value& values) {
    std::map<std::string, bool> out;
    checkRuns(message.m_format_values, values, std::to_string(message.m_msg_type), out);
    return out;
}

// ---- the controller

DebugProtocalCtrl& DebugProtocalCtrl::getInstance() {
    static DebugProtocalCtrl instance;
    return instance;
}

DebugProtocalCtrl::DebugProtocalCtrl() {
    // Registered once, with the single instance; the hook may keep this because the instance is a
    // static.
    engine::Director::getInstance().addResetHook("DebugProtocalCtrl", [this] { reset(); });
}

void DebugProtocalCtrl::reset() {
    cmd_list_.reset();
    handlers_.clear();
}

// The handler finds the column through handlers_ when a message arrives, not when it is bound, so
// it follows the latest binding. After reset the entry is missing, and after a column is dropped
// its pointer has expired; either way the message is ignored.
void DebugProtocalCtrl::bind(uint32_t number, std::weak_ptr<DebugProtocal::Column> column) {
    handlers_[number] = std::move(column);
    // Bound under its own name beside any feature's handler of the number; re-binding replaces
    // only this one.
    services::GameNet::getInstance().RegisterMsgOperate(
        number,
        [this, number](const engine::Value& message) {
            const auto it = handlers_.find(number);
            if (it == handlers_.end()) return;
            if (const auto col = it->second.lock()) DebugProtocal::showData(*col, message);
        },
        handlerName(number));
}

// Expects an inspector without columns. The prefix counts only while there is no list: a list that
// already exists, even an empty one, is used as it stands.
void DebugProtocalCtrl::init_cmd(DebugProtocal& inspector) {
    if (!cmd_list_) {
        cmd_list_.emplace();
        if (inspector.cmd_head() != "none") {
            const std::string want = "SC_" + inspector.cmd_head();
            for (const base::MessageClass* cls :
                 base::ProtocalCatalogue::getInstance().messageClasses()) {
                if (cls->direction != base::Direction::Server) continue;
                // A test for the start of the name: with prefix 104, "SC_10400" is taken and
                // "SC_10500" is not.
                if (cls->name.rfind(want, 0) != 0) continue;
                cmd_list_->push_back(cls->number);
            }
        }
    }
    std::sort(cmd_list_->begin(), cmd_list_->end());
    inspector.setScrollWidth(cmd_list_->size());
    for (size_t i = 0; i < cmd_list_->size(); ++i) {
        const uint32_t n = (*cmd_list_)[i];
        bind(n, inspector.buildColumn(i + 1, n));
    }
}

// Takes five-digit numbers only. The check comes before the columns are removed, so a refused
// number leaves the panel as it was, and it makes the cast to uint32_t lossless.
void DebugProtocalCtrl::addCmd(DebugProtocal& inspector, int64_t number) {
    if (number < 10000 || number > 99999) return;
    inspector.removeColumns();
    if (!cmd_list_) cmd_list_.emplace();
    cmd_list_->push_back(static_cast<uint32_t>(number));
    init_cmd(inspector);
}

void DebugProtocalCtrl::clearCmd(DebugProtocal& inspector, uint32_t number) {
    if (!cmd_list_) return;
    // Removes every occurrence of the number. The handler stays registered with GameNet but finds
    // an empty pointer from here on.
    const size_t removed = std::erase(*cmd_list_, number);
    handlers_[number].reset();
    if (removed > 0) init_cmd(inspector);
}

void DebugProtocalCtrl::clearAll() {
    for (auto& [n, col] : handlers_)
        col.reset();
    cmd_list_.reset();
}

// Fills the message from the boxes and sends it. Text fields go as typed; a number field that is
// empty, or holds something readNumber refuses such as "12a", goes as 0. A send that reports no
// result counts as false.
bool DebugProtocalCtrl::makeAndSendProtocal(base::BaseProtocalStruct& message,
                                            const std::vector<DebugProtocal::Arg>& fields) const {
    for (const auto& f : fields) {
        const std::string text = f.obj ? f.obj->getText() : "";
        if (f.type == 's') {
            message.set(f.name, text);
        } else {
            message.set(f.name, readNumber(text).value_or(0));
        }
    }
    return base::BaseController::getInstance().SendProtocal(message).value_or(false);
}

}  // namespace common
