/*
 * Fetches a version number and numbered zip packages over HTTP and installs a package's files into
 * the storage folder, reporting through callbacks. One Job at a time holds the state of an
 * operation: HTTP answers start its later stages, then work(), run once a frame, hashes, unpacks
 * and moves files in slices. Files are unpacked into a staging folder first, and InstallJournal
 * covers the moves, so an interrupted install can be finished or undone later. Success and failure
 * both end in cancel(), which destroys the job; the result callback runs after that and may start
 * the next operation.
 */
#include "engine/platform/patch_downloader.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/http_client.h"
#include "engine/platform/install_journal.h"
#include "engine/platform/platform_helpers.h"
#include "engine/platform/version_number.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr int kWorkPriority = Scheduler::kPrioritySystem + 2;
constexpr uint64_t kMaxVersionFileBytes = 4096;
constexpr uint64_t kMaxPackageBytes = 512ull << 20;
// Limit on the sum of the sizes the archive lists, checked before anything is unpacked;
// unpackSlice then holds each entry to its listed size.
constexpr uint64_t kMaxUnpackedBytes = 2ull << 30;
// Hashing and unpacking are spread over frames so the loading screen keeps drawing.
constexpr size_t kSliceBytes = 4u << 20;
// Read buffer for hashing and unpacking; a full hashing slice is 4 MiB / 64 KiB = 64 such reads
// per frame.
constexpr size_t kChunk = 64u << 10;
// Files moved into place per frame.
constexpr size_t kMovesPerSlice = 64;

// ---- SHA-256 (FIPS 180-4)

class Sha256 {
  public:
    // Takes input in pieces of any length and gathers it into 64-byte blocks. With 60 bytes
    // buffered and 10 coming in, 4 complete a block, which is hashed, and 6 stay. A full buffer is
    // hashed at once, so used_ is 0 to 63 between calls.
    void update(const uint8_t* data, size_t len) {
        total_ += len;
        while (len > 0) {
            const size_t take = std::min(len, sizeof buf_ - used_);
            std::copy(data, data + take, buf_ + used_);
            used_ += take;
            data += take;
            len -= take;
            if (used_ == sizeof buf_) {
                block(buf_);
                used_ = 0;
            }
        }
    }

    // Pads and finishes the hash: a 0x80 byte, zeros up to offset 56 of a block, then the message
    // length in bits, high byte first. For 3 bytes of input everything fits one block; for 56
    // bytes the 0x80 lands at offset 56, so the zeros run on into a second block. Padding changes
    // the state, so an object gives one digest and takes no data afterwards.
    std::string hexDigest() {
        // Taken before padding, because update() counts the padding bytes in total_ too.
        const uint64_t bits = total_ * 8;
        const uint8_t one = 0x80;
        update(&one, 1);
        const uint8_t zero = 0;
        while (used_ != 56)
            update(&zero, 1);
        uint8_t length[8];
        for (int i = 0; i < 8; ++i)
            length[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
        update(length, 8);
        static const char kHex[] = "0123456789abcdef";
        std::string out;
        for (const uint32_t word : h_) {
            for (int shift = 28; shift >= 0; shift -= 4)
                out += kHex[(word >> shift) & 0xf];
        }
        return out;
    }

  private:
    // n must be 1 to 31: for 0 the left shift would be by 32, which is undefined for a 32-bit
    // value.
    static uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

    // Mixes exactly 64 bytes from p into h_. The sums are on uint32_t and are meant to wrap modulo
    // 2^32.
    void block(const uint8_t* p) {
        static constexpr uint32_t k[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
            0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
            0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
            0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
            0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
            0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
            0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
            0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
            0xc67178f2};
        uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = (uint32_t{p[4 * i]} << 24) | (uint32_t{p[4 * i + 1]} << 16) |
                   (uint32_t{p[4 * i + 2]} << 8) | uint32_t{p[4 * i + 3]};
        // The other 48 words each derive from four earlier ones; w[16], for example, comes from
        // w[0], w[1], w[9] and w[14].
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6],
                 h = h_[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 =
                h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const uint32_t t2 =
                (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        h_[0] += a;
        h_[1] += b;
        h_[2] += c;
        h_[3] += d;
        h_[4] += e;
        h_[5] += f;
        h_[6] += g;
        h_[7] += h;
    }

    uint32_t h_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    uint8_t buf_[64] = {};
    size_t used_ = 0;
    uint64_t total_ = 0;
};

// ---- helpers

using platform_helpers::FileCloser;
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Printable excerpt of outside text for the log.
std::string excerpt(std::string_view text, size_t max = 40) {
    // Bytes outside 0x20 to 0x7e turn into '?', one for each byte, so a two-byte UTF-8 letter
    // shows as two of them. Text longer than max is cut and marked with dots.
    std::string out;
    for (const char ch : text.substr(0, max)) {
        const auto c = static_cast<unsigned char>(ch);
        out += (c >= 0x20 && c < 0x7f) ? ch : '?';
    }
    if (text.size() > max) out += "...";
    return out;
}

bool hasControlByte(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7f;
    });
}

