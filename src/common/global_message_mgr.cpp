/*
 * Shows the game's toasts: stacked boxes, a floating label, a marquee strip, and lists of
 * attribute and fetter changes. The global functions fire an event or call the manager directly,
 * and onShowMessage picks the form from the event's type. Stacked boxes share a limited number of
 * places; when those are taken, a request is parked as a method name with its arguments and
 * replayed by callWaiting once a box leaves. Change toasts wait in their own lists first and are
 * parked the same way. Callbacks that may fire after the manager is gone check a life token before
 * they touch it.
 */
#include "common/global_message_mgr.h"

#include <algorithm>
#include <utility>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "common/word_censor.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace common {

using base::FeatureLinks;
using engine::Value;
using services::GlobalEvent;

namespace {

constexpr int kSlideTag = 0x70a5;
constexpr double kChangeStartHeight = 250;
constexpr double kFetterOffsetX = 260;

// The instance sits in a resettable slot, not in a plain static object, so that a director reset
// or deleteInstance can destroy it and the next getInstance can build a new one.
std::unique_ptr<GlobalMessageMgr>& msgInstanceSlot() {
    static std::unique_ptr<GlobalMessageMgr> slot;
    return slot;
}

// Reading past the end gives nil, so an event fired with fewer arguments works: message2 sends
// four values, and the duration read at index 4 is then simply absent. The result refers into args
// and must not outlive it.
const Value& arg(const services::EventArgs& args, size_t i) {
    return i < args.size() ? args[i] : engine::nilValue();
}

// A word or digit image that the resource set does not hold.
bool imageMissing(const std::string& path) {
    return PathTool::isUseDefault(path);
}

std::optional<double> optNumber(const Value& v, const char* what) {
    if (v.isNumber()) return v.toNumber();
    // Nil is the normal way to leave a value out and passes silently. Another type is logged and
    // then treated as absent, so the toast still shows with its default.
    if (!v.isNil()) engine::logError("toast: %s is not a number (%s)", what, v.typeName());
    return std::nullopt;
}

std::optional<int64_t> msgOptInt(const Value& v, const char* what) {
    if (v.isNumber()) return v.toInt();
    if (!v.isNil()) engine::logError("toast: %s is not a number (%s)", what, v.typeName());
    return std::nullopt;
}

// A colour record {r, g, b} or a Color3 palette index.
std::optional<engine::Color3B> colourOf(const Value& v) {
    if (v.isNil()) return std::nullopt;
    std::optional<engine::Color3B> c =
        v.isNumber() ? config::ConfigColor::color3(v.toInt()) : config::ConfigColor::color3Of(v);
    if (!c) engine::logError("toast: %s is not a colour", v.debugString().c_str());
    return c;
}

engine::Color3B msgWhite() {
    // Plain white stands in when the palette has no number 5.
    return config::ConfigColor::color3(5).value_or(engine::Color3B{255, 255, 255});
}

const std::string& defaultFont() {
    return GlobalConstants::getInstance().DEFAULT_FONT;
}

// Every "fontsize=" with its digits: a marquee text scrolls at the label's own size.
std::string withoutFontSize(std::string text) {
    static constexpr std::string_view kKey = "fontsize=";
    size_t pos = 0;
    while ((pos = text.find(kKey, pos)) != std::string::npos) {
        size_t end = pos + kKey.size();
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        // A key without digits is kept, and the search moves past it; otherwise the same key would
        // be found again forever. After an erase pos stays put, because the rest of the text has
        // moved up to it: "a fontsize=24 b" becomes "a  b" with both spaces left.
        if (end == pos + kKey.size()) {
            pos = end;
            continue;
        }
        text.erase(pos, end - pos);
    }
    return text;
}

std::string without(std::string text, std::string_view what) {
    // The pattern must not be empty, since an empty one matches at every position and the loop
    // would not end. The search does not look back over a cut: taking "ab" out of "aabb" leaves
    // "ab".
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos))
        text.erase(pos, what.size());
    return text;
}

engine::NodePtr globalMsgLayer() {
    return services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::MSG_TAG);
}

bool blackScreen() {
    return FeatureLinks::call("StoryCtrl.is_black_screen").truthy();
}

bool storyPlaying() {
    return FeatureLinks::call("StoryCtrl.isStoryState").truthy();
}

// The guards of the toast functions after the missing-text test.
bool toastsBlocked() {
    // Asking for the hide flag also creates the manager on first use, so its event bindings exist
    // before message or message2 fires.
    return blackScreen() || GlobalMessageMgr::getInstance().isHideMessage() || storyPlaying();
}

}  // namespace

// ---------------------------------------------------------------- the global functions

void message(const std::optional<std::string>& text, std::optional<double> duration) {
    if (!text || toastsBlocked()) return;
    // Argument positions are fixed by onShowMessage: text, type, quality, colour, duration. The
    // unused places are filled so that the duration lands at index 4.
    GlobalEvent::getInstance().Fire(GlobalMessageMgr::Show_Global_Message,
                                    {Value(*text), Value(GlobalMessageMgr::Show_Type::fade_in_out),
                                     Value(0), Value(), duration ? Value(*duration) : Value()});
}

