/*
 * Describes the messages of module 180 as text schemas and hands them to the shared protocol
 * catalogue in one call. The table covers several separate features, so the ids fall in blocks
 * with gaps: 18016 is followed by 18020, and 18026 by 18030. Data flows one way: constant rows go
 * in, and the function returns nothing. No row refers to a nested record, so the message table is
 * the whole description of the module.
 */
#include "config/protocal/cmd_resolve_180.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_180_tables {

using base::MessageClassDef;

// Semicolons separate a message's fields, and a double underscore splits a name from its type
// code. After T come the fields of one list element, written name@type and joined by ##, up to the
// next semicolon. In SC_18006, task_list therefore has id, num and max, and reward_list starts a
// new field. Ids 18013, 18015, 18032 and 18038 have an sc row and no cs row, so don't assume that
// an sc message has a request with its id. SC_18020 and SC_18021 spell out the same item_list
// element separately; editing one leaves the other as it was.
constexpr MessageClassDef kClasses[] = {
    {"CS_18000", "cs", 18000, ""},
    {"SC_18000", "sc", 18000,
     "code__C;msg__s;lucky_star__C;rest_times__C;list__T__rid@I##srv@s##name@s##star@C"},
    {"CS_18001", "cs", 18001, "type__C;rid__I;srv__s"},
    {"SC_18001", "sc", 18001, "code__C;msg__s;star__C;rest_times__C;rid__I;srv__s;type__C"},
    {"CS_18002", "cs", 18002, ""},
    {"SC_18002", "sc", 18002, "star__C;rid__I;srv__s;name__s"},
    {"CS_18003", "cs", 18003, ""},
    {"SC_18003", "sc", 18003, "type__C;star__C"},
    {"CS_18004", "cs", 18004, ""},
    {"SC_18004", "sc", 18004, "lucky_star__C;rest_times__C"},
    {"CS_18005", "cs", 18005, ""},
    {"SC_18005", "sc", 18005, "code__C;msg__s"},
    {"CS_18006", "cs", 18006, ""},
    {"SC_18006", "sc", 18006,
     "code__C;msg__s;task_list__T__id@I##num@H##max@H;reward_list__T__num@C##state@C;"
     "host_reward__T__target@C##status@C"},
    {"CS_18007", "cs", 18007, "num__C"},
    {"SC_18007", "sc", 18007, "code__C;msg__s;num__C;state__C"},
    {"CS_18008", "cs", 18008, ""},
    {"SC_18008", "sc", 18008, "list__T__id@I"},
    {"CS_18009", "cs", 18009, ""},
    {"SC_18009", "sc", 18009, "skill_list__T__type@I##lev@C##lev_limit@C"},
    {"CS_18010", "cs", 18010, ""},
    {"SC_18010", "sc", 18010, "skill_data__T__type@I##lev_limit@C"},
    {"CS_18011", "cs", 18011, "type__I"},
    {"SC_18011", "sc", 18011, "code__C;msg__s;type__I;lev__C"},
    {"CS_18012", "cs", 18012, "type__I"},
    {"SC_18012", "sc", 18012, "code__C;msg__s;type__I;lev_limit__C"},
    {"SC_18013", "sc", 18013, "rid__I;srv_id__s;career__C;sex__C;lev__C;role_name__s;head_bid__I"},
    {"CS_18014", "cs", 18014, "rid__I;srv_id__s"},
    {"SC_18014", "sc", 18014, "code__C;msg__s"},
    {"SC_18015", "sc", 18015,
     "rid__I;srv_id__s;career__C;sex__C;lev__C;role_name__s;head_bid__I;msg__s"},
    {"CS_18016", "cs", 18016, ""},
    {"SC_18016", "sc", 18016, "code__C;msg__s;host_reward__T__target@C##status@C"},
    {"CS_18020", "cs", 18020, ""},
    {"SC_18020", "sc", 18020,
     "code__C;msg__s;buy_list__T__id@I;notice_list__T__item_bid@I;item_list__T__id@I##"
     "item_bid@I##item_number@I##from_way@C##price_assets@C##last_price@I##buy_price@I##"
     "status@C##end_time@I##rid@I##srv_id@s"},
    {"CS_18021", "cs", 18021, ""},
    {"SC_18021", "sc", 18021,
     "type__C;item_list__T__id@I##item_bid@I##item_number@I##from_way@C##price_assets@C##"
     "last_price@I##buy_price@I##status@C##end_time@I##rid@I##srv_id@s"},
    {"CS_18022", "cs", 18022, "id__I"},
    {"SC_18022", "sc", 18022, "code__C;msg__s;id__I"},
    {"CS_18023", "cs", 18023, "id__I;price__I"},
    {"SC_18023", "sc", 18023, "code__C;msg__s;id__I"},
    {"CS_18024", "cs", 18024, ""},
    {"SC_18024", "sc", 18024,
     "record_list__T__id@I##item_bid@I##item_number@I##assets@C##price@I##end_time@I##"
     "rid@I##srv_id@s"},
    {"CS_18025", "cs", 18025, ""},
    {"SC_18025", "sc", 18025,
     "record_list__T__item_bid@I##item_number@I##type@C##assets@C##price@I##rid@I##"
     "srv_id@s##buy_time@I"},
    {"CS_18026", "cs", 18026, "item_bid__I;type__C"},
    {"SC_18026", "sc", 18026, "code__C;msg__s;item_bid__I;type__C;notice_list__T__item_bid@I"},
    {"CS_18030", "cs", 18030, ""},
    {"SC_18030", "sc", 18030, "status__C;end_time__I;val__I;rest_wipe_times__C"},
    {"CS_18031", "cs", 18031, "rid__I;srv_id__s"},
    {"SC_18031", "sc", 18031, "code__C;msg__s;rest_wipe_times__C"},
    {"SC_18032", "sc", 18032, "rid__I;srv_id__s;to_rid__I;to_srv_id__s"},
    {"CS_18033", "cs", 18033, ""},
    {"SC_18033", "sc", 18033,
     "throw_status__C;point__C;position__C;rank__C;rank_list__T__rank@C##rid@I##"
     "srv_id@s##name@s##sex@C##career@C##head_bid@I##point@C##position@C"},
    {"CS_18034", "cs", 18034, ""},
    {"SC_18034", "sc", 18034, "code__C;msg__s;point__C"},
    {"CS_18035", "cs", 18035, ""},
    {"SC_18035", "sc", 18035, "code__C;msg__s"},
    {"CS_18036", "cs", 18036, ""},
    {"SC_18036", "sc", 18036,
     "code__C;msg__s;index__C;status__C;question__s;select_list__T__id@C##select@s;"
     "answer__C;my_answer__C;is_right__C;end_time__I;right_num__C"},
    {"CS_18037", "cs", 18037, "index__C;select_id__C"},
    {"SC_18037", "sc", 18037, "code__C;msg__s"},
    {"SC_18038", "sc", 18038, "ui_code__C"},
};

}  // namespace cmd_resolve_180_tables

// The module number agrees with the ids: 18038 / 100 is 180 in integer division. A row with an id
// outside 18000 to 18099 would break that pattern.
void cmd_resolve_180() {
    // The empty braces take the place of the record table, which this module does without because
    // no schema here uses type code D.
    base::ProtocalCatalogue::getInstance().registerModule(180, cmd_resolve_180_tables::kClasses,
                                                          {});
}

}  // namespace config