// Where a package may write: the folders of data, layouts and resources that the file lookups
// find patched copies in. Everything else in the storage folder is the client's own (the device
// store, the staging folder and its journal, native downloads, voice files...).
constexpr std::array<std::string_view, 10> kPatchFolders = {
    "config", "data", "layouts", "res", "images", "ui", "spine", "particles", "sound", "fonts"};

// Either letter case is accepted here; verifySlice lowers the expected digest before comparing,
// since hexDigest writes lower case.
bool isHexDigest(const std::string& s) {
    return s.size() == 64 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string lowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The version file's text without a byte order mark and blanks around, cut for keeping.
std::string trimmedVersionText(std::string_view text) {
    // The mark goes first: its bytes do not count as blanks in the default C locale, so trimming
    // alone would stop at it.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text.substr(0, 64));
}

}  // namespace

// ---- the operation in progress

struct PatchDownloader::Job {
    // A version check uses Version alone. A package goes from Download through Verify, which is
    // skipped without a digest, to Unpack and Install. Failing holds an error found inside
    // download() until work() reports it.
    enum class Stage { Version, Download, Verify, Unpack, Install, Failing };

    struct Entry {
        zip_uint64_t index;
        std::string name;  // normalised, relative
        bool directory;
        zip_uint64_t size;
    };

    // What one slice of work came to: more() means call again next frame, finished() means the
    // step is over, error() ends the operation. code and reason count only when failed is set.
    struct Outcome {
        bool failed = false;
        bool done = false;
        ErrorCode code = ErrorCode::Uncompress;
        std::string reason;
        static Outcome more() { return {}; }
        static Outcome finished() { return {false, true, ErrorCode::Uncompress, {}}; }
        static Outcome error(ErrorCode c, std::string why) {
            return {true, false, c, std::move(why)};
        }
    };

    Stage stage = Stage::Version;
    Package package;
    std::string url;
    // 0 when no request is open; the answer handlers set it back so that cancel() leaves an ended
    // request alone.
    HttpRequestId request = 0;
    ScheduleId work = 0;
    int64_t lastBytes = -1;
    int64_t lastTotal = -2;
    ErrorCode pendingCode = ErrorCode::Network;
    std::string pendingReason;

    fs::path storage, staging, zipPath, filesDir, backupDir;

    // verifying
    FilePtr hashFile;
    Sha256 sha;

    // unpacking
    std::unique_ptr<zip_t, ArchiveCloser> archive;
    bool opened = false;
    std::vector<Entry> entries;
    size_t nextEntry = 0;
    std::unique_ptr<zip_file_t, EntryCloser> entryIn;
    FilePtr entryOut;
    zip_uint64_t entryBytes = 0;

    // installing: the journal is in place from `moving` on, until every file is in place and
    // durable (then it waits for the record) or the install is rolled back
    InstallJournal::Plan plan;
    bool moving = false;
    size_t nextMove = 0;
    InstalledCallback installed;  // the downloader's, for an install an earlier run left

    ~Job() { clearStaging(); }

    // Built anew from the two paths on each call, so the job itself keeps the progress in plan,
    // moving and nextMove.
    InstallJournal journal() const { return InstallJournal(storage.string(), staging.string()); }

    // Closes the files, undoes a half-done install and deletes the staging folder. A second call
    // finds the path empty and does nothing.
    void clearStaging() {
        entryIn.reset();
        entryOut.reset();
        archive.reset();
        hashFile.reset();
        if (staging.empty()) return;
        // Stopped halfway through the moves: what moved goes back before the backup goes
        // (unless a recovery already finished the install and took the journal).
        if (moving && journal().exists()) {
            if (!journal().rollBack(plan)) {
                logError(
                    "PatchDownloader: an install could not be rolled back; %s is kept for "
                    "the next start",
                    staging.c_str());
                // With the path emptied, the folder stays on disk with its backup and journal, and
                // later calls here leave it alone.
                staging.clear();
                return;
            }
            journal().remove();
        }
        moving = false;
        std::error_code ec;
        fs::remove_all(staging, ec);
        if (ec)
            logError("PatchDownloader: cannot clear %s: %s", staging.c_str(), ec.message().c_str());
        staging.clear();
    }

