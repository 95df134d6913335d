/*
 * Feeds the endless formation tests with canned server messages and records what the client fires
 * in return. SetUp() runs the base setup first, then replaces the partner design table and
 * subscribes to six formation events, whose arrivals become text lines in `events`. The send
 * helpers build JSON for play() and paste their string arguments into it unescaped, so callers
 * pass finished JSON; formEntry() makes the pieces that sendForms() takes joined in a list.
 */
#include "game/endless/partner/endless_form_fixture.h"

#include "game/endless/endless_const.h"
#include "services/global_event.h"

namespace endless_form_testing {

using engine::Value;

namespace {

constexpr const char* kPartnerBase = R"({"PartnerBase": {
  "30101": {"bid": 30101, "name": "青锋", "career": 1, "resource": 30101, "is_show": 1},
  "30102": {"bid": 30102, "name": "紫烟", "career": 2, "resource": 30102, "is_show": 1},
  "30103": {"bid": 30103, "name": "铁壁", "career": 3, "resource": 30103, "is_show": 1},
  "30104": {"bid": 30104, "name": "玄灵", "career": 4, "resource": 30104, "is_show": 1},
  "30105": {"bid": 30105, "name": "隐者", "career": 1, "resource": 30105, "is_show": 0}
}})";

}  // namespace

void EndlessFormTest::SetUp() {
    DailyTest::SetUp();
    patch("config/config_partner_base", kPartnerBase);
    auto& bus = services::GlobalEvent::getInstance();
    namespace E = game::EndLessConst;
    for (const char* e : {E::INFO_CALL_BACK, E::UPDATE_POS_ITEMS, E::SELECTED_TYPE,
                          E::HELP_CALL_BACK, E::MY_HIRE_LIST, E::HERO_POWER_CHANGE}) {
        bus.Bind(e, [this, e](const services::EventArgs& a) {
            // substr() cuts by length, not by matching: the thirteen characters of the prefix go,
            // so an event named "EndLessConst.HERO_POWER_CHANGE" with the argument 300 is kept as
            // "HERO_POWER_CHANGE 300". A name shorter than the prefix would throw
            // std::out_of_range.
            std::string line = std::string(e).substr(std::string("EndLessConst.").size());
            for (const Value& v : a)
                line += " " + v.toText();
            events.push_back(line);
        });
    }
}

void EndlessFormTest::givePartners(const std::string& bagJson) {
    play(R"([{"send": 11200, "fields": {"volume": 20, "volume_open": 20, "partner_bag": )" +
         bagJson + "}}]");
}

std::string EndlessFormTest::formEntry(int64_t type, int64_t lev, const std::string& heroes,
                                       const std::string& members, const std::string& partners) {
    return R"({"type": )" + std::to_string(type) + R"(, "f_lev": )" + std::to_string(lev) +
           R"(, "hero_pos_info": )" + heroes + R"(, "member_pos_info": )" + members +
           R"(, "partner_pos_info": )" + partners + "}";
}

void EndlessFormTest::sendForms(int64_t flag, int64_t selectType, const std::string& entries) {
    play(R"([{"send": 18700, "fields": {"flag": )" + std::to_string(flag) + R"(, "select_type": )" +
         std::to_string(selectType) + R"(, "info_list": )" + entries + "}}]");
}

void EndlessFormTest::sendHired(int64_t rid, const std::string& srvId,
                                const std::string& partners) {
    // srvId gets its quotes here, so it is passed bare, as s2_1, while partners brings its own
    // brackets.
    play(R"([{"send": 18714, "fields": {"rid": )" + std::to_string(rid) + R"(, "srv_id": ")" +
         srvId + R"(", "partner_list": )" + partners + "}}]");
}

}  // namespace endless_form_testing
