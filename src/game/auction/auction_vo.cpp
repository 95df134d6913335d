/*
 * Copies message fields into a listing by name and announces changes of its is_new mark. initVo
 * feeds each text-keyed field to setValue, which checks the type, stores only a real change and
 * calls Fire for is_new alone.
 */
#include "game/auction/auction_vo.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/auction/auction_events.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

int64_t AuctionVo::*intField(const std::string& name) {
    // An integer field missing from this table is never filled from a message. srv_id is absent
    // because it is a text, which setValue handles by itself.
    static const std::pair<const char*, int64_t AuctionVo::*> fields[] = {
        {"id", &AuctionVo::id},
        {"item_bid", &AuctionVo::item_bid},
        {"item_number", &AuctionVo::item_number},
        {"from_way", &AuctionVo::from_way},
        {"price_assets", &AuctionVo::price_assets},
        {"last_price", &AuctionVo::last_price},
        {"buy_price", &AuctionVo::buy_price},
        {"status", &AuctionVo::status},
        {"end_time", &AuctionVo::end_time},
        {"rid", &AuctionVo::rid},
        {"is_new", &AuctionVo::is_new}};
    for (const auto& [n, member] : fields)
        if (name == n) return member;
    return nullptr;
}

}  // namespace

// Each field stands alone: a bad value is passed over and the rest are still stored, and fields
// the record lacks keep their old value.
void AuctionVo::initVo(const Value& record) {
    if (!record.isTable()) return;
    record.forEach([this](const engine::Key& key, const Value& value) {
        if (key.isText()) setValue(key.asText(), value);
    });
}

bool AuctionVo::setValue(const std::string& name, const Value& value) {
    if (name == "srv_id") {
        if (!value.isText()) {
            engine::logError("AuctionVo %lld: srv_id is not a text; kept",
                             static_cast<long long>(id));
            return false;
        }
        if (value.toText() == srv_id) return false;
        srv_id = value.toText();
        return true;
    }
    const auto member = intField(name);
    if (!member) return false;
    if (!value.isInt()) {
        engine::logError("AuctionVo %lld: %s is not an integer; kept", static_cast<long long>(id),
                         name.c_str());
        return false;
    }
    // An equal value ends here, so setting is_new to 1 twice fires one event.
    if (this->*member == value.toInt()) return false;
    this->*member = value.toInt();
    // Fired after the store, so a listener that reads the listing sees the new value.
    if (member == &AuctionVo::is_new) Fire(name, value);
    return true;
}

void AuctionVo::Fire(const std::string& name, const Value& value) const {
    services::GlobalEvent::getInstance().Fire(AuctionEvent::VOArgs,
                                              {Value(id), Value(name), value});
}

int64_t AuctionVo::remainSeconds() const {
    return static_cast<int64_t>(
        std::floor(static_cast<double>(end_time) - services::GameNet::getInstance().getTime()));
}

}  // namespace game