    bool prepareStaging(std::string& why) {
        std::error_code ec;
        fs::create_directories(storage, ec);
        if (ec || !fs::is_directory(storage, ec)) {
            why = "cannot make the storage folder " + storage.string();
            return false;
        }
        // Whatever an earlier run left half done goes first: an interrupted install is
        // finished or undone, never thrown away with its backup.
        const fs::path folder = storage / kStagingFolder;
        InstallJournal::recover(storage.string(), folder.string(), installed);
        // A folder still there after recover() may hold the only copies of replaced files, so the
        // download is refused. The link itself is looked at, so even a dangling link at this name
        // counts as present.
        if (fs::exists(fs::symlink_status(folder, ec))) {
            why = "an interrupted install is kept in " + folder.string();
            return false;
        }
        // Set only now: while staging is empty, clearStaging has nothing to delete, so a folder
        // kept by the check above survives the failed job.
        staging = folder;
        filesDir = staging / "files";
        backupDir = staging / "backup";
        zipPath = staging / "package.zip";
        if (!fs::create_directories(filesDir, ec) || ec) {
            why = "cannot make the staging folder " + staging.string();
            return false;
        }
        return true;
    }

    // Hashes up to one slice of the package per call; hashFile and sha carry the position to the
    // next frame. The file is read back from disk, so the digest covers what was stored, not just
    // what was received.
    Outcome verifySlice() {
        if (!hashFile) {
            hashFile.reset(std::fopen(zipPath.c_str(), "rb"));
            if (!hashFile) return Outcome::error(ErrorCode::CreateFile, "cannot read the package");
        }
        std::vector<uint8_t> buf(kChunk);
        size_t budget = kSliceBytes;
        while (budget > 0) {
            const size_t n = std::fread(buf.data(), 1, buf.size(), hashFile.get());
            sha.update(buf.data(), n);
            budget -= std::min(budget, buf.size());
            // A short read is the end or an error. A package whose length is a multiple of 64 KiB
            // ends with a read of 0 bytes, possibly on the next frame.
            if (n < buf.size()) {
                if (std::ferror(hashFile.get()) != 0)
                    return Outcome::error(ErrorCode::CreateFile, "cannot read the package");
                hashFile.reset();
                const std::string got = sha.hexDigest();
                if (got != lowerCase(package.sha256))
                    return Outcome::error(ErrorCode::BadDigest,
                                          "SHA-256 " + got + " instead of " + package.sha256);
                return Outcome::finished();
            }
        }
        return Outcome::more();
    }

