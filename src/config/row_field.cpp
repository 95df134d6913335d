/*
 * Handles row reads the inline check in of() cannot answer, remembering the layout and slot for
 * later rows.
 */
#include "config/row_field.h"

namespace config {

const engine::Value& RowField::ofOther(const engine::Value& row) const {
    if (const std::shared_ptr<const engine::Shape>& shape = row.shape(); shape) {
        // An expired hold forces a fresh lookup even when the address matches.
        if (shape.get() != seen_ || held_.expired()) {
            seen_ = shape.get();
            held_ = shape;
            slot_ = shape->indexOf(name_);
        }
        if (slot_ >= 0) return row.slot(static_cast<size_t>(slot_));
    }
    return row.get(name_);
}

}  // namespace config
