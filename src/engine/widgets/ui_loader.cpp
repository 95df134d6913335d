#include "engine/widgets/ui_loader.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/sprite_frame.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_atlas.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Deeper trees are refused: no screen nests this far, and the builder recurses.
constexpr int kMaxDepth = 64;

struct Document {
    json root;
    std::string source;  // the file, for messages
};
using DocumentPtr = std::shared_ptr<const Document>;

// Which document node each loaded node came from, for cloning.
class Records {
  public:
    struct Record {
        std::weak_ptr<Node> node;
        DocumentPtr doc;
        const json* self;
    };

    static Records& get() {
        static Records records;
        return records;
    }

    void add(const NodePtr& node, const DocumentPtr& doc, const json* self) {
        if (map_.size() >= sweepAt_) sweep();
        map_[node.get()] = Record{node, doc, self};
    }

    const Record* find(const Node* node) {
        const auto it = map_.find(node);
        if (it == map_.end()) return nullptr;
        const NodePtr held = it->second.node.lock();
        if (held.get() != node || !isLive(held)) {
            map_.erase(it);  // a dead node, or a new one at a dead one's address
            return nullptr;
        }
        return &it->second;
    }

  private:
    Records() {
        Director::getInstance().addResetHook("UiLoader", [this] { map_.clear(); });
    }

    void sweep() {
        std::erase_if(map_, [](const auto& entry) { return !isLive(entry.second.node.lock()); });
        sweepAt_ = std::max<size_t>(256, map_.size() * 2);
    }

    std::unordered_map<const Node*, Record> map_;
    size_t sweepAt_ = 256;
};

// Typed reads of one document node's properties. Every bad value is logged and reads as
// absent, so the kind's default stays; keys never read are reported as unknown at the end.
class Props {
  public:
    Props(const json& obj, std::string where) : obj_(obj), where_(std::move(where)) {}

    const std::string& where() const { return where_; }

    const json* raw(const char* key) {
        used_.insert(key);
        const auto it = obj_.find(key);
        return it == obj_.end() ? nullptr : &*it;
    }

    std::optional<double> number(const char* key) {
        const json* v = raw(key);
        if (v == nullptr) return std::nullopt;
        if (!v->is_number() || !std::isfinite(v->get<double>())) return bad(key, "a number");
        return v->get<double>();
    }

