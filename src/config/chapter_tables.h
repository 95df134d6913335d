#pragma once

#include <cstdint>

#include "engine/core/value.h"

namespace config {

// The first chapter system: the chapter record at its id, a mode's box rows, and the stars of
// the mode (the last box's star; 0 for an empty list or a chapter without a record).
engine::Value chapterRecord(int64_t chapterId);
engine::Value chapterBoxes(int64_t chapterId, bool easyMode);
int64_t chapterTotalStar(int64_t chapterId, bool easyMode);
// The box of a mode that opens at exactly `star` stars; nil for none.
engine::Value chapterBox(int64_t chapterId, bool easyMode, int64_t star);

// The second chapter system: a stage record by chapter and stage id.
engine::Value chapter2Stage(int64_t chapterId, int64_t subId);

}  // namespace config