    // Checks the whole listing before anything is unpacked, so one refused entry fails the package
    // with no file written. Accepted entries are kept in archive order.
    Outcome openArchive() {
        int err = 0;
        archive.reset(zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err));
        if (!archive) {
            zip_error_t ze;
            zip_error_init_with_code(&ze, err);
            std::string why = std::string("not a readable zip: ") + zip_error_strerror(&ze);
            zip_error_fini(&ze);
            return Outcome::error(ErrorCode::Uncompress, why);
        }
        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        uint64_t total = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            const auto index = static_cast<zip_uint64_t>(i);
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(archive.get(), index, 0, &st) != 0 || st.name == nullptr)
                return Outcome::error(ErrorCode::Uncompress,
                                      formatText("entry %lld cannot be read", (long long)i));
            std::string name = st.name;
            // Done before the path checks, so names with backslashes are judged by the same rules
            // as the others.
            std::replace(name.begin(), name.end(), '\\', '/');
            const bool directory = !name.empty() && name.back() == '/';
            if (name.empty() || !FileUtils::isPathInside(".", name))
                return Outcome::error(ErrorCode::UnsafeEntry,
                                      "entry '" + excerpt(name) + "' leaves the storage folder");
            // Dots are resolved before the folder check: "res/../a.png" does not leave the storage
            // folder but becomes "a.png", which isPatchPath refuses. A folder "res/ui/" is kept as
            // "res/ui".
            const std::string rel = fs::path(name).lexically_normal().generic_string();
            std::string relTrimmed = rel;
            while (!relTrimmed.empty() && relTrimmed.back() == '/')
                relTrimmed.pop_back();
            if (relTrimmed.empty() || relTrimmed == ".") continue;
            if (hasControlByte(name))
                return Outcome::error(ErrorCode::UnsafeEntry,
                                      "entry '" + excerpt(name) + "' has a control byte");
            // A file needs a patch folder above it, while a folder entry may be a patch folder
            // itself: "res/" passes, a file named "res" does not.
            if (directory ? !isPatchFolder(relTrimmed) : !isPatchPath(relTrimmed))
                return Outcome::error(ErrorCode::UnsafeEntry,
                                      "entry '" + excerpt(name) +
                                          "' is outside the patch folders (the client's own "
                                          "files may not be replaced)");
            zip_uint8_t opsys = 0;
            zip_uint32_t attributes = 0;
            if (zip_file_get_external_attributes(archive.get(), index, 0, &opsys, &attributes) ==
                    0 &&
                opsys == ZIP_OPSYS_UNIX) {
                // Archives made on Unix keep the file mode in the upper 16 bits; a type of 0 means
                // none was recorded and is accepted.
                const mode_t type = (attributes >> 16) & S_IFMT;
                if (type == S_IFLNK)
                    return Outcome::error(ErrorCode::UnsafeEntry,
                                          "entry '" + excerpt(name) + "' is a symbolic link");
                if (type != 0 && type != S_IFREG && type != S_IFDIR)
                    return Outcome::error(ErrorCode::UnsafeEntry,
                                          "entry '" + excerpt(name) + "' is a special file");
            }
            if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && st.encryption_method != ZIP_EM_NONE)
                return Outcome::error(ErrorCode::Uncompress,
                                      "entry '" + excerpt(name) + "' is encrypted");
            // An entry without a listed size counts as 0, so unpackSlice refuses it at its first
            // byte.
            const zip_uint64_t size = (st.valid & ZIP_STAT_SIZE) != 0 ? st.size : 0;
            // Compared before adding: listed sizes are outside input and may wrap the sum.
            if (size > kMaxUnpackedBytes - total)
                return Outcome::error(ErrorCode::Uncompress, "the package unpacks too large");
            // total never passes the limit, so the subtraction in the check above cannot wrap
            // below zero.
            total += size;
            entries.push_back({index, relTrimmed, directory, size});
        }
        return Outcome::finished();
    }

    // Writes entries under filesDir until the slice is used up, then returns more(); nextEntry,
    // the two open handles and entryBytes say where to go on. The budget spans entries, so many
    // small files can share one frame. Folders and empty files use none of it.
    Outcome unpackSlice() {
        std::vector<char> buf(kChunk);
        size_t budget = kSliceBytes;
        while (nextEntry < entries.size()) {
            const Entry& e = entries[nextEntry];
            const fs::path target = filesDir / e.name;
            std::error_code ec;
            if (e.directory) {
                fs::create_directories(target, ec);
                if (ec || !fs::is_directory(target, ec))
                    return Outcome::error(ErrorCode::Uncompress,
                                          "cannot unpack folder '" + excerpt(e.name) + "'");
                ++nextEntry;
                continue;
            }
            if (!entryIn) {
                fs::create_directories(target.parent_path(), ec);
                entryIn.reset(zip_fopen_index(archive.get(), e.index, 0));
                if (!entryIn)
                    return Outcome::error(
                        ErrorCode::Uncompress,
                        "entry '" + excerpt(e.name) + "': " + zip_strerror(archive.get()));
                entryOut.reset(std::fopen(target.c_str(), "wb"));
                if (!entryOut)
                    return Outcome::error(ErrorCode::Uncompress,
                                          "cannot unpack '" + excerpt(e.name) + "'");
                entryBytes = 0;
            }
            while (true) {
                // Checked before reading, so no bytes are taken from the entry and lost between
                // frames. An entry that ends just as the budget runs out meets its end on the next
                // frame.
                if (budget == 0) return Outcome::more();
                const zip_int64_t n = zip_fread(entryIn.get(), buf.data(), buf.size());
                if (n < 0)
                    return Outcome::error(
                        ErrorCode::Uncompress,
                        "entry '" + excerpt(e.name) + "': " + zip_file_strerror(entryIn.get()));
                if (n == 0) break;
                entryBytes += static_cast<zip_uint64_t>(n);
                // Without this, the limit checked in openArchive would bound the listed sizes but
                // not what is really written.
                if (entryBytes > e.size)
                    return Outcome::error(ErrorCode::Uncompress,
                                          "entry '" + excerpt(e.name) + "' is longer than listed");
                if (std::fwrite(buf.data(), 1, static_cast<size_t>(n), entryOut.get()) !=
                    static_cast<size_t>(n))
                    return Outcome::error(ErrorCode::CreateFile,
                                          "cannot write '" + excerpt(e.name) + "'");
                budget -= std::min(budget, static_cast<size_t>(n));
            }
            // release() gives up ownership first, so the deleter does not close the handle a
            // second time; the explicit close is there for its result.
            const bool closedIn = zip_fclose(entryIn.release()) == 0;
            // On the disk before the journal lets it replace anything.
            const bool synced =
                std::fflush(entryOut.get()) == 0 && ::fsync(::fileno(entryOut.get())) == 0;
            const bool closedOut = std::fclose(entryOut.release()) == 0 && synced;
            if (!closedIn || entryBytes != e.size)
                return Outcome::error(ErrorCode::Uncompress,
                                      "entry '" + excerpt(e.name) + "' is damaged");
            if (!closedOut)
                return Outcome::error(ErrorCode::CreateFile,
                                      "cannot write '" + excerpt(e.name) + "'");
            ++nextEntry;
        }
        archive.reset();
        return Outcome::finished();
    }

    // Moves the unpacked tree over the storage folder, a slice of files a frame. The first
    // slice only plans and writes the journal; replaced files wait in the backup folder until
    // the package is recorded and the journal gone; on a failed move everything is put back.
    Outcome installSlice() {
        std::string why;
        if (!moving) {
            if (Outcome planned = makePlan(); planned.failed) return planned;
            // A failed write leaves moving false, so clearStaging rolls nothing back and just
            // deletes the staging folder.
            if (!journal().write(plan, why)) return Outcome::error(ErrorCode::CreateFile, why);
            // Set before makeFolders: from here on, dropping the job has to roll the install back.
            moving = true;
            if (!journal().makeFolders(plan, why)) return undo(why);
            return Outcome::more();
        }
        // With 150 files the moves take three calls of 64, 64 and 22; the last one goes on to
        // makeDurable.
        for (size_t budget = kMovesPerSlice; budget > 0 && nextMove < plan.files.size();
             --budget, ++nextMove) {
            if (!journal().place(plan.files[nextMove], why)) return undo(why);
        }
        if (nextMove < plan.files.size()) return Outcome::more();
        if (!journal().makeDurable(plan, why)) return undo(why);
        moving = false;
        return Outcome::finished();
    }

    // If the roll back fails, moving stays true and clearStaging tries once more when fail() drops
    // the job; failing again, it keeps the folder for the next start.
    Outcome undo(const std::string& why) {
        if (journal().rollBack(plan)) {
            journal().remove();
            moving = false;
        }
        return Outcome::error(ErrorCode::CreateFile, why);
    }

    // Compares the unpacked tree with the storage folder without changing either. Plans the
    // missing folders, parents before children as the walk meets them, and the files, each with a
    // flag telling whether something already stands in its place.
    Outcome makePlan() {
        std::vector<fs::path> dirs, files;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(filesDir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const fs::path rel = it->path().lexically_relative(filesDir);
            if (it->is_directory(ec))
                dirs.push_back(rel);
            else
                files.push_back(rel);
        }
        if (ec) return Outcome::error(ErrorCode::CreateFile, "cannot list the unpacked files");

        plan = {};
        plan.package = package.number;
        for (const fs::path& d : dirs) {
            // The link itself is looked at, not its target: a link where a folder is needed is
            // refused, since files would otherwise land wherever it points.
            const fs::file_status st = fs::symlink_status(storage / d, ec);
            if (fs::exists(st) && (fs::is_symlink(st) || !fs::is_directory(st)))
                return Outcome::error(ErrorCode::CreateFile,
                                      "'" + d.generic_string() + "' is in the way of a folder");
            if (!fs::exists(st)) plan.folders.push_back(d.generic_string());
        }
        for (const fs::path& f : files) {
            const fs::file_status st = fs::symlink_status(storage / f, ec);
            if (fs::is_directory(st))
                return Outcome::error(ErrorCode::CreateFile,
                                      "a folder is in the way of '" + f.generic_string() + "'");
            plan.files.push_back({f.generic_string(), fs::exists(st)});
        }
        return Outcome::finished();
    }
};

