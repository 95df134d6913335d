/*
 * Carries the fate stone requests and answers between the server and FateStoneData. A sender puts
 * out a request, the handler bound to the same number receives the answer, and the handler then
 * changes the state, fires an event or both. The worn stones come from a delayed fetch set off by
 * the first scene start and by each relink. Put-ons are also noted in put_on_waits until answered,
 * so two can't overlap on one stone or slot. config drops the data, windows and waits and fills
 * the feature links again.
 */
#include "game/fatestone/fate_stone_ctrl.h"

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/goods_vo.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/destiny_tables.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/fate_stone_data.h"
#include "game/fatestone/pack/fate_stone_tips.h"
#include "game/fatestone/view/fate_stone_main_panel.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "services/global_time_ticket.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

// Shows the server's own text and stays silent when the message has none, so handlers can call it
// before looking at the result code.
void toast(const MessageFields& f) {
    if (const Value* msg = f.find("msg"); msg && !msg->toText().empty())
        common::message2(msg->toText());
}

// Nil means the field was unusable, while an empty table is a valid answer that gets applied.
// Callers must keep the two apart, or a malformed message would wipe the worn stones.
Value listOf(const Value& msg, const char* name, uint32_t number) {
    const Value& list = msg[name];
    if (list.isTable()) return list;
    engine::logError("fate stones %u: %s is not a list, the worn stones stay as they were", number,
                     name);
    return Value();
}

}  // namespace

FateStoneCtrl::FateStoneCtrl() = default;
FateStoneCtrl::~FateStoneCtrl() = default;

// Made on first use and again after config has dropped it, so a reference from here must not be
// kept across a config call.
FateStoneData& FateStoneCtrl::getData() {
    if (!data) data = std::make_unique<FateStoneData>(*this);
    return *data;
}

void FateStoneCtrl::config() {
    // The window is closed and released before the data goes, so its closing still finds the state
    // in place.
    if (mainPanel && mainPanel->isOpen()) mainPanel->close();
    mainPanel.reset();
    data.reset();
    strength_panel.reset();
    resolve_panel.reset();
    // Waits left from before the reset would go on refusing put-ons for their stones and slots,
    // since nothing else here clears them but an answer.
    put_on_waits.clear();
    // A fetch still waiting would otherwise fire into the freshly reset state.
    services::GlobalTimeTicket::getInstance().remove(kFetchTimer);
    fillLinks();
}

void FateStoneCtrl::fillLinks() {
    using Args = std::vector<Value>;
    FeatureLinks::fill("FateStoneCtrl.getBagListByCode", [this](const Args& a) {
        // Callers get a table in every case: a missing bag code and an unknown bag both give an
        // empty one.
        if (a.empty()) return Value::table();
        const auto* items = getData().getBagListByCode(a[0].toInt());
        return items ? FateStoneData::toValue(*items) : Value::table();
    });
    FeatureLinks::fill("FateStoneCtrl.openMainPanel", [this](const Args& a) {
        const Value tab = a.empty() ? Value() : a[0];
        std::optional<int64_t> partner;
        // A second argument that isn't a number is treated as no partner at all, not as partner 0.
        if (a.size() > 1 && a[1].isNumber()) partner = a[1].toInt();
        openMainPanel(tab, partner);
        return Value();
    });
    FeatureLinks::fill("FateStoneCtrl.closeMainPanel", [this](const Args&) {
        closeMainPanel();
        return Value();
    });
    // The stone's tips for every caller: (stone, worn stone, option, is role, wearer) with the
    // wear button, or (stone, {x, y}) for the stone alone; the answer is their {root_wnd,
    // btn_list}, nil when nothing opened.
    FeatureLinks::fill("RoleEquipTips.openFateStone", [](const Args& a) {
        const common::GoodsVoPtr stone = a.empty() ? nullptr : common::GoodsVo::ptrOf(a[0]);
        if (!stone) {
            engine::logError("fate stones: the stone tips were asked without a stone");
            return Value();
        }
        std::shared_ptr<FateStoneTips> tips;
        // The argument count picks the form. Five or more read a[1] as the worn stone and a[3],
        // a[4] as the wearer; with fewer, a[1] is read as a position, which counts only when both
        // x and y are numbers.
        if (a.size() >= 5) {
            tips = FateStoneTips::open(stone, common::GoodsVo::ptrOf(a[1]),
                                       FateStoneTips::Wearer{a[3].truthy(), a[4]}, {}, nullptr);
        } else {
            std::optional<engine::Vec2> at;
            if (a.size() > 1 && a[1]["x"].isNumber() && a[1]["y"].isNumber())
                at = engine::Vec2{a[1]["x"].toNumber(), a[1]["y"].toNumber()};
            tips = FateStoneTips::open(stone, nullptr, {}, at, nullptr);
        }
        return tips ? tips->record() : Value();
    });
    FeatureLinks::fill("FateStoneCtrl.getRoleFateStoneList", [this](const Args&) {
        const auto* items = getData().getRoleFateStoneList();
        return items ? FateStoneData::toValue(*items) : Value::table();
    });
}

void FateStoneCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // A set-up after a director reset binds again from scratch.
    for (auto* h : {&scene_start_evt, &relink_evt, &cicada_info_evt}) {
        if (*h) bus.UnBind(*h);
        *h = 0;
    }
    scene_start_evt =
        bus.Bind(SceneEvent::SCENE_START, [this](const auto&) { onFirstSceneStart(); });
    relink_evt =
        bus.Bind(DengluEvent::RE_LINK_GAME, [this](const auto&) { initAllBackPackData(); });
    cicada_info_evt =
        bus.Bind(GOLDEN_CICADA_MAININFO, [this](const auto&) { onFirstCicadaSummary(); });
}

void FateStoneCtrl::onFirstSceneStart() {
    // The handle doubles as the "still to do" flag: 0 means this has run. Clearing it after UnBind
    // also keeps registerEvents from unbinding a dead handle.
    if (!scene_start_evt) return;
    services::GlobalEvent::getInstance().UnBind(scene_start_evt);
    scene_start_evt = 0;
    initAllBackPackData();
    const Value lev = common::GameData::getInstance().getRoleVo()["lev"];
    const Value openLev = base::Config::get("DunEscort2Const")["open_lev"];
    // Both levels must be numbers; if either is missing, the summary isn't requested, and the red
    // dot waits for a summary from elsewhere.
    if (lev.isNumber() && openLev.isNumber() && lev.toInt() >= openLev.toInt())
        GoldenCicadeCtrl::getInstance().sender19808();
}

// Only the first summary after registration sets the red dot; later ones leave it alone, so a dot
// cleared by opening the window isn't lit again from here.
void FateStoneCtrl::onFirstCicadaSummary() {
    if (!cicada_info_evt) return;
    services::GlobalEvent::getInstance().UnBind(cicada_info_evt);
    cicada_info_evt = 0;
    // The sweep map is asked only when the golden cicada has no free tag.
    const bool on = GoldenCicadeCtrl::getInstance().getData().isFreeTag() ||
                    FeatureLinks::call("SweepMapCtrl.isFullSinew").truthy();
    FeatureLinks::call("NavCtrl.tishiHandler", {Value("FUN_FATESTONE"), Value(on)});
}

void FateStoneCtrl::initAllBackPackData() {
    const int64_t lev = common::GameData::getInstance().getRoleVo()["lev"].toInt(1);
    // With an opening level of 40, a level 39 role already fetches and a level 38 role doesn't. A
    // missing level counts as 1.
    if (lev < config::destinyStatic("role_lev") - 1) return;
    // The shared timer name makes a scene start and a relink within the delay end in one request,
    // not two.
    services::GlobalTimeTicket::getInstance().add([this] { sender21430(); }, kFetchDelay, 1,
                                                  kFetchTimer);
}

FateStoneMainPanel& FateStoneCtrl::getMainPanel() {
    if (!mainPanel) mainPanel = FateStoneMainPanel::New(*this);
    return *mainPanel;
}

