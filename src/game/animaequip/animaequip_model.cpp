/*
 * Creates the one model instance on first use and ties it to the artifact's descriptor.
 */
#include "game/animaequip/animaequip_model.h"

#include "game/animaequip/animaequip_feature.h"

namespace game {

AnimaEquipModel::AnimaEquipModel() : StageModel(animaFeature()) {}

AnimaEquipModel& AnimaEquipModel::getInstance() {
    static AnimaEquipModel instance;
    return instance;
}

}  // namespace game