    std::optional<int> integer(const char* key, int lo = std::numeric_limits<int>::min(),
                               int hi = std::numeric_limits<int>::max()) {
        const json* v = raw(key);
        if (v == nullptr) return std::nullopt;
        if (v->is_number()) {
            const double d = v->get<double>();
            if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) {
                return static_cast<int>(d);
            }
        }
        const bool bounded =
            lo != std::numeric_limits<int>::min() || hi != std::numeric_limits<int>::max();
        return bad(key, bounded ? formatText("a whole number in %d..%d", lo, hi).c_str()
                                : "a whole number");
    }

    std::optional<bool> boolean(const char* key) {
        const json* v = raw(key);
        if (v == nullptr) return std::nullopt;
        if (!v->is_boolean()) return bad(key, "true or false");
        return v->get<bool>();
    }

    std::optional<std::string> text(const char* key) {
        const json* v = raw(key);
        if (v == nullptr) return std::nullopt;
        if (!v->is_string()) return bad(key, "a string");
        return v->get<std::string>();
    }

    // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]; alpha 255 when not given.
    std::optional<Color4B> color4(const char* key) {
        const json* v = raw(key);
        if (v == nullptr) return std::nullopt;
        if (auto c = parseColor(*v)) return c;
        return bad(key, "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)])");
    }

    std::optional<Color3B> color3(const char* key) {
        const auto c = color4(key);
        if (!c) return std::nullopt;
        return c->rgb();
    }

    // [x, y, width, height].
    std::optional<Rect> rect(const char* key) {
        const json* v = raw(key);
        if (v == nullptr) return std::nullopt;
        if (v->is_array() && v->size() == 4) {
            double n[4];
            bool ok = true;
            for (size_t i = 0; i < 4; ++i) {
                ok = ok && (*v)[i].is_number() && std::isfinite((*v)[i].get<double>());
                n[i] = ok ? (*v)[i].get<double>() : 0;
            }
            if (ok) return Rect{n[0], n[1], n[2], n[3]};
        }
        return bad(key, "[x, y, width, height]");
    }

    template <class E>
    std::optional<E> choice(const char* key,
                            std::initializer_list<std::pair<const char*, E>> options) {
        const auto name = text(key);
        if (!name) return std::nullopt;
        std::string names;
        for (const auto& [n, e] : options) {
            if (*name == n) return e;
            names += names.empty() ? "" : ", ";
            names += n;
        }
        return bad(key, ("one of " + names).c_str());
    }

    void reportUnknown() const {
        for (const auto& [key, value] : obj_.items()) {
            if (!used_.contains(key)) {
                logWarning("UiLoader: %s: unknown property '%s' ignored", where_.c_str(),
                           key.c_str());
            }
        }
    }

  private:
    std::nullopt_t bad(const char* key, const char* expected) const {
        logError("UiLoader: %s: property '%s' must be %s; default kept", where_.c_str(), key,
                 expected);
        return std::nullopt;
    }

    static std::optional<Color4B> parseColor(const json& v) {
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
            uint8_t parts[4] = {0, 0, 0, 255};
            for (size_t i = 1, p = 0; i < s.size(); i += 2, ++p) {
                int value = 0;
                for (size_t k = i; k < i + 2; ++k) {
                    const char c = s[k];
                    const int digit = c >= '0' && c <= '9'   ? c - '0'
                                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                             : -1;
                    if (digit < 0) return std::nullopt;
                    value = value * 16 + digit;
                }
                parts[p] = static_cast<uint8_t>(value);
            }
            return Color4B(parts[0], parts[1], parts[2], parts[3]);
        }
        if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
            uint8_t parts[4] = {0, 0, 0, 255};
            for (size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number_integer()) return std::nullopt;
                const auto n = v[i].get<int64_t>();
                if (n < 0 || n > 255) return std::nullopt;
                parts[i] = static_cast<uint8_t>(n);
            }
            return Color4B(parts[0], parts[1], parts[2], parts[3]);
        }
        return std::nullopt;
    }

    const json& obj_;
    std::string where_;
    std::set<std::string, std::less<>> used_;
};

TextureResType resType(Props& p) {
    return p
        .choice<TextureResType>(
            "resType", {{"local", TextureResType::LOCAL}, {"plist", TextureResType::PLIST}})
        .value_or(TextureResType::LOCAL);
}

// ---- kinds

void layoutProps(Layout& l, Props& p) {
    using CT = Layout::BackGroundColorType;
    const auto color = p.color3("bgColor");
    const auto start = p.color3("bgStartColor");
    const auto end = p.color3("bgEndColor");
    const auto type = p.choice<CT>(
        "bgColorType", {{"none", CT::NONE}, {"solid", CT::SOLID}, {"gradient", CT::GRADIENT}});
    if (type) {
        l.setBackGroundColorType(*type);
    } else if (start || end) {
        l.setBackGroundColorType(CT::GRADIENT);
    } else if (color) {
        l.setBackGroundColorType(CT::SOLID);
    }
    if (color) l.setBackGroundColor(*color);
    if (start || end) {
        l.setBackGroundColor(start.value_or(l.getBackGroundStartColor()),
                             end.value_or(l.getBackGroundEndColor()));
    }
    if (auto o = p.integer("bgOpacity", 0, 255))
        l.setBackGroundColorOpacity(static_cast<uint8_t>(*o));
    if (auto image = p.text("bgImage")) l.setBackGroundImage(*image, resType(p));
    if (auto on = p.boolean("scale9")) l.setBackGroundImageScale9Enabled(*on);
    if (auto insets = p.rect("capInsets")) l.setBackGroundImageCapInsets(*insets);
    if (auto on = p.boolean("clipping")) l.setClippingEnabled(*on);
    using LT = Layout::Type;
    if (auto t = p.choice<LT>("layoutType", {{"absolute", LT::ABSOLUTE},
                                             {"vertical", LT::VERTICAL},
                                             {"horizontal", LT::HORIZONTAL},
                                             {"relative", LT::RELATIVE}})) {
        l.setLayoutType(*t);
    }
}

