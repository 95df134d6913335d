#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace common {

// printf-style filling for the "%s" templates of the design and the code: "%s" takes the next
// argument's text, "%d" its whole number, "%.Nf" its number with N decimals (N 0..9), "%%" is
// a percent sign. The template is never handed to the C library, so a template or an argument
// from outside cannot read beyond the arguments: a specifier without an argument gives empty
// text (logged), and an unknown one stays as written.
std::string tipsFormat(std::string_view fmt, const std::vector<engine::Value>& args);

}  // namespace common
