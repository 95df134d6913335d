/*
 * Registers module 184's four request and reply pairs together with the two nested records that
 * SC_18402 needs.
 */
#include "config/protocal/cmd_resolve_184.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_184_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_18400", "cs", 18400, ""},
    {"SC_18400", "sc", 18400, "is_open__C;merge_index__C;step__C;status__C;val__H;tar_val__H"},
    {"CS_18401", "cs", 18401, "step__C"},
    {"SC_18401", "sc", 18401, "step__C;code__C;msg__s"},
    {"CS_18402", "cs", 18402, ""},
    {"SC_18402", "sc", 18402, "step_list__T__step@C##srv_list@D|Dsc18402srv_list|"},
    {"CS_18403", "cs", 18403, "step__C"},
    {"SC_18403", "sc", 18403, "step__C;code__C;msg__s"},
};

// Follow SC_18402 inward: a step_list element holds srv_list, whose reference names the second row
// here, and that row's role_list names the first. The link is the record name as text, so rename a
// record in both places.
constexpr RecordClassDef kRecords[] = {
    {"Dsc18402role_list", "rid@I##srv_id@s##name@s"},
    {"Dsc18402srv_list", "srv_id@s##val@H##status@C##can_reward@C##role_list@D|Dsc18402role_list|"},
};

}  // namespace cmd_resolve_184_tables

void cmd_resolve_184() {
    base::ProtocalCatalogue::getInstance().registerModule(184, cmd_resolve_184_tables::kClasses,
                                                          cmd_resolve_184_tables::kRecords);
}

}  // namespace config
