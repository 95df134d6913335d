#pragma once

#include <string>
#include <string_view>

namespace common {

// The text service of chat. So far it holds what toasts need of it: turning asset tags into
// rich-text images.
class WordCensor {
  public:
    static WordCensor& getInstance();

    WordCensor(const WordCensor&) = delete;
    WordCensor& operator=(const WordCensor&) = delete;

    // Each asset tag "<assets=" code "/>" becomes "<img src='<icon path>' scale=0.3 />", the
    // icon being the common image of the code's asset key (CodeToAssets). A code without a key
    // or an icon without a file ends the replacement there (logged): that tag and the rest of
    // the text stay as written. A text without tags comes back unchanged.
    std::string relapceAssetsTag(std::string_view text) const;

  private:
    WordCensor() = default;
};

}  // namespace common
