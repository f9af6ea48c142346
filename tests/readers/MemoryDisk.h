/*
 * Keeps each file as a string in one sorted map keyed by its full path, so a write replaces the
 * whole content at once. Folders are not stored: they exist only as prefixes of file paths, which
 * listing and removing match against.
 */
#pragma once

#include <map>

#include "engine/ports/FileSystem.h"

/// A persistent-data folder in memory, for readers that are handed many files in a row.
class MemoryDisk : public engine::FileSystem {
public:
    void Clear() { files_.clear(); }
    void Put(const std::string& path, std::string_view bytes) { files_[path] = std::string(bytes); }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& [path, bytes] : files_) paths.push_back(path);
        return paths;
    }

    std::string Root() const override { return "memory"; }
    bool Exists(const std::string& path) const override { return files_.contains(path); }
    std::vector<Entry> List(const std::string& folder) const override {
        std::vector<Entry> entries;
        // The closing slash keeps folder "a" from matching "ab/x"; an empty folder keeps an empty
        // prefix and so lists the top level.
        const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
        // Only direct children are listed: for folder "a", the path "a/x" gives "x", while "a/b/y"
        // gives nothing, not even "b".
        for (const auto& [path, bytes] : files_)
            if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
                entries.push_back({path.substr(prefix.size())});
        return entries;
    }
    std::error_code Read(const std::string& path, std::string& bytes) const override {
        const auto file = files_.find(path);
        // A missing file leaves the caller's `bytes` untouched.
        if (file == files_.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
        bytes = file->second;
        return {};
    }
    std::error_code Write(const std::string& path, std::string_view bytes) override {
        files_[path] = std::string(bytes);
        return {};
    }
    std::error_code Sync(const std::string&) override { return {}; }
    std::error_code Rename(const std::string& from, const std::string& to) override {
        const auto file = files_.find(from);
        if (file == files_.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
        files_[to] = std::move(file->second);
        files_.erase(from);
        return {};
    }
    std::error_code Remove(const std::string& path) override {
        // Takes the file itself and whatever lies below it as a folder; removing a path that
        // matches nothing still succeeds.
        std::erase_if(files_,
                      [&](const auto& file) { return file.first == path || file.first.starts_with(path + "/"); });
        return {};
    }
    std::error_code MakeFolders(const std::string&) override { return {}; }

private:
    std::map<std::string, std::string> files_;
};
