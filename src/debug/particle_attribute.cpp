/*
 * Edits a list of particle records as pages of text boxes and plays the list as an effect. The
 * boxes hold the working state: a confirmed edit runs reset(), which turns the boxes into list
 * text, parses that back into typed values, rebuilds pages and effect in setData() and stores the
 * text. Adding, copying and deleting change the pages first and then go the same way, while
 * loading by number or from pasted text enters at setData(). onEnter() builds the view once and
 * has to come first, since pages are added to the record view it finds.
 */
#include "debug/particle_attribute.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/multi_particle.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/save_local_data.h"
#include "debug/box_number.h"
#include "debug/particle_attr_cs.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/text.h"

namespace debug {

namespace {

constexpr size_t kMaxText = 1 << 20;

const std::map<std::string, std::string>& captions() {
    static const std::map<std::string, std::string> c = {
        {"auto_z", "前后关系"},
        {"center_pos", "中心点位置"},
        {"dir", "方向"},
        {"end_pos", "终点位置"},
        {"func", "函数名"},
        {"is_relay", "不拖尾"},
        {"loop", "是否循环"},
        {"pos", "位置"},
        {"pos_array", "数组位置"},
        {"posz", "深度"},
        {"res_id", "资源名"},
        {"res_type", "资源类型"},
        {"rotationIsDir", "发散方向"},
        {"scale", "扩大缩小"},
        {"start_pos", "起始位置"},
        {"start_time", "延迟"},
        {"tension", "张力"},
        {"time", "持续时间"},
        {"x_length", "x边长度"},
        {"y_length", "y边长度"},
        {"zargs", "参数列表"},
    };
    return c;
}

std::string numberText(double v) {
    char buf[40];
    // Fourteen significant digits hide binary rounding: 0.1 gives "0.1" and 3.0 gives "3". Sign,
    // digits, point and exponent fit within the 40 bytes.
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

std::string scalarText(const engine::Value& v) {
    if (v.isNumber()) return numberText(v.toNumber());
    if (v.isBool()) return v.truthy() ? "true" : "false";
    return v.toText();
}

std::string keyText(const engine::Key& k) {
    if (k.isText()) return k.asText();
    std::string out(1, '[');
    out += std::to_string(k.asInt());
    out += ']';
    return out;
}

// Appends one map with a comma after each value and after the closing brace, which Parser::map
// accepts: x=1 and y=2 become "{x=1,y=2,},". A map at kMaxDepth is written empty, so the output
// never nests deeper than the parser allows.
void writeEntry(const engine::Value& map, std::string& out, int depth) {
    out += "{";
    if (depth < ParticleAttribute::kMaxDepth) {
        for (const engine::Key& k : ParticleAttribute::calcKeyPos(map)) {
            const engine::Value v = map[k];
            out += keyText(k) + "=";
            if (v.isTable()) {
                writeEntry(v, out, depth + 1);
            } else {
                const std::string t = scalarText(v);
                // Text that reads as a number is written bare, so a box's "12" comes back from the
                // parser as the number 12; other text is quoted.
                out += (debug::boxNumber(t) ? t : "\"" + t + "\"") + ",";
            }
        }
    }
    out += "},";
}

// A recursive reader with i as its cursor. It holds a reference, so the string must outlive it. On
// false the cursor and the output are left part-way, and the caller has to drop them.
struct Parser {
    const std::string& s;
    size_t i = 0;
    void blanks() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r'))
            ++i;
    }
    bool value(engine::Value& out, int depth) {
        blanks();
        if (i >= s.size()) return false;
        if (s[i] == '{') return map(out, depth + 1);
        if (s[i] == '"') {
            const size_t end = s.find('"', i + 1);
            if (end == std::string::npos) return false;
            out = engine::Value(s.substr(i + 1, end - i - 1));
            i = end + 1;
            return true;
        }
        const size_t start = i;
        while (i < s.size() && s[i] != ',' && s[i] != '}')
            ++i;
        const auto n = debug::boxNumber(s.substr(start, i - start));
        if (!n) return false;
        // A whole number becomes an integer only if its own characters hold no point or exponent:
        // "3" gives the integer 3, "3.0" and "1e3" give doubles. The search may run past the
        // token, so a hit at i or later, or npos, counts as none.
        const auto whole = debug::wholeValue(*n);
        if (whole && s.find_first_of(".eE", start) >= i)
            out = engine::Value(*whole);
        else
            out = engine::Value(*n);
        return true;
    }
    // Called with the cursor on '{', and on success leaves it just past the matching '}'. Entries
    // without a key are numbered from 1, and keyed ones do not advance that count: {a=5,7,8} gives
    // a=5, [1]=7, [2]=8. The outer list has depth 0, a record 1.
    bool map(engine::Value& out, int depth) {
        if (depth > ParticleAttribute::kMaxDepth) return false;
        ++i;  // '{'
        out = engine::Value::table();
        int64_t next = 1;
        for (;;) {
            blanks();
            if (i >= s.size()) return false;
            if (s[i] == '}') {
                ++i;
                return true;
            }
            // A key: a name or a number in brackets, followed by '='.
            std::optional<engine::Value> key;
            // Remembered so that a name or bracket with no '=' after it can be read again from its
            // first character, as a value.
            const size_t save = i;
            if (s[i] == '[') {
                const size_t end = s.find(']', i);
                if (end == std::string::npos) return false;
                const auto n = debug::boxNumber(s.substr(i + 1, end - i - 1));
                const auto whole = n ? debug::wholeValue(*n) : std::nullopt;
                if (!whole) return false;
                i = end + 1;
                key = engine::Value(*whole);
            } else if (std::isalpha(static_cast<unsigned char>(s[i])) || s[i] == '_') {
                const size_t start = i;
                while (i < s.size() &&
                       (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_'))
                    ++i;
                key = engine::Value(s.substr(start, i - start));
            }
            if (key) {
                blanks();
                if (i >= s.size() || s[i] != '=') {
                    key.reset();
                    i = save;
                } else {
                    ++i;
                }
            }
            engine::Value v;
            if (!value(v, depth)) return false;
            if (key) {
                out.set(*key, v);
            } else {
                out.set(next++, v);
            }
            blanks();
            // The comma is optional here, so the writer's trailing comma and a last entry without
            // one both reach the '}' test.
            if (i < s.size() && s[i] == ',') ++i;
        }
    }
};

}  // namespace

std::shared_ptr<ParticleAttribute> ParticleAttribute::create() {
    return std::make_shared<ParticleAttribute>();
}

// Sorts so that rows and list text do not depend on the order forEach visits: text keys by their
// characters, then numbers ascending. The keys time, 2, dir, 1 come out as dir, time, 1, 2.
std::vector<engine::Key> ParticleAttribute::calcKeyPos(const engine::Value& record) {
    std::vector<engine::Key> texts;
    std::vector<engine::Key> numbers;
    record.forEach([&](const engine::Key& k, const engine::Value&) {
        (k.isText() ? texts : numbers).push_back(k);
    });
    std::sort(texts.begin(), texts.end(),
              [](const engine::Key& a, const engine::Key& b) { return a.asText() < b.asText(); });
    std::sort(numbers.begin(), numbers.end(),
              [](const engine::Key& a, const engine::Key& b) { return a.asInt() < b.asInt(); });
    texts.insert(texts.end(), numbers.begin(), numbers.end());
    return texts;
}

// Writes entries 1 to size() without their keys, since Parser::map numbers them again in the same
// order. Two records give "{{x=1,},{x=2,},}", an empty list "{}".
std::string ParticleAttribute::listText(const engine::Value& list) {
    std::string out = "{";
    for (int64_t i = 1; i <= list.size(); ++i)
        writeEntry(list[i], out, 1);
    return out + "}";
}

// Gives a non-table value on refusal but an empty table for "{}", so a caller can tell failure
// from an empty list. A list that breaks off midway is dropped whole.
engine::Value ParticleAttribute::parseListText(const std::string& text) {
    if (text.size() > kMaxText) {
        engine::logError("ParticleAttribute: list text of %zu bytes refused", text.size());
        return {};
    }
    Parser p{text};
    p.blanks();
    engine::Value out;
    if (p.i >= text.size() || text[p.i] != '{' || !p.map(out, 0)) {
        engine::logError("ParticleAttribute: the list text does not parse; nothing applied");
        return {};
    }
    return out;
}

void ParticleAttribute::onEnter() {
    engine::Scene::onEnter();
    if (built_) return;
    built_ = true;
    // The listeners below are held by nodes inside this scene; a strong pointer in them would keep
    // the scene alive for good.
    std::weak_ptr<ParticleAttribute> weak =
        std::static_pointer_cast<ParticleAttribute>(shared_from_this());
    const particle_attr_cs::Layout view = particle_attr_cs::create();
    const engine::NodePtr layer = view.root;
    const engine::NodePtr main = layer->getChildByName("MainLayout");
    const engine::NodePtr loadTxt = main->getChildByName("load_txt");
    const engine::NodePtr exportTxt = main->getChildByName("export_txt");
    // A box beside a caption.
    auto box = [&main](const engine::NodePtr& beside, const char* name, const char* placeholder,
                       std::function<void(engine::EditBox*)> onReturn) {
        auto b = common::createEditBox(main, beside->getPositionX() + 30,
                                       beside->getPositionY() - 20, 150, 40, 20, placeholder,
                                       std::move(onReturn), common::PathTool::getBgRes("bg_13"));
        b->setName(name);
        return b;
    };
    // The backdrop's name, above "读取".
    auto bgTxt =
        engine::Text::create("背景", common::GlobalConstants::getInstance().DEFAULT_FONT, 20);
    bgTxt->setName("bg_txt");
    bgTxt->setPosition(loadTxt->getPositionX(), loadTxt->getPositionY() + 60);
    main->addChild(bgTxt);
    box(bgTxt, "bg_box", "图片名称", [weak](engine::EditBox* b) {
        if (auto s = weak.lock(); s && b) s->setBg(b->getText());
    });
    // Holding a touch anywhere behind the left column's controls shows the help picture.
    for (const auto& child :
         std::vector<engine::NodePtr>(main->getChildren().begin(), main->getChildren().end()))
        main->reorderChild(child, 1);
    auto helpArea = engine::Layout::create();
    helpArea->setName("help_area");
    // The column stands at the screen's left edge: the area spans the screen from there.
    const auto& k = common::GlobalConstants::getInstance();
    helpArea->setContentSize(k.VISIBLE_WIDTH, k.SCREEN_HEIGHT);
    helpArea->setTouchEnabled(true);
    helpArea->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        // A held finger may move: only the lift or a cancel puts the help away.
        if (t == engine::Widget::TouchEventType::MOVED) return;
        if (auto s = weak.lock()) s->showHelp(t == engine::Widget::TouchEventType::BEGAN);
    });
    // At z 0 the area lies behind the controls that the loop above raised to 1. That loop walks a
    // copy of the children, since reordering may disturb the container being walked.
    main->addChild(helpArea, 0);
    // The stored backdrop.
    setBg(common::SaveLocalData::getInstance().readStringForKey(kBgKey));
    // An effect of the design table by number.
    box(loadTxt, "load_box", "粒子群编号", [weak](engine::EditBox* b) {
        if (auto s = weak.lock(); s && b) s->loadNumber(b->getText());
    });
    // The current list as text, and pasted text applied.
    auto exportBox = box(exportTxt, "export_box", "当前群数据", {});
    exportBox->registerScriptEditBoxHandler([weak](const std::string& event, engine::EditBox* b) {
        const auto s = weak.lock();
        if (!s || !b) return;
        if (event == "began") {
            b->setText(s->getCurrentValueTable().value_or(""));
        } else if (event == "return" && !b->getText().empty()) {
            s->loadFramString(b->getText());
        }
    });
    // One page per motion kind; its button adds that kind's default record.
    auto funcView =
        std::dynamic_pointer_cast<engine::PageView>(main->findDescendantByName("func_view"));
    // The names serve as button titles and as the keys addDefault looks up. The page view was
    // sought among all descendants because it sits inside the NewLayout group, not directly in the
    // column.
    for (const char* func : {"playLine", "playByPosArray", "playCircle", "playBase"}) {
        auto page = engine::Layout::create();
        page->setContentSize(170, 40);
        funcView->addPage(page);
        auto b = common::createButton(page, func, 85, 20, engine::Size{170, 40},
                                      common::PathTool::getBtnRes("btn1"), 20,
                                      engine::Color4B{0, 0, 0, 255});
        b->getRoot()->setName(func);
        const std::string f = func;
        b->addTouchEventListener([weak, f](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (auto s = weak.lock()) s->addDefault(f);
        });
    }
    // Wraps a method without arguments as a touch listener that acts on the lift alone; a press,
    // move or cancel does nothing.
    auto onEnded = [weak](void (ParticleAttribute::*fn)()) {
        return [weak, fn](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            if (auto s = weak.lock()) ((*s).*fn)();
        };
    };
    // Reload stands above the copy button.
    auto resetBtn = std::dynamic_pointer_cast<engine::Widget>(main->getChildByName("reset_btn"));
    resetBtn->setPositionY(resetBtn->getPositionY() + 100);
    resetBtn->addTouchEventListener(onEnded(&ParticleAttribute::reset));
    // Copy the current page.
    std::dynamic_pointer_cast<engine::Widget>(main->getChildByName("copy_btn"))
        ->addTouchEventListener(onEnded(&ParticleAttribute::copyCurrentPage));
    // The close icon deletes the current page; above the record view, which it overlaps, at the
    // screen's top right corner.
    auto close = common::createButton(shared_from_this(), "", k.SCREEN_RIGHT_X - 30, 690,
                                      std::nullopt, common::PathTool::getBtnRes("close"));
    close->setScale(0.8);
    close->getRoot()->setName("close_btn");
    close->getRoot()->setLocalZOrder(10);
    close->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto s = weak.lock()) s->deleteCurrentPage();
    });
    // The layout, and the note at the bottom of the left column.
    addChild(layer, 1);
    common::createLabel(20, engine::Color4B{0, 255, 0, 255}, std::nullopt, 10, 20,
                        "简单说明一下：\n所有修改都会重载并缓存\n重新打开会读取之前缓存\n"
                        "有需求或者建议请RTX",
                        main, 2, {0, 0})
        ->setName("note");
    // The record view, and the stored list.
    pageHolder_ = std::dynamic_pointer_cast<engine::PageView>(layer->getChildByName("SinglePage"));
    // Keeps current_, which copy and delete act on, in step with the page shown. A negative index
    // is raised to 0 first, as it would wrap to a huge size_t.
    pageHolder_->addEventListener([weak](engine::PageView* v, engine::PageView::EventType) {
        if (auto s = weak.lock(); s && v)
            s->current_ = static_cast<size_t>(std::max(0, v->getCurrentPageIndex()));
    });
    // Comes last because setData adds its pages through pageHolder_. A stored text that does not
    // parse leaves the editor without pages.
    const engine::Value stored =
        parseListText(common::SaveLocalData::getInstance().readStringForKey(kSaveKey));
    if (stored.isTable()) setData(stored);
}

