#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {
class Shape;
}
namespace services {
class FieldRun;
}

namespace base {

struct FieldRule;

// One field encoder of a message: a run of scalars, a list or a record field. Encoders are built
// from the rules once per message class and shared, immutable, by all its messages; each writes
// the fields of the source it is given (the message's fields, or one list element).
// The members named m_* are what the developer message inspector reads.
class FieldEncoder {
  public:
    virtual ~FieldEncoder() = default;
    virtual const char* kindName() const = 0;
    virtual bool Encode(const engine::Value& source) const = 0;
};

// A run of consecutive scalar fields of the message: one WriteFMT. Letter k of m_format is the
// type of name k of m_value_names.
class _DefaultEncode : public FieldEncoder {
  public:
    _DefaultEncode(std::string format, std::vector<std::string> names, std::vector<uint32_t> slots);
    const char* kindName() const override { return "_DefaultEncode"; }
    bool Encode(const engine::Value& message) const override;

    const std::string m_format;
    const std::vector<std::string> m_value_names;

  private:
    const std::vector<uint32_t> slots_;  // positions of the names in the message's fields
    const std::shared_ptr<const services::FieldRun> run_;
};

// A record field of the message: its record object writes itself.
class _DefinedEncode : public FieldEncoder {
  public:
    _DefinedEncode(std::string name, uint32_t slot, std::string owner);
    const char* kindName() const override { return "_DefinedEncode"; }
    bool Encode(const engine::Value& message) const override;

    const std::string m_value_name;

  private:
    const uint32_t slot_;
    const std::string owner_;  // the message, for the error of a missing record
};

// A list field of the message: the count, then each element by the element encoders.
class _TableEncode : public FieldEncoder {
  public:
    _TableEncode(std::string name, uint32_t slot, std::vector<std::string> elementRules,
                 std::vector<std::shared_ptr<const FieldEncoder>> elementEncoders,
                 std::shared_ptr<const engine::Shape> elementShape, std::string owner);
    const char* kindName() const override { return "_TableEncode"; }
    bool Encode(const engine::Value& message) const override;
    // The same for the list itself, as a record that carries an inner list writes it.
    bool EncodeList(const engine::Value& list) const;
    // The same; `ranCode` is set when a record's own code ran on the way (it may have changed
    // any list), and left as it is when none did.
    bool EncodeList(const engine::Value& list, bool& ranCode) const;

    const std::string m_value_name;
    const std::vector<std::string> m_decode_rules;
    const std::vector<std::shared_ptr<const FieldEncoder>> m_format_values;
    // Elements made with this shape (BaseProtocalStruct::newElement) are read by slot.
    const std::shared_ptr<const engine::Shape> m_element_shape;

  private:
    struct Plan;  // the element encoders compiled for elements of the element shape
    // The elements from `from` on, each by the plan or by the element encoders; the plain lists
    // inside them in the same loop.
    bool encodeElements(const engine::Value& list, size_t from, bool& ranCode) const;
    // The same, one call per nested list: for a list without a plan or a frame without header.
    bool encodeOneByOne(const engine::Value& list, size_t from, bool& ranCode) const;
    const uint32_t slot_;
    const std::string owner_;
    const std::shared_ptr<const Plan> plan_;
};

// A run of consecutive scalar fields of one list element. An element record of the list's
// element shape is read by slot, any other table by name.
class _TableDefaultEncode : public FieldEncoder {
  public:
    _TableDefaultEncode(std::string format, std::vector<std::string> names,
                        std::vector<uint32_t> slots,
                        std::shared_ptr<const engine::Shape> elementShape);
    const char* kindName() const override { return "_TableDefaultEncode"; }
    bool Encode(const engine::Value& element) const override;

    const std::string m_format;
    const std::vector<std::string> m_value_names;

  private:
    friend class _TableEncode;
    const std::vector<engine::Key> keys_;
    const std::vector<uint32_t> slots_;
    const std::shared_ptr<const engine::Shape> elementShape_;
    const std::shared_ptr<const services::FieldRun> run_;
};

// A record field of one list element.
class _TableDefinedEncode : public FieldEncoder {
  public:
    _TableDefinedEncode(std::string name, uint32_t slot,
                        std::shared_ptr<const engine::Shape> elementShape, std::string owner);
    const char* kindName() const override { return "_TableDefinedEncode"; }
    bool Encode(const engine::Value& element) const override;

    const std::string m_value_name;

  private:
    friend class _TableEncode;
    const engine::Key key_;
    const uint32_t slot_;
    const std::shared_ptr<const engine::Shape> elementShape_;
    const std::string owner_;
};

// What a message class's rules make, once: shared by every message of the class.
struct MessageSchema {
    std::string className;  // empty for a message built from bare rules
    std::string type;       // "cs" or "sc"
    uint32_t number = 0;
    std::vector<std::string> rules;
    std::vector<std::shared_ptr<const FieldEncoder>> encoders;
    std::shared_ptr<const engine::Shape> shape;  // the top-level field names

    // A malformed rule or direction is a programming error (base::error).
    static std::shared_ptr<const MessageSchema> build(std::string className,
                                                      std::string_view direction, uint32_t number,
                                                      std::vector<std::string> rules);
    static std::shared_ptr<const MessageSchema> build(std::string className,
                                                      std::string_view direction, uint32_t number,
                                                      std::vector<std::string> rules,
                                                      const std::vector<FieldRule>& parsed);
};

// The base of every message. A client message is filled field by field by name and encoded;
// a server message class only lends its rules to the decoder.
class BaseProtocalStruct {
  public:
    BaseProtocalStruct();
    virtual ~BaseProtocalStruct();
    BaseProtocalStruct(const BaseProtocalStruct&) = delete;
    BaseProtocalStruct& operator=(const BaseProtocalStruct&) = delete;

    // Builds the encoders from the rules (direction "cs" or "sc").
    void AutoConstruct(std::string_view direction, uint32_t number, std::vector<std::string> rules);
    // Takes encoders already built for the message's class.
    void AutoConstruct(std::shared_ptr<const MessageSchema> schema);

    // Writes the fields in rule order through UserMsgAdapter; false at the first failed write.
    // An unset list or record field is written empty (its count 0); a list field holding
    // something other than a list, or a record field something other than a record object, is
    // a failed write (logged).
    bool Encode() const;
    const std::vector<std::string>& GetOrigDecodeRules() const;

    // Fields by rule name. A list is an array of element tables; a record an EncodableRecord
    // value. Setting nil unsets.
    void set(std::string_view name, engine::Value value) const;
    const engine::Value& get(std::string_view name) const;
    int64_t getInt(std::string_view name, int64_t def = 0) const;
    std::string getText(std::string_view name) const;
    const engine::Value& fields() const { return fields_; }
    // An empty element record for the list field `listName`: filled by name like any table, it
    // is written without name lookups. Nil (logged) when the message has no such list.
    engine::Value newElement(std::string_view listName) const;
    const std::string& className() const;

    std::string m_type;  // "cs" or "sc"
    uint32_t m_msg_type = 0;
    // Views of the class's shared schema, which the message keeps alive.
    std::span<const std::string> m_orig_decode_rules;
    std::span<const std::shared_ptr<const FieldEncoder>> m_format_values;

  private:
    std::shared_ptr<const MessageSchema> schema_;
    engine::Value fields_;
};

}  // namespace base
