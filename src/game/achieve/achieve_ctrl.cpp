/*
 * Keeps the client's achievements in step with the server. Once the role reaches kOpenLev the
 * records of the requested tabs are asked for, and the message handlers then write what arrives
 * into AchieveData before firing the global event that tells screens to read it again. A finishing
 * push also floats toasts, which share one panel and one item and are dropped by a touch or a
 * timer. The window is built on first use and kept for later openings. Other code can reach the
 * effect helpers, the window and the chat list by name through FeatureLinks.
 */
#include "game/achieve/achieve_ctrl.h"

#include <memory>
#include <vector>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/skeleton_effect.h"
#include "common/spine_pool.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/chengjiu_tables.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/achieve/achieve_const.h"
#include "game/achieve/achieve_desc_tips.h"
#include "game/achieve/achieve_item.h"
#include "game/achieve/achieve_panel.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/role/role_ctrl.h"
#include "game/server_list.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

using common::isDefaultSkeleton;

// Gives 0 while there is no role, so every check against kOpenLev fails until one exists.
int64_t ownLev() {
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    return role ? role->record()["lev"].toInt(0) : 0;
}

// Copies the fields into a new table, so the receiver holds a snapshot and can't change the record
// through it. `vo` must not be null.
Value recordValue(const AchieveVoPtr& vo) {
    Value rec = Value::table();
    rec.set("bid", Value(static_cast<int64_t>(vo->bid)));
    rec.set("group", Value(vo->group));
    rec.set("val", Value(vo->val));
    rec.set("is_finish", Value(vo->is_finish));
    rec.set("state", Value(vo->state));
    rec.set("time_out", Value(vo->time_out));
    rec.set("rate", Value(vo->rate));
    return rec;
}

}  // namespace

// ---- skeleton effects

engine::SkeletonAnimationPtr AchieveCtrl::startAnimate(const std::string& name,
                                                       std::function<void()> onDone,
                                                       std::optional<double> x,
                                                       std::optional<double> y, bool once) {
    return common::startAnimate(name, std::move(onDone), x, y, once);
}

void AchieveCtrl::startMutiAnimate(const Value& list, std::function<void()> onDone,
                                   const engine::NodePtr& parent) {
    if (!list.isTable() || list.size() < 3 || !parent) return;
    // One report per call: a later default effect after the first started would report again.
    auto reported = std::make_shared<bool>(false);
    // The listener below keeps its own copy of this lambda. The flag is behind a shared pointer so
    // that all copies see the same "already reported" state.
    auto report = [reported, onDone = std::move(onDone)] {
        if (*reported) return;
        *reported = true;
        if (onDone) onDone();
    };
    // Integer division leaves out an incomplete last triple: 7 values give 2 triples. Value lists
    // count from 1, so k = 1 reads entries 4, 5 and 6.
    const int64_t triples = list.size() / 3;
    for (int64_t k = 0; k < triples; ++k) {
        const std::string name = list[3 * k + 1].toText();
        auto node = common::createSpineByName(name);
        // A default skeleton ends the whole call, not just this triple: later triples are not
        // started, while those already added to the parent go on playing.
        if (isDefaultSkeleton(name)) {
            report();
            return;
        }
        if (!node->findAnimation(name)) {
            engine::logError("AchieveCtrl: effect \"%s\" has no animation of that name",
                             name.c_str());
            // The first one's end is the list's end: without it the list ends now.
            if (k == 0) {
                report();
                return;
            }
            continue;
        }
        node->setAnimation(0, name, false);
        node->setPosition({list[3 * k + 2].toNumber(0), list[3 * k + 3].toNumber(0)});
        parent->addChild(node);
        if (k == 0) {
            // The node owns its listener, so a strong pointer captured there would make the node
            // keep itself alive.
            const std::weak_ptr<engine::SkeletonAnimation> weak = node;
            // Only the first node gets a listener, because its end stands for the end of the list.
            node->setCompleteListener([weak, report](int, const std::string&, int) {
                const auto self = weak.lock();
                // A node that was taken off its parent before finishing reports nothing, so
                // `onDone` is not called for an effect whose screen has gone.
                if (!self || !self->getParent()) return;
                report();
                // Removal is handed to an action and not done directly inside the node's own
                // completion callback.
                self->runAction(engine::RemoveSelf::create());
            });
        }
    }
}

