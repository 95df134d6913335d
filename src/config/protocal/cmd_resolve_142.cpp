/*
 * Registers module 142's messages and their single nested record with the shared catalogue. The
 * rows up to 14207 name a mission by mission_bid, while those from 14210 to 14212 use bid. Both
 * tables go in through the one call in cmd_resolve_142.
 */
#include "config/protocal/cmd_resolve_142.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_142_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// SC_14203 holds as top-level fields the same nine values, in the same order, that SC_14202 holds
// as columns of refresh_list, so the two specs should change together. SC_14214 and SC_14215 have
// no cs row.
constexpr MessageClassDef kClasses[] = {
    {"CS_14200", "cs", 14200, ""},
    {"SC_14200", "sc", 14200, "code__C;msg__s"},
    {"CS_14201", "cs", 14201, "rid__I;srv_id__s;name__s"},
    {"SC_14201", "sc", 14201, "rid__I;srv_id__s;code__C;msg__s"},
    {"CS_14202", "cs", 14202, ""},
    {"SC_14202", "sc", 14202,
     "lave_count__I;refresh_list__T__rid@I##srv_id@s##name@s##mission_bid@I##status@I##"
     "quality@C##refresh_count@C##all_refresh_count@C##brush_count@C"},
    {"CS_14203", "cs", 14203, ""},
    {"SC_14203", "sc", 14203,
     "rid__I;srv_id__s;name__s;mission_bid__I;status__I;quality__C;refresh_count__C;"
     "all_refresh_count__C;brush_count__C"},
    {"CS_14204", "cs", 14204, "mission_bid__I"},
    {"SC_14204", "sc", 14204, "mission_bid__I;quality_id__C;assets_list__T__type@C##value@I"},
    {"CS_14205", "cs", 14205, ""},
    {"SC_14205", "sc", 14205, "code__C;msg__s"},
    {"CS_14206", "cs", 14206, "mission_bid__I;type2__C"},
    {"SC_14206", "sc", 14206, "mission_bid__I;type2__C;code__C;msg__s"},
    {"CS_14207", "cs", 14207, ""},
    {"SC_14207", "sc", 14207, "lave_count__I"},
    {"CS_14210", "cs", 14210, ""},
    {"SC_14210", "sc", 14210,
     "reward_list__T__id@C;total_star__I;mission_list__T__bid@I##star@C##reward_flag@C##"
     "ext@D|Dsc14210ext|;free_times__C"},
    {"CS_14211", "cs", 14211, "bid__I;pay_type__C"},
    {"SC_14211", "sc", 14211, "code__C;msg__s;bid__I;star__C;free_times__C"},
    {"CS_14212", "cs", 14212, "bid__I"},
    {"SC_14212", "sc", 14212, "code__C;msg__s;bid__I;total_star__I"},
    {"CS_14213", "cs", 14213, "id__I"},
    {"SC_14213", "sc", 14213, "code__C;msg__s;id__I"},
    {"SC_14214", "sc", 14214, "bid__I"},
    {"SC_14215", "sc", 14215, "bid__I;ext__T__key@C##val@I"},
    {"CS_14216", "cs", 14216, ""},
    {"SC_14216", "sc", 14216, "code__C;msg__s"},
};

// Used by the ext column of mission_list in SC_14210, where a list sits inside a list row.
// SC_14215 has the same key and val columns as a top-level list, so it spells them out and needs
// no record.
constexpr RecordClassDef kRecords[] = {
    {"Dsc14210ext", "key@C##val@I"},
};

}  // namespace cmd_resolve_142_tables

// Needs to run before the module's messages are looked up.
void cmd_resolve_142() {
    base::ProtocalCatalogue::getInstance().registerModule(142, cmd_resolve_142_tables::kClasses,
                                                          cmd_resolve_142_tables::kRecords);
}

}  // namespace config
