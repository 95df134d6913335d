#pragma once

// Shape, the field names a record layout shares, lives in value.h, so that a record's reads by
// name are inline; this header stays for the modules that name it.
#include "engine/core/value.h"
