/*
 * Shuffles the option letters and lays a question's options on the buttons in that order, each
 * button keeping the letter it was dealt.
 */
#include "game/answer_deal.h"

#include <string>

#include "game/answer_btn.h"

namespace game {

std::array<std::string, 4> dealAnswerLetters(std::mt19937& rng) {
    std::vector<std::string> left{"a", "b", "c", "d"};
    std::array<std::string, 4> out;
    for (auto& slot : out) {
        // Four draws from four letters: the list still holds at least one here, so size - 1 cannot
        // wrap.
        std::uniform_int_distribution<size_t> pick(0, left.size() - 1);
        const size_t i = pick(rng);
        slot = left[i];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

void showDealtAnswers(const std::vector<std::shared_ptr<AnswerBtn>>& buttons,
                      const engine::Value& record, std::mt19937& rng) {
    for (const auto& b : buttons)
        b->setVisible(false);
    size_t next = 0;
    for (const std::string& key : dealAnswerLetters(rng)) {
        const std::string text = record[key].toText();
        // A letter without text uses up no button: dealt c, a, d, b with d empty, the buttons show
        // c, a, b and the fourth stays hidden.
        if (text.empty() || next >= buttons.size()) continue;
        buttons[next]->setAnswerData(key, text);
        buttons[next]->setVisible(true);
        ++next;
    }
}

}  // namespace game