// Replaces the pages and then the effect. A non-table value counts as an empty list and so clears
// the pages. Nothing is stored here; reset and loadNumber call saveData themselves.
void ParticleAttribute::setData(const engine::Value& list) {
    data_ = list.isTable() ? list : engine::Value::table();
    // A box may be confirming now: the old pages live until the next rebuild.
    for (const Page& p : page_data_)
        p.layout->removeFromParent();
    // The assignment also frees the pages retired by the previous rebuild, so no more than one old
    // set is kept.
    retired_ = std::move(page_data_);
    page_data_.clear();
    for (int64_t i = 1; i <= data_.size(); ++i)
        addNewPage(data_[i]);
    current_ = 0;
    createMultiParticleEffect();
}

// Adds a caption row and then either a box or, for a map, the rows of its children. The whole
// recursion shares row, which counts the rows used on the page, so each call lands one kRowHeight
// below the last. The caller sets numericKey afterwards, as only the key's text arrives here.
std::shared_ptr<ParticleAttribute::Attr> ParticleAttribute::makeAttr(const engine::NodePtr& list,
                                                                     double top,
                                                                     const engine::Value& v,
                                                                     const std::string& key,
                                                                     int& row, int depth) {
    auto attr = std::make_shared<Attr>();
    ++row;
    const double y = top - kRowHeight * row;
    const auto c = captions().find(key);
    common::createLabel(
        20, key == "zargs" ? engine::Color4B{0, 255, 0, 255} : engine::Color4B{255, 255, 255, 255},
        std::nullopt, 10, y, (c == captions().end() ? key : c->second) + ":", list, 2, {0, 0.5});
    if (v.isTable() && depth < kMaxDepth) {
        for (const engine::Key& k : calcKeyPos(v)) {
            const std::string name = k.isText() ? k.asText() : std::to_string(k.asInt());
            auto child = makeAttr(list, top, v[k], name, row, depth + 1);
            child->numericKey = !k.isText();
            attr->children[name] = child;
        }
        return attr;
    }
    std::weak_ptr<ParticleAttribute> weak =
        std::static_pointer_cast<ParticleAttribute>(shared_from_this());
    attr->box = common::createEditBox(
        list, 130, y - 15, 100, 30, 20, "",
        [weak](engine::EditBox*) {
            if (auto s = weak.lock()) s->reset();
        },
        common::PathTool::getMarketRes("type_sub_bg2"));
    attr->box->setText(scalarText(v));
    attr->box->setName(key);
    if (key == "func") {
        // The motion kind is shown but cannot be edited by touch; page2Data still reads it from
        // the box.
        attr->box->setTouchEnabled(false);
        attr->box->setFontColor(engine::Color4B{255, 0, 0, 255});
    }
    return attr;
}

