/*
 * Lays a record's answers onto a set of buttons in the order dealt by dealAnswerLetters, each
 * button keeping the letter its text came from.
 */
#include "game/answer/answer_deal.h"

#include <string>

#include "game/answer_btn.h"
#include "game/dungeon/fourdoor/door_question_panel.h"

namespace game {

void showDealtAnswers(const std::vector<std::shared_ptr<AnswerBtn>>& buttons,
                      const engine::Value& record, std::mt19937& rng) {
    for (const auto& b : buttons)
        b->setVisible(false);
    size_t next = 0;
    for (const std::string& key : dealAnswerLetters(rng)) {
        const std::string text = record[key].toText();
        // next moves only on a filled button, so an empty text leaves no gap.
        if (text.empty() || next >= buttons.size()) continue;
        buttons[next]->setAnswerData(key, text);
        buttons[next]->setVisible(true);
        ++next;
    }
}

}  // namespace game
