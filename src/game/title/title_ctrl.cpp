#include "game/title/title_ctrl.h"

#include "engine/core/log.h"
#include "game/message_fields.h"
#include "game/server_list.h"
#include "game/title/title_events.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

void TitleCtrl::config() {
    cur_bid_ = 0;
    titles_.clear();
    asked_.clear();
}

void TitleCtrl::registerProtocals() {
    RegisterProtocal(14901, "handle_14901");
    defineHandler("handle_14901", [this](const Value& msg) { handle14901(msg); });
}

std::optional<PendingRequestsBase::Ticket> TitleCtrl::send14901() {
    return asked_.send(true);
}

void TitleCtrl::handle14901(const Value& msg) {
    const MessageFields fields(14901, msg);
    // Only an answer to a request of this connection is announced: a list asked before a
    // reconnect, or never asked, opens nothing that waits for one.
    const auto asked = asked_.take();
    // Without its list the answer says nothing about the titles held: the list kept stays and
    // nothing is announced (logged by MessageFields).
    const Value* list = fields.find("xs_title_list");
    if (!list) return;
    if (fields.has("cur_bid")) cur_bid_ = fields.integer("cur_bid");

    std::vector<TitleVo> titles;
    Value announced = Value::table();
    for (const Value& entry : takeList(14901, *list, "xs_title_list")) {
        if (!entry.isTable() || !entry["bid"].isInt()) {
            engine::logError("TitleCtrl: 14901 title entry without a bid skipped");
            continue;
        }
        TitleVo vo;
        vo.bid = entry["bid"].toInt();
        vo.left_time = entry["left_time"].toInt(0);
        titles.push_back(vo);
        Value rec = Value::table();
        rec.set("bid", Value(vo.bid));
        rec.set("left_time", Value(vo.left_time));
        announced.append(rec);
    }
    titles_ = std::move(titles);
    if (asked) services::GlobalEvent::getInstance().Fire(TitleEvent::INIT_DATA_LIST, {announced});
}

}  // namespace game
