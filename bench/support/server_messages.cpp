/*
 * Parses a script once into numbered frames, so that each later delivery repeats only the decoding
 * and the dispatch to handlers, not the JSON work.
 */
#include "support/server_messages.h"

#include "base/message_codec.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "services/game_net.h"
#include "test_peer/server_script.h"

namespace bench_support {

ServerMessages::ServerMessages(const std::string& scriptJson) {
    auto script = test_peer::ServerScript::parse(scriptJson, why_);
    if (!script) return;
    // Only sends are kept, in script order; their bodies can be moved out because the script is
    // local.
    for (auto& step : script->steps)
        if (step.kind == test_peer::ScriptStep::Kind::Send)
            frames_.emplace_back(step.number, std::move(step.body));
    ok_ = true;
}

size_t ServerMessages::bytes() const {
    size_t n = 0;
    for (const auto& f : frames_)
        n += f.second.size();
    return n;
}

bool ServerMessages::deliver(size_t i) const {
    // The index is not checked: i must be below size().
    const auto& [number, body] = frames_[i];
    auto message = base::MessageCodec::decode(number, body.data(), body.size());
    if (!message) return false;
    services::GameNet::getInstance().deliver(number, *message);
    return true;
}

bool ServerMessages::deliver() const {
    bool all = true;
    // The call stands left of &&, so a frame that fails to decode does not keep later ones from
    // being delivered.
    for (size_t i = 0; i < frames_.size(); ++i)
        all = deliver(i) && all;
    return all;
}

std::string n(int64_t v) {
    return std::to_string(v);
}

void frame() {
    engine::Director::getInstance().step(1.0 / 60);
}

}  // namespace bench_support
