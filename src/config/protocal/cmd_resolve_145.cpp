/*
 * Registers module 145's messages with the shared catalogue; every spec is a plain run of
 * top-level fields, with no lists.
 */
#include "config/protocal/cmd_resolve_145.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_145_tables {

using base::MessageClassDef;

// SC_14506 and SC_14508 have no cs rows. They share cur_double and week_left_double, but SC_14508
// puts from__C in front, so the two layouts are not interchangeable.
constexpr MessageClassDef kClasses[] = {
    {"CS_14500", "cs", 14500, ""},
    {"SC_14500", "sc", 14500, "code__C;msg__s"},
    {"CS_14501", "cs", 14501, "mission_bid__I"},
    {"SC_14501", "sc", 14501, "mission_bid__I;map_bid__I;x__I;y__I"},
    {"CS_14502", "cs", 14502, ""},
    {"SC_14502", "sc", 14502, "times__I;times_led__I;times_week__I"},
    {"CS_14503", "cs", 14503, ""},
    {"SC_14503", "sc", 14503, "exp__I;coin__I"},
    {"CS_14504", "cs", 14504, "mon_bid__I"},
    {"SC_14504", "sc", 14504, "code__C;msg__s"},
    {"CS_14505", "cs", 14505, ""},
    {"SC_14505", "sc", 14505, "mission_bid__I"},
    {"SC_14506", "sc", 14506, "cur_double__H;week_left_double__H"},
    {"CS_14507", "cs", 14507, ""},
    {"SC_14507", "sc", 14507, "code__C;msg__s"},
    {"SC_14508", "sc", 14508, "from__C;cur_double__H;week_left_double__H"},
};

}  // namespace cmd_resolve_145_tables

void cmd_resolve_145() {
    // With no lists there is nothing to nest, so the record argument is empty.
    base::ProtocalCatalogue::getInstance().registerModule(145, cmd_resolve_145_tables::kClasses,
                                                          {});
}

}  // namespace config
