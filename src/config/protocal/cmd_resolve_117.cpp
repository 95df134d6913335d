#include "config/protocal/cmd_resolve_117.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_117_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_11700", "cs", 11700, ""},
    {"SC_11700", "sc", 11700,
     "free_times__C;all_times__C;reward_coin__I;one_name__s;one_coin__I;"
     "record_server__T__name@s##id@C##val@I;record_self__T__id@C##val@I"},
    {"CS_11701", "cs", 11701, ""},
    {"SC_11701", "sc", 11701, "code__C;msg__s;id__C"},
    {"CS_11702", "cs", 11702, ""},
    {"SC_11702", "sc", 11702, "code__C;msg__s"},
    {"CS_11703", "cs", 11703, ""},
    {"SC_11703", "sc", 11703,
     "get_times__C;all_times__C;reward_gold__I;one_name__s;one_coin__I;"
     "record_server__T__name@s##id@C##val@I;record_self__T__id@C##val@I"},
    {"CS_11704", "cs", 11704, ""},
    {"SC_11704", "sc", 11704, "code__C;msg__s;id__C"},
    {"CS_11705", "cs", 11705, ""},
    {"SC_11705", "sc", 11705, "code__C;msg__s"},
    {"CS_11706", "cs", 11706, ""},
    {"SC_11706", "sc", 11706, "time__I"},
    {"CS_11707", "cs", 11707, ""},
    {"SC_11707", "sc", 11707, "record_server__T__name@s##id@C##val@I"},
    {"CS_11708", "cs", 11708, ""},
    {"SC_11708", "sc", 11708, "code__C;msg__s;id__C"},
    {"CS_11709", "cs", 11709, ""},
    {"SC_11709", "sc", 11709, "code__C;msg__s"},
    {"CS_11710", "cs", 11710, ""},
    {"SC_11710", "sc", 11710, "get_times__C;record_server__T__name@s##id@C;record_self__T__id@C"},
    {"CS_11711", "cs", 11711, ""},
    {"SC_11711", "sc", 11711, "code__C;msg__s;id__C"},
    {"CS_11712", "cs", 11712, "count__C"},
    {"SC_11712", "sc", 11712, "code__C;msg__s;Items__T__bid@I##num@C"},
    {"CS_11713", "cs", 11713, ""},
    {"SC_11713", "sc", 11713, "code__C;msg__s"},
    {"CS_11714", "cs", 11714, ""},
    {"SC_11714", "sc", 11714, "get_times__H;record_server__T__name@s##id@I;record_self__T__id@I"},
    {"CS_11715", "cs", 11715, ""},
    {"SC_11715", "sc", 11715, "code__C;msg__s;id__I"},
    {"CS_11716", "cs", 11716, "count__C"},
    {"SC_11716", "sc", 11716, "code__C;msg__s;Items__T__bid@I##num@C"},
    {"CS_11717", "cs", 11717, ""},
    {"SC_11717", "sc", 11717,
     "timestamp__I;free_time__C;holiday_name__s;reward_list__T__index@C##id@I##item_bid@I##"
     "cnt@H##is_effect@C;record_server__T__name@s##item_bid@I##cnt@H;"
     "show_list__T__item_bid@I##cnt@I"},
    {"CS_11718", "cs", 11718, "pay_type__C"},
    {"SC_11718", "sc", 11718,
     "code__C;msg__s;id__I;reward_id__I;record_server__T__name@s##item_bid@I##cnt@H"},
    {"CS_11719", "cs", 11719, "pay_type__C"},
    {"SC_11719", "sc", 11719, "code__C;msg__s;record_server__T__name@s##item_bid@I##cnt@H"},
    {"CS_11720", "cs", 11720, ""},
    {"SC_11720", "sc", 11720,
     "code__C;msg__s;free_time__C;reward_list__T__index@C##id@I##item_bid@I##cnt@H##"
     "is_effect@C"},
    {"CS_11721", "cs", 11721, ""},
    {"SC_11721", "sc", 11721, "code__C;msg__s"},
    {"CS_11722", "cs", 11722, ""},
    {"SC_11722", "sc", 11722, "get_times__H;record_server__T__name@s##id@I;record_self__T__id@I"},
    {"CS_11723", "cs", 11723, ""},
    {"SC_11723", "sc", 11723, "code__C;msg__s;id__I"},
    {"CS_11724", "cs", 11724, "count__C"},
    {"SC_11724", "sc", 11724, "code__C;msg__s;Items__T__bid@I##num@C"},
    {"CS_11725", "cs", 11725, ""},
    {"SC_11725", "sc", 11725, "get_times__H;record_server__T__name@s##id@I;record_self__T__id@I"},
    {"CS_11726", "cs", 11726, ""},
    {"SC_11726", "sc", 11726, "code__C;msg__s;id__I"},
    {"CS_11727", "cs", 11727, "count__C"},
    {"SC_11727", "sc", 11727, "code__C;msg__s;Items__T__bid@I##num@C"},
};

}  // namespace cmd_resolve_117_tables

void cmd_resolve_117() {
    base::ProtocalCatalogue::getInstance().registerModule(117, cmd_resolve_117_tables::kClasses,
                                                          {});
}

}  // namespace config
