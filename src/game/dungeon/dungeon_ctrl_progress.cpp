// The player's dungeon progress: passed dungeons, chapter stars and boxes, per-dungeon counts.
#include "base/base_protocal_struct.h"
#include "base/event_bus.h"
#include "base/lazy_loader.h"
#include "common/toasts.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/server_list.h"

namespace game {

using engine::Value;

namespace {

using base::event_bus::fire;

// An answer without a "msg" text shows nothing. `second` chooses between the two toast functions:
// the box claims use message2, the bought entries message.
void toastOf(const MessageFields& f, bool second) {
    const Value* text = f.find("msg");
    if (!text || !text->isText()) return;
    if (second)
        common::message2(text->toText());
    else
        common::message(text->toText());
}

}  // namespace

// Each number is tied to its handler through a name built from it, 13010 giving "handle13010".
// Registration and definition must use the same name, which is why both go through `bind`.
void DungeonCtrl::registerProgressProtocals() {
    const auto bind = [this](uint32_t number, Handler fn) {
        const std::string name = "handle" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    // The progress lists are kept by their ids, whether the shipped design has a row for them or
    // not: the screens draw the rows they know.
    bind(13010, [this](const Value& msg) {
        const MessageFields f(13010, msg);
        if (const Value* bids = f.find("bids")) data->setPassList(takeList(13010, *bids, "bids"));
    });
    // The list replaces all stars, so the old ones are cleared first. The field is looked up
    // before that: a message without "chapter_star" leaves the known stars as they were.
    bind(13011, [this](const Value& msg) {
        const MessageFields f(13011, msg);
        const Value* found = f.find("chapter_star");
        if (!found) return;
        data->clearChapterStars();
        for (const Value& e : takeList(13011, *found, "chapter_star")) {
            data->setChapterStar(e["chapter_id"].toInt(), e["star"].toInt(), e["flag"].toInt());
        }
    });
    // Updates one chapter and leaves the others alone. All three fields are required, since a
    // default of 0 would overwrite real progress.
    bind(13013, [this](const Value& msg) {
        const MessageFields f(13013, msg);
        if (!f.has("chapter_bid") || !f.has("flag") || !f.has("star")) return;
        data->setChapterStar(f.integer("chapter_bid"), f.integer("star"), f.integer("flag"));
        fire(EventId::DUNGEON_CHAPTER_STAR);
    });
    // The answer does not name its box, so chapter, flag and step come from the claim that
    // acceptChapterAward queued.
    bind(13012, [this](const Value& msg) {
        const MessageFields f(13012, msg);
        // This comes before take(): a message that cannot be read must not use up a waiting claim.
        if (!f.known()) return;
        // Each answer settles the oldest claim.
        if (const auto claim = boxClaims_.take(); claim && f.integer("code", 0) == 1) {
            data->saveGainBox(claim->what.chapter, claim->what.flag, claim->what.step);
            fire(EventId::DUNGEON_CHAPERT_BOX);
        }
        toastOf(f, true);
    });
    // The message's "star" is the step of the box, the same meaning it has in the claim request.
    // An empty list still marks the boxes as loaded, which stops getBoxGainInfo from asking again.
    bind(13015, [this](const Value& msg) {
        const MessageFields f(13015, msg);
        const Value* found = f.find("chapter_reward");
        if (!found) return;
        for (const Value& e : takeList(13015, *found, "chapter_reward")) {
            data->saveGainBox(e["chapter_id"].toInt(), e["flag"].toInt(), e["star"].toInt());
        }
        data->markBoxesLoaded();
        fire(EventId::DUNGEON_CHAPERT_BOX);
    });
    // Without the field the current chapter is kept.
    bind(13008, [this](const Value& msg) {
        const MessageFields f(13008, msg);
        chapter = f.integer("chapter_bid", chapter);
    });
    bind(13005, [this](const Value& msg) {
        const MessageFields f(13005, msg);
        if (!f.has("flag") || !f.has("bid") || !f.has("left_times")) return;
        setTimes(f.integer("flag"), f.integer("bid"), f.integer("left_times"));
        fire(EventId::DUNGEON_UPDATE_TIMES);
    });
    // The purchase is taken off the queue before the code is looked at, so a refusal settles it
    // too. With purchases of 5 and then 7 waiting, a refused 5 must not leave its place to be
    // matched with the success of 7. The text is shown either way.
    bind(13004, [this](const Value& msg) {
        const MessageFields f(13004, msg);
        if (!f.known()) return;
        if (const auto bought = buyBids_.take();
            bought && f.integer("code", 0) == 1 && f.has("count")) {
            data->setEntryCount(bought->what, f.integer("count"));
            fire(EventId::DUNGEON_UPDATE_TIMES);
        }
        toastOf(f, false);
    });
    bind(13007, [](const Value&) {});
}

void DungeonCtrl::reqAllDungData() {
    sendRequest(13010);
}

void DungeonCtrl::reqAllStarData() {
    sendRequest(13011);
}

void DungeonCtrl::reqPassedTopChapter() {
    sendRequest(13008);
}

// Goes through boxClaims_ rather than sendRequest, because the 13012 handler needs the chapter,
// flag and step back when the answer comes.
void DungeonCtrl::acceptChapterAward(int64_t chapterId, int64_t flag, int64_t step) {
    boxClaims_.send(
        {chapterId, flag, step},
        {{"chapter_id", Value(chapterId)}, {"flag", Value(flag)}, {"star", Value(step)}});
}

// Asks only until a 13015 answer has marked the boxes loaded; later changes reach the data through
// the claim answers.
void DungeonCtrl::getBoxGainInfo() {
    if (!data->boxesLoaded()) sendRequest(13015);
}

// The bid is remembered with the request, since the 13004 handler writes the new count to the
// dungeon at the head of buyBids_.
void DungeonCtrl::buyDungTimes(int64_t bid) {
    buyBids_.send(bid, {{"bid", Value(bid)}});
}

void DungeonCtrl::reqLeftTimes(int64_t kind, int64_t bid) {
    sendRequest(13005, {{"bid", Value(bid)}, {"flag", Value(kind)}});
}

void DungeonCtrl::getLeftTime() {
    // 13007 has no client layout: the request is the header alone.
    base::BaseProtocalStruct request;
    request.m_msg_type = 13007;
    SendProtocal(request);
}

std::optional<int64_t> DungeonCtrl::getTimes(int64_t kind, int64_t bid) const {
    return findCount(times_cache, kind, bid);
}

// Overwrites the count of this kind and bid, making the entry at its first use. getTimes reads the
// same cache and gives nothing for an entry that it lacks.
void DungeonCtrl::setTimes(int64_t kind, int64_t bid, int64_t count) {
    times_cache[kind][bid] = count;
}

// The total is the star value of the chapter's last step, not a sum over the steps. Every mode
// other than EASY reads the elite column.
int64_t DungeonCtrl::getTotalStar(int64_t chapterId, int64_t mode) {
    const Value row = base::Config::get("Chapter")[chapterId];
    const Value steps =
        row[mode == DungeonConst::TYPEKEY::EASY ? "star_normal_info" : "star_elite_info"];
    // The steps count from 1, so with three of them the last is steps[3]. An empty table would
    // lead to steps[0], hence the early 0.
    if (!steps.isTable() || steps.size() == 0) return 0;
    return steps[steps.size()]["star"].toInt(0);
}

}  // namespace game
