#pragma once

namespace game {

// The drop feature's data: no fields.
class DropData {};

}  // namespace game