void message2(const std::optional<std::string>& text, const Value& extra) {
    if (!text || toastsBlocked()) return;
    GlobalEvent::getInstance().Fire(
        GlobalMessageMgr::Show_Global_Message,
        {Value(*text), Value(GlobalMessageMgr::Show_Type::fade_in_out), Value(0), extra});
}

void showRichMsg(const std::string& text, std::optional<double> duration) {
    if (toastsBlocked()) return;
    GlobalMessageMgr::getInstance().showMoveVertical(text, duration);
}

void showAssetsMsg(const std::string& text, std::optional<double> duration) {
    if (toastsBlocked()) return;
    const std::string shown = WordCensor::getInstance().relapceAssetsTag(text);
    // The chat copy goes out before the toast is tried, so chat gets the line even if the toast is
    // parked or dropped. Only the copy loses its colour mark; the toast keeps it.
    FeatureLinks::call("ChatCtrl.pushAssetsMsg", {Value(without(shown, "fontcolor=24"))});
    GlobalMessageMgr::getInstance().showMoveVertical(shown, duration);
}

void showHorizontalMsg(const std::string& text, const Value& colour) {
    // Unlike the functions above, this one does not ask toastsBlocked, so a marquee notice is sent
    // during a story or while messages are hidden.
    GlobalEvent::getInstance().Fire(
        GlobalMessageMgr::Show_Global_Message,
        {Value(text), Value(GlobalMessageMgr::Show_Type::move_horizontal), Value(0), colour});
}

void showAttrMessage(const Value& key, const Value& value) {
    GlobalEvent::getInstance().Fire(GlobalMessageMgr::Global_Attr_Message, {key, value});
}

// ---------------------------------------------------------------- GlobalMessageBox

void GlobalMessageBox::setString(const std::string& text) {
    // Changes the text only. The box keeps the size and layout that makeStackBox measured for the
    // first text.
    if (engine::isLive(label_)) label_->setString(text);
}

// ---------------------------------------------------------------- life

namespace {

ChangeToastConfig attrConfig(double startWidth) {
    ChangeToastConfig c;
    // With the default delay of 3 seconds a box rises 85 x 3 = 255; the slower fetter boxes below
    // rise 70 x 3 = 210.
    c.speed = 85;
    c.start_height = kChangeStartHeight;
    c.start_width = startWidth;
    return c;
}

ChangeToastConfig fetterConfig() {
    ChangeToastConfig c;
    c.speed = 70;
    c.start_height = kChangeStartHeight;
    // At a design width of 1280 this is 640 + 260 = 900, to the right of the attribute toasts,
    // which start at 640 - 100 = 540.
    c.start_width = GlobalConstants::getInstance().SCREEN_WIDTH / 2.0 + kFetterOffsetX;
    return c;
}

}  // namespace

GlobalMessageMgr& GlobalMessageMgr::getInstance() {
    auto& slot = msgInstanceSlot();
    if (!slot) {
        // The static flag lets the hook be registered once per run, although the manager can be
        // dropped and rebuilt many times.
        static const bool hooked = [] {
            // Their reset hooks come first; a reset then drops the manager with its bindings.
            GlobalEvent::getInstance();
            services::GlobalTimeTicket::getInstance();
            engine::Director::getInstance().addResetHook("GlobalMessageMgr",
                                                         [] { msgInstanceSlot().reset(); });
            return true;
        }();
        (void)hooked;
        slot = std::make_unique<GlobalMessageMgr>(Key{});
    }
    return *slot;
}

bool GlobalMessageMgr::hasInstance() {
    return msgInstanceSlot() != nullptr;
}

void GlobalMessageMgr::deleteInstance() {
    msgInstanceSlot().reset();
}

// Members are built in the order the class declares them, so config_ has to stand before
// attrToasts_, which reads its start width. The show callbacks of both lists hold a bare this;
// nobody may keep a list alive and releasing after the manager is gone.
GlobalMessageMgr::GlobalMessageMgr(Key)
    : config_{GlobalConstants::getInstance().SCREEN_WIDTH / 2.0 - 100},
      attrToasts_(std::make_shared<ChangeToastList>(
          attrConfig(config_.start_width),
          [this](const ChangeToastList::Args& a) {
              showGlobalAttributeMsg(arg(a, 0).toText(), arg(a, 1), arg(a, 2).toText());
          })),
      fetterToasts_(
          std::make_shared<ChangeToastList>(fetterConfig(), [this](const ChangeToastList::Args& a) {
              showPartnerFetterExpMsg(arg(a, 0).toText(), arg(a, 1), arg(a, 2), arg(a, 3),
                                      arg(a, 4));
          })) {
    bindEvents();
    // Widgets below this layer toast through the link.
    FeatureLinks::fill("message", [](const std::vector<Value>& a) {
        // The link captures nothing and goes through the global function, so it still works after
        // the manager has been dropped, and brings up a new one when needed.
        if (!a.empty() && !a[0].isNil()) message(a[0].toText());
        return Value();
    });
}

