/*
 * Registers five request and answer pairs as module 165.
 */
#include "config/protocal/cmd_resolve_165.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_165_tables {

using base::MessageClassDef;

// SC_16501 is tips and msg followed by the full layout of SC_16503, so their three lists should
// change together. Entries of can_get_info name their field can_day_or_lev, while the other two
// lists use day_or_lev. SC_16504 is SC_16502 with a status added at the end.
constexpr MessageClassDef kClasses[] = {
    {"CS_16500", "cs", 16500, ""},
    {"SC_16500", "sc", 16500,
     "info__T__type@C##is_active@C##get_num@C##can_buy@C##time@I##charge_rmb@I"},
    {"CS_16501", "cs", 16501, "type__C"},
    {"SC_16501", "sc", 16501,
     "tips__H;msg__s;type__C;get_info__T__day_or_lev@C;can_get_info__T__can_day_or_lev@C;"
     "vip_info__T__day_or_lev@C"},
    {"CS_16502", "cs", 16502, "type__C;val__H"},
    {"SC_16502", "sc", 16502, "tips__H;msg__s;type__C;val__H"},
    {"CS_16503", "cs", 16503, "type__C"},
    {"SC_16503", "sc", 16503,
     "type__C;get_info__T__day_or_lev@C;can_get_info__T__can_day_or_lev@C;"
     "vip_info__T__day_or_lev@C"},
    {"CS_16504", "cs", 16504, "type__C;val__H"},
    {"SC_16504", "sc", 16504, "tips__H;msg__s;type__C;val__H;status__C"},
};

}  // namespace cmd_resolve_165_tables

void cmd_resolve_165() {
    base::ProtocalCatalogue::getInstance().registerModule(165, cmd_resolve_165_tables::kClasses,
                                                          {});
}

}  // namespace config
