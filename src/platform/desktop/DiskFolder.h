#pragma once

#include <filesystem>

#include "engine/ports/FileSystem.h"

namespace platform {

/// A folder on the disk as the persistent-data folder.
class DiskFolder : public engine::FileSystem {
public:
    /// Makes the folder when it is missing; throws when it cannot.
    explicit DiskFolder(const std::filesystem::path& root);

    std::string Root() const override { return root_; }
    bool Exists(const std::string& path) const override;
    std::vector<Entry> List(const std::string& folder) const override;
    /// The birth time where the file system keeps one, otherwise the time of the last write.
    std::optional<engine::DateTime> CreationTime(const std::string& path) const override;
    std::error_code Read(const std::string& path, std::string& bytes) const override;
    std::error_code Write(const std::string& path, std::string_view bytes) override;
    std::error_code Sync(const std::string& path) override;
    std::error_code Rename(const std::string& from, const std::string& to) override;
    std::error_code Link(const std::string& from, const std::string& to) override;
    std::error_code Remove(const std::string& path) override;
    std::error_code MakeFolders(const std::string& path) override;

private:
    std::filesystem::path root_;
};

}  // namespace platform