// ---- PatchDownloader

const char* PatchDownloader::errorName(ErrorCode code) {
    switch (code) {
        case ErrorCode::CreateFile:
            return "CreateFile";
        case ErrorCode::Network:
            return "Network";
        case ErrorCode::NoNewVersion:
            return "NoNewVersion";
        case ErrorCode::Uncompress:
            return "Uncompress";
        case ErrorCode::TimedOut:
            return "TimedOut";
        case ErrorCode::BadSize:
            return "BadSize";
        case ErrorCode::BadDigest:
            return "BadDigest";
        case ErrorCode::BadVersionFile:
            return "BadVersionFile";
        case ErrorCode::UnsafeEntry:
            return "UnsafeEntry";
    }
    return "Unknown";
}

PatchDownloader::PatchDownloader() = default;

// The HTTP callbacks and the scheduled work capture this, so both must be stopped before the
// object goes.
PatchDownloader::~PatchDownloader() {
    cancel();
}

// Puts the number in place of each {n}: "p{n}/{n}.zip" and 12 give "p12/12.zip". An empty pattern
// gives an empty URL, which download() refuses.
std::string PatchDownloader::packageUrl(int64_t number) const {
    static const std::string kMark = "{n}";
    std::string url = packagePattern_;
    const std::string n = std::to_string(number);
    for (size_t at = url.find(kMark); at != std::string::npos; at = url.find(kMark, at + n.size()))
        url.replace(at, kMark.size(), n);
    return url;
}