namespace {

// The rows a value takes: one for its caption, and those of its own keys for a map.
int rowsOf(const engine::Value& v, int depth) {
    // Has to stop at the same depth as makeAttr, or the list's height would not match its rows. A
    // map with x=1 and y=2 counts 3: its caption and two values.
    int n = 1;
    if (v.isTable() && depth < ParticleAttribute::kMaxDepth)
        v.forEach(
            [&](const engine::Key&, const engine::Value& child) { n += rowsOf(child, depth + 1); });
    return n;
}

}  // namespace

void ParticleAttribute::addNewPage(const engine::Value& record) {
    Page page;
    const engine::Size size = pageHolder_->getContentSize();
    auto layout = engine::Layout::create();
    layout->setContentSize(size);
    layout->setName("page_" + std::to_string(page_data_.size() + 1));
    pageHolder_->addPage(layout);
    page.layout = layout;
    // A long record scrolls: the rows stand in a list as tall as they need, from its top.
    int rows = 1;
    record.forEach([&](const engine::Key&, const engine::Value& v) { rows += rowsOf(v, 1); });
    // One row of space is left below the last: a record of two plain values has rows 3 and needs 4
    // * kRowHeight. A short record takes the view's full height, so its rows still start at the
    // top.
    const double height = std::max(kRowHeight * (rows + 1), size.height);
    auto list = common::createScrollView(size.width, size.height, 0, 0, layout);
    list->setName("rows");
    list->setClippingEnabled(true);
    // A sideways drag still turns the record view's pages.
    list->setPropagateTouchEvents(true);
    list->setInnerContainerSize(engine::Size{size.width, height});
    common::createLabel(20, engine::Color4B{255, 255, 255, 255}, std::nullopt, 10,
                        height - kRowHeight, "编号：" + std::to_string(page_data_.size() + 1), list,
                        2, {0, 0.5});
    // Row 1 is the number label, so makeAttr's first increment moves on to row 2.
    int row = 1;
    for (const engine::Key& k : calcKeyPos(record)) {
        const std::string name = k.isText() ? k.asText() : std::to_string(k.asInt());
        auto a = makeAttr(list, height, record[k], name, row, 1);
        a->numericKey = !k.isText();
        page.attr_list[name] = a;
    }
    list->jumpToTop();
    page_data_.push_back(std::move(page));
}

