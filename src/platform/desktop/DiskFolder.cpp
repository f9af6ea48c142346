#include "platform/desktop/DiskFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

/// What Read refuses although the system would read it.
enum class Refusal { NotAPlainFile = 1, TooLarge };

class Refusals : public std::error_category {
public:
    const char* name() const noexcept override { return "data folder"; }
    std::string message(int refusal) const override {
        return Refusal(refusal) == Refusal::NotAPlainFile
                   ? "not a plain file"
                   : "larger than " + std::to_string(engine::FileSystem::kMostBytes >> 20) + " MiB";
    }
};

std::error_code Refused(Refusal refusal) {
    static const Refusals refusals;
    return {int(refusal), refusals};
}

/// Opens a file, hands its descriptor to `use`, and closes it; gives the first error of the three.
template <class Use>
std::error_code WithFile(const fs::path& path, int flags, Use use) {
    const int file = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (file < 0) return LastError();
    const std::error_code error = use(file);
    return ::close(file) != 0 && !error ? LastError() : error;
}

}  // namespace

DiskFolder::DiskFolder(const fs::path& root) : root_(fs::absolute(root)) { fs::create_directories(root_); }

bool DiskFolder::Exists(const std::string& path) const {
    std::error_code error;
    return fs::exists(root_ / path, error);
}

std::vector<DiskFolder::Entry> DiskFolder::List(const std::string& folder) const {
    std::vector<Entry> entries;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root_ / folder, error))
        entries.push_back({entry.path().filename(), entry.is_directory(error)});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

std::optional<engine::DateTime> DiskFolder::CreationTime(const std::string& path) const {
    struct statx status {};
    if (::statx(AT_FDCWD, (root_ / path).c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0) return std::nullopt;
    const statx_timestamp& time = (status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_mtime;
    // A tick is 100 nanoseconds.
    return engine::DateTime::FromUnixSeconds(time.tv_sec) + engine::TimeSpan::FromTicks(time.tv_nsec / 100);
}

// Opened without waiting, as a pipe would wait for a writer; a link is followed, and what it leads to must be a plain
// file too. The limit holds for a file that grows, or tells a wrong size, while it is read.
std::error_code DiskFolder::Read(const std::string& path, std::string& bytes) const {
    bytes.clear();
    return WithFile(root_ / path, O_RDONLY | O_NONBLOCK, [&](int file) -> std::error_code {
        struct stat status {};
        if (::fstat(file, &status) != 0) return LastError();
        if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
        if (!S_ISREG(status.st_mode)) return Refused(Refusal::NotAPlainFile);
        if (static_cast<uintmax_t>(status.st_size) > kMostBytes) return Refused(Refusal::TooLarge);
        bytes.reserve(static_cast<size_t>(status.st_size));
        char buffer[16384];
        while (const ssize_t count = ::read(file, buffer, sizeof buffer)) {
            if (count < 0 && errno != EINTR) return LastError();
            if (count > 0) bytes.append(buffer, static_cast<size_t>(count));
            if (bytes.size() > kMostBytes) return Refused(Refusal::TooLarge);
        }
        return {};
    });
}

// A pipe in the way fails the write rather than waiting for a reader.
std::error_code DiskFolder::Write(const std::string& path, std::string_view bytes) {
    return WithFile(root_ / path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK, [&](int file) -> std::error_code {
        while (!bytes.empty()) {
            const ssize_t count = ::write(file, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return LastError();
            if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
        }
        return {};
    });
}

std::error_code DiskFolder::Sync(const std::string& path) {
    // EINVAL is the answer of a file system that has no syncing to offer.
    return WithFile(root_ / path, O_RDONLY,
                    [](int file) { return ::fsync(file) == 0 || errno == EINVAL ? std::error_code() : LastError(); });
}

std::error_code DiskFolder::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(root_ / from, root_ / to, error);
    return error;
}

std::error_code DiskFolder::Link(const std::string& from, const std::string& to) {
    return ::link((root_ / from).c_str(), (root_ / to).c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code DiskFolder::Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(root_ / path, error);
    return error;
}

std::error_code DiskFolder::MakeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(root_ / path, error);
    return error;
}

}  // namespace platform