GlobalMessageMgr::~GlobalMessageMgr() {
    auto& events = GlobalEvent::getInstance();
    for (auto handle :
         {event_, goods_event_, assets_event_, scene_success_, layout_finish_, attr_msg_evt_}) {
        // Zero marks a handle that was never bound or has already been given up.
        if (handle != 0) events.UnBind(handle);
    }
    // The hide timer's callback holds a bare this without a life token, so it must not survive the
    // manager.
    services::GlobalTimeTicket::getInstance().remove(kHideTimer);
    // What is left on screen would wait for callbacks that no longer come.
    for (const StackEntry& entry : vertical_array_)
        doRemoveFromParent(entry.item);
    for (const auto& box : attrToasts_->shown())
        doRemoveFromParent(box);
    for (const auto& box : fetterToasts_->shown())
        doRemoveFromParent(box);
    doRemoveFromParent(per_msg_label_);
    doRemoveFromParent(per_layer_);
    doRemoveFromParent(flagButton_);
}

void GlobalMessageMgr::bindEvents() {
    auto& events = GlobalEvent::getInstance();
    event_ = events.Bind(Show_Global_Message,
                         [this](const services::EventArgs& a) { onShowMessage(a); });
    goods_event_ = events.Bind(Show_Global_GOODS_Message, [this](const services::EventArgs& a) {
        showGoods2(arg(a, 0).toInt(0), arg(a, 1).toInt(0), arg(a, 2));
    });
    assets_event_ = events.Bind(Show_Global_ASSETS_Message,
                                [this](const services::EventArgs& a) { showAssets(arg(a, 0)); });
    // Attribute toasts begin once the first scene has been laid out.
    scene_success_ = events.Bind(kSceneStart, [this](const services::EventArgs&) {
        auto& ev = GlobalEvent::getInstance();
        // Only the first scene start counts. The handle is set to zero along with the unbinding so
        // that the destructor does not unbind it a second time; the layout handler below does the
        // same for its own.
        ev.UnBind(scene_success_);
        scene_success_ = 0;
        layout_finish_ = ev.BindOnce(kSceneLayoutFinish, [this](const services::EventArgs&) {
            layout_finish_ = 0;
            bindAttrSources();
        });
    });
}

void GlobalMessageMgr::bindAttrSources() {
    // Keeps a second call from binding the sources twice, which would show each change double.
    if (attrSourcesBound_) return;
    attrSourcesBound_ = true;
    attr_msg_evt_ =
        GlobalEvent::getInstance().Bind(kPartnerChangeAttr, [this](const services::EventArgs& a) {
            // The prefix chooses the image family: a partner's key "atk" leads to a name beginning
            // "hero_atk", the player's own to one beginning "atk".
            showGlobalAttrMessage(arg(a, 0).toText(), arg(a, 1), "hero_");
        });
    const Value role = GameData::getInstance().getRoleVo();
    // The player's own changes are bound only if a role record exists at this moment; partner
    // changes need none.
    if (!role.isTable()) return;
    auto handler = std::make_shared<FeatureLinks::Fn>(
        [this, life = lifeToken()](const std::vector<Value>& a) -> Value {
            // The role record may hold this handler longer than the manager lives; with the token
            // expired a change does nothing.
            if (!life.expired()) showGlobalAttrMessage(arg(a, 0).toText(), arg(a, 1), "");
            return {};
        });
    role_attr_evt_ =
        FeatureLinks::call("RoleVo.Bind", {role, Value(kRoleChangeAttr), Value::object(handler)});
}

void GlobalMessageMgr::onShowMessage(const services::EventArgs& args) {
    const Value& text = arg(args, 0);
    // The text is required for every type, even for the fetter form, which does not use it.
    if (text.isNil()) return;
    const Value& type = arg(args, 1);
    const std::string t = text.toText();
    const int64_t kind = type.isNumber() ? type.toInt() : 0;
    // An event without a type gets the floating label.
    if (type.isNil() || kind == Show_Type::fade_vertical) {
        showMessage(t, msgOptInt(arg(args, 2), "quality"), colourOf(arg(args, 3)),
                    optNumber(arg(args, 4), "duration"));
    } else if (kind == Show_Type::fade_in_out) {
        showMoveVertical(t, optNumber(arg(args, 4), "duration"));
    } else if (kind == Show_Type::move_horizontal) {
        showMoveHorizontal(t, colourOf(arg(args, 3)), optNumber(arg(args, 4), "duration"));
    } else if (type.isText() && type.textRef() == Partner_Fetter_Exp_Msg) {
        // This form is marked by a text type instead of a number and has its own layout from index
        // 2 on: key, value, break mark, x, y.
        showPartnerFetterExpMessage(arg(args, 2).toText(), arg(args, 3), arg(args, 4), arg(args, 5),
                                    arg(args, 6));
    } else {
        engine::logError("GlobalMessageMgr: unknown show type %s", type.debugString().c_str());
    }
}