void scrollProps(ScrollView& s, Props& p) {
    layoutProps(s, p);
    using D = ScrollView::Direction;
    if (auto d = p.choice<D>("direction", {{"none", D::NONE},
                                           {"vertical", D::VERTICAL},
                                           {"horizontal", D::HORIZONTAL},
                                           {"both", D::BOTH}})) {
        s.setDirection(*d);
    }
    if (auto on = p.boolean("bounce")) s.setBounceEnabled(*on);
    if (auto on = p.boolean("inertia")) s.setInertiaScrollEnabled(*on);
    if (auto on = p.boolean("scrollBar")) s.setScrollBarEnabled(*on);
}

// The inner size is read after the view's own size, which it may not be smaller than.
void scrollInnerSize(Node& node, Props& p) {
    auto& s = static_cast<ScrollView&>(node);
    const auto w = p.number("innerWidth");
    const auto h = p.number("innerHeight");
    if (w || h) {
        const Size inner = s.getInnerContainerSize();
        s.setInnerContainerSize(Size{w.value_or(inner.width), h.value_or(inner.height)});
    }
}

template <class W>
void adaptSize(W& w, Props& p) {
    if (auto ignore = p.boolean("ignoreSize")) w.ignoreContentAdaptWithSize(*ignore);
}

NodePtr makeNode(Props&) {
    return Node::create();
}

NodePtr makeSprite(Props& p) {
    const auto image = p.text("image");
    if (!image) return Sprite::create();
    return resType(p) == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(*image)
                                               : Sprite::create(*image);
}

NodePtr makeLayout(Props& p) {
    auto l = Layout::create();
    layoutProps(*l, p);
    return l;
}

NodePtr makeImageView(Props& p) {
    const TextureResType type = resType(p);
    auto v = ImageView::create(p.text("image").value_or(""), type);
    if (auto on = p.boolean("scale9")) v->setScale9Enabled(*on);
    if (auto insets = p.rect("capInsets")) v->setCapInsets(*insets);
    adaptSize(*v, p);
    return v;
}

NodePtr makeButton(Props& p) {
    const TextureResType type = resType(p);
    const std::string normal = p.text("normal").value_or("");
    const std::string pressed = p.text("pressed").value_or("");
    const std::string disabled = p.text("disabled").value_or("");
    auto b = Button::create(normal, pressed, disabled, type);
    if (auto on = p.boolean("scale9")) b->setScale9Enabled(*on);
    if (auto insets = p.rect("capInsets")) b->setCapInsets(*insets);
    if (auto font = p.text("fontName")) b->setTitleFontName(*font);
    if (auto size = p.number("fontSize")) b->setTitleFontSize(*size);
    if (auto color = p.color3("textColor")) b->setTitleColor(*color);
    if (auto title = p.text("text")) b->setTitleText(*title);
    if (auto on = p.boolean("pressedActionEnabled")) b->setPressedActionEnabled(*on);
    if (auto zoom = p.number("zoomScale")) b->setZoomScale(*zoom);
    adaptSize(*b, p);
    return b;
}

std::optional<TextHAlignment> hAlign(Props& p) {
    return p.choice<TextHAlignment>("hAlign", {{"left", TextHAlignment::LEFT},
                                               {"center", TextHAlignment::CENTER},
                                               {"right", TextHAlignment::RIGHT}});
}