// Reads the boxes back into a table with each value as text; number types return only through
// listText and parseListText. The map keeps names in text order, with "10" before "2", which does
// no harm since calcKeyPos sorts again on writing.
engine::Value ParticleAttribute::page2Data(
    const std::map<std::string, std::shared_ptr<Attr>>& attrs) const {
    engine::Value out = engine::Value::table();
    for (const auto& [name, a] : attrs) {
        const engine::Value v = a->box ? engine::Value(a->box->getText()) : page2Data(a->children);
        if (a->numericKey) {
            // Turns the name back into a number; otherwise the row for key 2 would return under
            // the text "2".
            out.set(static_cast<int64_t>(std::strtoll(name.c_str(), nullptr, 10)), v);
        } else {
            out.set(name, v);
        }
    }
    return out;
}

// Reads the pages rather than data_, so edits and pages not yet rebuilt are included. No value
// before onEnter; without pages the text is "{}".
std::optional<std::string> ParticleAttribute::getCurrentValueTable() const {
    if (!built_) return std::nullopt;
    engine::Value list = engine::Value::table();
    for (const Page& p : page_data_)
        list.append(page2Data(p.attr_list));
    return listText(list);
}

// The common path after a change. The detour through text gives the boxes' strings their types
// again: a box with "3" is written as 3 and parsed as an integer. The text is taken first because
// setData replaces the boxes it is read from.
void ParticleAttribute::reset() {
    const auto text = getCurrentValueTable();
    if (!text) return;
    const engine::Value list = parseListText(*text);
    setData(list);
    saveData(*text);
}

