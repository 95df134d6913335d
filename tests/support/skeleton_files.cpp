/*
 * Builds small skeleton and image fixtures on disk for tests. writeSkeleton gathers the event
 * names of its animations first, because the JSON declares them ahead of the animations that use
 * them, then writes that text beside an atlas and an image sharing one base name. The image comes
 * from the writePng overload with fixed bytes; the other overload patches a size into its own
 * bytes. No state lasts between calls, and a file already at the path is replaced.
 */
#include "support/skeleton_files.h"

#include <fstream>
#include <set>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

// Names go into the JSON unescaped, so they must hold no quotes or backslashes.
void writeSkeleton(const fs::path& root, const std::string& name,
                   const std::vector<FixtureAnimation>& animations, const std::string& sheet) {
    const std::string base = sheet.empty() ? name : sheet;
    const fs::path dir = root / "spine" / name;
    fs::create_directories(dir);
    std::ostringstream json;
    json << R"({"skeleton": {"width": 100, "height": 200}, "skins": [{"name": "defaultskin"}],)"
         << R"("events": {)";
    // The set keeps an event shared by several animations to one declaration. Its names being
    // unique, comparing with the first one is enough to place the commas.
    std::set<std::string> declared;
    for (const FixtureAnimation& a : animations)
        for (const auto& event : a.events)
            declared.insert(event.second);
    for (const std::string& event : declared)
        json << (event == *declared.begin() ? "" : ",") << '"' << event << R"(": {})";
    json << R"(}, "animations": {)";
    for (size_t i = 0; i < animations.size(); ++i) {
        const FixtureAnimation& a = animations[i];
        json << (i ? "," : "") << '"' << a.name << R"(": {"bones": {"b": {"rotate": [{"time": 0},)"
             << R"({"time": )" << a.duration << "}]}}";
        if (!a.events.empty()) {
            json << R"(, "events": [)";
            for (size_t e = 0; e < a.events.size(); ++e)
                json << (e ? "," : "") << R"({"time": )" << a.events[e].first << R"(, "name": ")"
                     << a.events[e].second << "\"}";
            json << "]";
        }
        json << "}";
    }
    json << "}}";
    // Each temporary stream closes at the end of its statement, so the file is complete before the
    // next step.
    std::ofstream(dir / (base + ".json")) << json.str();
    std::ofstream(dir / (base + ".atlas")) << base << ".png\nsize: 4,4\n";
    writePng(dir / (base + ".png"));
}

void writePng(const fs::path& file) {
    // Signature and header chunk: enough for the texture cache to read a size.
    static const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
        0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9C, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00, 0x01, 0x7A, 0x5E, 0xAB, 0x3F,
        0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof(png));
}

void writePng(const fs::path& file, uint32_t width, uint32_t height) {
    // Not static, since each call writes its own size into the array.
    unsigned char png[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                           0x49, 0x48, 0x44, 0x52, 0,    0,    0,    0,    0,    0,    0,    0,
                           0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
                           0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // Both sizes are stored high byte first: a width of 1280 puts 0, 0, 5, 0 at offsets 16 to 19.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof(png));
}

}  // namespace testing_support
