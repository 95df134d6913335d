/*
 * Runs the world quiz, the riddles and the lucky quiz between the server, one data object and
 * three windows. Senders put requests on the wire; answers come back to the handlers by protocol
 * number, which check the fields and then store them, open a window or show a message. Other
 * features call in by link name, and a chat line can answer the lucky question. Windows and data
 * are made on first use, and config drops them all.
 */
#include "game/answer/answer_ctrl.h"

#include <vector>

#include "base/feature_links.h"
#include "common/common_background.h"
#include "common/game_data.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/answer_tables.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "game/answer/answer_constants.h"
#include "game/answer/answer_data.h"
#include "game/answer/answer_guess_panel.h"
#include "game/answer/answer_panel.h"
#include "game/answer/lucky_answer_panel.h"
#include "game/answer_tools.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/game_request.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

void toast2(const Value& f) {
    common::message2(f["msg"].toText());
}

// The format takes two %s in this order: the colour string, then the count.
std::string summary(const char* format, int64_t correct) {
    return common::tipsFormat(format,
                              {Value(config::ConfigColor::tranformC3bTostr(310)), Value(correct)});
}

}  // namespace

AnswerCtrl::AnswerCtrl() = default;
AnswerCtrl::~AnswerCtrl() = default;

AnswerData& AnswerCtrl::getData() {
    // Recreated on demand, so after config the next caller gets an empty store.
    if (!data) data = std::make_unique<AnswerData>();
    return *data;
}

void AnswerCtrl::config() {
    // The windows are let go before the data they draw from.
    dropWindows();
    data.reset();
    fillLinks();
}

void AnswerCtrl::dropWindows() {
    mainPanel.reset();
    guessPanel.reset();
    luckyPanel.reset();
}

void AnswerCtrl::fillLinks() {
    using Args = std::vector<Value>;
    FeatureLinks::fill("AnswerCtrl.openMainPanel", [this](const Args&) {
        openMainPanel();
        return Value();
    });
    FeatureLinks::fill("AnswerCtrl.openGuessPanel", [this](const Args&) {
        openGuessPanel();
        return Value();
    });
    FeatureLinks::fill("AnswerCtrl.openChatGuessPanel", [this](const Args& a) {
        // A missing argument counts as false: here it closes the panel, in handleLuckAnswerData it
        // may ask for a question.
        openChatGuessPanel(!a.empty() && a[0].truthy());
        return Value();
    });
    FeatureLinks::fill("AnswerCtrl.handleLuckAnswerData", [this](const Args& a) {
        handleLuckAnswerData(!a.empty() && a[0].truthy());
        return Value();
    });
    FeatureLinks::fill("AnswerCtrl.autoAnswerOnChat", [this](const Args& a) {
        return Value(!a.empty() && a[0].isText() && autoAnswerOnChat(a[0].toText()));
    });
    FeatureLinks::fill("AnswerCtrl.getLuckQuestion", [this](const Args&) {
        const std::string text = getData().getLuckQuestion();
        // Callers get nil rather than an empty string when there is no question text.
        return text.empty() ? Value() : Value(text);
    });
}

void AnswerCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, void (AnswerCtrl::*fn)(const Value&)) {
        // The registered and the defined name must be the same string; 16101 becomes hander16101
        // in both.
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& m) { (this->*fn)(m); });
    };
    bind(16100, &AnswerCtrl::hander16100);
    bind(16101, &AnswerCtrl::hander16101);
    bind(16102, &AnswerCtrl::hander16102);
    bind(16103, &AnswerCtrl::hander16103);
    bind(16110, &AnswerCtrl::hander16110);
    bind(16111, &AnswerCtrl::hander16111);
    bind(16112, &AnswerCtrl::hander16112);
    bind(16113, &AnswerCtrl::hander16113);
    bind(16114, &AnswerCtrl::hander16114);
    bind(16115, &AnswerCtrl::hander16115);
}

// ---- windows

