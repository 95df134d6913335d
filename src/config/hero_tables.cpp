/*
 * Thin lookups into the hero, career, level and head-frame tables; the skill and season-frame
 * helpers go through the record getters here, so a change to those reaches them too.
 */
#include "config/hero_tables.h"

#include "base/lazy_loader.h"

namespace config {

namespace {

constexpr int64_t kSeasonFrameGroup = 10100;

}  // namespace

engine::Value heroInfo(int64_t bid) {
    return base::Config::get("HeroInfo")[bid];
}

engine::Value heroCareerName(int64_t career) {
    return base::Config::get("HeroCareer")[career];
}

int64_t heroCareerGroup(int64_t career) {
    if (career <= 0) return 0;
    // Integer division drops the last digit until one is left: 315 becomes 31, then 3.
    while (career >= 10)
        career /= 10;
    return career;
}

engine::Value heroSkillIds(int64_t bid, int64_t slot) {
    return heroInfo(bid)["skills"][slot];
}

engine::Value heroBaseLevel(int64_t level) {
    return base::Config::get("HeroBase")[level];
}

engine::Value heroLevUp(int64_t level) {
    return base::Config::get("HeroLevUp")[level];
}

engine::Value headSurface(int64_t bid) {
    return base::Config::get("HeadSurface")[bid];
}

bool isSeasonHeadFrame(int64_t bid) {
    return headSurface(bid)["group"].toInt() == kSeasonFrameGroup;
}

}  // namespace config