std::optional<TextVAlignment> vAlign(Props& p) {
    return p.choice<TextVAlignment>("vAlign", {{"top", TextVAlignment::TOP},
                                               {"center", TextVAlignment::CENTER},
                                               {"bottom", TextVAlignment::BOTTOM}});
}

NodePtr makeText(Props& p) {
    // Read one by one: the order of the messages follows the document.
    const std::string text = p.text("text").value_or("");
    const std::string font = p.text("fontName").value_or("");
    const double size = p.number("fontSize").value_or(Text::kDefaultFontSize);
    auto t = Text::create(text, font, size);
    if (auto color = p.color4("textColor")) t->setTextColor(*color);
    if (auto h = hAlign(p)) t->setTextHorizontalAlignment(*h);
    if (auto v = vAlign(p)) t->setTextVerticalAlignment(*v);
    adaptSize(*t, p);
    return t;
}

NodePtr makeTextAtlas(Props& p) {
    const std::string text = p.text("text").value_or("");
    const std::string charMap = p.text("charMap").value_or("");
    const int itemWidth = p.integer("itemWidth", 0).value_or(0);
    const int itemHeight = p.integer("itemHeight", 0).value_or(0);
    const std::string start = p.text("startChar").value_or("0");
    return TextAtlas::create(text, charMap, itemWidth, itemHeight, start);
}

NodePtr makeLoadingBar(Props& p) {
    const TextureResType type = resType(p);
    const std::string image = p.text("image").value_or("");
    const double percent = p.number("percent").value_or(0);
    auto bar = LoadingBar::create(image, type, percent);
    using D = LoadingBar::Direction;
    if (auto d = p.choice<D>("direction", {{"left", D::LEFT}, {"right", D::RIGHT}})) {
        bar->setDirection(*d);
    }
    if (auto on = p.boolean("scale9")) bar->setScale9Enabled(*on);
    if (auto insets = p.rect("capInsets")) bar->setCapInsets(*insets);
    adaptSize(*bar, p);
    return bar;
}

NodePtr makeCheckBox(Props& p) {
    const TextureResType type = resType(p);
    std::string images[5];
    const char* const keys[5] = {"background", "backgroundSelected", "cross", "backgroundDisabled",
                                 "crossDisabled"};
    for (int i = 0; i < 5; ++i)
        images[i] = p.text(keys[i]).value_or("");
    auto box = CheckBox::create(images[0], images[1], images[2], images[3], images[4], type);
    if (auto on = p.boolean("selected")) box->setSelected(*on);
    return box;
}

NodePtr makeScrollView(Props& p) {
    auto s = ScrollView::create();
    scrollProps(*s, p);
    return s;
}

NodePtr makeListView(Props& p) {
    auto l = ListView::create();
    scrollProps(*l, p);
    if (auto m = p.number("itemsMargin")) l->setItemsMargin(*m);
    using G = ListView::Gravity;
    if (auto g = p.choice<G>("gravity", {{"left", G::LEFT},
                                         {"right", G::RIGHT},
                                         {"center_horizontal", G::CENTER_HORIZONTAL},
                                         {"top", G::TOP},
                                         {"bottom", G::BOTTOM},
                                         {"center_vertical", G::CENTER_VERTICAL}})) {
        l->setGravity(*g);
    }
    return l;
}

NodePtr makePageView(Props& p) {
    auto v = PageView::create();
    scrollProps(*v, p);
    return v;
}

