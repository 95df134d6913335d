#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/field_rule.h"

namespace base {

struct MessageSchema;

enum class Direction : uint8_t { Client, Server };  // "cs", "sc"
const char* directionText(Direction direction);

// The compiled-in rows of a catalogue module.
struct MessageClassDef {
    const char* name;
    const char* direction;  // "cs" or "sc"
    uint32_t number;
    const char* rules;  // the rules in wire order, joined by ';' ("" for no fields)
    // A layout the catalogue does not give, guessed from what its handler reads: only frames of
    // exactly its length are read.
    bool guessed = false;
};
struct RecordClassDef {
    const char* name;
    const char* elements;  // the element rules ("name@T"), joined by "##"
};

struct MessageClass {
    std::string name;
    Direction direction = Direction::Client;
    uint32_t number = 0;
    int module = 0;
    std::vector<std::string> rules;
    std::vector<FieldRule> parsed;
    bool valid = false;    // false when a rule is malformed (logged at registration)
    bool guessed = false;  // MessageClassDef::guessed
    size_t index = 0;      // registration order, for the catalogue's own caches
};

struct RecordClass {
    std::string name;
    std::vector<std::string> elementRules;
    std::vector<FieldRule> elements;
    std::string format;        // the element format, "CD|Dsc10500attr|"
    bool handWritten = false;  // a client record that writes itself (EncodableRecord)
    bool valid = false;
    int module = 0;  // 0 for hand-written records
};

// Every message class and nested record class of the loaded catalogue modules, by name and by
// number and direction. Read plans and encoders are built from the rules on first use and kept.
class ProtocalCatalogue {
  public:
    static ProtocalCatalogue& getInstance();

    // Registers module `module` once: false, and nothing changes, when it is already registered.
    // Faults in the rows (a malformed rule, a number outside the module, a name or number
    // registered twice, one record name with two layouts) are logged.
    bool registerModule(int module, std::span<const MessageClassDef> classes,
                        std::span<const RecordClassDef> records);
    // Hand-written client records, known by name to the encoders; registering again is harmless.
    void registerClientRecords(std::span<const RecordClassDef> records);

    bool hasModule(int module) const;
    std::vector<int> modules() const;  // ascending
    struct Counts {
        size_t numbers = 0;
        size_t classes = 0;
        size_t records = 0;
    };
    Counts moduleCounts(int module) const;

    const MessageClass* findClass(std::string_view name) const;
    const MessageClass* find(uint32_t number, Direction direction) const;
    const RecordClass* findRecord(std::string_view name) const;
    // By number, the client class first.
    std::vector<const MessageClass*> messageClasses() const;
    // By name.
    std::vector<const RecordClass*> recordClasses() const;

    // The encoders of a class; null (logged) when its rules are malformed.
    std::shared_ptr<const MessageSchema> schema(const MessageClass& cls);
    // How to read a body of the class; null when it cannot be read (logged once).
    const ReadLayout* readLayout(const MessageClass& cls);
    // How to read one element of a record class; null when unknown or unreadable.
    const ReadLayout* recordLayout(std::string_view recordName);

    ProtocalCatalogue(const ProtocalCatalogue&) = delete;
    ProtocalCatalogue& operator=(const ProtocalCatalogue&) = delete;

  private:
    ProtocalCatalogue();
    ~ProtocalCatalogue();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace base
