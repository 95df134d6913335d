#pragma once

#include <memory>
#include <utility>

#include "engine/core/value.h"

namespace base {

class _TableEncode;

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

    // Set for a record that is a list of entries and nothing more, written by a list encoder of
    // the rules (its count, then each entry): the message encoder writes it in its own loop,
    // without calling Encode. Null for a record with code of its own.
    const _TableEncode* plainList() const { return plainList_; }
    const engine::Value& plainEntries() const { return plainEntries_; }

  protected:
    EncodableRecord() = default;
    // A plain list: `list` must outlive the record (the record class keeps what owns it), and
    // Encode must write what `list` writes of `entries`.
    EncodableRecord(const _TableEncode& list, engine::Value entries)
        : plainList_(&list), plainEntries_(std::move(entries)) {}

  private:
    const _TableEncode* plainList_ = nullptr;
    engine::Value plainEntries_;
};

}  // namespace base
