#pragma once

#include <string>

namespace config {

// Every registered message class, one a line, by number and the client class first:
//   "<number> <cs|sc> <ClassName> <rule>;<rule>;..."
// then every nested record class by name: "record <RecordName> <element format>".
std::string listMessages();

}  // namespace config
