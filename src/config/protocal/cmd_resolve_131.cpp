#include "config/protocal/cmd_resolve_131.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_131_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_13100", "cs", 13100, ""},
    {"SC_13100", "sc", 13100,
     "f_lev__C;hero_list__T__hero_bid@I##status@C;f_info__T__type@C##is_select@C##"
     "hero_pos_info@D|Dsc13100hero_pos_info|"},
    {"CS_13101", "cs", 13101, "type__C;pos__C;hero_bid__I"},
    {"SC_13101", "sc", 13101,
     "tips__H;msg__s;pos_info__T__type@C##hero_pos_info@D|Dsc13101hero_pos_info|"},
    {"CS_13102", "cs", 13102, "type__C;pos__C;hero_bid__I"},
    {"SC_13102", "sc", 13102,
     "tips__H;msg__s;pos_info__T__type@C##hero_pos_info@D|Dsc13102hero_pos_info|"},
    {"CS_13103", "cs", 13103, ""},
    {"SC_13103", "sc", 13103,
     "tips__H;msg__s;f_lev__C;f_info__T__type@C##is_select@C##"
     "hero_pos_info@D|Dsc13103hero_pos_info|"},
    {"CS_13104", "cs", 13104, "type__C"},
    {"SC_13104", "sc", 13104, "tips__H;msg__s;s_type__C"},
    {"CS_13105", "cs", 13105, ""},
    {"SC_13105", "sc", 13105, "experience__I"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc13100hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc13101hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc13102hero_pos_info", "hero_bid@I##pos@C"},
    {"Dsc13103hero_pos_info", "hero_bid@I##pos@C"},
};

}  // namespace cmd_resolve_131_tables

void cmd_resolve_131() {
    base::ProtocalCatalogue::getInstance().registerModule(131, cmd_resolve_131_tables::kClasses,
                                                          cmd_resolve_131_tables::kRecords);
}

}  // namespace config
