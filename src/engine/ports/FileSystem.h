#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {

/// The single steps of working with the persistent-data folder, to which all paths are relative ("" is the folder
/// itself). Game code uses the classes of engine/storage, which put these steps in a safe order.
class FileSystem {
public:
    struct Entry {
        std::string name;
        bool isFolder = false;
    };

    /// The most bytes that Read hands over: far more than any file that the game writes.
    static constexpr size_t kMostBytes = size_t(16) << 20;

    virtual ~FileSystem() = default;

    /// The folder's full path, for showing it.
    virtual std::string Root() const = 0;
    virtual bool Exists(const std::string& path) const = 0;
    /// Sorted by name; empty when there is no such folder.
    virtual std::vector<Entry> List(const std::string& folder) const = 0;

    /// When the file was made, in universal time, or when it was last written where the disk keeps no birth time;
    /// nothing when it is not there or the disk keeps no times at all.
    virtual std::optional<DateTime> CreationTime(const std::string& /*path*/) const { return std::nullopt; }

    /// Refuses, without waiting, what is not a plain file of at most kMostBytes: a folder, a pipe, a device, or a
    /// larger file.
    [[nodiscard]] virtual std::error_code Read(const std::string& path, std::string& bytes) const = 0;
    /// Creates or empties the file, then writes. A failure may leave a part of the bytes behind.
    [[nodiscard]] virtual std::error_code Write(const std::string& path, std::string_view bytes) = 0;
    /// Waits until a file's bytes, or a folder's names, are on the disk.
    [[nodiscard]] virtual std::error_code Sync(const std::string& path) = 0;
    /// Replaces `to` in one step.
    [[nodiscard]] virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
    /// Gives the file `from` a second name, `to`, which must not exist yet: both then name the same bytes. A file
    /// system without such names answers with an error, as this one does.
    [[nodiscard]] virtual std::error_code Link(const std::string& /*from*/, const std::string& /*to*/) {
        return std::make_error_code(std::errc::operation_not_supported);
    }
    /// Removes a file, or a folder with all it holds. Removing what is not there succeeds.
    [[nodiscard]] virtual std::error_code Remove(const std::string& path) = 0;
    [[nodiscard]] virtual std::error_code MakeFolders(const std::string& path) = 0;
};

}  // namespace engine
