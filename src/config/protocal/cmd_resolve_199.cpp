#include "config/protocal/cmd_resolve_199.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_199_tables {

using base::MessageClassDef;

constexpr MessageClassDef kClasses[] = {
    {"SC_19900", "sc", 19900, "code__C;msg__s;state__C;question_id__I;end_time__I"},
    {"CS_19901", "cs", 19901, "question_id__I;answer__C"},
    {"SC_19901", "sc", 19901, "msg__s;right_answer__C"},
    {"CS_19902", "cs", 19902, ""},
    {"SC_19902", "sc", 19902,
     "code__C;msg__s;round__C;status__C;end_time__I;role_num__C;balloon_num__C;"
     "right_num__C;rank_list__T__role_id@I##srv_id@s"},
    {"CS_19903", "cs", 19903, ""},
    {"SC_19903", "sc", 19903, "code__C;msg__s"},
    {"CS_19904", "cs", 19904, ""},
    {"SC_19904", "sc", 19904, "code__C;msg__s"},
    {"SC_19905", "sc", 19905, "code__C;msg__s"},
};

}  // namespace cmd_resolve_199_tables

void cmd_resolve_199() {
    base::ProtocalCatalogue::getInstance().registerModule(199, cmd_resolve_199_tables::kClasses,
                                                          {});
}

}  // namespace config
