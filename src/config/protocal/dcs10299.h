#pragma once

#include "base/encodable_record.h"
#include "engine/core/value.h"

namespace config {

// The two hand-written client records of the test message 10299. Each keeps its entries (an
// array of tables) in `list` and writes them itself: the count (H), then each entry.

// Entries: `vv1` (C).
class Dcs10299list2 : public base::EncodableRecord {
  public:
    explicit Dcs10299list2(engine::Value entries);
    // The record as a message field value.
    static engine::Value New(engine::Value entries);
    bool Encode() const override;

    const engine::Value list;
};

// Entries: `name` (s), `value` (s), `list2` (a Dcs10299list2 value).
class Dcs10299list : public base::EncodableRecord {
  public:
    explicit Dcs10299list(engine::Value entries);
    static engine::Value New(engine::Value entries);
    bool Encode() const override;

    const engine::Value list;
};

// Makes both known to the catalogue by name, with their entry layouts.
void registerDcs10299Records();

}  // namespace config