AnswerPanel& AnswerCtrl::getMainPanel() {
    // Closing keeps the object, so a later opening reuses it; dropWindows is what releases it.
    if (!mainPanel) mainPanel = AnswerPanel::New(*this);
    return *mainPanel;
}

void AnswerCtrl::closeMainPanel() {
    // Tests the pointer instead of calling getMainPanel, which would create a window just to close
    // it.
    if (mainPanel && mainPanel->isOpen()) mainPanel->close();
}

bool AnswerCtrl::isMainPanelOpen() const {
    return mainPanel && mainPanel->isOpen();
}

AnswerGuessPanel& AnswerCtrl::getGuessPanel() {
    if (!guessPanel) guessPanel = AnswerGuessPanel::New(*this);
    return *guessPanel;
}

void AnswerCtrl::closeGuessPanel() {
    if (guessPanel && guessPanel->isOpen()) guessPanel->close();
}

bool AnswerCtrl::isGuessPanelOpen() const {
    return guessPanel && guessPanel->isOpen();
}

LuckyAnswerPanel& AnswerCtrl::getChatGuessPanel() {
    if (!luckyPanel) luckyPanel = LuckyAnswerPanel::New(*this);
    return *luckyPanel;
}

void AnswerCtrl::openChatGuessPanel(bool open) {
    if (open) {
        // Holds a second owner, so the panel lives through open even if dropWindows runs
        // meanwhile.
        const auto keep = getChatGuessPanel().shared_from_this();
        keep->open();
    } else if (luckyPanel && luckyPanel->isOpen()) {
        luckyPanel->close();
    }
}

bool AnswerCtrl::isChatGuessPanelOpen() const {
    return luckyPanel && luckyPanel->isOpen();
}

// ---- lucky quiz

void AnswerCtrl::handleLuckAnswerData(bool closed) {
    // Closing only clears the local question; otherwise the server is asked, unless a question is
    // already held.
    if (closed) {
        getData().setLuckAnswerData(Value());
        return;
    }
    if (!getData().hasLuckQuestion()) sender16114();
}

bool AnswerCtrl::isCanJoinLuckAnswer() const {
    return common::GameData::getInstance().getRoleLev() >= config::answerSayOpenLevel();
}

bool AnswerCtrl::autoAnswerOnChat(const std::string& text) {
    AnswerData& d = getData();
    if (!isCanJoinLuckAnswer() || text.empty() || d.isLuckSelected()) return false;
    // The line's first byte is the choice, whatever follows it: "b" and "bye" both answer B.
    const char c = static_cast<char>(text[0] & ~0x20);
    // Clearing bit 0x20 turned b (0x62) into B (0x42). Lead bytes of Chinese text in UTF-8 keep
    // their top bit and so fall outside A to D.
    if (c < 'A' || c > 'D') return false;
    if (!d.hasLuckQuestion()) return false;
    const int64_t n = c - 'A' + 1;
    // Sent before the choice is stored: sender16115 skips the chat echo once an option is
    // selected. For B, n is 2.
    sender16115(d.luckQuestionId(), n, true);
    d.setLuckIndex(n);
    return true;
}

// ---- requests

void AnswerCtrl::sender16100() const {
    sendRequest(16100);
}

void AnswerCtrl::sender16101() const {
    sendRequest(16101);
}

void AnswerCtrl::sender16102(int64_t questionId, int64_t answer) const {
    sendRequest(16102, {{"question_id", Value(questionId)}, {"answer", Value(answer)}});
}

void AnswerCtrl::sender16110() const {
    sendRequest(16110);
}

void AnswerCtrl::sender16111() const {
    sendRequest(16111);
}

void AnswerCtrl::sender16112(int64_t questionId, const Value& answerList) const {
    sendRequest(16112, {{"question_id", Value(questionId)}, {"answer_list", answerList}});
}

void AnswerCtrl::sender16114() {
    getData().addSelectTimeOut();
    sendRequest(16114);
}

