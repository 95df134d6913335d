/*
 * Turns the first two rows of a reward table into item cells with a line of text under each, and
 * later marks the cells whose count of correct answers is reached. The returned QuizAwards is the
 * only link between the two steps: the caller keeps it and passes it to markQuizAwards with the
 * current score.
 */
#include "game/answer/quiz_awards.h"

#include <string>

#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_format.h"
#include "config/answer_tables.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"

namespace game {

using engine::Value;

QuizAwards buildQuizAwards(const engine::NodePtr& root, const char* table, double width) {
    QuizAwards awards;
    const std::string green = config::ConfigColor::tranformC3bTostr(310);
    const auto rewards = config::quizRewards(table, 0);
    for (size_t i = 0; i < rewards.size() && i < 2; ++i) {
        // The centres fall on the quarters of the column: for a width of 300 the cells stand at x
        // 75 and 225. A lone reward stays at 75.
        const double x = width / 4 + static_cast<double>(i) * width / 2;
        auto cell = common::GoodsItem::New(root);
        // Placed by its centre, over the text under it.
        cell->setAnchorPoint(0.5, 0.5);
        cell->setPosition(x, 95);
        Value vo = Value::table();
        vo.set("bid", Value(rewards[i].item));
        vo.set("quantity", Value(rewards[i].count));
        vo.set("bind", Value(rewards[i].bind));
        cell->setData(vo);
        cell->setDefaultTip();
        cell->root_wnd->setName("award" + std::to_string(i + 1));
        auto need = common::createRichLabel(18, 302, {0.5, 0.5}, {x, 35});
        need->setName("award" + std::to_string(i + 1) + "_need");
        need->setString(common::tipsFormat("答对<div fontcolor=%s>%s</div>题",
                                           {Value(green), Value(rewards[i].threshold)}));
        root->addChild(need);
        // Both lists grow in the same pass, so one index pairs a cell with its count.
        awards.items.push_back(cell);
        awards.need.push_back(rewards[i].threshold);
    }
    return awards;
}

void markQuizAwards(const QuizAwards& awards, int64_t correct) {
    for (size_t i = 0; i < awards.items.size() && i < awards.need.size(); ++i) {
        // A count equal to the score is reached: with needs of 5 and 10, a score of 5 marks the
        // first cell only.
        if (awards.need[i] > correct) continue;
        awards.items[i]->setSelected(true);
        if (awards.items[i]->selected_bg)
            common::loadSpriteTexture(awards.items[i]->selected_bg,
                                      common::PathTool::getCommonRes("finish"));
    }
}

}  // namespace game