void AchieveCtrl::fillLinks() {
    // Link callers pass loose values, so an index past the end reads as an empty Value. The
    // completion callback travels as an object holding a std::function, and the wrapper keeps that
    // object alive for as long as the effect may call it.
    base::FeatureLinks::fill("AchieveCtrl.startAnimate", [](const std::vector<Value>& a) {
        const auto arg = [&a](size_t i) { return i < a.size() ? a[i] : Value(); };
        std::function<void()> done;
        if (const auto fn = arg(1).toObject<std::function<void()>>()) done = [fn] { (*fn)(); };
        // Anything but a number becomes "no coordinate", which startAnimate can tell apart from a
        // real 0.
        const auto num = [](const Value& v) {
            return v.isNumber() ? std::optional<double>(v.toNumber()) : std::nullopt;
        };
        // Held as a plain NodePtr before it is wrapped, the same type that the other link asks for
        // when it reads its parent argument.
        engine::NodePtr node = startAnimate(arg(0).toText(), std::move(done), num(arg(2)),
                                            num(arg(3)), arg(4).toBool(false));
        return Value::object(std::move(node));
    });
    base::FeatureLinks::fill("AchieveCtrl.startMutiAnimate", [](const std::vector<Value>& a) {
        const auto arg = [&a](size_t i) { return i < a.size() ? a[i] : Value(); };
        std::function<void()> done;
        if (const auto fn = arg(1).toObject<std::function<void()>>()) done = [fn] { (*fn)(); };
        startMutiAnimate(arg(0), std::move(done), arg(2).toObject<engine::Node>());
        return Value();
    });
}

// ---- set-up

void AchieveCtrl::config() {
    // A new AchieveData starts again from zeroed records, and clearing `requested` lets
    // startRequests ask the server once more.
    data = std::make_unique<AchieveData>();
    view.reset();
    float_panel.reset();
    float_item.reset();
    role_create_event = 0;
    role_attr_event = 0;
    requested = false;
    fillLinks();
    fillOwnLinks();
}

// These links need the controller's state. They look the instance up when called and capture
// nothing.
void AchieveCtrl::fillOwnLinks() {
    using base::FeatureLinks;
    FeatureLinks::fill("AchieveCtrl.openView", [](const std::vector<Value>& a) {
        const auto num = [&a](size_t i, int64_t def) {
            return i < a.size() && a[i].isNumber() ? a[i].toInt() : def;
        };
        // The id stays unset unless a number is given as the fourth argument, so the window can
        // tell "no achievement chosen" from a real id.
        std::optional<int64_t> bid;
        if (a.size() > 3 && a[3].isNumber()) bid = a[3].toInt();
        getInstance().openView(num(0, 1), num(1, 1), num(2, 1), bid);
        return Value();
    });
    FeatureLinks::fill("AchieveCtrl.getChatRefAchieveArray", [](const std::vector<Value>&) {
        Value list = Value::table();
        for (const AchieveVoPtr& vo : getInstance().getData().getChatRefAchieveArray())
            list.append(recordValue(vo));
        return list;
    });
    FeatureLinks::fill("AchieveDescTips.updateAchieveData", [](const std::vector<Value>& a) {
        // Arguments come as delay, data, opener. A missing or non-numeric delay becomes 10.
        const double delay = !a.empty() && a[0].isNumber() ? a[0].toNumber() : 10;
        auto tips = AchieveDescTips::New(delay);
        tips->open(common::TipsHelp::openerArg(a, 2).get());
        tips->updateAchieveData(a.size() > 1 ? a[1] : Value());
        return Value::object(std::shared_ptr<common::TipsBox>(tips));
    });
}

void AchieveCtrl::registerEvents() {
    role_create_event = services::GlobalEvent::getInstance().Bind(
        EventId::ROLE_CREATE_SUCCESS,
        [](const services::EventArgs&) { getInstance().onRoleCreated(); });
}

// Runs once per binding, then decides between asking now and waiting. A role that enters at 18
// leaves a listener on its attributes: the change to 19 is ignored, and the change to 20 removes
// the listener and sends the requests.
void AchieveCtrl::onRoleCreated() {
    if (role_create_event) services::GlobalEvent::getInstance().UnBind(role_create_event);
    role_create_event = 0;
    if (ownLev() >= kOpenLev) return startRequests();
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    // A non-zero handle means a listener is already waiting, and a second one would be left bound
    // when the first clears the handle.
    if (!role || role_attr_event) return;
    role_attr_event =
        role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [](const std::vector<Value>& args) {
            if (args.size() < 2 || args[0].toText() != "lev") return;
            if (args[1].toInt(0) < kOpenLev) return;
            AchieveCtrl& self = getInstance();
            // The handle is read from the controller when the event fires, since it did not exist
            // yet when the lambda was made. The lambda captures nothing, so unbinding it from
            // inside its own call leaves no captured data to lose.
            if (RoleVo* r = RoleCtrl::getInstance().getRoleVo()) r->UnBind(self.role_attr_event);
            self.role_attr_event = 0;
            self.startRequests();
        });
}

