#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A folder of its own below the system's temporary folder, removed at the end.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name)
        : path_(fs::temp_directory_path() /
                ("kestrava_app_" + std::to_string(::getpid()) + "_" + name)) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::string quoted(const fs::path& p) {
    std::string out = "'";
    for (const char c : p.string()) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

struct Outcome {
    int status = -1;  // the exit code, -1 when it did not exit
    std::string output;
};

// Runs a shell command in `folder`, its output and errors together.
Outcome runIn(const fs::path& folder, const std::string& command) {
    const fs::path out = folder / "output.txt";
    const std::string line =
        "cd " + quoted(folder) + " && " + command + " >" + quoted(out) + " 2>&1";
    const int raw = std::system(line.c_str());
    Outcome run;
    if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    std::ifstream in(out);
    std::ostringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

// Boots the client offline from `folder`, its writable path inside it.
Outcome boot(const fs::path& exe, const fs::path& folder) {
    return runIn(folder, quoted(exe) + " --frames 2 --boot-timeout 60 --writable-path " +
                             quoted(folder / "writable"));
}

void expectBooted(const Outcome& run, const fs::path& assets) {
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("kestrava: assets in " + assets.lexically_normal().string()),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("controllers and managers created"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("boot: 0 controllers"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("built-in settings"), std::string::npos) << run.output;
}

TEST(KestravaAppTest, BootsOfflineFromAnyWorkingFolder) {
    TempFolder folder("elsewhere");
    const Outcome run = boot(KESTRAVA_EXE, folder.path());
    expectBooted(run, fs::path(KESTRAVA_SOURCE_ASSETS));
    EXPECT_TRUE(fs::exists(folder.path() / "writable/data/patch_101.txt")) << run.output;
}

TEST(KestravaAppTest, AssetsGivenByFlagWinAndAMissingFolderIsRefused) {
    TempFolder folder("flag");
    const fs::path copy = folder.path() / "copy/assets";
    fs::create_directories(copy.parent_path());
    fs::copy(KESTRAVA_SOURCE_ASSETS, copy, fs::copy_options::recursive);
    expectBooted(runIn(folder.path(), std::string(quoted(KESTRAVA_EXE)) +
                                          " --frames 2 --assets copy/assets --writable-path w"),
                 copy);
    EXPECT_TRUE(fs::exists(folder.path() / "w/data/patch_101.txt"));

    const Outcome missing = runIn(
        folder.path(), std::string(quoted(KESTRAVA_EXE)) + " --assets nowhere --writable-path w");
    EXPECT_EQ(missing.status, 2) << missing.output;
    EXPECT_NE(missing.output.find("--assets nowhere is no folder"), std::string::npos);
}

TEST(KestravaAppTest, AnInstalledCopyBootsOfflineFromAnyWorkingFolder) {
    TempFolder folder("installed");
    const fs::path prefix = folder.path() / "prefix";
    const Outcome install =
        runIn(folder.path(), quoted(KESTRAVA_CMAKE) + " --install " + quoted(KESTRAVA_BUILD_DIR) +
                                 " --prefix " + quoted(prefix));
    ASSERT_EQ(install.status, 0) << install.output;
    const fs::path exe = prefix / "bin/kestrava";
    ASSERT_TRUE(fs::exists(exe));
    const fs::path work = folder.path() / "work";
    fs::create_directories(work);
    expectBooted(boot(exe, work), prefix / "share/kestrava/assets");
}

}  // namespace