std::string PatchDownloader::getStoragePath() const {
    return storagePath_.empty() ? FileUtils::getInstance().getWritablePath() : storagePath_;
}

// A job lives on either an open request or scheduled work; one with neither can never finish.
bool PatchDownloader::jobAlive() const {
    if (!job_) return false;
    if (job_->request != 0 && HttpClient::getInstance().isActive(job_->request)) return true;
    return job_->work != 0 && Director::getInstance().getScheduler().isScheduled(job_->work);
}

// Runs before a new operation starts: a job left with neither request nor work would otherwise
// make the job_ check refuse each one.
void PatchDownloader::dropOrphan() {
    if (!job_ || jobAlive()) return;
    logWarning("PatchDownloader: dropping an operation the director reset cut off");
    cancel();
}

bool PatchDownloader::isBusy() const {
    return jobAlive();
}

InstallJournal::Recovery PatchDownloader::recoverInterruptedInstall(
    const std::string& storagePath, const InstalledCallback& installed) {
    const fs::path storage =
        fs::path(storagePath.empty() ? FileUtils::getInstance().getWritablePath() : storagePath)
            .lexically_normal();
    return InstallJournal::recover(storage.string(), (storage / kStagingFolder).string(),
                                   installed);
}

// Wants something below a patch folder: "res/a.png" passes; "res", "res/" and "a.png" do not.
// Letter case counts, so "Res/a.png" fails too.
bool PatchDownloader::isPatchPath(std::string_view relative) {
    const size_t slash = relative.find('/');
    if (slash == std::string_view::npos || slash + 1 == relative.size()) return false;
    return isPatchFolder(relative.substr(0, slash));
}

// Accepts a patch folder or a path below one. It and isPatchPath call each other, but the part
// handed over there holds no slash, so the recursion ends at once.
bool PatchDownloader::isPatchFolder(std::string_view relative) {
    return std::find(kPatchFolders.begin(), kPatchFolders.end(), relative) != kPatchFolders.end() ||
           isPatchPath(relative);
}