void AchieveCtrl::startRequests() {
    // Both the role creation and the level listener can lead here. The flag keeps the requests to
    // one round until config clears it.
    if (requested) return;
    requested = true;
    for (const int64_t tab : config::achievementRequestedTabs())
        send_16400(tab);
    data->getLocalRecentlyList();
}

void AchieveCtrl::registerProtocals() {
    // The number and the handler are joined through the name, so both calls take it from the same
    // parameter. A handler's spelling here need only agree with itself.
    const auto bind = [this](uint32_t number, const std::string& name,
                             std::function<void(const Value&)> fn) {
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    bind(16400, "handle_16400", [this](const Value& msg) { handle_16400(msg); });
    // The number is registered with an empty handler, so an answer to send_16401 is accepted and
    // changes nothing.
    bind(16401, "handle_16401", [](const Value&) {});
    bind(16402, "handle_16402", [this](const Value& msg) { handle_16402(msg); });
    bind(16403, "hander_16403", [this](const Value& msg) { hander_16403(msg); });
    bind(16404, "hander_16404", [this](const Value& msg) { hander_16404(msg); });
}

void AchieveCtrl::send_16400(int64_t type) const {
    sendRequest(16400, {{"type", Value(type)}});
}
void AchieveCtrl::send_16401(int64_t bid) const {
    sendRequest(16401, {{"bid", Value(bid)}});
}
// Asks by group, while the answer gives its rates by single achievement id.
void AchieveCtrl::sender16404(int64_t group) const {
    sendRequest(16404, {{"group", Value(group)}});
}

// ---- messages

void AchieveCtrl::handle_16400(const Value& msg) {
    // Records are stored before the event goes out, because it carries no arguments and listeners
    // have to read the data themselves.
    data->handleAchieveList(msg);
    services::GlobalEvent::getInstance().Fire(AchieveConstants::GET_ACHIEVE_LIST);
}

// Stores each finished entry, then floats toasts, writes the recent list and fires one event for
// the whole message. An empty list ends early, with no write and no event.
void AchieveCtrl::handle_16402(const Value& msg) {
    const Value list = takeList(16402, msg["chengjiu"], "chengjiu");
    if (list.elements().empty()) return;
    // The toast shows one achievement at a time, each replacing the one before and leaving its
    // star effect to play out: the last few of the message are the ones to float.
    // Below the opening level nothing is floated, so nothing is looked up: the lookup names an
    // id without a design row in a toast.
    const bool floats = ownLev() >= kOpenLev;
    std::vector<int64_t> floated;
    for (const Value& e : list.elements()) {
        const int64_t bid = e["bid"].toInt(0);
        // The last argument marks the finish as new, which makes the data carry the reached value
        // over to the next stage of the chain.
        data->updateChengjiuHasData(bid, e["time_out"].toInt(0), 0, true);
        if (floats && data->getAchieveVoByBid(bid)) floated.push_back(bid);
        data->updateLocalRecentlyList(bid);
    }
    if (floats) {
        // Skips all but the last kMaxToastsAtOnce ids: with 5 collected, `from` is 2 and indexes
        // 2, 3 and 4 float. The size test comes first because the subtraction is unsigned and 2 -
        // 3 would wrap to a huge index.
        const size_t from =
            floated.size() > kMaxToastsAtOnce ? floated.size() - kMaxToastsAtOnce : 0;
        for (size_t i = from; i < floated.size(); ++i)
            floatAchieveItem(floated[i]);
    }
    // One write after the loop covers every id added, so the device is not written once per entry.
    data->writeLocalRecentlyList();
    services::GlobalEvent::getInstance().Fire(AchieveConstants::UPDATE_ACHIEVE_FINISH);
}

void AchieveCtrl::hander_16403(const Value& msg) {
    const Value list = takeList(16403, msg["chengjiu"], "chengjiu");
    // Each entry gets its own event with its id and value, sent after its record is updated so
    // that a listener reading the record sees the same value.
    for (const Value& e : list.elements()) {
        const int64_t bid = e["bid"].toInt(0);
        data->updateChengjiuData(bid, e["val"].toInt(0), e["time"].toInt(0));
        services::GlobalEvent::getInstance().Fire(AchieveConstants::UPDATE_ACHIEVE_DATA,
                                                  {Value(bid), e["val"]});
        data->updateLocalRecentlyList(bid);
    }
    data->writeLocalRecentlyList();
}

void AchieveCtrl::hander_16404(const Value& msg) {
    // Stands before the code test, so on this platform the server's text is shown for refusals as
    // well as for success.
    if (common::GlobalConstants::getInstance().PLATFORM_NAME == "demo")
        common::message2(msg["msg"].toText());
    // Only code 1 counts as success. Any other code leaves the stored rates as they were.
    if (msg["code"].toInt(0) != 1) return;
    const Value rates = takeList(16404, msg["chengjiu_rate"], "chengjiu_rate");
    for (int64_t i = 1; i <= rates.size(); ++i) {
        const int64_t bid = rates[i]["bid"].toInt(0);
        data->updateAchieveRate(bid, rates[i]["rate"].toInt(0));
        services::GlobalEvent::getInstance().Fire(AchieveConstants::UPDATE_ACHIEVE_RATE,
                                                  {Value(bid), rates[i]["rate"]});
    }
}

// ---- the window

void AchieveCtrl::openView(int64_t nameType, int64_t subIndex, int64_t subIndex2,
                           std::optional<int64_t> achieveBid) {
    if (!view) view = AchievePanel::New();
    // The values are set before the window opens, so it can start on the requested tab. A window
    // that is already open is switched to the tab instead of being opened again.
    view->setOpenValues(nameType, subIndex, subIndex2, achieveBid);
    if (view->isOpen())
        view->openTabByName(nameType);
    else
        view->open();
}

void AchieveCtrl::closeView() {
    // The window is closed but still held, so the next openView finds it and does not build
    // another.
    if (view) view->close();
}

// ---- the toast

engine::NodePtr AchieveCtrl::toastPanel() const {
    return float_panel;
}

void AchieveCtrl::dropToast() {
    // The panel's own touch listener can lead here, so the panel is moved into a local that holds
    // it while it is being removed.
    float_item.reset();
    if (auto panel = std::move(float_panel)) panel->removeFromParent();
}

// Shows one record in the shared toast. The first call builds the panel and the item; while they
// are up, later calls only swap the record and restart the countdown and the star effect.
void AchieveCtrl::floatAchieveItem(int64_t bid) {
    const AchieveVoPtr vo = data->getAchieveVoByBid(bid);
    if (!vo) return;
    const auto& g = common::GlobalConstants::getInstance();
    if (!float_panel) {
        auto panel = engine::Layout::create();
        panel->setName("achieve_toast");
        panel->setContentSize(g.SCREEN_SIZE);
        panel->setAnchorPoint({0.5, 0.5});
        panel->setPosition({g.SCREEN_SIZE.width / 2, g.SCREEN_SIZE.height / 2});
        panel->setTouchEnabled(true);
        // The panel covers the whole screen, so it must let touches through to what lies below.
        // Any touch that ends on it still drops the toast.
        panel->setSwallowTouches(false);
        panel->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) getInstance().dropToast();
        });
        services::ViewManager::getInstance().addToLayerByTag(panel, services::ViewMgrTag::TOP_TAG);
        float_panel = panel;
        // Centred by its left edge: on a screen 720 wide, an item 600 wide would start at x = 60.
        float_item = AchieveItem::New(panel, (g.SCREEN_WIDTH - AchieveItem::WIDTH) / 2, 130, true);
        float_item->setBackground(common::PathTool::getBgRes("bg_13"));
        // A tap opens the achievements tab at the design row's type and type2 with this id chosen.
        // An id without a row opens nothing.
        float_item->addCallBack([](const AchieveVoPtr& record) {
            const Value row = config::worldRow("ChengJiuData", Value(int64_t(record->bid)));
            if (!row.isTable()) return;
            getInstance().openView(2, row["type"].toInt(0), row["type2"].toInt(0), record->bid);
        });
    }
    float_item->setData(vo);
    // Cancels the countdown of the toast before. Without this, a toast shown 4 seconds after
    // another would vanish after 1 second, not 5.
    float_panel->stopAllActions();
    float_item->playSatrAction();
    // The countdown holds the panel weakly and checks that it is still the current one, so a late
    // call can't drop a newer toast. If both are gone they compare equal, and dropToast then finds
    // nothing to remove.
    const std::weak_ptr<engine::Widget> weak = float_panel;
    float_panel->runAction(
        engine::Sequence::create({engine::DelayTime::create(5), engine::CallFunc::create([weak] {
                                      AchieveCtrl& self = getInstance();
                                      if (self.float_panel == weak.lock()) self.dropToast();
                                  })}));
    // The effect is a child of the panel, so dropping the toast takes it away too. A replaced
    // toast's effect stays on the panel beside the new one.
    float_panel->addChild(startAnimate("E60540", {}, g.SCREEN_WIDTH / 2.0, 180.0, false));
}

}  // namespace game
