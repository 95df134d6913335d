#include "game/login/denglu_mgr.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "common/toasts.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/pending_requests.h"
#include "game/role/role_ctrl.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

void DengluMgr::config() {
    worldLev_ = Value();
    serverState_ = 0;
    changeUsr_ = false;
    loggedIn_ = false;
    is_re_connect = false;
    // self(): reading the count never starts this service's set-up.
    PendingRequestsBase::setReloginCount([] { return DengluMgr::self().relogins(); });
    FeatureLinks::fill("DengluMgr.getServerState",
                       [this](const std::vector<Value>&) { return Value(getServerState()); });
    FeatureLinks::fill("DengluMgr.getChangeUsrState",
                       [this](const std::vector<Value>&) { return Value(getChangeUsrState()); });
    FeatureLinks::fill("DengluMgr.getWorldLev",
                       [this](const std::vector<Value>&) { return getWorldLev(); });
    // A connection that was open and is gone is a lost connection for the whole game: what
    // waits on it (answers, paid requests, a fight) hears EventId::DISCONNECT with its flag set.
    // A connect that never opened is not.
    // The net layer calls a copy of the listener: what it remembers is shared.
    auto& net = services::GameNet::getInstance();
    auto open = std::make_shared<bool>(net.IsLoginServerConnect());
    net.setStateListener([open](services::GameNet::State state) {
        using State = services::GameNet::State;
        const bool wasOpen = std::exchange(*open, state == State::Connected);
        if (state == State::Disconnected && wasOpen)
            services::GlobalEvent::getInstance().Fire(EventId::DISCONNECT, {Value(true)});
    });
}

void DengluMgr::registerProtocals() {
    for (const uint32_t n : {10102u, 10103u}) {
        RegisterProtocal(n);
        defineHandler("handle_" + std::to_string(n),
                      [this, n](const Value& msg) { onLogin(n, msg); });
    }
    RegisterProtocal(10398);
    defineHandler("handle_10398", [this](const Value& msg) { onServerTime(msg); });
}

void DengluMgr::sendRole(uint32_t number, int64_t rid, const std::string& srvId) const {
    sendRequest(number, {{"rid", Value(rid)}, {"srv_id", Value(srvId)}});
}

void DengluMgr::loginRole(int64_t rid, const std::string& srvId) const {
    sendRole(10102, rid, srvId);
}

void DengluMgr::reLoginRole(int64_t rid, const std::string& srvId) const {
    sendRole(10103, rid, srvId);
}

void DengluMgr::requestServerTime() const {
    sendRequest(10398);
}

void DengluMgr::onLogin(uint32_t number, const Value& msg) {
    // A server time of 0 would put the clock at 1970: it is refused like an absent one.
    const MessageFields fields(number, msg, {{"timestamp", 1, 4294967295LL}});
    if (!fields.known()) return;
    if (fields.integer("code", 0) != 1) {
        if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
            common::message(text->toText());
        return;
    }
    if (fields.has("timestamp"))
        services::GameNet::getInstance().setServerTime(
            static_cast<double>(fields.integer("timestamp")));
    if (fields.has("world_lev")) worldLev_ = Value(fields.integer("world_lev"));
    loggedIn_ = true;
    changeUsr_ = false;
    RoleCtrl::getInstance().requestRoleData();
    if (afterLogin_) afterLogin_();
    if (number == 10103) {
        ++relogins_;
        services::GlobalEvent::getInstance().Fire(DengluEvent::RE_LINK_GAME);
    }
}

void DengluMgr::onServerTime(const Value& msg) {
    const MessageFields fields(10398, msg, {{"time", 1, 4294967295LL}});
    if (fields.has("time"))
        services::GameNet::getInstance().setServerTime(static_cast<double>(fields.integer("time")));
}

namespace {

// The characters random names are drawn from: surnames, then given-name characters per sex.
constexpr std::array<const char*, 24> kSurnames = {
    "李", "王", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴",   "徐",   "孙",
    "林", "萧", "叶", "苏", "沈", "顾", "云", "楚", "白", "慕容", "上官", "欧阳"};
constexpr std::array<const char*, 24> kMaleChars = {"风", "云", "天", "龙", "飞", "剑", "羽", "轩",
                                                    "辰", "逸", "昊", "霖", "尘", "峰", "远", "青",
                                                    "鸿", "玄", "墨", "川", "凌", "霄", "武", "宇"};
constexpr std::array<const char*, 24> kFemaleChars = {
    "月", "雪", "灵", "婉", "柔", "瑶", "琳", "嫣", "晴", "芷", "萱", "璃",
    "紫", "烟", "梦", "兰", "蝶", "韵", "若", "诗", "清", "语", "霜", "思"};

}  // namespace

std::string DengluMgr::getSystemName(int64_t sex) {
    const auto& given = sex == 1 ? kFemaleChars : kMaleChars;
    const auto pick = [this](const auto& list) {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(names_)];
    };
    std::string name = pick(kSurnames);
    const int length = std::uniform_int_distribution<int>(1, 2)(names_);
    for (int i = 0; i < length; ++i)
        name += pick(given);
    return name;
}

}  // namespace game
