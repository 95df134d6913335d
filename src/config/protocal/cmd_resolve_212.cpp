/*
 * Registers the message layouts of the ranking commands with the shared base::ProtocalCatalogue.
 * The table is constant data and has no effect until cmd_resolve_212() is called and hands it over
 * under module number 212. Commands come as a CS_ and an SC_ entry with the same number. The
 * requests all have the layout ord, num, flag, while each reply starts with my_ord and ends with a
 * rank_list whose columns depend on the ranking.
 */
#include "config/protocal/cmd_resolve_212.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_212_tables {

using base::MessageClassDef;

// In a layout, semicolons part the top-level fields, written name__type; type T opens a list whose
// columns are written name@type and joined by ##. In SC_21202, my_ord is thus a single value and
// rank_list has seven columns, ord to use_time. Replies look alike but are not interchangeable:
// 21202 has no my_val, 21204, 21214 and 21215 send my_lev and my_power instead, 21208 lists guild
// columns such as gid and g_name, and 21217 puts my_hero_bid before my_val. Career is H in 21204,
// 21210, 21214 and 21215 but C in the other rows that have it.
constexpr MessageClassDef kClasses[] = {
    {"CS_21201", "cs", 21201, "ord__C;num__C;flag__C"},
    {"SC_21201", "sc", 21201,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##career@C##"
     "sex@C##head_bid@I##val@I"},
    {"CS_21202", "cs", 21202, "ord__C;num__C;flag__C"},
    {"SC_21202", "sc", 21202,
     "my_ord__C;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##role_num@H##"
     "use_time@I"},
    {"CS_21203", "cs", 21203, "ord__C;num__C;flag__C"},
    {"SC_21203", "sc", 21203,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##career@C##"
     "sex@C##head_bid@I##val@I"},
    {"CS_21204", "cs", 21204, "ord__C;num__C;flag__C"},
    {"SC_21204", "sc", 21204,
     "my_ord__C;my_lev__I;my_power__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##career@H##lev@I##val@I"},
    {"CS_21205", "cs", 21205, "ord__C;num__C;flag__C"},
    {"SC_21205", "sc", 21205,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##sex@C##"
     "career@C##val@I"},
    {"CS_21206", "cs", 21206, "ord__C;num__C;flag__C"},
    {"SC_21206", "sc", 21206,
     "my_ord__C;my_val__I;my_hero_bid__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##val@I##hero_bid@I##grow@I"},
    {"CS_21207", "cs", 21207, "ord__C;num__C;flag__C"},
    {"SC_21207", "sc", 21207,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_21208", "cs", 21208, "ord__C;num__C;flag__C"},
    {"SC_21208", "sc", 21208,
     "my_ord__C;my_val__I;rank_list__T__ord@C##gid@I##gsrv_id@s##g_name@s##head_name@s##"
     "glev@C##val@I"},
    {"CS_21209", "cs", 21209, "ord__C;num__C;flag__C"},
    {"SC_21209", "sc", 21209,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##lev@C##sex@C##"
     "career@C##val@I"},
    {"CS_21210", "cs", 21210, "ord__C;num__C;flag__C"},
    {"SC_21210", "sc", 21210,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@H##"
     "val@I##flyup_lev@I"},
    {"CS_21211", "cs", 21211, "ord__C;num__C;flag__C"},
    {"SC_21211", "sc", 21211,
     "my_ord__C;my_val__I;my_hero_bid__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "career@C##sex@C##val@I##hero_bid@C"},
    {"CS_21212", "cs", 21212, "ord__C;num__C;flag__C"},
    {"SC_21212", "sc", 21212,
     "my_ord__C;my_val__I;next_rank__C;need_gold__I;rank_list__T__ord@C##rid@I##"
     "srv_id@s##name@s##sex@C##career@C##val@I##limit@I"},
    {"CS_21213", "cs", 21213, "ord__C;num__C;flag__C"},
    {"SC_21213", "sc", 21213,
     "my_ord__C;my_val__I;next_rank__C;need_gold__I;rank_list__T__ord@C##rid@I##"
     "srv_id@s##name@s##sex@C##career@C##val@I##limit@I"},
    {"CS_21214", "cs", 21214, "ord__C;num__C;flag__C"},
    {"SC_21214", "sc", 21214,
     "my_ord__C;my_lev__I;my_power__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##career@H##lev@I##val@I"},
    {"CS_21215", "cs", 21215, "ord__C;num__C;flag__C"},
    {"SC_21215", "sc", 21215,
     "my_ord__C;my_lev__I;my_power__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##career@H##lev@I##val@I"},
    {"CS_21216", "cs", 21216, "ord__C;num__C;flag__C"},
    {"SC_21216", "sc", 21216,
     "my_ord__C;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##sex@C##career@C##"
     "val@I"},
    {"CS_21217", "cs", 21217, "ord__C;num__C;flag__C"},
    {"SC_21217", "sc", 21217,
     "my_ord__C;my_hero_bid__I;my_val__I;rank_list__T__ord@C##rid@I##srv_id@s##"
     "hero_bid@I##name@s##sex@C##career@C##val@I"},
    {"CS_21218", "cs", 21218, "ord__C;num__C;flag__C"},
    {"SC_21218", "sc", 21218,
     "my_ord__C;my_val__I;my_hero_bid__I;rank_list__T__ord@C##rid@I##srv_id@s##name@s##"
     "sex@C##val@I##hero_bid@I"},
};

}  // namespace cmd_resolve_212_tables

void cmd_resolve_212() {
    // The empty third argument is the record table. No layout here has a column of type D, so
    // there are no records to name; adding such a column means adding a kRecords table and passing
    // it here. The command numbers keep to the module: 21218 / 100 gives 212.
    base::ProtocalCatalogue::getInstance().registerModule(212, cmd_resolve_212_tables::kClasses,
                                                          {});
}

}  // namespace config
