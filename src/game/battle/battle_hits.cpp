// Hits, damage numbers and buffs: a play's shares applied to the fighters when a blow lands.
#include "game/battle/battle.h"

namespace game {

using engine::Value;

void Battle::playMagic(BattleRole&, const Value&, int64_t, bool, bool, bool) {}
void Battle::hurt(BattleRole&, int64_t, bool) {}
void Battle::hurtOne(BattleRole&, int64_t) {}
void Battle::calcMagicHurt(BattleRole&) {}
void Battle::mutiHurtNum(BattleRole&, int64_t, int64_t, int64_t) {}
void Battle::playSelfEffect(BattleRole&) {}
void Battle::addBuff(BattleRole&, BattleRole&, const Value&) {}
void Battle::removeBuff(BattleRole&, int64_t) {}
void Battle::attackPoint(BattleRole&, const std::string&) {}
void Battle::changeRes(int64_t, const std::string&) {}

int64_t Battle::skillGroup(int64_t id) {
    if (id <= 99999) return id / 100;
    if (id <= 999999) return id / 1000;
    return id / 10000;
}

bool Battle::isSameGroup(int64_t a, int64_t b) {
    return skillGroup(a) == skillGroup(b);
}

bool Battle::isSameGroup2(const Value& list, int64_t skillId) {
    for (int64_t i = 1; i <= list.size(); ++i) {
        if (isSameGroup(list[i]["magic_bid"].toInt(0), skillId)) return true;
    }
    return false;
}

engine::Vec2 Battle::calcYuanzhuPos(engine::Vec2 a, engine::Vec2 g) {
    return g;
}

}  // namespace game