// ---------------------------------------------------------------- hide flag

void GlobalMessageMgr::setHideMessage(bool flag) {
    is_hide_message = flag;
    if (!flag) return;
    auto& timers = services::GlobalTimeTicket::getInstance();
    // The old timer goes first, so a repeated true starts the full kHideTime afresh instead of
    // being cut short by the earlier call's timer.
    timers.remove(kHideTimer);
    // Lifts the flag should the matching setHideMessage(false) never come.
    timers.add([this] { is_hide_message = false; }, kHideTime, 1, kHideTimer);
}

// ---------------------------------------------------------------- the stack

bool GlobalMessageMgr::stackFull() {
    // A box taken off the screen by someone else lost its timer with it: its place is free.
    std::erase_if(vertical_array_, [](const StackEntry& e) {
        return !engine::isLive(e.item) || e.item->getParent() == nullptr;
    });
    // Counts after the sweep above, so asking is also what frees lost places. Change toasts ask
    // here too but never enter this array: they wait for room without taking any.
    return vertical_array_.size() >= Config::max_num;
}

void GlobalMessageMgr::park(std::string method, std::vector<Value> args) {
    // When too many requests wait, the new one is dropped and the older ones keep their turn. The
    // marquee does the opposite and drops its oldest text.
    if (vertical_array_tmp_.size() >= kMaxWaiting) return;
    vertical_array_tmp_.push_back({std::move(method), std::move(args)});
}

// Builds a box whose size follows its text. With an icon 40 wide and a text 200 wide, and
// max_width allowing it, the box is 200 + 20 + 40 = 260 wide, the icon's centre is at 25 and the
// label's at 130 + 20 = 150. The label's own limit is max_width less the same icon and margin, so
// wrapped text still fits.
std::shared_ptr<GlobalMessageBox> GlobalMessageMgr::makeStackBox(const std::string& text) {
    auto box = engine::Node::make<GlobalMessageBox>();
    box->setCascadeOpacityEnabled(true);
    // The position means the middle of the bottom edge, which fits sortPosition adding up heights
    // from the bottom.
    box->setAnchorPoint(0.5, 0);
    auto back = createScale9Sprite(PathTool::getBgRes("bg_31"));
    auto icon = createScale9Sprite(PathTool::getCommonRes("tanhao2"));
    icon->setScale(0.8);
    const double iw = icon->getContentSize().width;
    auto label = createhorizontalLabel("<div fontsize=24 >" + text + "</div>", msgWhite(),
                                       Config::max_width - iw - 20, 24);
    label->setAnchorPoint(engine::Vec2{0.5, 0.5});
    const engine::Size textSize = label->getSize();
    const double width = std::min(Config::max_width, textSize.width + 20 + iw);
    // A single short line must not squeeze the background below the height of its own image.
    const double height = std::max(textSize.height + 30, back->getOriginalSize().height);
    box->setContentSize(width, height);
    back->setContentSize(width, height);
    back->setAnchorPoint(0.5, 0.5);
    back->setPosition(width / 2, height / 2);
    label->setPosition(width / 2 + iw / 2, height / 2);
    icon->setAnchorPoint(0.5, 0.5);
    icon->setPosition(iw / 2 + 5, height / 2);
    box->addChild(back);
    box->addChild(icon);
    box->addChild(label);
    box->label_ = label;
    return box;
}

// Hands out a box that is on no layer and in no stack: the caller has to place it and remove it.
std::shared_ptr<GlobalMessageBox> GlobalMessageMgr::getMessageBox(const std::string& text) {
    return makeStackBox(text);
}

void GlobalMessageMgr::showMoveVertical(const std::string& text, std::optional<double> duration) {
    if (text.empty()) return;
    if (stackFull()) {
        // The empty middle value keeps the duration at index 2, where callWaiting looks for it.
        park("showMoveVertical", {Value(text), Value(), duration ? Value(*duration) : Value()});
        return;
    }
    joinStack(makeStackBox(text), text, duration.value_or(Config::delay));
}

// The common way onto the screen for text, asset and goods boxes. The caller must have asked
// stackFull first, as the limit is not checked again here.
void GlobalMessageMgr::joinStack(const engine::NodePtr& box, std::optional<std::string> msg,
                                 double duration) {
    const engine::NodePtr layer = globalMsgLayer();
    if (!engine::isLive(layer) || !engine::isLive(box)) {
        engine::logError("GlobalMessageMgr: no message layer; a toast is dropped");
        return;
    }
    // The box needs its parent before it counts as an entry, because stackFull discards entries
    // without one. It must also be last in the array when sortPosition runs, which takes the last
    // entry for the newest.
    layer->addChild(box);
    vertical_array_.push_back({std::move(msg), duration, box});
    sortPosition();
    // The raw pointer is a key for comparison only and is not followed; the life token covers a
    // manager dropped before the delay is over.
    delayRun(box, duration, [this, life = lifeToken(), key = box.get()] {
        if (!life.expired()) leaveStack(key);
    });
}