NodePtr makeTextField(Props& p) {
    auto f = TextField::create();
    if (auto font = p.text("fontName")) f->setFontName(*font);
    if (auto size = p.number("fontSize")) f->setFontSize(*size);
    if (auto color = p.color4("textColor")) f->setTextColor(*color);
    if (auto color = p.color4("placeholderColor")) f->setPlaceHolderColor(*color);
    if (auto text = p.text("placeholder")) f->setPlaceHolder(*text);
    if (auto on = p.boolean("password")) f->setPasswordEnabled(*on);
    if (auto style = p.text("passwordStyleText")) f->setPasswordStyleText(*style);
    if (auto n = p.integer("maxLength", 0)) {
        f->setMaxLengthEnabled(true);
        f->setMaxLength(*n);
    }
    if (auto h = hAlign(p)) f->setTextHorizontalAlignment(*h);
    if (auto v = vAlign(p)) f->setTextVerticalAlignment(*v);
    const auto tw = p.number("touchWidth");
    const auto th = p.number("touchHeight");
    if (tw || th) {
        f->setTouchAreaEnabled(true);
        f->setTouchSize(Size{tw.value_or(0), th.value_or(0)});
    }
    if (auto text = p.text("text")) f->setString(*text);
    return f;
}

NodePtr makeEditBox(Props& p) {
    const Size size{p.number("width").value_or(0), p.number("height").value_or(0)};
    const TextureResType type = resType(p);
    auto box = EditBox::create(size, p.text("image").value_or(""), type);
    const auto font = p.text("fontName");
    if (font) box->setFontName(*font);
    if (auto s = p.number("fontSize")) box->setFontSize(*s);
    if (auto color = p.color4("textColor")) box->setFontColor(*color);
    if (auto color = p.color4("placeholderColor")) box->setPlaceholderFontColor(*color);
    if (font) box->setPlaceholderFontName(*font);
    if (auto s = p.number("placeholderFontSize")) box->setPlaceholderFontSize(*s);
    if (auto text = p.text("placeholder")) box->setPlaceHolder(*text);
    if (auto n = p.integer("maxLength", 0)) box->setMaxLength(*n);
    using M = EditBox::InputMode;
    if (auto m = p.choice<M>("inputMode", {{"any", M::ANY},
                                           {"email", M::EMAIL_ADDRESS},
                                           {"numeric", M::NUMERIC},
                                           {"phone", M::PHONE_NUMBER},
                                           {"url", M::URL},
                                           {"decimal", M::DECIMAL},
                                           {"single_line", M::SINGLE_LINE}})) {
        box->setInputMode(*m);
    }
    using F = EditBox::InputFlag;
    if (auto f = p.choice<F>("inputFlag", {{"password", F::PASSWORD},
                                           {"sensitive", F::SENSITIVE},
                                           {"caps_word", F::INITIAL_CAPS_WORD},
                                           {"caps_sentence", F::INITIAL_CAPS_SENTENCE},
                                           {"caps_all", F::INITIAL_CAPS_ALL_CHARACTERS},
                                           {"lowercase", F::LOWERCASE_ALL_CHARACTERS}})) {
        box->setInputFlag(*f);
    }
    using R = EditBox::KeyboardReturnType;
    if (auto r = p.choice<R>("returnType", {{"default", R::DEFAULT},
                                            {"done", R::DONE},
                                            {"send", R::SEND},
                                            {"search", R::SEARCH},
                                            {"go", R::GO},
                                            {"next", R::NEXT}})) {
        box->setReturnType(*r);
    }
    if (auto text = p.text("text")) box->setText(*text);
    return box;
}

struct Kind {
    NodePtr (*make)(Props&);
    // Properties read once the node has its size.
    void (*afterSize)(Node&, Props&) = nullptr;
};

const Kind* findKind(std::string_view type) {
    static const std::unordered_map<std::string_view, Kind> kinds = {
        {"Node", {makeNode}},
        {"Sprite", {makeSprite}},
        {"Layout", {makeLayout}},
        {"ImageView", {makeImageView}},
        {"Button", {makeButton}},
        {"Text", {makeText}},
        {"TextAtlas", {makeTextAtlas}},
        {"LoadingBar", {makeLoadingBar}},
        {"CheckBox", {makeCheckBox}},
        {"ScrollView", {makeScrollView, scrollInnerSize}},
        {"ListView", {makeListView, scrollInnerSize}},
        {"PageView", {makePageView, scrollInnerSize}},
        {"TextField", {makeTextField}},
        {"EditBox", {makeEditBox}},
    };
    const auto it = kinds.find(type);
    return it == kinds.end() ? nullptr : &it->second;
}

