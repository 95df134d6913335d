/*
 * Runs the finger-guessing game from its first server message to its end. Message 12435 opens the
 * window and stores the round, 12436 adds a choice, 12438 brings a round's result, and 12437
 * schedules the final dialog. During a game the first three restart a silence timer, and 12437
 * stops it because the dialog then ends the game. A finished or silent game leaves through
 * overGuessFinger, which resumes the walk, while dropGuessGame abandons one.
 */
#include <string>

#include "common/common_alert.h"
#include "common/node_utils.h"
#include "common/safe_call.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "game/convoy/convoy_calculate.h"
#include "game/convoy/convoy_constants.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/convoy/view/convoy_guess_panel.h"
#include "game/message_fields.h"
#include "game/server_list.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;

namespace {

// How long the final dialog stays before the game ends by itself.
constexpr double kResultDelay = 2;
// Counted in seconds from the dialog's showing, which comes kResultDelay after 12437: 2 + 5 = 7
// seconds in all.
constexpr double kResultLife = 5;

void fire(const char* event, std::initializer_list<Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

}  // namespace

void ConVoyCtrl::hander12435(const Value& msg) {
    const MessageFields fields(12435, msg, {{"quality", 0, ConvoyConstants::Max_quality}});
    if (!fields.known()) return;
    // The walk stops before the window opens; overGuessFinger takes it up again.
    isCancelWalk();
    openGuessPanel();
    // The flag limits the toast to the first 12435 of a game.
    if (!is_guess_open) {
        // The toast quotes the per-member bonus of a team escort, as the design's text does.
        common::message(
            common::tipsFormat("仙女走累了，陪她玩猜拳吧！赢1次护送奖励增加%s%%! ",
                               {Value(ConvoyCalculate::config()["team_member_add"].toInt(0))}));
        is_guess_open = true;
    }
    // Copied to a new table so team_win can be swapped for the list from takeList while msg stays
    // as received. Without a team_win table, updateTeamGuess keeps the choices already held.
    Value record = Value::table();
    for (const auto& [name, value] : fields.fields())
        record.set(name, value);
    if (record["team_win"].isTable())
        record.set("team_win",
                   takeList(12435, record["team_win"], "team_win", ConvoyData::kMaxGuessMembers));
    data.updateTeamGuess(record);
    holdGuessBound();
    fire(ConvoyConstants::GET_CONVOY_GUESS_DATA);
}

void ConVoyCtrl::hander12436(const Value& msg) {
    if (!msg.isTable()) return;
    data.appendTeamWin(msg);
    // A choice arriving after the game must not start the timer, whose expiry would run
    // overGuessFinger again.
    if (is_guess_open) holdGuessBound();
    fire(ConvoyConstants::CONVOY_GUESS_EVT, {msg});
}

void ConVoyCtrl::hander12438(const Value& msg) {
    const MessageFields fields(12438, msg);
    if (!fields.known()) return;
    data.updateTeamWin(takeList(12438, msg["team_win"], "team_win", ConvoyData::kMaxGuessMembers));
    // A total or round absent from the message keeps its stored value.
    data.setTotalWin(fields.integer("total_win", data.getTotalWin()));
    data.setRound(fields.integer("round", data.getRound()));
    if (is_guess_open) holdGuessBound();
    fire(ConvoyConstants::CONVOY_GUESS_RESULT, {msg});
}

void ConVoyCtrl::hander12437(const Value& msg) {
    const MessageFields fields(12437, msg, {{"quality", 0, ConvoyConstants::Max_quality}});
    if (!fields.known()) return;
    const int64_t totalWin = fields.integer("total_win", 0);
    const int64_t quality = fields.integer("quality", data.getCurQuality());
    // The end came: its dialog ends the game.
    stopGuessBound();
    auto& timers = services::GlobalTimeTicket::getInstance();
    // A second 12437 replaces the waiting one, so the dialog shows the latest values and the delay
    // starts over.
    if (result_timer) timers.remove(result_timer);
    result_timer = timers.add(
        [this, totalWin, quality] {
            // endEscort reads a nonzero id as an end still on its way; from here the dialog in
            // result_alert plays that part.
            result_timer = 0;
            showGuessResult(totalWin, quality);
        },
        kResultDelay, 1);
}

void ConVoyCtrl::showGuessResult(int64_t totalWin, int64_t quality) {
    const std::string colour = ConvoyCalculate::qualityColorText(quality);
    const std::string name = ConvoyCalculate::fairyName(quality);
    std::string text;
    // The bonus is the configured step times the wins: a guess_addition of 5 and 3 wins show 15%.
    if (totalWin > 0) {
        text = common::tipsFormat(
            "恭喜！战胜<div fontcolor=%s>%s</div>仙女，护送奖励增加<div fontcolor=%s>%s%%</div>",
            {Value(colour), Value(name), Value(config::ConfigColor::tranformC3bTostr(310)),
             Value(ConvoyCalculate::config()["guess_addition"].toInt(0) * totalWin)});
    } else {
        text = common::tipsFormat("再接再厉！您和小伙伴们惨败于<div fontcolor=%s>%s</div>仙女！",
                                  {Value(colour), Value(name)});
    }
    // Closed before the new dialog is stored, because the old one's end resets result_alert.
    if (auto old = result_alert.lock()) old->close();
    // Whichever ends the dialog first ends the game, once.
    auto ended = std::make_shared<bool>(false);
    // Each callback keeps its own copy of this lambda, so the flag is shared; a bool captured by
    // value would be separate in every copy.
    auto end = [this, ended] {
        if (*ended) return;
        *ended = true;
        result_alert.reset();
        overGuessFinger();
    };
    auto alert = common::CommonAlert::show(
        text, "结束猜拳", [end](common::CommonAlert&) { end(); }, {}, {},
        common::CommonAlert::type::rich, [end](common::CommonAlert&) { end(); });
    // Without a dialog nothing else would close the game window, so the game ends at once.
    if (!alert) {
        end();
        return;
    }
    result_alert = alert;
    // Held weakly because the delayed callback hangs on the dialog's own root and shouldn't extend
    // its life.
    const std::weak_ptr<common::CommonAlert> weak = alert;
    if (alert->root_wnd) {
        // A watcher of its own: the dialog's root keeps its life hook for the dialog.
        auto watch = engine::Node::create();
        watch->setName("guess_end_watch");
        alert->root_wnd->addChild(watch);
        common::registerRemmovePointer(watch, {}, end);
        common::delayRun(alert->root_wnd, kResultLife, [weak, end] {
            if (auto a = weak.lock(); a && !a->isClosed()) a->close();
            end();
        });
    }
}

void ConVoyCtrl::overGuessFinger() {
    stopGuessBound();
    if (guess_panel && guess_panel->isOpen()) guess_panel->close();
    // Does nothing if the escort ended in the meantime, as it checks the state first.
    findNpcCommitMission();
    is_guess_open = false;
}

void ConVoyCtrl::dropGuessGame() {
    stopGuessBound();
    // Cancelled first, or the result dialog would still appear for a game already dropped.
    if (result_timer) services::GlobalTimeTicket::getInstance().remove(result_timer);
    result_timer = 0;
    // Closing the dialog ends the game as its button would; the escort no longer runs, so no
    // walk resumes.
    if (auto alert = result_alert.lock(); alert && !alert->isClosed()) alert->close();
    result_alert.reset();
    if (guess_panel && guess_panel->isOpen()) guess_panel->close();
    is_guess_open = false;
}

// Restarts the full wait each time: with messages at 0 and 20 seconds, the game ends at 50, not
// 30.
void ConVoyCtrl::holdGuessBound() {
    auto& timers = services::GlobalTimeTicket::getInstance();
    if (guess_bound_timer) timers.remove(guess_bound_timer);
    guess_bound_timer = timers.add(
        [this] {
            guess_bound_timer = 0;
            engine::logError(
                "[ConVoyCtrl] the guessing game heard nothing from the server for %g s: "
                "it ends without its result",
                kGuessSilenceSeconds);
            overGuessFinger();
        },
        kGuessSilenceSeconds, 1);
}

void ConVoyCtrl::stopGuessBound() {
    if (guess_bound_timer) services::GlobalTimeTicket::getInstance().remove(guess_bound_timer);
    guess_bound_timer = 0;
}

std::shared_ptr<ConvoyGuessPanel> ConVoyCtrl::getGuessPanel() {
    if (!guess_panel) guess_panel = ConvoyGuessPanel::New(*this);
    return guess_panel;
}

void ConVoyCtrl::openGuessPanel() {
    auto panel = getGuessPanel();
    // 12435 may arrive with the window already open, which is then left as it is.
    if (!panel->isOpen()) panel->open();
}

}  // namespace game