void GlobalMessageMgr::leaveStack(const engine::Node* box) {
    const auto it = std::find_if(vertical_array_.begin(), vertical_array_.end(),
                                 [box](const StackEntry& e) { return e.item.get() == box; });
    if (it != vertical_array_.end()) {
        // Takes its own reference before the erase, which destroys the entry and would otherwise
        // leave nothing to remove from the layer.
        const engine::NodePtr node = it->item;
        vertical_array_.erase(it);
        doRemoveFromParent(node);
    }
    // Runs even if the entry was already swept away by stackFull, so a waiting request does not
    // lose its turn.
    runFirstWaiting();
}

void GlobalMessageMgr::runFirstWaiting() {
    if (vertical_array_tmp_.empty()) return;
    // The request is moved out and popped before it is called: if the stack is still full, the
    // call parks it again at the back of this same queue.
    const WaitingRequest request = std::move(vertical_array_tmp_.front());
    vertical_array_tmp_.pop_front();
    callWaiting(request);
}

// The names and argument positions here mirror the park calls. A newly parked method needs its own
// branch, or its request is logged and lost.
void GlobalMessageMgr::callWaiting(const WaitingRequest& request) {
    const auto& a = request.args;
    const std::string& m = request.method;
    if (m == "showMoveVertical") {
        showMoveVertical(arg(a, 0).toText(), optNumber(arg(a, 2), "duration"));
    } else if (m == "showAssets") {
        showAssets(arg(a, 0));
    } else if (m == "showGoods2") {
        showGoods2(arg(a, 0).toInt(0), arg(a, 1).toInt(0), arg(a, 2));
    } else if (m == "showGlobalAttributeMsg") {
        showGlobalAttributeMsg(arg(a, 0).toText(), arg(a, 1), arg(a, 2).toText());
    } else if (m == "showPartnerFetterExpMsg") {
        showPartnerFetterExpMsg(arg(a, 0).toText(), arg(a, 1), arg(a, 2), arg(a, 3), arg(a, 4));
    } else {
        engine::logError("GlobalMessageMgr: no waiting method %s", m.c_str());
    }
}

// Lays the boxes out from the newest at start_height upwards, then slides them all up by the
// newest one's height. With boxes 60 high, the first ends at start_height + 60. When the second
// arrives, the first is set to that same height and slides on to start_height + 120, so it moves
// without a jump.
void GlobalMessageMgr::sortPosition() {
    if (vertical_array_.empty()) return;
    const engine::NodePtr& newest = vertical_array_.back().item;
    if (!engine::isLive(newest)) return;
    const double h = newest->getContentSize().height;
    double y = Config::start_height;
    for (auto it = vertical_array_.rbegin(); it != vertical_array_.rend(); ++it) {
        const engine::NodePtr& box = it->item;
        // The walk stops at a dead box; the older ones beyond it stay where they are.
        if (!engine::isLive(box)) break;
        box->setPosition(config_.start_width, y);
        y += box->getContentSize().height;
        // MoveBy is relative, so a slide still running from the last arrival would add its
        // remainder to the new one.
        box->stopActionByTag(kSlideTag);
        auto slide = engine::MoveBy::create(kSlideTime, {0, h});
        slide->setTag(kSlideTag);
        box->runAction(slide);
    }
}

// ---------------------------------------------------------------- floating label

std::shared_ptr<RichLabel> GlobalMessageMgr::createhorizontalLabel(
    const std::string& markup, std::optional<engine::Color3B> colour,
    std::optional<double> maxWidth, std::optional<double> size) {
    RichLabelOptions options;
    options.charSpace = 0;
    options.fontName = defaultFont();
    // The fallback here is literal white, while stack boxes pass the palette's number 5
    // themselves.
    options.fontColor = engine::Color4B(colour.value_or(engine::Color3B{255, 255, 255}));
    options.fontSize = size.value_or(22);
    options.maxWidth = maxWidth.value_or(0);
    auto label = RichLabel::create(options);
    label->setString(markup);
    return label;
}

base::SizedLabelPtr GlobalMessageMgr::createCommonLabel(const std::string& text,
                                                        std::optional<int64_t> quality,
                                                        std::optional<engine::Color3B> colour,
                                                        std::optional<double> width) {
    auto label = createWithSystemFont(text, defaultFont(), 20);
    engine::Color3B c = msgWhite();
    // Later choices win: the palette white, then a quality from 1 to 5, then an explicit colour.
    // Quality 0 or 6 leaves the white, and quality 3 together with a colour gives the colour.
    if (quality && *quality >= 1 && *quality <= 5) {
        if (auto q = config::ConfigColor::qualityColor(*quality)) c = *q;
    }
    if (colour) c = *colour;
    label->setTextColor(engine::Color4B(c));
    if (width) setTextMultiLine(label, text, *width);
    return label;
}