// ---- building

void commonProps(Node& n, Props& p) {
    const auto w = p.number("width");
    const auto h = p.number("height");
    if (w || h) {
        const Size now = n.getContentSize();
        const Size size{w.value_or(now.width), h.value_or(now.height)};
        if (size.width < 0 || size.height < 0) {
            logError("UiLoader: %s: negative size (%g, %g) ignored", p.where().c_str(), size.width,
                     size.height);
        } else if (auto* field = dynamic_cast<TextField*>(&n)) {
            field->setTextAreaSize(size);
        } else {
            n.setContentSize(size);
        }
    }
    if (auto name = p.text("name")) n.setName(*name);
    if (auto tag = p.integer("tag")) n.setTag(*tag);
    const auto ax = p.number("anchorX");
    const auto ay = p.number("anchorY");
    if (ax || ay)
        n.setAnchorPoint(ax.value_or(n.getAnchorPoint().x), ay.value_or(n.getAnchorPoint().y));
    n.setPosition(p.number("x").value_or(n.getPositionX()),
                  p.number("y").value_or(n.getPositionY()));
    const auto sx = p.number("scaleX");
    const auto sy = p.number("scaleY");
    if (sx || sy) n.setScale(sx.value_or(n.getScaleX()), sy.value_or(n.getScaleY()));
    if (auto r = p.number("rotation")) n.setRotation(*r);
    if (auto v = p.boolean("visible")) n.setVisible(*v);
    if (auto o = p.integer("opacity", 0, 255)) n.setOpacity(static_cast<uint8_t>(*o));
    if (auto c = p.color3("color")) n.setColor(*c);
    if (auto z = p.integer("zOrder")) n.setLocalZOrder(*z);
    if (auto* widget = dynamic_cast<Widget*>(&n)) {
        if (auto on = p.boolean("touchEnabled")) widget->setTouchEnabled(*on);
        if (auto on = p.boolean("swallowTouches")) widget->setSwallowTouches(*on);
        if (auto on = p.boolean("enabled")) widget->setEnabled(*on);
    }
}

NodePtr build(const json& obj, const DocumentPtr& doc, int depth);

void buildChildren(Node& parent, Props& p, const DocumentPtr& doc, int depth) {
    const json* children = p.raw("children");
    if (children == nullptr) return;
    if (!children->is_array()) {
        logError("UiLoader: %s: property 'children' must be an array; no children loaded",
                 p.where().c_str());
        return;
    }
    for (const json& c : *children) {
        if (NodePtr child = build(c, doc, depth + 1)) parent.addChild(child);
    }
}

NodePtr build(const json& obj, const DocumentPtr& doc, int depth) {
    if (!obj.is_object()) {
        logError("UiLoader: %s: a node must be an object; skipped", doc->source.c_str());
        return nullptr;
    }
    if (depth > kMaxDepth) {
        logError("UiLoader: %s: nodes nested deeper than %d levels; skipped", doc->source.c_str(),
                 kMaxDepth);
        return nullptr;
    }
    std::string type;
    if (const auto it = obj.find("type"); it != obj.end() && it->is_string()) {
        type = it->get<std::string>();
    }
    std::string label = type.empty() ? "node" : type;
    if (const auto it = obj.find("name"); it != obj.end() && it->is_string()) {
        label += " '" + it->get<std::string>() + "'";
    }
    Props p(obj, doc->source + ": " + label);
    p.raw("type");

    const Kind* kind = findKind(type);
    NodePtr node;
    if (kind != nullptr) {
        node = kind->make(p);
    } else {
        if (type.empty()) {
            logError("UiLoader: %s: node without a \"type\"; a plain Node stands in",
                     p.where().c_str());
        } else {
            logError("UiLoader: %s: unknown node type '%s'; a plain Node stands in",
                     p.where().c_str(), type.c_str());
        }
        node = Node::create();
    }
    commonProps(*node, p);
    if (kind != nullptr && kind->afterSize != nullptr) kind->afterSize(*node, p);
    buildChildren(*node, p, doc, depth);
    // The properties of an unknown type are unknown as a whole; one error said so.
    if (kind != nullptr) p.reportUnknown();
    Records::get().add(node, doc, &obj);
    return node;
}