void FateStoneCtrl::openMainPanel(const Value& tab, std::optional<int64_t> partnerId) {
    const int64_t open = config::destinyStatic("role_lev");
    // Compares with the full opening level, unlike the fetch: at 40, a level 39 role has its
    // stones fetched but still gets the toast here.
    if (common::GameData::getInstance().getRoleVo()["lev"].toInt(1) < open) {
        common::message(common::StringFormat("功能{0}级开启，请努力升级吧！", {Value(open)}));
        return;
    }
    // Comes after the level check, so a refused attempt leaves the red dot lit.
    FeatureLinks::call("NavCtrl.tishiHandler", {Value("FUN_FATESTONE"), Value(false)});
    getMainPanel().openTabByName(tab, partnerId);
}

// Closes the window but keeps the object, which the next opening reuses; config is what releases
// it.
void FateStoneCtrl::closeMainPanel() {
    if (mainPanel && mainPanel->isOpen()) mainPanel->close();
}

void FateStoneCtrl::registerProtocals() {
    // The same built name, such as "hander21430", goes to both calls, which is what ties a message
    // number to its member function. A new answer needs its own bind line below.
    const auto bind = [this](uint32_t number, void (FateStoneCtrl::*fn)(const Value&)) {
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& m) { (this->*fn)(m); });
    };
    bind(21430, &FateStoneCtrl::hander21430);
    bind(21431, &FateStoneCtrl::hander21431);
    bind(21432, &FateStoneCtrl::hander21432);
    bind(21433, &FateStoneCtrl::hander21433);
    bind(21434, &FateStoneCtrl::hander21434);
}

void FateStoneCtrl::sender21430() const {
    sendRequest(21430);
}

bool FateStoneCtrl::sender21431(int64_t bagItemId, int64_t eqmItemId, int64_t slot,
                                int64_t partnerId) {
    // A second put-on into the same slot before the first is answered would name a stone that
    // slot no longer holds.
    if (put_on_waits.waits([&](const PutOn& p) {
            // While stone 11 waits for slot 2 of partner 5, stone 11 is refused everywhere and any
            // stone is refused for that slot of that partner. Stone 12 into slot 3 still goes out.
            return p.bagItemId == bagItemId || (p.slot == slot && p.partnerId == partnerId);
        })) {
        engine::logInfo("fate stones: put-on of stone %lld refused, one still waits for its answer",
                        static_cast<long long>(bagItemId));
        common::message(std::string("请求处理中，请稍候"));
        return false;
    }
    // Noting the wait and sending are one step here; hander21431 takes the note out again when the
    // answer comes.
    return put_on_waits
        .send({bagItemId, slot, partnerId}, {{"bag_item_id", Value(bagItemId)},
                                             {"eqm_item_id", Value(eqmItemId)},
                                             {"eqm_pos", Value(slot)},
                                             {"hero_id", Value(partnerId)}})
        .has_value();
}

void FateStoneCtrl::sender21432(int64_t eqmItemId, int64_t bagItemId, int64_t bagPos,
                                int64_t partnerId) const {
    sendRequest(21432, {{"eqm_item_id", Value(eqmItemId)},
                        {"bag_item_id", Value(bagItemId)},
                        {"bag_pos", Value(bagPos)},
                        {"hero_bid", Value(partnerId)}});
}

void FateStoneCtrl::sender21433(const Value& list) const {
    sendRequest(21433, {{"list", list}});
}

bool FateStoneCtrl::sender21434(int64_t bagCode, int64_t itemId) const {
    // A request that yields no result counts as not sent.
    return sendRequest(21434, {{"bag_code", Value(bagCode)}, {"item_id", Value(itemId)}})
        .value_or(false);
}

void FateStoneCtrl::hander21430(const Value& msg) {
    const MessageFields f(21430, msg);
    FateStoneData& state = getData();
    // Each list is applied on its own, so an unusable role_eqm doesn't keep partner_eqm from being
    // taken over.
    const auto apply = [&](const char* name, int64_t bag) {
        const Value list = listOf(msg, name, 21430);
        if (list.isNil()) return;
        Value data = Value::table();
        data.set("bag_code", Value(bag));
        data.set("bag_list", list);
        state.initBagPackList(data);
    };
    apply("role_eqm", Bag_Code::FATESTONE_ROLEPACK);
    apply("partner_eqm", Bag_Code::FATESTONE_HEROPACK);
}

