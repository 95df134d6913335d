/*
 * Builds a pop-up menu of option buttons on one root node in the top layer and runs the action
 * behind the pressed button. config makes the node and its touch listener, so it has to run before
 * a menu can open. Each opening method asks mayOpen first, then sizes, places and fills the node
 * and sets is_show. A press either goes by its key to hander_click, which acts on the stored
 * target or member, or is handled in the button's own listener. hide empties the node and records
 * the time, which mayOpen reads to refuse a quick reopening.
 */
#include "common/common_options.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/device_services.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace common {

namespace {

using engine::Value;
using engine::Vec2;
using Link = base::FeatureLinks;

constexpr double kMenuWidth = 200;  // border left + button + border right
// Measured in the unit of GameNet's getTime. mayOpen adds it to the time of the last hide.
constexpr double kReopenGuard = 0.3;
constexpr int64_t kChannelWorld = 1;
constexpr int64_t kChannelGang = 4;
constexpr int64_t kChannelTeam = 8;
constexpr int64_t kLabelIndex = 5;

// The lower bound is applied last, so it wins when the range is turned round: with v 30, lo 0 and
// hi -50 the inner min gives -50 and the outer max gives 0. std::clamp would be undefined for such
// a range.
double clampTo(double v, double lo, double hi) {
    // A menu larger than the screen keeps its lower-left corner on it.
    return std::max(lo, std::min(v, hi));
}

const GlobalConstants& k() {
    return GlobalConstants::getInstance();
}

// Height of a frame that holds n buttons: n button heights, the gaps between them and both
// borders. Zero buttons give the borders less one gap, the same value the general formula would
// give for a count of 0.
double optionHeight(size_t n) {
    if (n == 0) {
        return CommonOptions::TEAM_HEAD_BTN_BORDER_TOP +
               CommonOptions::TEAM_HEAD_BTN_BORDER_BOTTOM - CommonOptions::TEAM_HEAD_BTN_SPACE_Y;
    }
    const auto count = static_cast<double>(n);
    return CommonOptions::TEAM_HEAD_BTN_HEIGHT * count +
           CommonOptions::TEAM_HEAD_BTN_SPACE_Y * (count - 1) +
           CommonOptions::TEAM_HEAD_BTN_BORDER_TOP + CommonOptions::TEAM_HEAD_BTN_BORDER_BOTTOM;
}

// The index counts from 1 at the top, and the y is measured down from the frame's height. With a
// height from optionHeight(n), the last button, i = n, comes out exactly at
// TEAM_HEAD_BTN_BORDER_BOTTOM, so the two formulas must be changed together.
double buttonY(double height, size_t i) {
    const auto n = static_cast<double>(i);
    return height - (CommonOptions::TEAM_HEAD_BTN_HEIGHT * n +
                     CommonOptions::TEAM_HEAD_BTN_SPACE_Y * (n - 1) +
                     CommonOptions::TEAM_HEAD_BTN_BORDER_TOP);
}

// Only nil and false count as absent: 0 and "" are values.
bool present(const Value& v) {
    return v.truthy();
}

std::string textOf(const Value& v) {
    return v.toText();
}

// Only the pattern is scanned, never the inserted texts, so a "%s" inside a player's name stays as
// it is. A placeholder with no argument left is copied literally, and surplus arguments are
// ignored.
std::string fmt(const char* pattern, std::initializer_list<std::string> args) {
    // %s placeholders filled in order; the texts are the game's own templates.
    std::string out;
    auto it = args.begin();
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 's' && it != args.end()) {
            out += *it++;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// Gives a team member's ids the field names that a target record uses, for calls that expect a
// target.
Value roleKeyRecord(const Value& srvId, const Value& rid) {
    Value r = Value::table();
    r.set("srv_id", srvId);
    r.set("rid", rid);
    return r;
}

}  // namespace

// ---------------------------------------------------------------- tables

const CommonOptions::Option* CommonOptions::typeName(int64_t id) {
    // Built once, on the first call, and not changed afterwards, so the pointers handed out stay
    // valid and callers may keep them. The label of id 21 takes the LB text at that moment and
    // does not follow later changes. The second string of a record is the key that hander_click
    // looks up.
    static const std::unordered_map<int64_t, Option> table = [] {
        std::unordered_map<int64_t, Option> t = {
            {1, {"退出队伍", "team_out"}},
            {2, {"暂离", "team_leave"}},
            {3, {"升为队长", "team_beleader"}},
            {4, {"请离队员", "team_kickout"}},
            {5, {"加为好友", "friend_tobe"}},
            {6, {"查看资料", "role_check"}},
            {7, {"召唤队员", "team_recall"}},
            {8, {"创建队伍", "team_create"}},
            {9, {"邀请入队", "team_invite"}},
            {10, {"归队", "team_back"}},
            {11, {"开始聊天", "chat_privately"}},
            {12, {"发起挑战", "battle_challenge"}},
            {13, {"解散队伍", "team_break"}},
            {14, {"禅让", "guild_abdicate"}},
            {15, {"职位任免", "guild_appointment"}},
            {16, {"罢免", "guild_depose"}},
            {17, {"踢出", "guild_kickout"}},
            {18, {"观战", "battle_witness"}},
            {19, {"申请入队", "team_invite"}},
            {20, {"每日签到", "dailysign"}},
            {21, {"等级" + GlobalConstants::getInstance().LB, "lev_gift"}},
            {23, {"赠送物品", "give_goods"}},
            {24, {"赠送礼物", "give_flowers"}},
            {25, {"嘉年华", "rotatetable"}},
            {27, {"队伍喊话", "team_noise"}},
            {28, {"帮会喊话", "guild_noise"}},
            {29, {"邀请入帮", "guild_invite"}},
            {30, {"顶替队长", "to_be_leader"}},
            {31, {"查看空间", "friend_circle"}},
            {32, {"拍照上传", "take_photo"}},
            {33, {"本地上传", "local_photo"}},
            {34, {"删除照片", "delete_photo"}},
            {35, {"世界频道", "share_circle_world"}},
            {36, {"帮会频道", "share_circle_gang"}},
            {37, {"队伍频道", "share_circle_team"}},
            {38, {"拉入黑名单", "add_to_black"}},
            {39, {"接纳新人", "swornReceiveNew"}},
            {40, {"请离旧人", "swornQilijiuren"}},
            {41, {"割席断义", "swornGexiduanyi"}},
            {42, {"修改字号", "swornChangeZiHao"}},
            {43, {"顶替老大", "swornDingTiLaoDa"}},
            {44, {"设置默认", "default_photo"}},
            {45, {"请离队员", "godwar_qili"}},
            {46, {"组队", "addTeam"}},
            {50, {"发送朋友圈", "sendCircle"}},
            {51, {"发送帮会", "sendGuild"}},
            {52, {"发送综合", "sendAll"}},
            {53, {"发送好友", "sendFriends"}},
            {54, {"举报玩家", "reportPlayer"}},
            {99, {"转职", "test"}},
            {100, {"绑定好友", "bindfriend"}},
        };
        return t;
    }();
    // Ids have gaps, 22 and 26 among them, and give nullptr. The callers log such an id and leave
    // its button out, so a menu can be shorter than its id list.
    const auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

// Presets are numbered from 1, in the order of the list: preset 1 is {2, 30, 1} and preset 4 is
// {8, 99}. New ones belong at the end, because inserting one shifts the number of every preset
// after it.
const std::vector<int64_t>* CommonOptions::showType(int64_t preset) {
    static const std::vector<std::vector<int64_t>> presets = {
        {2, 30, 1},        {6, 11, 5, 23, 3, 4}, {6, 11, 5, 23},
        {8, 99},           {6, 11, 5, 23, 4, 7}, {10, 30, 1},
        {6, 5, 9, 11, 12}, {6, 5, 9, 11},        {7, 1},
        {6, 5, 9, 11, 18}, {6, 5, 19, 11, 18},   {6, 5, 19, 11, 12},
        {6, 20, 21, 22},   {6, 5, 19, 11},       {6, 9, 11, 12},
        {6, 9, 11, 18},    {6, 19, 11, 18},      {6, 19, 11, 12},
        {6, 11, 23, 3, 4}, {6, 11, 23},          {6, 11, 23, 4, 7},
        {6, 11, 12},       {6, 5, 11, 12},       {6, 11, 18},
        {6, 5, 11, 18},
    };
    // The range is checked before the cast to size_t, where 0 or a negative number would turn into
    // a huge index.
    if (preset < 1 || preset > static_cast<int64_t>(presets.size())) return nullptr;
    return &presets[static_cast<size_t>(preset - 1)];
}

// ---------------------------------------------------------------- set-up

Value CommonOptions::defineModule() {
    KESTRAVA_REGISTER_CONTROLLER(CommonOptions);
    return {};
}

// Puts the menu into its closed starting state, and may run again later. The touch listener and
// the link handler both hold a bare this, so the object has to outlive them.
void CommonOptions::config() {
    // Made again after a director reset, which released the old node.
    root_wnd = engine::Layout::create();
    root_wnd->setContentSize(0, 0);
    // With the anchor at the lower-left corner, setPosition places that corner, and the menu
    // covers 0 to width and 0 to height in its own coordinates. The touch test and the placing
    // arithmetic both rely on this.
    root_wnd->setAnchorPoint(0, 0);
    services::ViewManager::getInstance().addToLayerByTag(root_wnd, services::ViewMgrTag::TOP_TAG,
                                                         100);
    listener_ = engine::EventListenerTouchOneByOne::create();
    // The touch that closes the menu still reaches whatever lies under it.
    listener_->setSwallowTouches(false);
    // Closes the menu when a touch begins outside it; a touch exactly on the edge counts as
    // inside. It returns false in every case, so this listener does not claim the touch and the
    // menu's own buttons can still receive it.
    listener_->onTouchBegan = [this](engine::Touch& touch, engine::Event&) {
        if (!is_show || !engine::isLive(root_wnd)) return false;
        const Vec2 p = root_wnd->convertToNodeSpace(touch.getLocation());
        const engine::Size s = root_wnd->getContentSize();
        if (p.x < 0 || p.y < 0 || p.x > s.width || p.y > s.height) hide();
        return false;
    };
    // The listener is tied to the root node, which is why config makes a new one together with
    // each new node.
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener_,
                                                                                  root_wnd.get());
    target = Value();
    member = Value();
    btn_list.clear();
    has_btns_ = false;
    parent.reset();
    is_godwar = false;
    is_show = false;
    // With no closing time stored, the first opening after config is not held back by the reopen
    // guard.
    close_time.reset();
    friendList.reset();
    vote_alert.reset();
    // The chat's head menu opens the menu from above the common layer: {ids}, {x, y}, target.
    base::FeatureLinks::fill("CommonOptions.showByTable", [this](const std::vector<Value>& a) {
        // The id list is a script-style table counted from 1. Anything other than a table leaves
        // ids empty.
        std::vector<int64_t> ids;
        if (!a.empty() && a[0].isTable())
            for (int64_t i = 1; i <= a[0].size(); ++i)
                ids.push_back(a[0][i].toInt());
        // A missing point is read as x 0 and y 0, and a missing target becomes nil. Neither a
        // member, a parent nor the godwar flag is passed on this route.
        const Value pos = a.size() > 1 ? a[1] : Value();
        showByTable(ids, Vec2(pos["x"].toNumber(0), pos["y"].toNumber(0)),
                    a.size() > 2 ? a[2] : Value());
        return Value();
    });
}

// ---------------------------------------------------------------- building

bool CommonOptions::mayOpen() {
    // Decides whether an opening may go on, and leaves an empty root node when it may. Callers
    // store their target and other state only after it returns true, so a refused opening does not
    // disturb what the menu held before.
    const double now = services::GameNet::getInstance().getTime();
    // A touch outside closes the menu as it begins, and the same press may end on the button that
    // opens the menu. Without this wait it would open again at once. Closed at 10.0, a call at
    // 10.2 is refused and one at 10.4 goes on.
    if (close_time && now < *close_time + kReopenGuard) return false;
    // A call while the menu is up works as a toggle: it closes the menu and opens nothing, even
    // when the new call asks for different options.
    if (is_show) {
        hide();
        return false;
    }
    if (engine::isLive(root_wnd)) root_wnd->removeAllChildren();
    // A dead root node refuses the opening, so the builders can use root_wnd without checking it
    // again.
    return engine::isLive(root_wnd);
}

// The root takes the same size as the background because the outside-touch test reads the root's
// content size, not the picture's.
void CommonOptions::frame(const std::string& image, double height, double width) {
    root_wnd->setContentSize(width, height);
    auto bg = createScale9Sprite(image);
    bg->setAnchorPoint(0, 0);
    bg->setContentSize({width, height});
    root_wnd->addChild(bg);
}

void CommonOptions::place(double x, double y) {
    root_wnd->setPosition(x, y);
}

void CommonOptions::show(int64_t preset, Vec2 position, const Value& tgt, const Value& mem) {
    const std::vector<int64_t>* ids = showType(preset);
    // An unknown preset returns before mayOpen is asked, so a menu that is already open stays
    // open.
    if (ids == nullptr) {
        engine::logWarning("CommonOptions: no preset %lld", static_cast<long long>(preset));
        return;
    }
    showByTable(*ids, position, tgt, mem);
}

void CommonOptions::showByTable(const std::vector<int64_t>& ids, Vec2 position, const Value& tgt,
                                const Value& mem, ParentPtr par, bool godwar) {
    // Nothing may be stored before this check, since the call may only be closing the current
    // menu.
    if (!mayOpen()) return;
    target = tgt;
    member = mem;
    parent = std::move(par);
    is_godwar = godwar;

    // The ids are resolved before anything is drawn, because the height has to count just the
    // buttons that will really exist. Five ids with one unknown give a frame for four.
    std::vector<const Option*> options;
    for (int64_t id : ids) {
        const Option* o = typeName(id);
        if (o == nullptr) {
            engine::logWarning("CommonOptions: option %lld has no record, left out",
                               static_cast<long long>(id));
            continue;
        }
        options.push_back(o);
    }
    const double height = optionHeight(options.size());
    frame(PathTool::getBgRes("bg_71"), height, kMenuWidth);
    // The point is a screen point: the menu's left edge stands at it, inside the visible band.
    // (Scaled by the rate, a point near a wide screen's right edge put the menu past it.)
    const double x = clampTo(position.x, k().SCREEN_X, k().SCREEN_RIGHT_X - kMenuWidth);
    // The menu hangs down from the point, and is pushed up when it would pass the bottom: y 300
    // with a height of 400 gives -100, which becomes 0.
    const double y = clampTo(position.y - height, 0, k().SCREEN_HEIGHT - height);
    place(x, y);

    btn_list.clear();
    // From here on getBtnByName answers from btn_list; before the first menu has been built it
    // returns nullptr without looking.
    has_btns_ = true;
    for (size_t i = 0; i < options.size(); ++i) {
        const Option* o = options[i];
        auto btn = createButton2(PathTool::getBtnRes("btn2"), root_wnd, TEAM_HEAD_BTN_WIDTH,
                                 TEAM_HEAD_BTN_HEIGHT, 22, kLabelIndex, o->label,
                                 TEAM_HEAD_BTN_BORDER_LEFT, buttonY(height, i + 1));
        // The listener takes its own copy of the key, so a later press does not depend on the
        // loop's variables.
        const std::string key = o->name;
        btn->addTouchEventListener([this, key](engine::Button*, CustomButton::TouchType type) {
            if (type != CustomButton::TouchType::ENDED) return;
            hander_click(key);
            // The friend list is added as a child of root_wnd, and hide would remove it right
            // after it was made. The action runs before hide for the other keys too.
            if (key != "sendFriends") hide();
        });
        // Besides serving lookups, this reference keeps the button alive while its own listener
        // calls hide, which takes it off the root node. A repeated key keeps only the last button.
        btn_list[key] = btn;
    }
    is_show = true;
}

// Fills the frame from a table of entries and serves both TeamUpshow1 and show1. An entry with a
// label is a normal option whose name is a key for hander_click. One without a label is an
// activity to choose: its name is the text shown, and a press announces it as SELECT_ACTIVITY. The
// height must be the one the frame was made with, since the buttons are placed down from it.
void CommonOptions::createTeamBtn(const Value& entries, double height) {
    btn_list.clear();
    has_btns_ = true;
    for (int64_t i = 1; i <= entries.size(); ++i) {
        const Value entry = entries[i];
        const bool labelled = present(entry["label"]);
        const std::string text = labelled ? textOf(entry["label"]) : textOf(entry["name"]);
        auto btn = createButton2(
            PathTool::getBtnRes("btn2"), root_wnd, TEAM_HEAD_BTN_WIDTH, TEAM_HEAD_BTN_HEIGHT, 22,
            kLabelIndex, text, TEAM_HEAD_BTN_BORDER_LEFT, buttonY(height, static_cast<size_t>(i)));
        btn->addTouchEventListener([this, entry, labelled](engine::Button*,
                                                           CustomButton::TouchType type) {
            if (type != CustomButton::TouchType::ENDED) return;
            if (labelled) {
                hander_click(textOf(entry["name"]));
                hide();
                return;
            }
            // The test is for presence, not for a non-zero value: an entry with type 0 still fires
            // the event, while one with no type does not.
            if (!present(entry["name"]) || !present(entry["type"]) || !present(entry["target"])) {
                return;  // an incomplete selection does nothing; the menu stays
            }
            services::GlobalEvent::getInstance().Fire(
                SELECT_ACTIVITY, {entry["name"], entry["type"], entry["target"]});
            hide();
        });
        btn_list[textOf(entry["name"])] = btn;
    }
    is_show = true;
}

// Opens the menu beside a point with an arrow on the named side. The options are either a table of
// ready entries or the number of a preset, which is turned into entries of the same form so that
// one path builds the buttons.
void CommonOptions::TeamUpshow1(const Value& options, Vec2 position, const Value& /*third*/,
                                const Value& /*fourth*/, const std::string& side, const Value& tgt,
                                const Value& mem) {
    if (!mayOpen()) return;
    target = tgt;
    member = mem;

    Value entries = Value::table();
    // The entries are gathered into a table of this call's own and numbered from 1 without gaps,
    // as createTeamBtn walks them by index up to the size.
    if (options.isTable()) {
        for (int64_t i = 1; i <= options.size(); ++i)
            entries.set(entries.size() + 1, options[i]);
    } else if (const std::vector<int64_t>* ids = showType(options.toInt())) {
        for (int64_t id : *ids) {
            const Option* o = typeName(id);
            if (o == nullptr) {
                engine::logWarning("CommonOptions: option %lld has no record, left out",
                                   static_cast<long long>(id));
                continue;
            }
            // The label makes createTeamBtn send the name to hander_click. The type is kept for
            // the filter on type 23 below.
            Value e = Value::table();
            e.set("type", Value(id));
            e.set("name", Value(o->name));
            e.set("label", Value(o->label));
            entries.set(entries.size() + 1, e);
        }
    } else {
        engine::logWarning("CommonOptions: no preset %s", options.toText().c_str());
    }
    // While this call answers true, the first entry of type 23, which is give_goods in the option
    // table, is left out; a second one would stay. It happens before the height is taken, so no
    // gap remains: preset 3, {6, 11, 5, 23}, becomes a menu of three buttons.
    if (Link::call("SceneModel.isInOutOfSky").truthy()) {
        Value kept = Value::table();
        bool dropped = false;
        for (int64_t i = 1; i <= entries.size(); ++i) {
            if (!dropped && entries[i]["type"].toInt() == 23) {
                dropped = true;
                continue;
            }
            kept.set(kept.size() + 1, entries[i]);
        }
        entries = kept;
    }

    const auto n = static_cast<size_t>(entries.size());
    const double h = optionHeight(n);
    const double w = kMenuWidth;
    frame(PathTool::getBgRes("bg_71"), h, w);
    auto arrow = createSprite(PathTool::getCommonRes("jiantou8"), 0, 0, root_wnd);
    const double maxX = k().SCREEN_WIDTH - w;
    const double maxY = k().SCREEN_HEIGHT - h;
    double x = 0;
    double y = 0;
    std::string where = side;
    // An unknown side is settled here, so the last branch below can only mean "right".
    if (where != "top" && where != "bottom" && where != "left" && where != "right") {
        engine::logWarning("CommonOptions: no side \"%s\", the menu hangs below", side.c_str());
        where = "top";
    }
    // The side names the menu's edge that carries the arrow, so the menu lies on the opposite side
    // of the point: "top" puts it below, "left" puts it to the right. For the point (300, 500) and
    // a height of 200, "top" gives x = 300 - 100 = 200 and y = 500 - 200 - 20 = 280.
    if (where == "top") {
        arrow->setPosition(w / 2, h + 1);
        x = position.x - w / 2;
        y = position.y - h - 20;
    } else if (where == "bottom") {
        // The one arrow picture serves all four sides: it is flipped here and turned by 90 degrees
        // for left and right.
        arrow->setPosition(w / 2, -1);
        arrow->setScaleY(-1);
        x = position.x - w / 2;
        y = position.y + 20;
    } else if (where == "left") {
        arrow->setPosition(-1, h / 2);
        arrow->setRotation(-90);
        x = position.x + 20;
        y = position.y - h / 2;
    } else {
        arrow->setPosition(w + 2, h / 2);
        arrow->setRotation(90);
        x = position.x - w - 20;
        y = position.y - h / 2;
    }
    // Only the menu is moved to fit the screen. The arrow is placed relative to the menu and stays
    // at the middle of its edge.
    place(clampTo(x, 0, maxX), clampTo(y, 0, maxY));
    createTeamBtn(entries, h);
}

void CommonOptions::show1(const Value& entries, Vec2 position) {
    if (!mayOpen()) return;
    // The frame height is 63 for each entry instead of optionHeight, but createTeamBtn still
    // places the buttons with buttonY. The first button therefore keeps its usual distance from
    // the top, and the spare height gathers at the bottom.
    const double height = 63.0 * static_cast<double>(entries.size());
    root_wnd->setContentSize(WIDTH, height);
    auto bg = createScale9Sprite(PathTool::getBgRes("bg_29"));
    bg->setCapInsets({20, 10, 142, 203});
    bg->setAnchorPoint(0, 0);
    bg->setContentSize({WIDTH, height + 5});
    bg->setPosition(-5, -22.5);
    root_wnd->addChild(bg);
    place(clampTo(position.x - 162, 0, k().SCREEN_WIDTH - WIDTH),
          clampTo(position.y - height + 10, 0, k().SCREEN_HEIGHT - height));
    createTeamBtn(entries, height);
}

// Has a row layout and button listeners of its own and does not go through createTeamBtn or
// hander_click.
void CommonOptions::showUpArrow(const Value& entries, Vec2 position) {
    if (!mayOpen()) return;
    const int64_t n = entries.size();
    // Each row takes 35, with 11 over. Three entries give a height of 116 and button positions 71,
    // 36 and 1, so the last button sits at y = 1 for any number of entries. The 35 here and the
    // one in the loop must stay equal.
    const double height = 35.0 * static_cast<double>(n) + 11;
    root_wnd->setContentSize(WIDTH, height);
    auto bg = createScale9Sprite(PathTool::getImage("team", "select_bg"));
    bg->setCapInsets({20, 10, 142, 203});
    bg->setAnchorPoint(0, 0);
    bg->setContentSize({WIDTH, height});
    root_wnd->addChild(bg);
    createSprite(PathTool::getBgRes("bg_29"), (WIDTH - 31) / 2, height - 3.3, root_wnd, Vec2{0, 0});
    place(clampTo(position.x - 110, 0, k().SCREEN_WIDTH - WIDTH),
          clampTo(position.y - height, 0, k().SCREEN_HEIGHT - height));

    btn_list.clear();
    has_btns_ = true;
    for (int64_t i = 1; i <= n; ++i) {
        const Value entry = entries[i];
        const double by = height - 35.0 * static_cast<double>(i) - 10;
        auto btn = createButton2(PathTool::getBtnRes("btn6"), root_wnd, BTN_WIDTH, BTN_HEIGHT, 22,
                                 kLabelIndex, textOf(entry["label"]), 5, by);
        // Presence decides here as well: is_effect set to 0 still draws the mark, only nil or
        // false leaves it out.
        if (present(entry["is_effect"])) {
            createSprite(PathTool::getCommonRes("tishi"), 5, by + BTN_HEIGHT - 5, root_wnd,
                         Vec2{0, 1}, {}, 1);
        }
        const std::string name = textOf(entry["name"]);
        btn->addTouchEventListener([this, name](engine::Button*, CustomButton::TouchType type) {
            if (type != CustomButton::TouchType::ENDED) return;
            // hander_click has no action for these three keys, so they are carried out here. Any
            // other name just closes the menu.
            if (name == "dailysign") {
                Link::call("DailySignCtrl.openView", {Value(int64_t{1})});
            } else if (name == "lev_gift") {
                Link::call("DailySignCtrl.openView", {Value(int64_t{2})});
            } else if (name == "rotatetable") {
                Link::call("RotateTableCtrl.openMainPanel");
            }
            hide();
        });
        btn_list[name] = btn;
    }
    is_show = true;
}

// May be called when no menu is open; it then still renews close_time and so delays the next
// opening. target, member and parent are kept, and so is btn_list.
void CommonOptions::hide() {
    friendList.reset();
    // The node may already have been released by a director reset. The state below is still
    // updated, so is_show does not stay true for a menu that is gone.
    if (engine::isLive(root_wnd)) {
        root_wnd->removeAllChildren();
        root_wnd->setContentSize(0, 0);
    }
    is_show = false;
    close_time = services::GameNet::getInstance().getTime();
}

// Returns nullptr for an unknown key. As hide does not clear the list, the buttons of the last
// menu are still found after closing, though they are no longer on screen; callers that need a
// visible button should check is_show too.
std::shared_ptr<CustomButton> CommonOptions::getBtnByName(const std::string& key) const {
    if (!has_btns_) return nullptr;
    const auto it = btn_list.find(key);
    return it == btn_list.end() ? nullptr : it->second;
}

void CommonOptions::closeParent() {
    // The parent is optional: a menu opened without one has nothing to close.
    if (parent) parent->close();
}

// ---------------------------------------------------------------- dispatch

namespace {

// The keys that act on the stored target; without one they do nothing.
bool needsTarget(const std::string& key) {
    // Keys that can manage without a target are left out on purpose. friend_tobe and give_goods
    // fall back on the member, the sharing keys still close the parent, and take_photo,
    // local_photo and default_photo use slot 1.
    static const std::unordered_map<std::string, bool> keys = {
        {"role_check", true},       {"team_invite", true},    {"chat_privately", true},
        {"battle_challenge", true}, {"battle_witness", true}, {"give_flowers", true},
        {"guild_invite", true},     {"friend_circle", true},  {"add_to_black", true},
        {"godwar_qili", true},      {"addTeam", true},        {"reportPlayer", true},
        {"bindfriend", true},       {"delete_photo", true},
    };
    return keys.contains(key);
}

int64_t ownLevel() {
    return Link::call("RoleCtrl.getSelfRoleVo")["lev"].toInt();
}

// No edition sets a text of its own for the closed photo switches.
void unopened() {
    message("该功能暂未开放，敬请期待!");
}

}  // namespace

// Runs the action that belongs to an option's key. It does not close the menu; that is left to the
// button listeners.
void CommonOptions::hander_click(const std::string& key) {
    using Action = std::function<void(CommonOptions&)>;
    // The table is built once and shared, so the actions receive the menu as an argument instead
    // of capturing this. An action added here that reads target without checking it also needs its
    // key in needsTarget.
    static const std::unordered_map<std::string, Action> actions = {
        {"team_out", [](CommonOptions&) { Link::call("TeamCtrl.send_13210"); }},
        {"team_leave", [](CommonOptions&) { Link::call("TeamCtrl.send_13213"); }},
        {"team_beleader",
         [](CommonOptions& o) {
             // The team actions work on the member, which needsTarget does not cover, so they
             // check it themselves.
             if (!o.member.isTable()) return;
             Link::call("TeamCtrl.send_13209", {o.member["member_id"], o.member["member_srv_id"]});
         }},
        {"team_kickout",
         [](CommonOptions& o) {
             if (!o.member.isTable()) return;
             Link::call("TeamCtrl.send_13211", {o.member["member_id"], o.member["member_srv_id"]});
         }},
        {"friend_tobe",
         [](CommonOptions& o) {
             auto& bus = services::GlobalEvent::getInstance();
             // The target goes first and the member is used only without one. The event carries
             // the server id before the role id, whichever record they come from.
             if (o.target.isTable()) {
                 bus.Fire(FRIEND_ADD, {o.target["srv_id"], o.target["rid"]});
             } else if (o.member.isTable()) {
                 bus.Fire(FRIEND_ADD, {o.member["member_srv_id"], o.member["member_id"]});
             }
         }},
        {"role_check",
         [](CommonOptions& o) {
             Link::call("RoleCtrl.openOtherRole", {o.target["srv_id"], o.target["rid"]});
         }},
        {"team_recall", [](CommonOptions& o) { o.callBackTeamMember(); }},
        {"team_create", [](CommonOptions&) { Link::call("TeamCtrl.send_13201"); }},
        {"team_invite",
         [](CommonOptions& o) {
             if (o.is_godwar) {
                 // The order of the ids differs between calls: this one takes srv_id first, while
                 // friendBeTeam below takes rid first.
                 Link::call("GodWarCtrl.sender20711", {o.target["srv_id"], o.target["rid"]});
                 return;
             }
             Link::call("TeamCtrl.friendBeTeam", {o.target["rid"], o.target["srv_id"],
                                                  o.target["teamId"], o.target["team_srv_id"]});
         }},
        {"team_back", [](CommonOptions&) { Link::call("TeamCtrl.send_13217"); }},
        {"chat_privately",
         [](CommonOptions& o) { Link::call("ChatCtrl.openPrivateChat", {o.target}); }},
        {"battle_challenge",
         [](CommonOptions& o) { Link::call("BattleCtrl.on20004AskForFight", {o.target}); }},
        {"team_break", [](CommonOptions&) { Link::call("TeamCtrl.send_13226"); }},
        {"guild_abdicate", [](CommonOptions&) { Link::call("GuildCtrl.giveOutLeader"); }},
        {"guild_appointment", [](CommonOptions&) { Link::call("GuildCtrl.openGuildNominate"); }},
        {"guild_depose", [](CommonOptions&) { Link::call("GuildCtrl.giveOutOffer"); }},
        {"guild_kickout", [](CommonOptions&) { Link::call("GuildCtrl.removeFromGuild"); }},
        {"battle_witness",
         [](CommonOptions& o) {
             Link::call("Battle.watchBattle", {o.target["srv_id"], o.target["rid"]});
         }},
        {"give_goods",
         [](CommonOptions& o) {
             if (o.target.isTable()) {
                 Link::call("FriendCtrl.openGive", {o.target});
             } else if (o.member.isTable()) {
                 // openGive is given a record in the target's form, so the member's fields are
                 // renamed first.
                 Link::call("FriendCtrl.openGive",
                            {roleKeyRecord(o.member["member_srv_id"], o.member["member_id"])});
             }
         }},
        {"give_flowers",
         [](CommonOptions& o) { Link::call("FriendCtrl.openFlowers", {o.target}); }},
        {"team_noise",
         [](CommonOptions&) { Link::call("TeamCtrl.teamNoise", {Value(int64_t{8})}); }},
        {"guild_noise",
         [](CommonOptions&) { Link::call("TeamCtrl.teamNoise", {Value(int64_t{256})}); }},
        {"guild_invite",
         [](CommonOptions& o) {
             Link::call("GuildCtrl.sender13508",
                        {o.target["srv_id"], o.target["rid"], o.target["name"]});
         }},
        {"to_be_leader", [](CommonOptions& o) { o.leaderReplacement(); }},
        {"friend_circle",
         [](CommonOptions& o) {
             Link::call("CircleCtrl.openCirclePanel",
                        {Value(true), o.target["rid"], o.target["srv_id"]});
         }},
        {"take_photo", [](CommonOptions& o) { o.headPhoto("take_photo"); }},
        {"local_photo", [](CommonOptions& o) { o.headPhoto("local_photo"); }},
        {"delete_photo", [](CommonOptions& o) { o.headPhoto("delete_photo"); }},
        {"default_photo", [](CommonOptions& o) { o.headPhoto("default_photo"); }},
        {"share_circle_world",
         [](CommonOptions&) {
             Link::call("CircleCtrl.openSayPanel", {Value(true), Value(kChannelWorld)});
         }},
        {"share_circle_gang",
         [](CommonOptions&) {
             // The condition is checked before the panel opens, so a player without a guild gets
             // the message instead of a panel. The team channel does the same, and the world
             // channel has no condition.
             if (!GameData::getInstance().isHasGuild()) {
                 message("只有加入帮会才能分享");
                 return;
             }
             Link::call("CircleCtrl.openSayPanel", {Value(true), Value(kChannelGang)});
         }},
        {"share_circle_team",
         [](CommonOptions&) {
             if (!Link::call("TeamCtrl.isMyselfOnTeam").truthy()) {
                 message("只有组队才能分享");
                 return;
             }
             Link::call("CircleCtrl.openSayPanel", {Value(true), Value(kChannelTeam)});
         }},
        {"add_to_black", [](CommonOptions& o) { o.blackList(); }},
        {"swornReceiveNew",
         [](CommonOptions&) {
             if (Link::call("SwornCtrl.isInviteMemberLen").truthy()) {
                 Link::call("SwornCtrl.openInvitePanel");
             } else {
                 message2("结拜人数已满！");
             }
         }},
        {"swornQilijiuren",
         [](CommonOptions&) {
             if (Link::call("SwornCtrl.isLeaveMemberLen").truthy()) {
                 Link::call("SwornCtrl.openLeavePanel");
             } else {
                 message2("没有可请离的兄弟姐妹！");
             }
         }},
        {"swornGexiduanyi", [](CommonOptions&) { Link::call("SwornCtrl.sender19518"); }},
        {"swornChangeZiHao", [](CommonOptions&) { Link::call("SwornCtrl.openChangeTitle"); }},
        {"swornDingTiLaoDa", [](CommonOptions&) { Link::call("SwornCtrl.sender19537"); }},
        {"godwar_qili",
         [](CommonOptions& o) {
             Link::call("GodWarCtrl.sender20714", {o.target["srv_id"], o.target["rid"]});
         }},
        {"addTeam",
         [](CommonOptions& o) {
             // Unlike team_invite, this passes no team ids.
             Link::call("TeamCtrl.friendBeTeam", {o.target["rid"], o.target["srv_id"]});
         }},
        {"sendCircle", [](CommonOptions& o) { o.shareVideo("sendCircle"); }},
        {"sendGuild", [](CommonOptions& o) { o.shareVideo("sendGuild"); }},
        {"sendAll", [](CommonOptions& o) { o.shareVideo("sendAll"); }},
        {"sendFriends", [](CommonOptions& o) { o.shareVideo("sendFriends"); }},
        {"reportPlayer",
         [](CommonOptions& o) { Link::call("GmReportCtrl.openReportPanel", {o.target}); }},
        // The developer's check of the gained-item show: nothing reaches the server.
        {"test",
         [](CommonOptions&) {
             Value record = Value::table();
             record.set("item_bid", Value(int64_t{10001}));
             record.set("val", Value("E60506"));
             Link::call("BackPackCtrl.hander_10542", {record});
         }},
        {"bindfriend", [](CommonOptions& o) { o.bindFriend(); }},
    };
    const auto it = actions.find(key);
    if (it == actions.end()) return;  // the arrow menu's keys and unknown keys
    // This proves only that the target is a table. Single fields may still be nil, so an action
    // that depends on one has to check it, as blackList does.
    if (needsTarget(key) && !target.isTable()) return;
    it->second(*this);
}

// Sends one recall request for each team member whose member_mode is 1. The members are gathered
// first and the requests sent afterwards, so a request that changes the team data cannot disturb
// the walk through the list.
void CommonOptions::callBackTeamMember() {
    const Value members = Link::call("TeamCtrl.getAllMemberData");
    if (!members.isTable()) return;
    std::vector<Value> away;
    for (int64_t i = 1; i <= members.size(); ++i) {
        if (members[i]["member_mode"].toInt() == 1) away.push_back(members[i]);
    }
    for (const Value& m : away) {
        Link::call("TeamCtrl.send_13214", {m["member_id"], m["member_srv_id"]});
    }
}

// A leader has nothing to take over and gets no message, while a player on temporary leave is told
// why it is refused.
void CommonOptions::leaderReplacement() {
    if (Link::call("TeamCtrl.isLeader").truthy()) return;
    const Value role = GameData::getInstance().getRoleVo();
    if (Link::call("TeamCtrl.isTempLeave", {role["rid"], role["srv_id"]}).truthy()) {
        message("暂离状态不能顶替队长！");
        return;
    }
    // One question at a time: while the alert is held, further presses do nothing. Each of the
    // three callbacks below must release it, otherwise the option would stay dead until config
    // runs again.
    if (vote_alert) return;
    CommonAlert::Options options;
    options.no_clear = true;
    vote_alert = CommonAlert::showLeftApply(
        "是否发起投票顶替队长？<div fontcolor=#ffff00>(投票持续约40秒)</div>", "取消",
        [this](CommonAlert&) {
            Link::call("TeamCtrl.send_13256");
            vote_alert.reset();
        },
        "确定", [this](CommonAlert&) { vote_alert.reset(); }, CommonAlert::type::rich,
        [this](CommonAlert&) { vote_alert.reset(); }, options);
}

void CommonOptions::headPhoto(const std::string& key) {
    // The photo slot comes from the target's pic_index; without a target or that field it is slot
    // 1.
    const int64_t slot =
        target.isTable() && !target["pic_index"].isNil() ? target["pic_index"].toInt() : 1;
    const GlobalConstants& g = k();
    auto& device = engine::DeviceServices::get();
    if (key == "take_photo") {
        // A device without a camera service ends here silently, even for a player below the level.
        // The album branch checks the level first, so there the level message comes before the
        // device test.
        if (!device.offers(engine::DeviceServices::Service::CameraPhoto)) return;
        if (ownLevel() < g.MIN_PHOTO_LEV) {
            message2("要上传头像请努力升级哟~");
            return;
        }
        // An unset switch counts as not disabled.
        if (g.DISABLE_CAMERA.value_or(false)) {
            unopened();
            return;
        }
        // The slot is handed over before the photo is requested, because the callback brings back
        // only a path. That callback captures nothing of the menu, which will normally be closed
        // by the time the photo arrives.
        Link::call("CircleModel.setPhotoID", {Value(slot)});
        device.requestCameraPhoto([](const std::string& path) {
            Link::call("HeadPhotoCtrl.onDevicePhoto", {Value(path)});
        });
    } else if (key == "local_photo") {
        if (ownLevel() < g.MIN_PHOTO_LEV) {
            message2("要上传头像请努力升级哟~");
            return;
        }
        if (!device.offers(engine::DeviceServices::Service::AlbumPhoto)) return;
        if (g.DISABLE_PHOTO_FOLDER) {
            unopened();
            return;
        }
        Link::call("CircleModel.setPhotoID", {Value(slot)});
        device.requestAlbumPhoto([](const std::string& path) {
            Link::call("HeadPhotoCtrl.onDevicePhoto", {Value(path)});
        });
    } else if (key == "delete_photo") {
        // The target is read without a check, which holds because needsTarget lists delete_photo;
        // the other photo keys may come here with no target.
        Link::call("HeadPhotoCtrl.removePhoneHeadId",
                   {target["srv_id"], target["rid"], Value(slot)});
    } else if (key == "default_photo") {
        Link::call("HeadPhotoCtrl.sender10351", {Value(slot)});
    }
}

void CommonOptions::blackList() {
    // Without both ids the player cannot be identified, so the question is not even asked.
    if (target["srv_id"].isNil() || target["rid"].isNil()) return;
    // The name is another player's: shown as text, never as markup.
    std::string text = fmt("是否将<div fontcolor=#00ff00>%s</div>拉入黑名单？",
                           {escapeRichText(target["name"].toText())});
    // Friends get a second line in the question, warning that their intimacy value will be
    // cleared.
    if (Link::call("FriendCtrl.isFriend", {target["srv_id"], target["rid"]}).truthy()) {
        text += "\n(拉入黑名单后将清空亲密度)";
    }
    black_alert = CommonAlert::showLeftApply(
        text, "取消",
        [this](CommonAlert&) {
            if (target["srv_id"].isNil() || target["rid"].isNil()) return;
            Link::call("FriendCtrl.addToBlackList",
                       {target["rid"], target["srv_id"], Value(int64_t{1})});
        },
        "确定", {}, CommonAlert::type::rich);
}

// Shares the battle video described by the target. The circle, guild and general keys send it and
// close the parent view, while sendFriends opens a list inside the menu and leaves the parent
// open.
void CommonOptions::shareVideo(const std::string& key) {
    const bool hasTarget = target.isTable();
    // Joins seven target fields with "|" behind the word video, in a fixed order: both names, id,
    // server id, replay type, is_enshrine and combat type. The chat form ends with one more "|".
    // It reads target directly, so it is called only when hasTarget is true.
    const auto form = [this](bool chat) {
        std::string text = "<model>video|" + target["atk_name"].toText() + "|" +
                           target["def_name"].toText() + "|" + target["id"].toText() + "|" +
                           target["srv_id"].toText() + "|" + target["replay_type"].toText() + "|" +
                           target["is_enshrine"].toText() + "|" + target["combat_type"].toText();
        if (chat) text += "|";
        return text;
    };
    if (key == "sendCircle") {
        if (hasTarget) Link::call("CircleCtrl.openVideoPanel", {Value(true), Value(form(false))});
        closeParent();
        return;
    }
    if (key == "sendGuild" || key == "sendAll") {
        const bool guild = key == "sendGuild";
        const int64_t channel = guild ? kChannelGang : kChannelWorld;
        // Without permission to speak nothing is sent and the parent stays open, so the player can
        // choose another way to share.
        if (!Link::call("ChatMgr.canSpeak", {Value(channel)}).truthy()) return;
        // A gid of 0 means the player is in no guild. The guild list is opened instead of sending,
        // and the parent is closed to make way for it.
        if (guild && GameData::getInstance().getRoleVo()["gid"].toInt() == 0) {
            message("你还未加入帮派");
            Link::call("GuildCtrl.openListsPanel");
            closeParent();
            return;
        }
        if (hasTarget) {
            Link::call("ChatCtrl.sendMessage", {Value(form(true)), Value(channel)});
            message(guild ? "发送帮会频道" : "发送综合频道");
            // The chat panel opens 0.2 later, after closeView and closeParent below have run. The
            // callback keeps only the channel number, so it does not depend on the menu still
            // being there.
            delayOnce(
                [channel] {
                    Link::call("ChatCtrl.openChatPanel", {Value(channel), Value(false)});
                },
                0.2);
            Link::call("VideoCtrl.closeView");
        }
        closeParent();
        return;
    }
    if (key == "sendFriends") {
        // A second press while the list is open does not create another one. hide drops the
        // reference, after which a new list can be made.
        if (friendList) return;
        const engine::Size size{283, 460};
        // The list receives the target, or an empty table without one, and the parent, or nil
        // without one.
        const Value made = Link::call(
            "VideoFriendList.New",
            {Value("alike"), Value(size.width), Value(size.height),
             hasTarget ? target : Value::table(), parent ? Value::object(parent) : Value()});
        auto node = made.toObject<engine::Node>();
        // If no node came back, friendList stays empty and a later press tries again.
        if (!node || !engine::isLive(root_wnd)) return;
        root_wnd->addChild(node);
        friendList = node;
        view_size = size;
    }
}

void CommonOptions::bindFriend() {
    // Only an explicit 0 counts as offline and leads to the tips panel. A target without is_online
    // is treated like one who is online.
    if (!target["is_online"].isNil() && target["is_online"].toInt() == 0) {
        Link::call("FriendBackCtrl.openTipsPanel", {Value(true), Value("CALL")});
        return;
    }
    // The request is sent only when the cooldown check answers true; otherwise this method does
    // nothing more.
    if (Link::call("FriendBackModel.isFriendCDOver", {Value(true)}).truthy()) {
        Link::call("FriendBackCtrl.send20508", {target["rid"], target["srv_id"]});
    }
}

}  // namespace common