void ParticleAttribute::deleteCurrentPage() {
    // The bound check also covers an editor without pages. After the erase, reset() renumbers the
    // remaining pages and puts current_ back to 0.
    if (current_ >= page_data_.size()) return;
    page_data_[current_].layout->removeFromParent();
    page_data_.erase(page_data_.begin() + static_cast<std::ptrdiff_t>(current_));
    reset();
}

void ParticleAttribute::copyCurrentPage() {
    if (current_ >= page_data_.size()) return;
    // Copies what the boxes show now; reset() then picks the added page up along with the others.
    addNewPage(page2Data(page_data_[current_].attr_list));
    reset();
    scrollToLastPage();
}

void ParticleAttribute::scrollToLastPage() {
    if (page_data_.empty()) return;
    // The rebuild left current_ at 0, so it is set at once, while the scroll waits 1/60 s. The
    // last page is looked up again then, since the list may have changed meanwhile.
    current_ = page_data_.size() - 1;
    const std::weak_ptr<ParticleAttribute> weak =
        std::static_pointer_cast<ParticleAttribute>(shared_from_this());
    common::delayRun(shared_from_this(), 1.0 / 60, [weak] {
        const auto s = weak.lock();
        if (s && !s->page_data_.empty())
            s->pageHolder_->scrollToPage(static_cast<int>(s->page_data_.size() - 1));
    });
}

