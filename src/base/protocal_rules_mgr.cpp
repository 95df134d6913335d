/*
 * Makes client messages on demand: GetPrototype looks a number up in the catalogue under the
 * client direction and has a new message construct itself from the schema of that class.
 */
#include "base/protocal_rules_mgr.h"

#include "base/base_protocal_struct.h"
#include "base/protocal_catalogue.h"
#include "engine/core/log.h"

namespace base {

ProtocalRulesMgr& ProtocalRulesMgr::getInstance() {
    static ProtocalRulesMgr mgr;
    return mgr;
}

std::shared_ptr<BaseProtocalStruct> ProtocalRulesMgr::GetPrototype(uint32_t number) const {
    ProtocalCatalogue& catalogue = ProtocalCatalogue::getInstance();
    const MessageClass* cls = catalogue.find(number, Direction::Client);
    if (!cls) {
        engine::logError("ProtocalRulesMgr: message %u has no client class", number);
        return nullptr;
    }
    std::shared_ptr<const MessageSchema> schema = catalogue.schema(*cls);
    if (!schema) return nullptr;  // logged by the catalogue
    // Made anew on each call, so filling one message leaves the others alone.
    auto message = std::make_shared<BaseProtocalStruct>();
    message->AutoConstruct(std::move(schema));
    return message;
}

}  // namespace base
