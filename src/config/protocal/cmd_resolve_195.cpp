/*
 * Registers the layouts for message ids 19500, 19501 and 19505 to 19537 with the shared catalogue.
 * They cover member lists, names, skills and several votes, with plain fields and single-level
 * lists only. Many SC entries have no CS partner, so ids do not always form request and reply
 * pairs. Everything is handed over in one call from cmd_resolve_195().
 */
#include "config/protocal/cmd_resolve_195.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_195_tables {

using base::MessageClassDef;

// The ids jump from 19501 to 19505, so an entry's position in the array does not give its id. Ten
// ids have only an SC entry: 19506, 19508, 19510, 19511, 19513, 19520, 19521, 19525, 19531 and
// 19535. SC_19521 repeats the closing fields of SC_19514, from vote_type to vote_list, and the two
// must be changed together to stay alike. The member_list of SC_19530 is that of SC_19506 without
// its last column, vote_num. Not every reply starts with code and msg: SC_19534 opens with jid,
// and SC_19535 holds msg alone.
constexpr MessageClassDef kClasses[] = {
    {"CS_19500", "cs", 19500, ""},
    {"SC_19500", "sc", 19500, "code__C;msg__s"},
    {"CS_19501", "cs", 19501, ""},
    {"SC_19501", "sc", 19501, "code__C;msg__s"},
    {"CS_19505", "cs", 19505, ""},
    {"SC_19505", "sc", 19505, "code__C;msg__s"},
    {"SC_19506", "sc", 19506,
     "code__C;msg__s;member_list__T__rid@I##srv_id@s##name@s##is_leader@C##sex@C##"
     "career@C##power@I##second_name@s##sort@C##vote_num@C;end_time__I;member_len__C;"
     "vote_sort__C;vote_flag__C;is_finish__C;notice__s"},
    {"CS_19507", "cs", 19507, "front_name__s;end_name__s"},
    {"SC_19507", "sc", 19507, "code__C;msg__s;front_name__s;end_name__s"},
    {"SC_19508", "sc", 19508, "code__C;msg__s;front_name__s;end_name__s;end_time__I"},
    {"CS_19509", "cs", 19509, "second_name__s"},
    {"SC_19509", "sc", 19509, "code__C;msg__s;second_name__s"},
    {"SC_19510", "sc", 19510, "rid__I;srv_id__s;second_name__s"},
    {"SC_19511", "sc", 19511,
     "code__C;msg__s;flag__C;member_list__T__rid@I##srv_id@s##name@s;end_time__I"},
    {"CS_19512", "cs", 19512, "flag__C"},
    {"SC_19512", "sc", 19512, "code__C;msg__s"},
    {"SC_19513", "sc", 19513, "code__C;msg__s"},
    {"CS_19514", "cs", 19514, ""},
    {"SC_19514", "sc", 19514,
     "code__C;msg__s;jid__I;j_srv_id__s;front_name__s;member_len__C;end_name__s;lev__C;"
     "leader_name__s;exp__I;common_notice__s;member_list__T__rid@I##srv_id@s##name@s##"
     "sort@C##sex@C##career@C##second_name@s##trophy@I##lev@C##jieyi@I##jieyi_total@I##"
     "is_online@C##offline_time@I;vote_type__C;vote_status__C;vote_end_time__I;"
     "host_rid__I;host_srv_id__s;vote_host__s;member_rid__I;member_srv_id__s;"
     "vote_member__s;vote_list__T__rid@I##srv_id@s##name@s##ret@C"},
    {"CS_19515", "cs", 19515, ""},
    {"SC_19515", "sc", 19515, "code__C;msg__s;skill_list__T__skill_bid@I##lev@C"},
    {"CS_19516", "cs", 19516, "skill_bid__I"},
    {"SC_19516", "sc", 19516, "code__C;msg__s;bid__I;lev__C"},
    {"CS_19517", "cs", 19517, "rid__I;srv_id__s"},
    {"SC_19517", "sc", 19517, "code__C;msg__s;rid__I;srv_id__s"},
    {"CS_19518", "cs", 19518, ""},
    {"SC_19518", "sc", 19518, "code__C;msg__s"},
    {"CS_19519", "cs", 19519, "vote_sort__C;rid__I;srv_id__s"},
    {"SC_19519", "sc", 19519, "code__C;msg__s"},
    {"SC_19520", "sc", 19520, "vote_sort__C;rid__I;srv_id__s;vote_num__C"},
    {"SC_19521", "sc", 19521,
     "vote_type__C;vote_status__C;vote_end_time__I;host_rid__I;host_srv_id__s;"
     "vote_host__s;member_rid__I;member_srv_id__s;vote_member__s;vote_list__T__rid@I##"
     "srv_id@s##name@s##ret@C"},
    {"CS_19522", "cs", 19522, "vote_type__C;ret__C"},
    {"SC_19522", "sc", 19522, "code__C;msg__s;vote_type__C;ret__C"},
    {"CS_19523", "cs", 19523, "front_name__s;end_name__s"},
    {"SC_19523", "sc", 19523, "code__C;msg__s;front_name__s;end_name__s"},
    {"CS_19524", "cs", 19524, "rid__I;srv_id__s"},
    {"SC_19524", "sc", 19524, "code__C;msg__s;rid__I;srv_id__s"},
    {"SC_19525", "sc", 19525,
     "jid__I;j_srv_id__s;vote_name__s;front_name__s;member_len__C;end_name__s"},
    {"CS_19526", "cs", 19526, "jid__I;j_srv_id__s;result__C"},
    {"SC_19526", "sc", 19526, "code__C;msg__s"},
    {"CS_19527", "cs", 19527, "common_notice__s"},
    {"SC_19527", "sc", 19527, "code__C;msg__s;common_notice__s"},
    {"CS_19528", "cs", 19528, "title_name__s"},
    {"SC_19528", "sc", 19528, "code__C;msg__s;title_name__s"},
    {"CS_19529", "cs", 19529, ""},
    {"SC_19529", "sc", 19529, "code__C;msg__s"},
    {"CS_19530", "cs", 19530, ""},
    {"SC_19530", "sc", 19530,
     "code__C;msg__s;member_list__T__rid@I##srv_id@s##name@s##is_leader@C##sex@C##"
     "career@C##power@I##second_name@s##sort@C;end_time__I"},
    {"SC_19531", "sc", 19531,
     "member_list__T__rid@I##srv_id@s##name@s##sex@C##career@C##ret@C;end_time__I"},
    {"CS_19532", "cs", 19532, "ret__C"},
    {"SC_19532", "sc", 19532, "code__C;msg__s"},
    {"CS_19533", "cs", 19533, ""},
    {"SC_19533", "sc", 19533, "code__C;msg__s"},
    {"CS_19534", "cs", 19534, ""},
    {"SC_19534", "sc", 19534,
     "jid__I;j_srv_id__s;front_name__s;member_len__C;end_name__s;lev__C;exp__I"},
    {"SC_19535", "sc", 19535, "msg__s"},
    {"CS_19536", "cs", 19536, ""},
    {"SC_19536", "sc", 19536, "code__C;msg__s;jlev__C"},
    {"CS_19537", "cs", 19537, ""},
    {"SC_19537", "sc", 19537, "code__C;msg__s"},
};

}  // namespace cmd_resolve_195_tables

// The tables have no effect until this function is called. It takes no arguments and returns
// nothing, so a caller learns nothing here about the outcome of the registration.
void cmd_resolve_195() {
    // The module number has to agree with the ids in the table: 19537 / 100 gives 195 in integer
    // division. The records argument is empty because the lists here have plain columns only, with
    // no "@D|...|" reference.
    base::ProtocalCatalogue::getInstance().registerModule(195, cmd_resolve_195_tables::kClasses,
                                                          {});
}

}  // namespace config
