/*
 * Registers the 161xx messages, which form three separate question flows with similar but not
 * equal layouts.
 */
#include "config/protocal/cmd_resolve_161.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_161_tables {

using base::MessageClassDef;

// 16100 to 16103 take one answer__C, while 16110 to 16113 take a list of answer_id@H. 16114 and
// 16115 carry the question and answer texts themselves, and there question_id is C instead of I.
// SC_16103 and SC_16113 have no request of their own.
constexpr MessageClassDef kClasses[] = {
    {"CS_16100", "cs", 16100, ""},
    {"SC_16100", "sc", 16100, "count__C"},
    {"CS_16101", "cs", 16101, ""},
    {"SC_16101", "sc", 16101, "code__C;msg__s;left_time__I;index__C;correct_num__C;question_id__I"},
    {"CS_16102", "cs", 16102, "question_id__I;answer__C"},
    {"SC_16102", "sc", 16102, "index__C;correct_num__C;correct_answer__C;question_id__I"},
    {"SC_16103", "sc", 16103, "correct_num__C"},
    {"CS_16110", "cs", 16110, ""},
    {"SC_16110", "sc", 16110, "count__C"},
    {"CS_16111", "cs", 16111, ""},
    {"SC_16111", "sc", 16111, "code__C;msg__s;left_time__I;index__C;correct_num__C;question_id__I"},
    {"CS_16112", "cs", 16112, "question_id__I;answer_list__T__answer_id@H"},
    {"SC_16112", "sc", 16112,
     "index__C;correct_num__C;correct_answer_list__T__answer_id@H;question_id__I"},
    {"SC_16113", "sc", 16113, "correct_num__C"},
    {"CS_16114", "cs", 16114, ""},
    {"SC_16114", "sc", 16114,
     "status__C;question_id__C;end_time__I;question__s;answer_list__T__index@C##answer@s;"
     "lucky_role__T__role_name@s;my_answer__C"},
    {"CS_16115", "cs", 16115, "question_id__C;my_answer__C"},
    {"SC_16115", "sc", 16115, "code__C;msg__s"},
};

}  // namespace cmd_resolve_161_tables

// All three flows share the one module number, as 16100 / 100 and 16115 / 100 both give 161.
void cmd_resolve_161() {
    base::ProtocalCatalogue::getInstance().registerModule(161, cmd_resolve_161_tables::kClasses,
                                                          {});
}

}  // namespace config