void FateStoneCtrl::hander21431(const Value& msg) {
    const MessageFields f(21431, msg);
    // The answer ends the wait of the put-on it names; one that names no stone, the oldest.
    const int64_t bagItemId = f.integer("bag_item_id", 0);
    // Done before the result code is read, so a refusal frees the stone and slot too; otherwise
    // later put-ons there would stay blocked.
    if (bagItemId > 0)
        put_on_waits.take([bagItemId](const PutOn& p) { return p.bagItemId == bagItemId; });
    else
        put_on_waits.take();
    // Only code 1 is success; a message without a code falls to 0 and is handled as a refusal.
    if (f.integer("code", 0) == 1) {
        toast(f);
        getData().putOnFateStoneFunc(msg);
        return;
    }
    // Refused: the bag and the slot stay as they were, and the player hears why.
    const Value* why = f.find("msg");
    common::message(why && !why->toText().empty() ? why->toText() : std::string("镶嵌失败"));
}

void FateStoneCtrl::hander21432(const Value& msg) {
    const MessageFields f(21432, msg);
    toast(f);
    // The text is shown either way, but the stone leaves its slot only on code 1.
    if (f.integer("code", 0) == 1) getData().putOffFateStoneFunc(msg);
}

void FateStoneCtrl::hander21433(const Value& msg) {
    const MessageFields f(21433, msg);
    toast(f);
    if (f.integer("code", 0) != 1) return;
    // Nothing is stored here: the gain and the new total reach listeners only through this event.
    services::GlobalEvent::getInstance().Fire(
        FateStoneConst::RESOLVE_FATESTONE_SUCC,
        {Value(f.integer("add_val")), Value(f.integer("val"))});
}

void FateStoneCtrl::hander21434(const Value& msg) {
    const MessageFields f(21434, msg);
    toast(f);
    if (f.integer("code", 0) != 1) return;
    const int64_t bag = f.integer("bag_code");
    const int64_t id = f.integer("item_id");
    const int64_t lev = f.integer("new_lev");
    common::GoodsVoPtr vo;
    // Stones in the bag belong to the backpack's data, worn ones to FateStoneData, so the bag code
    // decides where to look. If the backpack has no data yet, vo stays null.
    if (bag == Bag_Code::FATESTONE_PACK) {
        BackPackCtrl& pack = BackPackCtrl::getInstance();
        if (pack.hasData()) vo = pack.getData().getBagItemById(bag, id);
    } else {
        vo = getData().getFateStoneById(bag, id);
    }
    if (vo) {
        // The held record is changed in place, so the state and other holders of the same pointer
        // see the new level without a fresh fetch.
        vo->setGoodsAttr("intensify_lev", Value(lev));
        // Each attribute list is replaced only when the message carries it; an absent one leaves
        // the old values standing.
        if (const Value* list = f.find("attrs_ext_list")) vo->setGoodsAttr("attrs_ext_list", *list);
        if (const Value* list = f.find("attrs_ext")) vo->setGoodsAttr("attrs_ext", *list);
    }
    // Fired after the record is updated, so listeners already read the new values. It also goes
    // out when the stone wasn't found and whatever is_suc says, so listeners must check that flag
    // themselves.
    services::GlobalEvent::getInstance().Fire(
        FateStoneConst::STRENGTH_FATESTONE_SUCC,
        {Value(bag), Value(id), Value(f.integer("is_suc")), Value(lev)});
}

std::optional<engine::Value> FateStoneCtrl::taggedTab() const {
    // The order matters: the pointer is tested before the window is asked anything. A window never
    // made, a closed one and an open one without a tag all give nullopt.
    if (!mainPanel || !mainPanel->isOpen() || mainPanel->panel_tag.empty()) return std::nullopt;
    return mainPanel->getCurTabbarName();
}

}  // namespace game