void GlobalMessageMgr::showMessage(const std::string& text, std::optional<int64_t> quality,
                                   std::optional<engine::Color3B> colour,
                                   std::optional<double> duration) {
    const engine::NodePtr layer = services::ViewManager::getInstance().getLayerByName("msg");
    if (!engine::isLive(layer)) return;
    auto label = createCommonLabel(text, quality, colour);
    const engine::Size win = engine::Director::getInstance().getWinSize();
    const double base = 2 * win.height / 3;
    const double lh = label->getContentSize().height;
    engine::Vec2 pos{win.width / 2, base};
    if (engine::isLive(per_msg_label_) && per_msg_label_->getPositionY() > 0) {
        const double py = per_msg_label_->getPositionY();
        const double ph = base::displayedContentSize(*per_msg_label_).height;
        // Keeps the new label clear of the previous one, which is still rising. In a window 720
        // high the base is 480. With both labels 20 high, a previous one at 510 is beyond 480 + 10
        // + 10 + 5 = 505, so the new one stays at 480; a previous one at 490 puts it at 490 - 25 =
        // 465.
        if (!(base + lh / 2 + ph / 2 + 5 < py)) pos.y = py - lh / 2 - ph / 2 - 5;
    }
    label->setPosition(pos);
    per_msg_label_ = label;
    layer->addChild(label);
    setCommonUIZOrder(label);
    const double d = duration.value_or(Config::delay);
    // The final step holds the label weakly, since the label owns this action and a strong
    // reference would keep both alive in a circle.
    label->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::MoveBy::create(d, {0, kFloatRise}), engine::DelayTime::create(d)}),
         engine::Hide::create(),
         engine::CallFunc::create(
             [this, life = lifeToken(), key = label.get(), weak = engine::NodeWeak(label)] {
                 doRemoveFromParent(weak.lock());
                 // Several labels can float at once, and the field belongs to the latest; an older
                 // one must not clear it on its way out.
                 if (!life.expired() && per_msg_label_.get() == key) per_msg_label_.reset();
             })}));
}

// ---------------------------------------------------------------- marquee

void GlobalMessageMgr::showMoveHorizontal(const std::string& text,
                                          std::optional<engine::Color3B> colour,
                                          std::optional<double> duration) {
    if (FeatureLinks::call("SceneModel.isInGangDungeon").truthy()) {
        // Drops what waits and ignores the new text. A text already crossing finishes, finds the
        // queue empty and takes the strip down.
        if (msg_save_arr_) msg_save_arr_->clear();
        return;
    }
    const engine::Size win = engine::Director::getInstance().getWinSize();
    if (!engine::isLive(per_layer_)) {
        per_layer_ = engine::Layout::create();
        per_layer_->setClippingEnabled(true);
        // In a 1280 x 720 window the strip is 640 wide, placed at x 320 and y 600.
        per_layer_->setContentSize(win.width / 2, 30);
        per_layer_->setPosition(win.width / 4, win.height - 120);
        setCommonUIZOrder(per_layer_);
    }
    // Checked apart from the creation above, so a strip made while the layer was absent is kept
    // and attached by a later notice. Only the present notice is lost.
    if (per_layer_->getParent() == nullptr) {
        const engine::NodePtr layer = services::ViewManager::getInstance().getLayerByName("msg");
        if (!engine::isLive(layer)) {
            engine::logError("GlobalMessageMgr: no msg layer; a notice is dropped");
            return;
        }
        layer->addChild(per_layer_);
    }
    if (!engine::isLive(per_bg_icon_)) {
        auto back = createScale9Sprite(PathTool::getCommonRes("text_back"));
        const engine::Size strip = per_layer_->getContentSize();
        back->setContentSize(strip);
        back->setAnchorPoint(0.5, 0.5);
        back->setPosition(strip.width / 2, strip.height / 2);
        per_layer_->addChild(back);
        per_bg_icon_ = back;
    }
    if (!msg_save_arr_) msg_save_arr_ = std::make_unique<std::deque<MarqueeText>>();
    msg_save_arr_->push_back({text, duration, colour});
    if (msg_save_arr_->size() > kMaxMarqueeWaiting) {
        // The oldest waiting text gives way: the strip shows the newest news.
        msg_save_arr_->pop_front();
        // Just the first drop of a series is logged here; startNextMarquee reports the total and
        // resets the count.
        if (marquee_dropped_++ == 0)
            engine::logWarning(
                "GlobalMessageMgr: more than %zu notices wait for the strip; the "
                "oldest give way to the newest (some five minutes of crossing)",
                kMaxMarqueeWaiting);
    }
    // A label taken off the screen by someone else never reports its crossing.
    if (has_msg_moveing_ && !engine::isLive(per_move_msg_word_)) has_msg_moveing_ = false;
    // The text now crossing pulls the next one from the queue when it ends, so queueing was
    // enough.
    if (has_msg_moveing_) return;
    startNextMarquee();
}

