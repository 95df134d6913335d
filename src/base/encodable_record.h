#pragma once

#include <memory>

#include "engine/core/value.h"

namespace base {

// A client record that writes itself through the message writer (UserMsgAdapter). A message field
// of record type holds one as a Value object made by toValue(); the encoder asks it to write.
class EncodableRecord {
  public:
    virtual ~EncodableRecord() = default;
    // True when every write succeeded; false at the first failed write, after which nothing more
    // of the record is written.
    virtual bool Encode() const = 0;

    // The field value that holds `record`; fromValue() finds it again (null for anything else).
    static engine::Value toValue(std::shared_ptr<const EncodableRecord> record) {
        return engine::Value::object(std::move(record));
    }
    static std::shared_ptr<const EncodableRecord> fromValue(const engine::Value& v) {
        return v.toObject<const EncodableRecord>();
    }
    // The same without taking a count: good while `v` holds the record.
    static const EncodableRecord* recordIn(const engine::Value& v) {
        return v.objectPtr<const EncodableRecord>();
    }
};

}  // namespace base
