/*
 * Declares the message layouts of module 133 as compile-time string tables and hands them to the
 * shared catalogue; no message is built or parsed here. Each message direction has a row in
 * kClasses, and a list column that itself holds a list names a row of kRecords, so the first table
 * is complete only together with the second. Defining the tables registers nothing: they reach the
 * catalogue when cmd_resolve_133 runs, so that call has to come before any code that expects to
 * find these messages there. The tables are constant and the function keeps no state of its own.
 */
#include "config/protocal/cmd_resolve_133.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_133_tables {

using base::MessageClassDef;
using base::RecordClassDef;

// The name repeats the next two values: "CS_13303" is "cs" plus 13303. The cs and sc rows of a
// pair share an id, so an id alone doesn't pick a row; 13372 has only an sc row. In a schema ";"
// separates top-level fields, written name__code, while __T__ opens a list whose columns are
// name@code joined by "##". So "rid__I;srv_id__s" is two fields, but
// "role_list__T__rid@I##srv_id@s" is one list with two columns. Long schemas are adjacent literals
// that the compiler joins, so the "##" or ";" at a break must stay: without it, "power@I" and
// "login_time@I" in SC_13300 would run together.
constexpr MessageClassDef kClasses[] = {
    {"CS_13300", "cs", 13300, ""},
    {"SC_13300", "sc", 13300,
     "friend_list__T__rid@I##srv_id@s##name@s##sex@C##lev@H##career@H##power@I##"
     "login_time@I##face_id@C##is_online@C##group_id@I##intimacy@I##grid@I##gsrv_id@s##"
     "guild_name@s"},
    {"CS_13301", "cs", 13301, ""},
    {"SC_13301", "sc", 13301, "rid__I;srv_id__s"},
    {"CS_13302", "cs", 13302, ""},
    {"SC_13302", "sc", 13302, "rid__I;srv_id__s"},
    {"CS_13303", "cs", 13303, "rid__I;srv_id__s"},
    {"SC_13303", "sc", 13303, "code__C;msg__s"},
    {"CS_13304", "cs", 13304, ""},
    {"SC_13304", "sc", 13304, "rid__I;srv_id__s;name__s;sex__C;lev__C"},
    {"CS_13305", "cs", 13305, "rid__I;srv_id__s;agreed__C"},
    {"SC_13305", "sc", 13305, "rid__I;srv_id__s;code__C;msg__s"},
    {"CS_13306", "cs", 13306, "role_list__T__rid@I##srv_id@s"},
    {"SC_13306", "sc", 13306, "code__C;string__s"},
    {"CS_13307", "cs", 13307, "rid__I;srv_id__s"},
    {"SC_13307", "sc", 13307, "rid__I;srv_id__s;code__C;msg__s"},
    {"CS_13308", "cs", 13308, ""},
    {"SC_13308", "sc", 13308, "rid__I;srv_id__s"},
    {"CS_13309", "cs", 13309, "del_list__T__rid@I##srv_id@s"},
    {"SC_13309", "sc", 13309, "del_list2__T__rid@I##srv_id@s"},
    {"CS_13310", "cs", 13310, "rid__I;srv_id__s"},
    {"SC_13310", "sc", 13310, "rid__I;srv_id__s;code__C;string__s"},
    {"CS_13311", "cs", 13311, ""},
    {"SC_13311", "sc", 13311,
     "all_give_times__C;all_award_times__C;give_times__C;award_times__C;"
     "give_list__T__rid@I##srv_id@s##status@C##value@I;be_give_list__T__rid@I##srv_id@s##"
     "status@C##value@I"},
    {"CS_13312", "cs", 13312, ""},
    {"SC_13312", "sc", 13312, "rid__I;srv_id__s;name__s;spirit__C"},
    {"CS_13313", "cs", 13313, "rid__I;srv_id__s"},
    {"SC_13313", "sc", 13313, "rid__I;srv_id__s;code__C;string__s"},
    {"CS_13314", "cs", 13314, "name__s"},
    {"SC_13314", "sc", 13314,
     "role_list__T__rid@I##srv_id@s##name@s##sex@C##lev@H##career@H##power@I##status@C"},
    {"CS_13315", "cs", 13315, "rid__I;srv_id__s;send_list__T__id@I##bid@I##num@I"},
    {"SC_13315", "sc", 13315, "code__C;string__s"},
    {"CS_13316", "cs", 13316, ""},
    {"SC_13316", "sc", 13316, "group_list__T__group_id@I##group_name@s"},
    {"CS_13317", "cs", 13317, "group_name__s"},
    {"SC_13317", "sc", 13317, "code__C;string__s"},
    {"CS_13318", "cs", 13318, "group_id__I"},
    {"SC_13318", "sc", 13318, "code__C;string__s"},
    {"CS_13319", "cs", 13319, "rid__I;srv_id__s;old_group_id__I;new_group_id__I"},
    {"SC_13319", "sc", 13319, "code__C;string__s"},
    {"CS_13320", "cs", 13320, ""},
    {"SC_13320", "sc", 13320,
     "recommend_list__T__rid@I##srv_id@s##name@s##sex@C##lev@H##is_online@C##career@H"},
    {"CS_13321", "cs", 13321, ""},
    {"SC_13321", "sc", 13321,
     "request_list__T__rid@I##srv_id@s##name@s##sex@C##lev@H##career@H##power@I##"
     "login_time@I##face_id@C##is_online@C##group_id@I##intimacy@I##grid@I##gsrv_id@s##"
     "guild_name@s"},
    {"CS_13322", "cs", 13322, ""},
    {"SC_13322", "sc", 13322,
     "add_list__T__rid@I##srv_id@s##name@s##sex@C##lev@H##career@H##power@I##"
     "login_time@I##face_id@C##is_online@C##group_id@I##intimacy@I##grid@I##gsrv_id@s##"
     "guild_name@s"},
    {"CS_13323", "cs", 13323, ""},
    {"SC_13323", "sc", 13323, "code__C;string__s"},
    {"CS_13324", "cs", 13324, "rid__I;srv_id__s;bid__I;num__I;auto_buy__C;msg__s"},
    {"SC_13324", "sc", 13324, "code__C;string__s;bid__I;num__I"},
    {"CS_13325", "cs", 13325, "rid__I;srv_id__s"},
    {"SC_13325", "sc", 13325, "rid__I;srv_id__s;give_times__I;all_times__I"},
    {"CS_13326", "cs", 13326, "rid__I;srv_id__s"},
    {"SC_13326", "sc", 13326,
     "rid__I;srv_id__s;name__s;career__H;is_online__C;courage__I;charm__I;send_num__I;"
     "send_list__T__rid@I##srv_id@s##name@s##career@H##b_rid@I##b_srv_id@s##b_name@s##"
     "b_career@H##item_bid@I"},
    {"CS_13328", "cs", 13328, ""},
    {"SC_13328", "sc", 13328,
     "rid__I;srv_id__s;name__s;career__H;b_rid__I;b_srv_id__s;b_name__s;b_career__H;"
     "item_bid__I"},
    {"CS_13331", "cs", 13331, ""},
    {"SC_13331", "sc", 13331, "courage__I;charm__I;courage_rank__C;charm_rank__C"},
    {"CS_13336", "cs", 13336, ""},
    {"SC_13336", "sc", 13336, "rid__I;srv_id__s;intimacy__I"},
    {"CS_13337", "cs", 13337, "rid__I;srv_id__s;bid__I;num__I"},
    {"SC_13337", "sc", 13337, "code__C;string__s"},
    {"CS_13338", "cs", 13338, "item_bid__I;number__C"},
    {"SC_13338", "sc", 13338, "code__C;string__s"},
    {"CS_13340", "cs", 13340, ""},
    {"SC_13340", "sc", 13340,
     "name__s;lev__C;career__C;sex__C;sign__s;guild_name__s;title__s;spouse_name__s;"
     "per_name__s;zone__s;city__s;face_id__I;face_id1__I;face_id2__I;gift_num__H;"
     "nice_num__I;flower__I;new_msg__C;zone_skin__H;head_skin__H;"
     "use_badge_list__T__badge@I"},
    {"CS_13341", "cs", 13341, "ord__C;max_len__C"},
    {"SC_13341", "sc", 13341,
     "ord__C;max_len__C;msg_list__T__index@I##rid@I##srv_id@s##name@s##sex@C##lev@H##"
     "career@H##content@s##ctime@I##nice_num@I##nice_list@D|Dsc13341nice_list|##"
     "comment_num@C##comment_list@D|Dsc13341comment_list|"},
    {"CS_13342", "cs", 13342, "rid__I;srv_id__s;ord__C;max_len__C"},
    {"SC_13342", "sc", 13342,
     "code__C;msg__s;ord__C;max_len__C;msg_list__T__index@I##rid@I##srv_id@s##name@s##"
     "sex@C##lev@H##career@H##content@s##ctime@I##nice_num@I##"
     "nice_list@D|Dsc13342nice_list|##comment_num@C##comment_list@D|Dsc13342comment_list|"},
    {"CS_13343", "cs", 13343, "content__s;friend_list__T__rid@I##srv_id@s"},
    {"SC_13343", "sc", 13343, "code__C;msg__s"},
    {"CS_13344", "cs", 13344,
     "rid__I;srv_id__s;index__I;type__C;to_rid__I;to_srv_id__s;to_name__s;comment__s"},
    {"SC_13344", "sc", 13344,
     "code__C;msg__s;rid__I;srv_id__s;index__I;comment_num__C;comment_list__T__ctime@I##"
     "rid@I##srv_id@s##name@s##type@C##to_rid@I##to_srv_id@s##to_name@s##comment@s"},
    {"CS_13345", "cs", 13345, "index__I;srv_id__s"},
    {"SC_13345", "sc", 13345, "code__C;msg__s;rid__I;srv_id__s;index__I"},
    {"CS_13346", "cs", 13346, "rid__I;srv_id__s;index__I;say_rid__I;say_srv_id__s;say_ctime__I"},
    {"SC_13346", "sc", 13346,
     "code__C;msg__s;rid__I;srv_id__s;index__I;say_rid__I;say_srv_id__s;say_ctime__I"},
    {"CS_13347", "cs", 13347, "rid__I;srv_id__s;index__I"},
    {"SC_13347", "sc", 13347,
     "code__C;msg__s;rid__I;srv_id__s;index__I;nice_num__C;nice_list__T__rid@I##"
     "srv_id@s##role_name@s"},
    {"CS_13348", "cs", 13348, "rid__I;srv_id__s;index__I"},
    {"SC_13348", "sc", 13348,
     "code__C;msg__s;rid__I;srv_id__s;index__I;nice_num__C;nice_list__T__rid@I##"
     "srv_id@s##role_name@s"},
    {"CS_13349", "cs", 13349, "rid__I;srv_id__s"},
    {"SC_13349", "sc", 13349,
     "code__C;msg__s;name__s;lev__C;career__C;sex__C;sign__s;guild_name__s;title__s;"
     "spouse_name__s;per_name__s;zone__s;city__s;face_id__I;face_id1__I;face_id2__I;"
     "gift_num__H;nice_num__I;flower__I;is_nice__C;zone_skin__H;head_skin__H;"
     "use_badge_list__T__badge@I"},
    {"CS_13350", "cs", 13350, "rid__I;srv_id__s"},
    {"SC_13350", "sc", 13350, "code__C;msg__s;rid__I;srv_id__s;nice_num__I;gift_num__H"},
    {"CS_13351", "cs", 13351, "num__H"},
    {"SC_13351", "sc", 13351, "code__C;msg__s;gift_num__H"},
    {"CS_13352", "cs", 13352, ""},
    {"SC_13352", "sc", 13352,
     "role_list__T__rid@I##srv_id@s##name@s##career@C##sex@C##lev@C##ctime@I##gift_num@H"},
    {"CS_13353", "cs", 13353, ""},
    {"SC_13353", "sc", 13353,
     "role_list__T__rid@I##srv_id@s##name@s##career@C##sex@C##bid@I##ctime@I##msg@s"},
    {"CS_13354", "cs", 13354, "type__C;ord__C;max_len__C"},
    {"SC_13354", "sc", 13354,
     "type__C;ord__C;max_len__C;role_list__T__rank@C##rid@I##srv_id@s##name@s##career@C##"
     "sex@C##nice_num@I##gift_num@C##face_id@I##head_bid@I"},
    {"CS_13355", "cs", 13355, ""},
    {"SC_13355", "sc", 13355,
     "code__C;msg__s;msg_list__T__type@C##rid@I##srv_id@s##index@I##content@s##"
     "msg_rid@I##msg_srv_id@s##name@s##career@C##sex@C##msg@s##ctime@I"},
    {"CS_13356", "cs", 13356, "rid__I;srv_id__s;index__I;msg_rid__I;msg_srv_id__s;ctime__I"},
    {"SC_13356", "sc", 13356,
     "code__C;msg__s;msg_list__T__index@I##rid@I##srv_id@s##name@s##sex@C##lev@H##"
     "career@H##content@s##ctime@I##nice_num@I##nice_list@D|Dsc13356nice_list|##"
     "comment_num@C##comment_list@D|Dsc13356comment_list|"},
    {"CS_13357", "cs", 13357, ""},
    {"SC_13357", "sc", 13357, "code__C;msg__s"},
    {"CS_13358", "cs", 13358, "rid__I;srv_id__s;partner_id__I"},
    {"SC_13358", "sc", 13358, "code__C;msg__s"},
    {"CS_13359", "cs", 13359, "content__s"},
    {"SC_13359", "sc", 13359, "code__C;msg__s;content__s"},
    {"CS_13360", "cs", 13360, "town__s;city__s"},
    {"SC_13360", "sc", 13360, "code__C;msg__s;town__s;city__s"},
    {"CS_13361", "cs", 13361, ""},
    {"SC_13361", "sc", 13361, "zone_list__T__bid@H;head_list__T__bid@H"},
    {"CS_13362", "cs", 13362, "bid__H"},
    {"SC_13362", "sc", 13362, "code__C;msg__s;bid__H"},
    {"CS_13363", "cs", 13363, "type__C;bid__H"},
    {"SC_13363", "sc", 13363, "code__C;msg__s;type__C;bid__H"},
    {"CS_13364", "cs", 13364, ""},
    {"SC_13364", "sc", 13364, "use_badge_list__T__badge@I"},
    {"CS_13365", "cs", 13365, ""},
    {"SC_13365", "sc", 13365, "act_badge_list__T__badge@I"},
    {"CS_13366", "cs", 13366, "bid_list__T__bid@H"},
    {"SC_13366", "sc", 13366, "code__C;msg__s;bid_list__T__bid@H"},
    {"CS_13367", "cs", 13367,
     "type__C;index__I;rid__I;srv_id__s;name__s;reason__s;desc__s;content__s"},
    {"SC_13367", "sc", 13367, "code__C;msg__s;rid__I;srv_id__s"},
    {"CS_13368", "cs", 13368, "channel__H;len__C;msg__s"},
    {"SC_13368", "sc", 13368, "code__C;msg__s"},
    {"CS_13369", "cs", 13369, ""},
    {"SC_13369", "sc", 13369,
     "black_list__T__rid@I##srv_id@s##name@s##sex@C##lev@H##career@H##power@I##"
     "login_time@I##face_id@C##is_online@C##group_id@I##intimacy@I##grid@I##gsrv_id@s##"
     "guild_name@s"},
    {"CS_13370", "cs", 13370, "rid__I;srv_id__s;op_type__C"},
    {"SC_13370", "sc", 13370, "code__I;msg__s;rid__I;srv_id__s;op_type__C"},
    {"CS_13371", "cs", 13371, ""},
    {"SC_13371", "sc", 13371,
     "add_list__T__rid@I##srv_id@s##name@s##sex@C##lev@H##career@H##power@I##"
     "login_time@I##face_id@C##is_online@C##group_id@I##intimacy@I##grid@I##gsrv_id@s##"
     "guild_name@s"},
    {"SC_13372", "sc", 13372, "code__C"},
    {"CS_13373", "cs", 13373, "rid__I;srv_id__s;bid__I;num__I"},
    {"SC_13373", "sc", 13373, "code__C;string__s;rid__I;srv_id__s;num__I"},
    {"CS_13374", "cs", 13374, ""},
    {"SC_13374", "sc", 13374, "border_bid__I;timeout__I;active_list__T__bid@I##timeout@I"},
    {"CS_13375", "cs", 13375, "bid__I"},
    {"SC_13375", "sc", 13375, "code__C;msg__s;bid__I"},
    {"CS_13376", "cs", 13376, "bid__I"},
    {"SC_13376", "sc", 13376, "code__C;msg__s;bid__I"},
    {"CS_13377", "cs", 13377, ""},
    {"SC_13377", "sc", 13377, "code__C;msg__s"},
};