std::string PatchDownloader::sha256Hex(std::string_view bytes) {
    Sha256 sha;
    sha.update(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return sha.hexDigest();
}

// Ends the operation and itself reports nothing; success and failure use it to clean up too.
// Request and work stop before the job is destroyed, because their callbacks reach into job_.
void PatchDownloader::cancel() {
    if (!job_) return;
    if (job_->request != 0) HttpClient::getInstance().cancel(job_->request);
    auto& scheduler = Director::getInstance().getScheduler();
    if (job_->work != 0 && scheduler.isScheduled(job_->work)) scheduler.unschedule(job_->work);
    job_.reset();  // clears the staging folder
}

void PatchDownloader::scheduleWork() {
    auto& scheduler = Director::getInstance().getScheduler();
    if (job_->work != 0 && scheduler.isScheduled(job_->work)) return;
    job_->work = scheduler.scheduleUpdate([this](double) { work(); }, this, kWorkPriority);
}

// reason is a copy because it may come from the job, which cancel() destroys. The job is gone
// before the callback runs, so the callback may start a new operation at once.
void PatchDownloader::fail(ErrorCode code, std::string reason) {
    const std::string where = job_ ? job_->url : std::string();
    if (code == ErrorCode::Network || code == ErrorCode::TimedOut ||
        code == ErrorCode::NoNewVersion)
        logWarning("PatchDownloader: %s (%s) for %s", errorName(code), reason.c_str(),
                   where.c_str());
    else
        logError("PatchDownloader: %s (%s) for %s", errorName(code), reason.c_str(), where.c_str());
    const ErrorCallback report = onError_;
    cancel();
    if (report) report(code, reason);
}

// For errors found inside download(), once job_ is set: work() reports them later, so the caller
// does not get its error callback before the return value.
void PatchDownloader::failLater(ErrorCode code, const std::string& reason) {
    job_->stage = Job::Stage::Failing;
    job_->pendingCode = code;
    job_->pendingReason = reason;
    scheduleWork();
}

// false means nothing was started and no callback will come; after true the result comes through
// onVersion_ or onError_, unless the check is cancelled.
bool PatchDownloader::checkUpdate() {
    dropOrphan();
    if (job_) {
        logError("PatchDownloader: checkUpdate while another operation runs");
        return false;
    }
    if (versionUrl_.empty()) {
        logError("PatchDownloader: no version file URL set");
        return false;
    }
    job_ = std::make_unique<Job>();
    job_->stage = Job::Stage::Version;
    job_->url = versionUrl_;
    HttpOptions options;
    options.idleTimeout = connectionTimeout_;
    options.maxBodyBytes = kMaxVersionFileBytes;
    job_->request = HttpClient::getInstance().get(
        versionUrl_, [this](const HttpResponse& r) { onVersionAnswer(r); }, options);
    return true;
}

void PatchDownloader::onVersionAnswer(const HttpResponse& r) {
    job_->request = 0;
    if (r.failure == HttpResponse::Failure::TimedOut) return fail(ErrorCode::TimedOut, r.error);
    if (r.failure == HttpResponse::Failure::TooLarge)
        return fail(ErrorCode::BadVersionFile, "the version file is too long");
    if (r.failure != HttpResponse::Failure::None) return fail(ErrorCode::Network, r.error);
    if (!r.isSuccess()) return fail(ErrorCode::Network, formatText("status %ld", r.status));

    const std::string text = trimmedVersionText(r.body);
    // -1 marks text that is no version number. Text and number are stored before the checks, so
    // they are kept even when the check fails.
    const int64_t version = parseVersionNumber(r.body).value_or(-1);
    versionText_ = text;
    remoteVersion_ = version;
    if (version < 0)
        return fail(ErrorCode::BadVersionFile, "the version file holds '" + excerpt(text) + "'");
    // A negative local version means none is known, so any valid remote number is accepted. With
    // local 12, remote 12 ends as NoNewVersion and 13 is reported.
    if (localVersion_ >= 0 && version <= localVersion_)
        return fail(ErrorCode::NoNewVersion,
                    formatText("remote %lld, local %lld", static_cast<long long>(version),
                               static_cast<long long>(localVersion_)));
    const VersionCallback report = onVersion_;
    cancel();
    if (report) report(version);
}

bool PatchDownloader::download(int64_t number, int64_t expectedSize, const std::string& sha256) {
    Package p;
    p.number = number;
    p.expectedSize = expectedSize;
    p.sha256 = sha256;
    return download(p);
}

// false means refused, with no callback; after true even a malformed digest or an unusable folder
// is reported through onError_.
bool PatchDownloader::download(const Package& package) {
    dropOrphan();
    if (job_) {
        logError("PatchDownloader: download while another operation runs");
        return false;
    }
    const std::string url = package.url.empty() ? packageUrl(package.number) : package.url;
    if (url.empty()) {
        logError("PatchDownloader: no URL for package %lld",
                 static_cast<long long>(package.number));
        return false;
    }
    job_ = std::make_unique<Job>();
    job_->stage = Job::Stage::Download;
    job_->package = package;
    job_->url = url;
    job_->storage = fs::path(getStoragePath()).lexically_normal();
    // Needed before prepareStaging, which may finish an earlier install and hands this callback to
    // recover().
    job_->installed = onInstalled_;

    if (!package.sha256.empty() && !isHexDigest(package.sha256)) {
        failLater(ErrorCode::BadDigest,
                  "the expected SHA-256 '" + excerpt(package.sha256) + "' is not 64 hex digits");
        return true;
    }
    std::string why;
    if (!job_->prepareStaging(why)) {
        failLater(ErrorCode::CreateFile, why);
        return true;
    }
    HttpOptions options;
    options.idleTimeout = connectionTimeout_;
    // The expected size doubles as the cap, so an oversized body ends as TooLarge; a negative size
    // means unknown.
    options.maxBodyBytes =
        package.expectedSize >= 0 ? static_cast<uint64_t>(package.expectedSize) : kMaxPackageBytes;
    job_->request = HttpClient::getInstance().download(
        url, job_->zipPath.string(),
        [this](uint64_t bytes, int64_t total) { onPackageProgress(bytes, total); },
        [this](const HttpResponse& r) { onPackageAnswer(r); }, options);
    return true;
}

void PatchDownloader::reportProgress(int64_t bytes, int64_t total) {
    // Repeats of the same pair are dropped, so the closing report from onPackageAnswer does not
    // double the last one.
    if (bytes == job_->lastBytes && total == job_->lastTotal) return;
    job_->lastBytes = bytes;
    job_->lastTotal = total;
    const ProgressCallback report = onProgress_;
    if (report) report(bytes, total);
}

void PatchDownloader::onPackageProgress(uint64_t bytes, int64_t total) {
    const int64_t expected = job_->package.expectedSize;
    reportProgress(static_cast<int64_t>(bytes), expected >= 0 ? expected : total);
}

void PatchDownloader::onPackageAnswer(const HttpResponse& r) {
    job_->request = 0;
    const int64_t expected = job_->package.expectedSize;
    switch (r.failure) {
        case HttpResponse::Failure::None:
            break;
        case HttpResponse::Failure::TimedOut:
            return fail(ErrorCode::TimedOut, r.error);
        case HttpResponse::Failure::TooLarge:
            return fail(ErrorCode::BadSize,
                        formatText("larger than the expected %lld bytes", (long long)expected));
        case HttpResponse::Failure::Local:
            return fail(ErrorCode::CreateFile, r.error);
        case HttpResponse::Failure::Network:
            return fail(ErrorCode::Network, r.error);
    }
    if (!r.isSuccess()) return fail(ErrorCode::Network, formatText("status %ld", r.status));
    const auto got = static_cast<int64_t>(r.bytesReceived);
    if (expected >= 0 && got != expected)
        return fail(ErrorCode::BadSize,
                    formatText("%lld bytes instead of %lld", (long long)got, (long long)expected));
    job_->stage = job_->package.sha256.empty() ? Job::Stage::Unpack : Job::Stage::Verify;
    scheduleWork();
    // Comes last because the progress callback may call cancel(), which destroys job_. With the
    // work scheduled before it, isBusy() also stays true inside the callback.
    reportProgress(got, got);
}

// Does one step per frame. A done outcome moves to the next stage, a failed one goes to fail() at
// the end, and otherwise the same stage runs again.
void PatchDownloader::work() {
    if (!job_) return;
    Job& job = *job_;
    Job::Outcome outcome;
    switch (job.stage) {
        case Job::Stage::Failing:
            return fail(job.pendingCode, job.pendingReason);
        case Job::Stage::Version:
        case Job::Stage::Download:
            return;
        case Job::Stage::Verify:
            outcome = job.verifySlice();
            if (outcome.done) job.stage = Job::Stage::Unpack;
            break;
        case Job::Stage::Unpack:
            if (!job.opened) {
                job.opened = true;
                outcome = job.openArchive();
                if (outcome.failed) break;
            }
            outcome = job.unpackSlice();
            if (outcome.done) job.stage = Job::Stage::Install;
            break;
        case Job::Stage::Install:
            outcome = job.installSlice();
            if (outcome.done) {
                const int64_t number = job.package.number;
                localVersion_ = number;
                FileUtils::getInstance().purgeCachedEntries();
                logInfo("PatchDownloader: package %lld installed from %s",
                        static_cast<long long>(number), job.url.c_str());
                // Recorded while the journal still stands: a stop from here on finds the
                // install complete at the next start and records it there.
                if (onInstalled_ && !onInstalled_(number)) {
                    // Every file is in place: the journal and the staging folder stay, so the
                    // next start (or the next download) records the package.
                    job.moving = false;
                    job.staging.clear();
                    fail(ErrorCode::CreateFile,
                         "package " + std::to_string(number) +
                             " is in place but could not be recorded; its journal stays for the "
                             "next try");
                    // fail() has destroyed the job behind the reference, so nothing after it may
                    // use job.
                    return;
                }
                // Reached once the package is recorded or when no onInstalled_ is set. The journal
                // goes first; cancel() then deletes the staging folder with the backups.
                job.journal().remove();
                const SuccessCallback report = onSuccess_;
                cancel();
                if (report) report(number);
                return;
            }
            break;
    }
    if (outcome.failed) fail(outcome.code, outcome.reason);
}

}  // namespace engine