// Sends one text across the strip and calls itself from that text's last step until the queue is
// empty, when endMarquee takes the strip down.
void GlobalMessageMgr::startNextMarquee() {
    if (!msg_save_arr_ || msg_save_arr_->empty() || !engine::isLive(per_layer_)) {
        endMarquee();
        return;
    }
    const MarqueeText next = std::move(msg_save_arr_->front());
    msg_save_arr_->pop_front();
    if (marquee_dropped_ > 0 && msg_save_arr_->size() < kMaxMarqueeWaiting) {
        engine::logWarning("GlobalMessageMgr: %zu waiting notices were dropped for newer ones",
                           marquee_dropped_);
        marquee_dropped_ = 0;
    }
    const double stripWidth = per_layer_->getContentSize().width;
    auto label = createhorizontalLabel(withoutFontSize(next.msg), next.color);
    label->setAnchorPoint(engine::Vec2{0, 0.5});
    // The left edge of the text starts at the strip's right end, outside the clipped area, and the
    // move ends with the whole text past the left end.
    label->setPosition(stripWidth, 15);
    per_layer_->addChild(label);
    per_move_msg_word_ = label;
    has_msg_moveing_ = true;
    const double labelWidth = label->getSize().width;
    // A given duration replaces the computed one. For a strip of 640 and a text of 200 the
    // computed time is 1040 / speed, while the text travels 640 + 200 = 840.
    const double time = next.delay_time.value_or((stripWidth + 2 * labelWidth) / Config::speed);
    // Judged by the raw markup of the notice. Any other notice takes the icon down again.
    if (next.msg.find("red_bag") != std::string::npos) {
        showMoveFormerIcon(true, {}, {}, "",
                           services::ViewManager::getInstance().getLayerByName("msg"));
    } else {
        showMoveFormerIcon(false);
    }
    label->runAction(engine::Sequence::create(
        {engine::MoveTo::create(time, {-labelWidth, 15}),
         engine::CallFunc::create([this, life = lifeToken(), weak = engine::NodeWeak(label)] {
             // The label is removed even when the manager is gone; the rest needs the manager.
             doRemoveFromParent(weak.lock());
             if (life.expired()) return;
             // Both fields are cleared before the next start, which sets them for the new label;
             // clearing them afterwards would lose track of it.
             has_msg_moveing_ = false;
             per_move_msg_word_.reset();
             startNextMarquee();
         })}));
}

// Returns the marquee to its unbuilt state. The null pointers make the next showMoveHorizontal
// create the strip, background and queue anew.
void GlobalMessageMgr::endMarquee() {
    msg_save_arr_.reset();
    marquee_dropped_ = 0;
    has_msg_moveing_ = false;
    per_move_msg_word_.reset();
    doRemoveFromParent(per_bg_icon_);
    per_bg_icon_.reset();
    doRemoveFromParent(per_layer_);
    per_layer_.reset();
    showMoveFormerIcon(false);
}

void GlobalMessageMgr::showMoveFormerIcon(bool show, std::optional<double>, std::optional<double>,
                                          const std::string& image, const engine::NodePtr& parent) {
    if (!show) {
        doRemoveFromParent(flagButton_);
        flagButton_.reset();
        return;
    }
    // An icon already on screen is kept, so consecutive notices that want it do not rebuild it.
    if (engine::isLive(flagButton_) || !engine::isLive(parent)) return;
    const engine::NodePtr layer = services::ViewManager::getInstance().getLayerByName("msg");
    if (!engine::isLive(layer)) return;
    const engine::Size win = engine::Director::getInstance().getWinSize();
    flagButton_ = engine::Button::create(image.empty() ? PathTool::getCommonRes("redbag2") : image);
    // At the strip's x and 23 above its y: (320, 623) in a 1280 x 720 window.
    flagButton_->setPosition(win.width / 4, win.height - 120 + 23);
    flagButton_->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED) {
            FeatureLinks::call("RedpacketCtrl.openSelectPanel", {Value(true)});
        }
    });
    layer->addChild(flagButton_, 20);
}

// ---------------------------------------------------------------- gain toasts

void GlobalMessageMgr::showAssets(const Value& list) {
    if (stackFull()) {
        // The list itself is parked, not a finished toast, so nothing is built until there is
        // room.
        park("showAssets", {list});
        return;
    }
    auto toast = GlobalAssetsMsg::create();
    toast->setData(list);
    joinStack(toast, std::nullopt, Config::delay);
}

void GlobalMessageMgr::showGoods2(int64_t kind, int64_t bid, const Value& count) {
    if (stackFull()) {
        park("showGoods2", {Value(kind), Value(bid), count});
        return;
    }
    auto toast = GlobalGoodsMsg::create();
    toast->setData(kind, bid, count);
    // Gain toasts have no message text to record and stay for the standard delay.
    joinStack(toast, std::nullopt, Config::delay);
}

