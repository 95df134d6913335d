#pragma once

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace game {

class AnswerBtn;

// The letters a to d in the order dealt to the four buttons: each button draws one of the
// letters left, uniformly.
std::array<std::string, 4> dealAnswerLetters(std::mt19937& rng);
// Puts a question record's options on the buttons in a dealt letter order: every button is
// hidden first, then the options that have a text fill the buttons from the first one on.
void showDealtAnswers(const std::vector<std::shared_ptr<AnswerBtn>>& buttons,
                      const engine::Value& record, std::mt19937& rng);

}  // namespace game
