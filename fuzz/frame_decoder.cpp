// Frame bodies of server messages. The first two bytes pick a server class of the catalogue
// (every input reaches a real layout), the rest is its body, read by the frame path and, for a
// record class picked the same way, by the ReadFMT path.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "config/protocal/catalogue_modules.h"
#include "quiet_log.h"
#include "services/user_msg_adapter.h"

namespace {

struct Catalogue {
    std::vector<const base::MessageClass*> server;
    std::vector<const base::RecordClass*> records;
};

const Catalogue& catalogue() {
    static const Catalogue c = [] {
        fuzz::quietLog();
        config::loadWholeCatalogue();
        base::MessageCodec::install();
        Catalogue out;
        const base::ProtocalCatalogue& all = base::ProtocalCatalogue::getInstance();
        for (const base::MessageClass* cls : all.messageClasses())
            if (cls->direction == base::Direction::Server) out.server.push_back(cls);
        for (const base::RecordClass* r : all.recordClasses())
            out.records.push_back(r);
        return out;
    }();
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Catalogue& c = catalogue();
    if (size < 2 || c.server.empty()) return 0;
    const size_t pick = (size_t{data[0]} << 8) | data[1];
    const uint8_t* body = data + 2;
    const size_t bodySize = size - 2;
    base::MessageCodec::decode(*c.server[pick % c.server.size()], body, bodySize);
    if (!c.records.empty()) {
        const base::RecordClass* record = c.records[pick % c.records.size()];
        services::MsgReader reader(body, bodySize);
        reader.ReadFMT("D|" + record->name + "|" + record->format);
    }
    return 0;
}
