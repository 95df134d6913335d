// The action verbs: the operations that play order rows name, each giving the action a chain
// step runs on the acting fighter.
#include "game/battle/battle.h"

namespace game {

using engine::Value;

bool Battle::hasVerb(const std::string&) const {
    return false;
}

bool Battle::isVerbOperation(const std::string&) const {
    return false;
}

engine::ActionPtr Battle::callVerb(const std::string& name, int64_t id, const Value& args) {
    BattleRole* f = fighter(id);
    return f ? verb(name, *f, args) : nullptr;
}

engine::ActionPtr Battle::verb(const std::string&, BattleRole&, const Value&) {
    return nullptr;
}

void Battle::cancleBlackScreen() {}

bool Battle::inAct(int64_t) const {
    return false;
}

void Battle::stand(int64_t) {}

void Battle::showSkillName(int64_t, const Value&, std::function<void()> then) {
    then();
}

void Battle::effectUser(int64_t, const Value&) {}

}  // namespace game
