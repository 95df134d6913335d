#include "config/protocal/cmd_resolve_108.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_108_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_10800", "cs", 10800, ""},
    {"SC_10800", "sc", 10800,
     "mail__T__id@I##from_name@s##subject@s##content@s##assets@D|Dsc10800assets|##"
     "items@D|Dsc10800items|##send_time@I##read_time@I##time_out@I"},
    {"CS_10801", "cs", 10801, "id__I"},
    {"SC_10801", "sc", 10801, "id__I;code__C;msg__s"},
    {"CS_10802", "cs", 10802, ""},
    {"SC_10802", "sc", 10802, "ids__T__id@I##read_time@I;msg__s"},
    {"CS_10803", "cs", 10803, ""},
    {"SC_10803", "sc", 10803,
     "id__I;from_name__s;subject__s;content__s;assets__T__label@C##val@I;items__T__bid@I##"
     "quantity@C;send_time__I;read_time__I;time_out__I"},
    {"SC_10804", "sc", 10804, "ids__T__id@I;msg__s"},
    {"CS_10805", "cs", 10805, "id__I"},
    {"SC_10805", "sc", 10805, "id__I;code__C;msg__s;read_time__I;is_delete__C"},
    {"CS_10810", "cs", 10810, "issue_type__C;title__s;content__s"},
    {"SC_10810", "sc", 10810, "code__C;msg__s"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc10800assets", "label@C##val@I"},
    {"Dsc10800items", "bid@I##quantity@C"},
};

}  // namespace cmd_resolve_108_tables

void cmd_resolve_108() {
    base::ProtocalCatalogue::getInstance().registerModule(108, cmd_resolve_108_tables::kClasses,
                                                          cmd_resolve_108_tables::kRecords);
}

}  // namespace config