NodePtr load(std::string_view text, std::string source) {
    auto doc = std::make_shared<Document>();
    doc->source = std::move(source);
    doc->root = json::parse(text, nullptr, false);
    if (doc->root.is_discarded()) {
        logError("UiLoader: %s: not valid JSON", doc->source.c_str());
        return nullptr;
    }
    if (!doc->root.is_object()) {
        logError("UiLoader: %s: the document must be an object", doc->source.c_str());
        return nullptr;
    }
    const auto version = doc->root.find("version");
    if (version != doc->root.end() && !(version->is_number_integer() && *version == 1)) {
        logError("UiLoader: %s: layout version %s is not supported", doc->source.c_str(),
                 version->dump().c_str());
        return nullptr;
    }
    if (const auto frames = doc->root.find("spriteFrames"); frames != doc->root.end()) {
        if (!frames->is_array()) {
            logError("UiLoader: %s: \"spriteFrames\" must be an array of atlas files",
                     doc->source.c_str());
        } else {
            for (const json& f : *frames) {
                if (f.is_string()) {
                    SpriteFrameCache::getInstance().addSpriteFramesWithFile(f.get<std::string>());
                } else {
                    logError("UiLoader: %s: atlas file names must be strings", doc->source.c_str());
                }
            }
        }
    }
    for (const auto& [key, value] : doc->root.items()) {
        if (key != "version" && key != "spriteFrames" && key != "root") {
            logWarning("UiLoader: %s: unknown document property '%s' ignored", doc->source.c_str(),
                       key.c_str());
        }
    }
    const auto root = doc->root.find("root");
    if (root == doc->root.end() || !root->is_object()) {
        logError("UiLoader: %s: no \"root\" node", doc->source.c_str());
        return nullptr;
    }
    const DocumentPtr shared = std::move(doc);
    return build(*root, shared, 0);
}

NodePtr findIn(const NodePtr& node, std::string_view name) {
    if (node->getName() == name) return node;
    for (const NodePtr& c : node->getChildren()) {
        if (NodePtr found = findIn(c, name)) return found;
    }
    return nullptr;
}

}  // namespace

NodePtr UiLoader::createNodeWithFile(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    const std::string full = files.fullPathForFilename(path);
    if (full.empty()) {
        logError("UiLoader: layout file '%s' not found", path.c_str());
        return nullptr;
    }
    const std::vector<uint8_t> data = files.getDataFromFile(full);
    if (data.empty()) {
        logError("UiLoader: layout file '%s' is empty or cannot be read", path.c_str());
        return nullptr;
    }
    return load(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), path);
}

NodePtr UiLoader::createNodeFromJson(std::string_view text) {
    return load(text, "<layout text>");
}

NodePtr UiLoader::cloneNode(const NodePtr& node) {
    if (!isLive(node)) {
        logError("UiLoader: cloneNode of a released or missing node");
        return nullptr;
    }
    const auto* record = Records::get().find(node.get());
    if (record == nullptr) {
        logError("UiLoader: cloneNode of a %s node '%s' that no layout made", node->kind(),
                 node->getName().c_str());
        return nullptr;
    }
    const DocumentPtr doc = record->doc;  // the record may move while the clone registers
    return build(*record->self, doc, 0);
}

bool UiLoader::isLoadedNode(const Node* node) {
    return Records::get().find(node) != nullptr;
}

NodePtr UiLoader::findChildByName(const NodePtr& root, std::string_view name) {
    if (!isLive(root)) return nullptr;
    return findIn(root, name);
}

}  // namespace engine
