#include "config/protocal/cmd_resolve_201.h"

#include "base/protocal_catalogue.h"

namespace config {
namespace cmd_resolve_201_tables {

using base::MessageClassDef;
using base::RecordClassDef;

constexpr MessageClassDef kClasses[] = {
    {"CS_20100", "cs", 20100, ""},
    {"SC_20100", "sc", 20100, "power__T__code@C##val@I;promote__T__code@C##val@D|Dsc20100val|"},
    {"CS_20101", "cs", 20101, ""},
    {"SC_20101", "sc", 20101, "resource__T__code@C##val@C"},
};

constexpr RecordClassDef kRecords[] = {
    {"Dsc20100val", "code@C##val@I"},
};

}  // namespace cmd_resolve_201_tables

void cmd_resolve_201() {
    base::ProtocalCatalogue::getInstance().registerModule(201, cmd_resolve_201_tables::kClasses,
                                                          cmd_resolve_201_tables::kRecords);
}

}  // namespace config
