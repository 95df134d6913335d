#include "config/protocal/cmd_resolve_115.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_115_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_11500", "cs", 11500, ""},
    {"SC_11500", "sc", 11500,
     "lingqi__I;garden_work__T__type@C##volume@C##garden_partner@D|Dsc11500garden_partner|"},
    {"CS_11501", "cs", 11501, "type__C;partner_id__I"},
    {"SC_11501", "sc", 11501, "code__C;msg__s;type__C;partner_id__I;state__C;time_out__I;val__I"},
    {"CS_11502", "cs", 11502, "type__C"},
    {"SC_11502", "sc", 11502, "code__C;msg__s;type__C;volume__C"},
    {"CS_11503", "cs", 11503, "type__C;partner_id__I"},
    {"SC_11503", "sc", 11503, "code__C;msg__s;type__C;partner_id__I"},
    {"SC_11504", "sc", 11504, "type__C;partner_id__I;state__C;time_out__I"},
    {"SC_11505", "sc", 11505, "lingqi__I"},
    {"CS_11506", "cs", 11506, ""},
    {"SC_11506", "sc", 11506, "code__C;msg__s;garden_partner__T__type@C##partner_id@I"},
    {"CS_11507", "cs", 11507, ""},
    {"SC_11507", "sc", 11507, "code__C;msg__s"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc11500garden_partner", "partner_id@I##state@C##time_out@I##val@I"},
};

}  // namespace cmd_resolve_115_tables

void cmd_resolve_115() {
    base::ProtocalCatalogue::getInstance().registerModule(115, cmd_resolve_115_tables::kClasses,
                                                          cmd_resolve_115_tables::kRecords);
}

}  // namespace config
