#pragma once

#include <memory>
#include <string_view>

#include "engine/core/value.h"

namespace config {

// One field of design rows, read by name. The rows of a table share one record layout, so the
// field's slot is worked out once per layout and every later row of it is a slot read; a row
// that is a plain table (a record shipped already named, a row a feature built) is read by name.
// The name must outlive the field: give it a literal.
class RowField {
  public:
    constexpr explicit RowField(std::string_view name) : name_(name) {}
    RowField(const RowField&) = delete;
    RowField& operator=(const RowField&) = delete;

    std::string_view name() const { return name_; }

    // The field of `row` (nil when absent, and for anything but a table); the reference is good
    // while the row is unchanged.
    const engine::Value& of(const engine::Value& row) const {
        const engine::Shape* shape = row.shapePtr();
        if (shape != nullptr && shape == seen_ && slot_ >= 0 && !held_.expired())
            return row.slot(static_cast<size_t>(slot_));
        return ofOther(row);
    }

  private:
    const engine::Value& ofOther(const engine::Value& row) const;

    std::string_view name_;
    // The layout last seen and its slot for the name, or -1 when the layout has no such name
    // (the row's keyed part may hold it). The weak hold tells a layout that has gone from a
    // later one at the same address.
    mutable const engine::Shape* seen_ = nullptr;
    mutable std::weak_ptr<const engine::Shape> held_;
    mutable int slot_ = -1;
};

}  // namespace config
