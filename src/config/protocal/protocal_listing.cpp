/*
 * Prints the whole catalogue as text, message classes first and nested records after them. It does
 * no sorting of its own, so the order of lines is the order in which the catalogue returns its
 * classes.
 */
#include "config/protocal/protocal_listing.h"

#include "base/field_rule.h"
#include "base/protocal_catalogue.h"

namespace config {

std::string listMessages() {
    const base::ProtocalCatalogue& catalogue = base::ProtocalCatalogue::getInstance();
    std::string out;
    for (const base::MessageClass* cls : catalogue.messageClasses()) {
        out += std::to_string(cls->number);
        out += ' ';
        out += base::directionText(cls->direction);
        out += ' ';
        out += cls->name;
        // A class without rules ends right after its name, with no trailing space.
        if (!cls->rules.empty()) {
            out += ' ';
            out += base::joinRules(cls->rules, ";");
        }
        out += '\n';
    }
    for (const base::RecordClass* record : catalogue.recordClasses()) {
        out += "record ";
        out += record->name;
        out += ' ';
        out += record->format;
        out += '\n';
    }
    return out;
}

}  // namespace config
