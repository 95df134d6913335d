#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/spine_renderer.h"
#include "engine/core/actions.h"

// Small steps the action primitives share; not part of their interface.
namespace game::skill_act_steps {

// A sequence or a parallel group of the steps that are present.
engine::FiniteActionPtr seq(std::vector<engine::FiniteActionPtr> steps);
engine::FiniteActionPtr spawn(std::vector<engine::FiniteActionPtr> steps);
engine::FiniteActionPtr call(std::function<void()> fn);
// Starts the fade of every live layer of the renderer.
void fadeLayers(const common::SpineRendererPtr& r, double seconds, bool out);
// The switch of setAnimaWithEventUpDown, at once.
void playUpDown(const common::SpineRendererPtr& r, const std::string& name, bool loop);
// Removes the node after `seconds` (the paired particles of effects).
void removeLater(const engine::NodePtr& node, double seconds);

}  // namespace game::skill_act_steps