// ---------------------------------------------------------------- change toasts

namespace {

std::string attrColourWord(const Value& value) {
    // Zero, and a value that is not a number, count as a loss here; fetterLook below treats zero
    // as a gain.
    return value.toNumber(0) > 0 ? "_green" : "_red";
}

// The word image's name and the colour suffix that picks the matching digit image.
struct FetterLook {
    std::string word;
    std::string colour;
};

// For "exp" the break mark is part of the name: 1 gives "fetter_exp1" with orange digits, 0 gives
// "fetter_exp0" with green ones. For another key the colour goes into the name itself, so "atk"
// with -5 gives "atk_red" and red digits.
FetterLook fetterLook(const std::string& key, const Value& value, const Value& isBreak) {
    if (key == "exp") {
        return {"fetter_exp" + isBreak.toText(), isBreak.toInt(0) == 1 ? "_orange" : "_green"};
    }
    const std::string colour = value.toNumber(0) < 0 ? "_red" : "_green";
    return {key + colour, colour};
}

}  // namespace

void GlobalMessageMgr::showGlobalAttrMessage(const std::string& key, const Value& value,
                                             const std::string& prefix) {
    // A change without a word image is turned away before it is queued, since it could not be
    // shown and might push out an older change that can.
    if (imageMissing(PathTool::getTxtRes(prefix + key + attrColourWord(value)))) return;
    attrToasts_->push({Value(key), value, Value(prefix)});
    // With popping off the change just waits; setIsPopState(true) starts the release later.
    if (is_pop_attr_msg) popOutAttributeMsg();
}

void GlobalMessageMgr::setIsPopState(bool flag) {
    // An unchanged flag does nothing, so repeated calls neither start nor stop the release timer.
    if (flag == is_pop_attr_msg) return;
    is_pop_attr_msg = flag;
    if (flag) {
        popOutAttributeMsg();
    } else {
        attrToasts_->stopRelease();
    }
}

void GlobalMessageMgr::popOutAttributeMsg() {
    attrToasts_->startRelease();
}

// Reached from the list's release timer and again from callWaiting if it was parked. The prefix
// travels along as the third argument so that a replay finds the same image.
void GlobalMessageMgr::showGlobalAttributeMsg(const std::string& key, const Value& value,
                                              const std::string& prefix) {
    if (stackFull()) {
        park("showGlobalAttributeMsg", {Value(key), value, Value(prefix)});
        return;
    }
    const std::string colour = attrColourWord(value);
    const std::string word = PathTool::getTxtRes(prefix + key + colour);
    if (imageMissing(word)) return;
    auto box = makeChangeToastBox(word, PathTool::getAttrRes("num" + colour), value);
    const engine::NodePtr layer = globalMsgLayer();
    if (!engine::isLive(box) || !engine::isLive(layer)) return;
    layer->addChild(box);
    // When this box leaves, one parked request gets its try, just as when a stack box leaves; if
    // the stack is still full, the request is parked again.
    attrToasts_->addShown(box,
                          {attrToasts_->config().start_width, attrToasts_->config().start_height},
                          [this] { runFirstWaiting(); });
}

void GlobalMessageMgr::showPartnerFetterExpMessage(const std::string& key, const Value& value,
                                                   const Value& isBreak, const Value& x,
                                                   const Value& y) {
    if (imageMissing(PathTool::getTxtRes(fetterLook(key, value, isBreak).word))) return;
    fetterToasts_->push({Value(key), value, isBreak, x, y});
    // Unlike attribute changes, fetter changes have no pop switch: each one starts the release at
    // once.
    popOutPartnerFetterExp();
}

void GlobalMessageMgr::popOutPartnerFetterExp() {
    fetterToasts_->startRelease();
}

void GlobalMessageMgr::showPartnerFetterExpMsg(const std::string& key, const Value& value,
                                               const Value& isBreak, const Value& x,
                                               const Value& y) {
    if (stackFull()) {
        park("showPartnerFetterExpMsg", {Value(key), value, isBreak, x, y});
        return;
    }
    const FetterLook look = fetterLook(key, value, isBreak);
    const std::string word = PathTool::getTxtRes(look.word);
    if (imageMissing(word)) return;
    auto box = makeChangeToastBox(word, PathTool::getAttrRes("num" + look.colour), value);
    const engine::NodePtr layer = globalMsgLayer();
    if (!engine::isLive(box) || !engine::isLive(layer)) return;
    layer->addChild(box);
    const ChangeToastConfig& c = fetterToasts_->config();
    // Each coordinate falls back on its own: x 300 without y starts at (300, 250). That is why x
    // and y are passed along as raw values, through the queue and through parking, where nil still
    // means the default.
    const engine::Vec2 start{x.isNumber() ? x.toNumber() : c.start_width,
                             y.isNumber() ? y.toNumber() : c.start_height};
    fetterToasts_->addShown(box, start, [this] { runFirstWaiting(); });
}

}  // namespace common
