#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ports/FileSystem.h"
#include "engine/storage/Json.h"

namespace engine {

/// Replaces a file in one step: writes beside it, syncs, renames, and syncs the folder. Whatever fails, and wherever
/// the process dies, the file holds either all the old bytes or all the new ones.
[[nodiscard]] std::error_code ReplaceFile(FileSystem& files, const std::string& path, std::string_view bytes);

/// A JSON file that must never be lost. The previous good copy is kept as "<name>.bak"; a damaged copy is set aside
/// as "<name>.damaged-<n>", never overwritten.
class DurableFile {
public:
    /// Throws JsonError for a document of the wrong shape.
    using Reader = std::function<void(const Json&)>;

    DurableFile(FileSystem& files, std::string name, Reader checkShape);

    /// The newest copy that has the right shape and that `read` accepts; nothing when there is none.
    std::optional<Json> Load(const Reader& read = {});
    /// A failure is logged, and leaves the old file.
    bool Store(const Json& document);
    /// Removes the file and its previous copy.
    bool Remove();

private:
    /// One copy as found on the disk.
    struct Copy {
        bool exists = false;
        std::string bytes;
        std::optional<Json> document;
        std::string damage;
    };

    Copy Inspect(const std::string& path, const Reader& read) const;
    std::error_code SetAside(const std::string& path, const std::string& damage);
    std::error_code KeepCurrentCopy();
    std::error_code KeepSyncedCopy(const std::string& bytes);
    bool Report(std::error_code error, std::string_view verb) const;

    FileSystem& files_;
    std::string name_;
    std::string backupName_;
    Reader checkShape_;
    std::optional<std::string> goodBytes_;  ///< what was last loaded or stored; spares parsing the file on each store
};

}  // namespace engine
