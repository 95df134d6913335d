#include "config/protocal/cmd_resolve_119.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_119_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_11900", "cs", 11900, ""},
    {"SC_11900", "sc", 11900,
     "first_reward__C;day_reward__C;online_time__I;online_id__C;lev_list__T__lev@C;"
     "timer_reward__C"},
    {"CS_11901", "cs", 11901, "type__C"},
    {"SC_11901", "sc", 11901, "code__C;msg__s;type__C"},
    {"SC_11902", "sc", 11902, "type__C"},
};

}  // namespace cmd_resolve_119_tables

void cmd_resolve_119() {
    base::ProtocalCatalogue::getInstance().registerModule(119, cmd_resolve_119_tables::kClasses,
                                                          {});
}

}  // namespace config
