#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// An update source of patches in a folder: the url config names the folder, version2.txt the
// newest patch, and every patch is a copy of the shipped one.
void writeUpdateSource(const fs::path& cdn, int newest) {
    fs::create_directories(cdn);
    const std::string config = R"({"URL_PATH_ALL": {"dev": {"update": ")" + cdn.string() +
                               R"(", "voice": "", "register": "", "is_shenhe": false}}})";
    for (const char* name : {"url_config.json", "url_config_kavo.json"})
        std::ofstream(cdn / name) << config;
    std::ofstream(cdn / "version2.txt") << newest;
    for (int n = 101; n <= newest; ++n) {
        const fs::path zip = cdn / ("assets" + std::to_string(n) + ".zip");
        if (!fs::exists(zip))
            fs::copy_file(fs::path(KESTRAVA_SOURCE_ASSETS) / "update/assets101.zip", zip);
    }
}

// Patch 103 comes while another program holds the device store so that it cannot be written:
// its files land but their record cannot, so the client does not call the boot a success, the
// install's journal stays, and the next start records 103 instead of leaving its files under
// the record of 102.
TEST(KestravaAppTest, APatchWhoseRecordCannotBeWrittenIsRecordedByTheNextStart) {
    TempFolder folder("locked_store");
    const fs::path cdn = folder.path() / "cdn";
    const fs::path writable = folder.path() / "w";
    const std::string client = std::string(quoted(KESTRAVA_EXE)) + " --frames 2 --cdn-url-base " +
                               quoted(cdn) + " --writable-path " + quoted(writable);
    writeUpdateSource(cdn, 102);
    const Outcome first = runIn(folder.path(), client + " --boot-timeout 60");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_NE(first.output.find("patch 102 installed"), std::string::npos) << first.output;

    writeUpdateSource(cdn, 103);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((writable / "UserDefault.sqlite").c_str(), &other), SQLITE_OK);
    // Readers may go on; writers wait for the end of this transaction.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Outcome locked = runIn(folder.path(), client + " --boot-timeout 15");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_NE(locked.status, 0) << locked.output;
    EXPECT_NE(locked.output.find("could not be recorded"), std::string::npos) << locked.output;
    EXPECT_TRUE(fs::exists(writable / ".patch_staging/journal")) << locked.output;

    const Outcome next = runIn(folder.path(), client + " --boot-timeout 60");
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_NE(next.output.find("patch 103 recorded after its install was completed"),
              std::string::npos)
        << next.output;
    EXPECT_NE(next.output.find("version 1.1.103"), std::string::npos) << next.output;
    EXPECT_EQ(next.output.find("patch 101 installed"), std::string::npos) << "nothing again";
    EXPECT_FALSE(fs::exists(writable / ".patch_staging"));
}

// A device store that another program holds locked at start stops the update after its wait;
// the exit line says so rather than that the boot ran out of time.
TEST(KestravaAppTest, AStoreLockedAtStartEndsNamingWhatStoppedTheUpdate) {
    TempFolder folder("locked_at_start");
    const fs::path writable = folder.path() / "w";
    fs::create_directories(writable);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((writable / "UserDefault.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE t (k TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    // Neither reads nor writes until the end of this transaction.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Outcome run =
        runIn(folder.path(),
              std::string(quoted(KESTRAVA_EXE)) + " --frames 2 --boot-timeout 60 --cdn-url-base " +
                  quoted(folder.path() / "cdn") + " --writable-path " + quoted(writable));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("the game did not begin: the update stopped (the device store is "
                              "locked by another program)"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("did not begin within"), std::string::npos) << run.output;
}

// Runs the client as the user `uid` in `folder` with only the environment given.
Outcome runAsUser(uid_t uid, const fs::path& folder, const std::vector<std::string>& args,
                  const std::vector<std::string>& env) {
    const fs::path out = folder / "output.txt";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0) ::_exit(120);
        if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0 ||
            ::chdir(folder.c_str()) != 0)
            ::_exit(121);
        std::vector<char*> argv{const_cast<char*>(KESTRAVA_EXE)}, envp;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        ::execve(KESTRAVA_EXE, argv.data(), envp.data());
        ::_exit(122);
    }
    int raw = 0;
    ::waitpid(child, &raw, 0);
    Outcome run;
    if (WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    std::ifstream in(out);
    std::ostringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

TEST(KestravaAppTest, WithoutHomeTheWritablePathIsNoFolderAnotherUserCouldHaveMade) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs to start the client as another user";
    // A user without HOME and without an entry in the user database; a folder of the fixed
    // name already made, open to all, in the shared temporary folder.
    constexpr uid_t kUser = 4242;
    TempFolder folder("nohome");
    fs::permissions(folder.path(), fs::perms::all, fs::perm_options::replace);
    const fs::path shared = folder.path() / "tmp";
    fs::create_directories(shared / "kestrava");
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit, fs::perm_options::replace);
    fs::permissions(shared / "kestrava", fs::perms::all, fs::perm_options::replace);
    const std::vector<std::string> args = {"--frames", "2", "--boot-timeout", "60"};
    const std::string tmpdir = "TMPDIR=" + shared.string();

    const Outcome refused = runAsUser(kUser, folder.path(), args, {tmpdir});
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find("--writable-path DIR names one"), std::string::npos)
        << refused.output;
    EXPECT_TRUE(fs::is_empty(shared / "kestrava")) << refused.output;

    // The user's private runtime folder serves.
    const fs::path runtime = folder.path() / "run";
    fs::create_directories(runtime);
    ASSERT_EQ(::chown(runtime.c_str(), kUser, kUser), 0);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    const Outcome booted =
        runAsUser(kUser, folder.path(), args, {tmpdir, "XDG_RUNTIME_DIR=" + runtime.string()});
    EXPECT_EQ(booted.status, 0) << booted.output;
    EXPECT_TRUE(fs::exists(runtime / "kestrava/data/patch_101.txt")) << booted.output;
    EXPECT_TRUE(fs::is_empty(shared / "kestrava")) << booted.output;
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
