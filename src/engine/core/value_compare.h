#pragma once

#include "engine/core/value.h"

namespace engine {

// Whether two values hold the same data: tables entry by entry at any depth (whatever part of
// the table an entry lies in), the rest as `==` compares them. A screen given what it shows
// again keeps it; this asks that without writing either value out. Tables nested deeper than
// the server's messages go (or a cycle) count as different.
bool sameContent(const Value& a, const Value& b);

}  // namespace engine
