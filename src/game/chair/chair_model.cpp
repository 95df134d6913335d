/*
 * Makes the seat's one model, over the seat's descriptor, on first use.
 */
#include "game/chair/chair_model.h"

#include "game/chair/chair_feature.h"

namespace game {

ChairModel::ChairModel() : StageModel(chairFeature()) {}

ChairModel& ChairModel::getInstance() {
    static ChairModel instance;
    return instance;
}

}  // namespace game