// Column layouts for lists nested inside a list row, found by the name between the bars of a D
// column. In SC_13341, nice_list@D|Dsc13341nice_list| leads to the first row here, with columns
// rid, srv_id and role_name. The link is plain text, so the compiler won't catch a misspelt name;
// change both ends together. Names carry the message id, so 13341, 13342 and 13356 each have their
// own pair although the columns match, and editing one pair leaves the others unchanged. SC_13344
// writes the same nine comment_list columns inline, so a change meant for it too must be made
// there by hand.
constexpr RecordClassDef kRecords[] = {
    {"Dsc13341nice_list", "rid@I##srv_id@s##role_name@s"},
    {"Dsc13341comment_list",
     "ctime@I##rid@I##srv_id@s##name@s##type@C##to_rid@I##to_srv_id@s##to_name@s##"
     "comment@s"},
    {"Dsc13342nice_list", "rid@I##srv_id@s##role_name@s"},
    {"Dsc13342comment_list",
     "ctime@I##rid@I##srv_id@s##name@s##type@C##to_rid@I##to_srv_id@s##to_name@s##"
     "comment@s"},
    {"Dsc13356nice_list", "rid@I##srv_id@s##role_name@s"},
    {"Dsc13356comment_list",
     "ctime@I##rid@I##srv_id@s##name@s##type@C##to_rid@I##to_srv_id@s##to_name@s##"
     "comment@s"},
};

}  // namespace cmd_resolve_133_tables

// Depends on nothing in this file that needs run-time set-up, because the tables are
// constant-initialised; they are ready even if this is called while other static objects are being
// built. It keeps no flag of an earlier call, so a second call passes the same module number and
// tables again. It returns nothing, which leaves the caller no result to test. A new message needs
// a row in kClasses, plus one in kRecords for each D column it has. The function itself then stays
// as it is, since the arrays are passed whole with no row count beside them.
void cmd_resolve_133() {
    // 133 is what remains of each id in kClasses when the last two digits are dropped: 13300 / 100
    // and 13377 / 100 both give 133. It is typed by hand and not compared with the table here, so
    // a row numbered 13400 would still be passed under 133. Messages and records go in one call,
    // so the D columns and the rows they name arrive together. Both arrays have static storage, so
    // a pointer or reference to them stays valid until the program ends. The namespace prefix is
    // needed because config itself has no kClasses or kRecords.
    base::ProtocalCatalogue::getInstance().registerModule(133, cmd_resolve_133_tables::kClasses,
                                                          cmd_resolve_133_tables::kRecords);
}

}  // namespace config