void AnswerCtrl::sender16115(int64_t questionId, int64_t myAnswer, bool echo) {
    // The request goes out in any case; the checks below decide only about the chat echo.
    sendRequest(16115, {{"question_id", Value(questionId)}, {"my_answer", Value(myAnswer)}});
    const AnswerData& d = getData();
    if (!echo || !d.hasLuckQuestion() || d.isLuckSelected()) return;
    const Value option = d.luckOption(myAnswer);
    if (!option.isTable()) return;
    // Choice 2 with the option text Tea is posted as B:Tea.
    const std::string text = common::tipsFormat(
        "%s:%s", {Value(AnswerConstants::LuckyLetter(myAnswer)), Value(option["answer"].toText())});
    ChatCtrl::getInstance().sendMsgToServer(ChatConst::Channel::World, 0, text);
}

// ---- answers

void AnswerCtrl::hander16100(const Value&) {}

void AnswerCtrl::hander16101(const Value& msg) {
    const Value f = checkedFields(16101, msg);
    if (f.isNil()) return;
    if (f["code"].toInt(0) == 1) {
        AnswerPanel& panel = getMainPanel();
        const auto keep = panel.shared_from_this();
        // Opened before the data is stored, so whatever the update announces finds the window
        // there.
        if (!panel.isOpen()) panel.open();
        getData().updateAnswerData(f);
    }
    // Shown whatever the code, so a refusal's text is seen as well.
    toast2(f);
}

void AnswerCtrl::hander16102(const Value& msg) {
    const Value f = checkedFields(16102, msg);
    if (!f.isNil()) getData().updateQueationData(f);
}

void AnswerCtrl::hander16103(const Value& msg) {
    const Value f = checkedFields(16103, msg);
    // A missing count ends it silently; a count of 0 is still reported.
    if (f.isNil() || f["correct_num"].isNil()) return;
    common::showRichMsg(
        summary("本次答题结束，一共答对<div fontcolor=%s>%s</div>题，请下次继续努力!",
                f["correct_num"].toInt()));
}

void AnswerCtrl::hander16110(const Value&) {}

void AnswerCtrl::hander16111(const Value& msg) {
    const Value f = checkedFields(16111, msg);
    if (f.isNil()) return;
    if (f["code"].toInt(0) == 1) {
        // Fired first so it cannot close the window opened below; if it closes this same window
        // from an earlier round, the isOpen test opens it again.
        services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
        AnswerGuessPanel& panel = getGuessPanel();
        const auto keep = panel.shared_from_this();
        if (!panel.isOpen()) panel.open();
        getData().updateGuessAnswerData(f);
    }
    toast2(f);
}

void AnswerCtrl::hander16112(const Value& msg) {
    const Value f = checkedFields(16112, msg);
    if (!f.isNil()) getData().updateGuessQueationData(f);
}

void AnswerCtrl::hander16113(const Value& msg) {
    const Value f = checkedFields(16113, msg);
    if (f.isNil() || f["correct_num"].isNil()) return;
    common::showRichMsg(
        summary("本次猜谜结束，一共猜对<div fontcolor=%s>%s</div>题，请下次继续努力!",
                f["correct_num"].toInt()));
}

void AnswerCtrl::hander16114(const Value& msg) {
    const Value f = checkedFields(16114, msg);
    if (f.isNil()) return;
    // An id of 0 or an empty question text means no question: the held one is cleared and
    // listeners get 0 instead of 1.
    const bool none = f["question_id"].toInt(0) == 0 || f["question"].toText().empty();
    getData().setLuckAnswerData(none ? Value() : f);
    // Follows the store, so a listener that reads the data finds the new state.
    services::GlobalEvent::getInstance().Fire(AnswerConstants::LuckyAnswerData,
                                              {Value(none ? 0 : 1)});
    if (luckyPanel && luckyPanel->isOpen()) {
        // The copy keeps the panel alive if the update leads to its release.
        const auto keep = luckyPanel;
        keep->onDataUpdate();
    }
}

void AnswerCtrl::hander16115(const Value& msg) {
    const Value f = checkedFields(16115, msg);
    // Only speaks the result; the stored choice is not touched here.
    if (!f.isNil()) common::message(f["msg"].toText());
}

}  // namespace game
