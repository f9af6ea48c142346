#pragma once

#include "engine/storage/DurableFile.h"

namespace engine {

/// "save.json" in the persistent-data folder: one object tree under a key. Reach it as `App().Service<SaveFile>()`.
class SaveFile {
public:
    SaveFile();
    explicit SaveFile(FileSystem& files);

    /// Writes at once. A failure is logged, and leaves the old file.
    bool Save(const std::string& key, Json tree);
    /// Hands the stored tree to `read`. When that throws JsonError the file counts as damaged and `read` is given the
    /// previous copy, so it should build a new tree rather than change one. False when no copy could be read.
    bool Load(const std::string& key, const DurableFile::Reader& read);
    bool KeyExists(const std::string& key);
    void DeleteKey(const std::string& key);

private:
    DurableFile file_;
};

}  // namespace engine
