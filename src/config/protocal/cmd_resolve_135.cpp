/*
 * Describes the messages numbered 13500 to 13594 as text schemas and passes them to the catalogue
 * under module 135. One constant table holds a row per message and direction; the other holds the
 * columns of lists that sit inside list rows, and the two are tied together only by record names
 * embedded in the schema text. Both tables are local to this source file, so other code gets them
 * through the catalogue, and only after cmd_resolve_135 has been called. There is no other state
 * and no run-time work beyond that single registration.
 */
#include "config/protocal/cmd_resolve_135.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_135_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_13500", "cs", 13500, "guild_name__s"},
    {"SC_13500", "sc", 13500, "code__C;msg__s"},
    {"CS_13501", "cs", 13501, "page__C;args__T__key@C##val@s;flag__C;num__C"},
    {"SC_13501", "sc", 13501,
     "page__C;page_total__C;guilds__T__index@C##gid@I##srv_id@s##realm@C##vip@C##"
     "guild_name@s##head_name@s##head_career@C##lev@C##role_count@H##max_role_count@H##"
     "applyed@C##power@I##all_assets@I##is_recommend@C##head_sex@C##is_invited@C;"
     "all_count__I"},
    {"CS_13502", "cs", 13502, "gid__I;srv_id__s"},
    {"SC_13502", "sc", 13502,
     "index__C;gid__I;srv_id__s;realm__C;vip__C;guild_name__s;head_name__s;head_career__C;"
     "lev__C;role_count__H;max_role_count__H;applyed__C;power__I;assets__I;"
     "is_recommend__C;head_sex__C;is_invited__C"},
    {"CS_13503", "cs", 13503, "gid__I;srv_id__s"},
    {"SC_13503", "sc", 13503, "code__C;msg__s"},
    {"CS_13504", "cs", 13504, ""},
    {"SC_13504", "sc", 13504, "rid__I;srv_id__s;name__s;all_request__C"},
    {"CS_13505", "cs", 13505, "type__C;rid__I;srv_id__s;name__s"},
    {"SC_13505", "sc", 13505, "type__C;rid__I;srv_id__s;code__C;msg__s"},
    {"CS_13506", "cs", 13506, ""},
    {"SC_13506", "sc", 13506, "type__C"},
    {"CS_13507", "cs", 13507, "page__I;num__C"},
    {"SC_13507", "sc", 13507,
     "page__C;page_total__C;guids__T__rid@I##srv_id@s##name@s##lev@C##career@C##sex@C##"
     "power@I##apply_time@I"},
    {"CS_13508", "cs", 13508, "rid__I;srv_id__s;role_name__s"},
    {"SC_13508", "sc", 13508, "code__C;msg__s"},
    {"CS_13509", "cs", 13509, ""},
    {"SC_13509", "sc", 13509, ""},
    {"CS_13510", "cs", 13510, "type__C;gid__I;gsrv_id__s"},
    {"SC_13510", "sc", 13510, "type__C;gid__I;gsrv_id__s;code__C;msg__s"},
    {"CS_13511", "cs", 13511, ""},
    {"SC_13511", "sc", 13511, "gid__I;gsrv_id__s;gname__s;rname__s"},
    {"CS_13512", "cs", 13512, ""},
    {"SC_13512", "sc", 13512, ""},
    {"CS_13513", "cs", 13513, "rid__I;srv_id__s;name__s"},
    {"SC_13513", "sc", 13513, "rid__I;srv_id__s;code__C;msg__s"},
    {"CS_13514", "cs", 13514, ""},
    {"SC_13514", "sc", 13514, "code__C;msg__s"},
    {"CS_13515", "cs", 13515, "modify__T__key@C##value@s"},
    {"SC_13515", "sc", 13515, "code__C;msg__s"},
    {"CS_13516", "cs", 13516, ""},
    {"SC_13516", "sc", 13516, "code__C;msg__s"},
    {"CS_13517", "cs", 13517, "rid__I;srv_id__s;name__s"},
    {"SC_13517", "sc", 13517, "code__C;msg__s"},
    {"CS_13518", "cs", 13518, ""},
    {"SC_13518", "sc", 13518,
     "guild_name__s;lev__C;role_count__H;max_role_count__H;stu_count__H;max_stu_count__H;"
     "aim__s;sign__s;qq__s;yy__s;head_name__s;maintain__I;all_assets__I;max_assets__I;"
     "member_lev__H;health__I;week_wage__I;max_week_wage__I;all_request__C"},
    {"CS_13519", "cs", 13519, "gid__I;gsrv_id__s"},
    {"SC_13519", "sc", 13519,
     "guid_roles__T__rid@I##srv_id@s##sex@C##name@s##position@C##lev@C##career@C##"
     "lave_contrib@I##all_contrib@I##power@I##logout_time@I##is_online@C##is_vip@C##"
     "vip_lev@C##face_id@H##is_help@C##hongbao@D|Dsc13519hongbao|"},
    {"CS_13520", "cs", 13520, "rid__I;srv_id__s;name__s;position__C;old_position__C"},
    {"SC_13520", "sc", 13520, "rid__I;srv_id__s;position__C;code__C;msg__s"},
    {"CS_13521", "cs", 13521, ""},
    {"SC_13521", "sc", 13521,
     "position1__C;now_position1__C;position2__C;now_position2__C;position3__C;"
     "now_position3__C;position4__C;now_position4__C;position5__C;now_position5__C;"
     "position6__C;now_position6__C"},
    {"CS_13522", "cs", 13522, "gid__I;gsrv_id__s"},
    {"SC_13522", "sc", 13522, "gid__I;gsrv_id__s;code__C;msg__s"},
    {"CS_13523", "cs", 13523, "build_id__I;build_lev__I"},
    {"SC_13523", "sc", 13523,
     "build_id__I;new_build_lev__I;up_status__I;up_time__I;speed_time__I;code__C;msg__s"},
    {"CS_13524", "cs", 13524, "gid__I;gsrv_id__s"},
    {"SC_13524", "sc", 13524,
     "guilds__T__build_id@I##build_lev@I##up_status@I##up_time@I##speed_time@I"},
    {"CS_13525", "cs", 13525, "good_bid__I;good_num__s"},
    {"SC_13525", "sc", 13525, "good_bid__I;buy_num__s;all_num__s;code__C;msg__s"},
    {"CS_13526", "cs", 13526, ""},
    {"SC_13526", "sc", 13526, "guild_shop__T__good_bid@I##buy_num@s##all_num@s"},
    {"CS_13527", "cs", 13527, "type__I"},
    {"SC_13527", "sc", 13527, "code__C;msg__s"},
    {"CS_13528", "cs", 13528, ""},
    {"SC_13528", "sc", 13528, "code__C;msg__s"},
    {"CS_13529", "cs", 13529, ""},
    {"SC_13529", "sc", 13529, "status__C"},
    {"CS_13530", "cs", 13530, ""},
    {"SC_13530", "sc", 13530, "guild_shop__T__good_bid@I##num@s"},
    {"CS_13531", "cs", 13531, "id__I;srv_id__s;good_bid__I;num__s"},
    {"SC_13531", "sc", 13531, "good_bid__I;num__s;code__C;msg__s"},
    {"CS_13532", "cs", 13532, "rid__I;srv_id__s;name__s;old_position__C"},
    {"SC_13532", "sc", 13532, "code__C;msg__s"},
    {"CS_13533", "cs", 13533, "build_id__I;build_lev__I"},
    {"SC_13533", "sc", 13533,
     "build_id__I;build_lev__I;up_status__I;up_time__I;speed_time__I;code__C;msg__s"},
    {"CS_13534", "cs", 13534, "build_id__I;speed_id__I"},
    {"SC_13534", "sc", 13534, "build_id__I;speed_time__I;code__C;msg__s"},
    {"CS_13535", "cs", 13535, "mem_lev__I"},
    {"SC_13535", "sc", 13535, "mem_lev__I;code__C;msg__s"},
    {"CS_13536", "cs", 13536, "type__C"},
    {"SC_13536", "sc", 13536, "code__C;msg__s"},
    {"CS_13537", "cs", 13537, "item_bid__I"},
    {"SC_13537", "sc", 13537, "code__C;msg__s"},
    {"CS_13538", "cs", 13538, ""},
    {"SC_13538", "sc", 13538, "guild_assets__T__id@I##value@I"},
    {"CS_13539", "cs", 13539, "guild_name__s"},
    {"SC_13539", "sc", 13539,
     "guilds__T__index@C##gid@I##srv_id@s##realm@C##vip@C##guild_name@s##head_name@s##"
     "head_career@C##lev@C##role_count@H##max_role_count@H##applyed@C##power@I##"
     "assets@I##is_recommend@C##head_sex@C##is_invited@C"},
    {"CS_13540", "cs", 13540, "guild_list__T__gid@I##gsrv_id@s"},
    {"SC_13540", "sc", 13540, "guild_list__T__gid@I##gsrv_id@s;code__C;msg__s"},
    {"CS_13541", "cs", 13541, ""},
    {"SC_13541", "sc", 13541, "code__C;msg__s"},
    {"CS_13542", "cs", 13542, ""},
    {"SC_13542", "sc", 13542,
     "type__C;guid_roles__T__rid@I##srv_id@s##sex@C##name@s##position@C##lev@C##"
     "career@C##lave_contrib@I##all_contrib@I##power@I##logout_time@I##is_online@C##"
     "is_vip@C##vip_lev@C##face_id@H##is_help@C##hongbao@D|Dsc13542hongbao|"},
    {"CS_13543", "cs", 13543, ""},
    {"SC_13543", "sc", 13543, "code__C;msg__s"},
    {"CS_13546", "cs", 13546, ""},
    {"SC_13546", "sc", 13546, "gonggao_list__T__name@s##msg@s##tick@I"},
    {"CS_13547", "cs", 13547, "msg__s"},
    {"SC_13547", "sc", 13547, "code__C;msg__s"},
    {"CS_13548", "cs", 13548, ""},
    {"SC_13548", "sc", 13548, ""},
    {"CS_13551", "cs", 13551, ""},
    {"SC_13551", "sc", 13551, "gift_num__I"},
    {"CS_13552", "cs", 13552, ""},
    {"SC_13552", "sc", 13552, "gift_num__I;id_list__T__rid@I##srv_id@s"},
    {"CS_13553", "cs", 13553, "id_list__T__rid@I##srv_id@s"},
    {"SC_13553", "sc", 13553, "code__C;msg__s;gift_num__I;id_list__T__rid@I##srv_id@s"},
    {"CS_13556", "cs", 13556, ""},
    {"SC_13556", "sc", 13556, "contrib__I;gift_num__I;week_wage__I"},
    {"CS_13561", "cs", 13561, ""},
    {"SC_13561", "sc", 13561, "sign_list__T__rid@I##srv_id@s##sign@s"},
    {"CS_13562", "cs", 13562, "rid__I;srv_id__s;sign__s"},
    {"SC_13562", "sc", 13562, "code__C;msg__s;rid__I;srv_id__s;sign__s"},
    {"CS_13563", "cs", 13563, ""},
    {"SC_13563", "sc", 13563, "sign__s"},
    {"CS_13564", "cs", 13564, "id__H"},
    {"SC_13564", "sc", 13564, "code__C;msg__s"},
    {"SC_13565", "sc", 13565, "id__H;state__C;rid__I;srv_id__s;name__s;career__C;type__C;sex__C"},
    {"CS_13566", "cs", 13566, "id__H"},
    {"SC_13566", "sc", 13566,
     "code__C;msg__s;create_name__s;create_career__C;id__H;type__C;val__I;hongbao_get__H;"
     "hongbao_max__H;reward_get__I;reward_max__I;stop_time__I;role_list__T__rid@I##"
     "srv_id@s##name@s##career@C##reward@I##time@I##create_sex@C;create_sex__C"},
    {"CS_13567", "cs", 13567, "id__H"},
    {"SC_13567", "sc", 13567, "code__C;msg__s;id__H;val__I"},
    {"CS_13568", "cs", 13568, "type__C"},
    {"SC_13568", "sc", 13568, "code__C;msg__s;type__C;val__H"},
    {"CS_13569", "cs", 13569, ""},
    {"SC_13569", "sc", 13569, "info__T__type@C##val@C##val_max@H"},
    {"CS_13570", "cs", 13570, "page__C;num__C"},
    {"SC_13570", "sc", 13570,
     "page__C;page_total__C;role_list__T__rid@I##srv_id@s##name@s##partner_id@I##"
     "partner_bid@I##partner_lev@I##partner_color@I##partner_type@C##times@C##timeout@I##"
     "state@C"},
    {"CS_13571", "cs", 13571, "partner_id__I"},
    {"SC_13571", "sc", 13571, "code__C;msg__s"},
    {"CS_13572", "cs", 13572, "rid__I;srv_id__s;partner_id__I"},
    {"SC_13572", "sc", 13572, "code__C;msg__s;partner_id__I"},
    {"CS_13573", "cs", 13573, "partner_id__I"},
    {"SC_13573", "sc", 13573, "code__C;msg__s;partner_id__I"},
    {"CS_13574", "cs", 13574, ""},
    {"SC_13574", "sc", 13574,
     "code__C;msg__s;role_list__T__partner_id@I##partner_bid@I##partner_lev@I##"
     "partner_color@I##partner_type@C##times@C##timeout@I##"
     "event_list@D|Dsc13574event_list|"},
    {"CS_13575", "cs", 13575, ""},
    {"SC_13575", "sc", 13575, "code__C;msg__s;partner_list__T__partner_id@I"},
    {"CS_13576", "cs", 13576, ""},
    {"SC_13576", "sc", 13576, "code__C;msg__s"},
    {"CS_13577", "cs", 13577, "rid__I;srv_id__s"},
    {"SC_13577", "sc", 13577,
     "page__C;page_total__C;role_list__T__rid@I##srv_id@s##name@s##partner_id@I##"
     "partner_bid@I##partner_lev@I##partner_color@I##partner_type@C##times@C##timeout@I##"
     "state@C"},
    {"CS_13578", "cs", 13578, ""},
    {"SC_13578", "sc", 13578, "act_list__T__id@H##times@H"},
    {"CS_13579", "cs", 13579, ""},
    {"SC_13579", "sc", 13579,
     "tree_lev__C;strength_rest__I;strength_name__s;role_eff__I;role_delay__I;"
     "role_attrs__T__code@C##value@i;parter_eff__I;parter_delay__I;"
     "parter_attrs__T__code@C##value@i"},
    {"CS_13580", "cs", 13580, ""},
    {"SC_13580", "sc", 13580, "worship_list__T__type@C##lev@H##exp@I##used@C"},
    {"CS_13581", "cs", 13581, "type__C"},
    {"SC_13581", "sc", 13581, "code__C;msg__s;new_type__C"},
    {"CS_13582", "cs", 13582, "type__C"},
    {"SC_13582", "sc", 13582, "code__C;msg__s"},
    {"CS_13583", "cs", 13583, ""},
    {"SC_13583", "sc", 13583, "code__C;msg__s;strength_rest__I;strength_name__s"},
    {"CS_13584", "cs", 13584, "npc_x__i;npc_y__i"},
    {"SC_13584", "sc", 13584, "code__C;msg__s"},
    {"CS_13585", "cs", 13585, "partner_id__I"},
    {"SC_13585", "sc", 13585, "code__C;msg__s;partner_id__I"},
    {"CS_13586", "cs", 13586, ""},
    {"SC_13586", "sc", 13586, "code__C;msg__s;msg_list__T__ctime@I##msg@s"},
    {"CS_13587", "cs", 13587, ""},
    {"SC_13587", "sc", 13587,
     "quality__C;free_cnt__C;incubate_cnt__C;egg_list__T__index@I##quality@I##"
     "end_time@I##status@C##help_list@D|Dsc13587help_list|"},
    {"CS_13588", "cs", 13588, ""},
    {"SC_13588", "sc", 13588, "code__C;msg__s;quality__C;free_cnt__C"},
    {"CS_13589", "cs", 13589, ""},
    {"SC_13589", "sc", 13589,
     "code__C;msg__s;quality__C;incubate_cnt__C;egg_list__T__index@I##quality@I##"
     "end_time@I##status@C##help_list@D|Dsc13589help_list|"},
    {"CS_13590", "cs", 13590, ""},
    {"SC_13590", "sc", 13590,
     "help_cnt__C;help_cd__I;egg_list__T__id@C##rid@I##srv_id@s##name@s##index@I##"
     "quality@C##end_time@I"},
    {"CS_13591", "cs", 13591, "id__C"},
    {"SC_13591", "sc", 13591, "code__C;msg__s;help_cnt__C;help_cd__I;id__C"},
    {"CS_13592", "cs", 13592, "index__C"},
    {"SC_13592", "sc", 13592, "code__C;msg__s;index__C"},
    {"CS_13593", "cs", 13593, ""},
    {"SC_13593", "sc", 13593, "code__C;msg__s"},
    {"CS_13594", "cs", 13594, "rid__I;srv_id__s;gid__I;gsrv_id__s;index__C;quality__C"},
};

