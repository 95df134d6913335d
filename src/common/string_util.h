#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class StringUtil {
  public:
    // One character of a text: its bytes (`char` in the design's records) and its kind.
    struct Char {
        std::string chr;
        int kind = 1;  // 1 narrow (one byte), 2 wide (a multi-byte UTF-8 character)
    };
    static constexpr int kNarrow = 1;
    static constexpr int kWide = 2;

    // The characters of a UTF-8 text in order, multi-byte characters whole. A byte that does
    // not begin a valid sequence stands alone as a narrow character, so odd text never loses
    // or merges bytes.
    static std::vector<Char> splitStr(std::string_view text);
    // A whole number in Chinese numerals: 10 "十", 15 "十五", 20 "二十", 105 "一百零五",
    // 10010 "一万零一十"; negative numbers get "负".
    static std::string numToChinese(int64_t n);
    // The first "%s" marks of a text replaced, one per value, literally: nothing else is read
    // as a format ("%d", "%%" stay as written), a value put in is never scanned for marks, and
    // marks beyond the values stay.
    static std::string fillMarks(std::string_view text, const std::vector<std::string>& values);
};

}  // namespace common
