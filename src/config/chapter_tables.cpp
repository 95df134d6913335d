/*
 * Reads chapter records, star boxes and stages, handing back nil for what is absent or not a
 * table. The first system's box functions build on chapterRecord, so an unknown chapter is
 * reported once per call and then behaves as one with no boxes.
 */
#include "config/chapter_tables.h"

#include "config/world_table_support.h"

namespace config {

namespace {

using engine::Value;

}  // namespace

Value chapterRecord(int64_t chapterId) {
    const Value row = worldRow("Chapter", Value(chapterId));
    if (row.isNil()) reportWorldRowFault("Chapter", Value(chapterId), "no such chapter");
    return row;
}

Value chapterBoxes(int64_t chapterId, bool easyMode) {
    const Value boxes = chapterRecord(chapterId)[easyMode ? "star_normal_info" : "star_elite_info"];
    return boxes.isTable() ? boxes : Value();
}

int64_t chapterTotalStar(int64_t chapterId, bool easyMode) {
    const Value boxes = chapterBoxes(chapterId, easyMode);
    const int64_t n = boxes.size();
    // The last box stands for the total, so the rows must run in ascending star order.
    return n > 0 ? boxes[n]["star"].toInt(0) : 0;
}

Value chapterBox(int64_t chapterId, bool easyMode, int64_t star) {
    const Value boxes = chapterBoxes(chapterId, easyMode);
    for (int64_t i = 1; i <= boxes.size(); ++i)
        if (boxes[i]["star"].isNumber() && boxes[i]["star"].toInt() == star) return boxes[i];
    return Value();
}

Value chapter2Stage(int64_t chapterId, int64_t subId) {
    const Value stages = worldRow("Chapter2NormalStage", Value(chapterId));
    const Value stage = stages[subId];
    // An absent stage is an ordinary nil result; a value that is present but not a table is
    // reported as well.
    if (!stage.isTable() && !stage.isNil())
        reportWorldRowFault("Chapter2NormalStage", Value(chapterId),
                            "stage " + std::to_string(subId) + " is not a record");
    return stage.isTable() ? stage : Value();
}

}  // namespace config