void ParticleAttribute::addDefault(const std::string& func) {
    const engine::Value d = common::multiparticleDefault()[func];
    // A name without a default record changes nothing.
    if (!d.isTable()) return;
    addNewPage(d);
    reset();
    scrollToLastPage();
}

void ParticleAttribute::loadNumber(const std::string& text) {
    const auto n = debug::boxNumber(text);
    // The number is cut toward zero, so "12.7" gives 12; text that is no number, or yields no
    // whole value, falls back to 1.
    const int64_t id = n ? debug::wholeValue(std::trunc(*n)).value_or(1) : 1;
    const engine::Value list = base::Config::get("MultiparticleParam")[id];
    setData(list);
    if (const auto t = getCurrentValueTable()) saveData(*t);
}

void ParticleAttribute::loadFramString(const std::string& text) {
    if (text.empty()) return;
    const engine::Value list = parseListText(text);
    // setData would clear the pages on a non-table value, so a text that does not parse has to
    // stop here.
    if (list.isTable()) setData(list);
}

void ParticleAttribute::showHelp(bool on) {
    // Taking the old picture away first serves both cases: off needs no more, and a repeated on
    // never leaves two.
    if (const auto h = help_bg_.lock()) h->removeFromParent();
    help_bg_.reset();
    if (!on) return;
    auto help =
        common::createSprite(common::PathTool::getParticleBg("particle_tool_help"), 641, 360);
    help->setName("help_bg");
    addChild(help, 1000);
    help_bg_ = help;
}

void ParticleAttribute::setBg(const std::string& name) {
    if (const auto b = bg_.lock()) b->removeFromParent();
    bg_.reset();
    // An empty name only takes the backdrop away; the stored name is left as it was.
    if (name.empty()) return;
    auto sprite = common::createSprite(common::PathTool::getParticleBg(name), 640, 360);
    sprite->setName("bg");
    addChild(sprite, -1);
    bg_ = sprite;
    auto& store = common::SaveLocalData::getInstance();
    store.writeTableData(kBgKey, name);
    store.flushNow();
}

void ParticleAttribute::saveData(const std::string& text) const {
    auto& store = common::SaveLocalData::getInstance();
    store.writeTableData(kSaveKey, text);
    // Flushed at once, as the next opening of the editor starts from this text.
    store.flushNow();
}

void ParticleAttribute::createMultiParticleEffect() {
    // Plays data_, so setData fills that first. The scene owns the effect and multi_particle_ only
    // watches it, so lock() comes back empty if the effect is already gone.
    if (const auto old = multi_particle_.lock()) old->removeFromParent();
    auto effect = common::MultiParticle::create(data_);
    effect->setName("multi_particle");
    effect->setPosition(640, 360);
    addChild(effect);
    multi_particle_ = effect;
}

}  // namespace debug