// Each row answers one D column in kClasses. For SC_13587, the last egg_list column is
// help_list@D|Dsc13587help_list|, which points to the row here with help_rid, help_srv_id and
// help_name; each egg thus carries its own list of helpers. A record string holds columns alone,
// joined by "##", with no list name or __T__ in front, since the referring column already supplies
// the name. Dsc13519hongbao has one column and still needs a row, because the D column refers to
// it by name. A D column added above without its row here compiles all the same and leaves the
// reference with nothing to match.
constexpr RecordClassDef kRecords[] = {
    {"Dsc13519hongbao", "hongbao_id@H"},
    {"Dsc13542hongbao", "hongbao_id@H"},
    {"Dsc13574event_list", "type@C##code@C##val@H"},
    {"Dsc13587help_list", "help_rid@I##help_srv_id@s##help_name@s"},
    {"Dsc13589help_list", "help_rid@I##help_srv_id@s##help_name@s"},
};

}  // namespace cmd_resolve_135_tables

// Call this before anything asks the catalogue for a module 135 layout, since defining the tables
// doesn't register them. Nothing here remembers that it has run, so the start-up code decides how
// often the tables are handed over. Changes to messages are made in the tables, not here: a new
// row in kClasses is picked up because the whole array is passed. Field names are data that must
// match whatever reads them by name, so applyed and parter_attrs have to keep their spelling
// unless the readers change as well.
void cmd_resolve_135() {
    // The module number has to agree with the ids by hand: 13500 / 100 and 13594 / 100 both give
    // 135, but nothing on this line compares them. kRecords goes along in the same call because
    // five schemas in kClasses refer to it; with an empty third argument, Dsc13519hongbao and the
    // other names would reach the catalogue without their columns. The order of the two tables
    // matters, as messages come first and records second. Both live for the whole run of the
    // program, so their addresses don't expire when this function returns.
    base::ProtocalCatalogue::getInstance().registerModule(135, cmd_resolve_135_tables::kClasses,
                                                          cmd_resolve_135_tables::kRecords);
}

}  // namespace config
