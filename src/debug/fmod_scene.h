#pragma once

#include <memory>
#include <string>

#include "engine/core/scene.h"

namespace common {
class CustomButton;
}

namespace debug {

// A developer scene for the voice bridge: "record" records while held (under "test<n>", n
// counting recordings over the run), "playRecord" plays the latest, "playSound" shows the
// clipboard's text as its title. No screen opens it; the developer console's "@FmodScene" does.
class FmodScene : public engine::Scene {
  public:
    static std::shared_ptr<FmodScene> create();
    void onEnter() override;

    // The recordings made this run.
    static int record_time();
    std::shared_ptr<common::CustomButton> button(const std::string& title) const;

  private:
    std::shared_ptr<common::CustomButton> record_;
    std::shared_ptr<common::CustomButton> play_;
    std::shared_ptr<common::CustomButton> sound_;
    bool built_ = false;
};

// Files read and written byte for byte; an error naming the system's message when the file
// cannot be opened.
void writeFile(const std::string& path, const std::string& data);
std::string getFile(const std::string& path);

}  // namespace debug
