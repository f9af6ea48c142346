#pragma once

#include <map>
#include <memory>

#include "engine/ports/FileSystem.h"

/// A disk in memory on which any step can fail or be the process's last, and which can lose what was not synced.
class FragileDisk : public engine::FileSystem {
public:
    struct Killed {};
    enum class Fault { Fail, Kill };

    /// Whether a file can have two names.
    bool hasLinks = true;

    /// Makes the `step`th change from now on go wrong, counting from 0. A write gets half done.
    void BreakAt(int step, Fault fault) {
        stepsLeft_ = step;
        fault_ = fault;
    }
    /// Calls off a fault; true when it had not happened yet.
    bool Mend() { return std::exchange(stepsLeft_, -1) >= 0; }

    /// Unsynced bytes are lost. Unsynced names may or may not have reached the disk.
    void CutPower(bool namesSurvive) {
        if (!namesSurvive) names_ = syncedNames_;
        for (const auto& [name, file] : names_) file->bytes = file->syncedBytes;
    }

    void Put(const std::string& path, const std::string& bytes) {
        syncedNames_[path] = names_[path] = std::make_shared<File>(File{bytes, bytes});
    }
    std::string Bytes(const std::string& path) const { return names_.at(path)->bytes; }
    int Changes() const { return changes_; }

    std::string Root() const override { return "memory"; }
    bool Exists(const std::string& path) const override { return names_.contains(path); }
    std::vector<Entry> List(const std::string&) const override { return {}; }
    std::error_code MakeFolders(const std::string&) override { return {}; }

    std::error_code Read(const std::string& path, std::string& bytes) const override {
        if (!Exists(path)) return std::make_error_code(std::errc::no_such_file_or_directory);
        bytes = Bytes(path);
        return {};
    }
    std::error_code Write(const std::string& path, std::string_view bytes) override {
        if (!Exists(path)) names_[path] = std::make_shared<File>();
        *names_[path] = {std::string(bytes.substr(0, bytes.size() / 2)), ""};
        return Step([&] { names_[path]->bytes = bytes; });
    }
    std::error_code Sync(const std::string& path) override {
        const bool isFolder = !Exists(path);
        if (isFolder) return Step([&] { syncedNames_ = names_; });
        return Step([&] { names_.at(path)->syncedBytes = Bytes(path); });
    }
    std::error_code Rename(const std::string& from, const std::string& to) override {
        return Step([&] {
            names_[to] = names_.at(from);
            names_.erase(from);
        });
    }
    std::error_code Link(const std::string& from, const std::string& to) override {
        if (!hasLinks) return std::make_error_code(std::errc::operation_not_supported);
        if (Exists(to)) return std::make_error_code(std::errc::file_exists);
        return Step([&] { names_[to] = names_.at(from); });
    }
    std::error_code Remove(const std::string& path) override {
        return Step([&] { names_.erase(path); });
    }

private:
    struct File {
        std::string bytes, syncedBytes;
    };

    template <class Change>
    std::error_code Step(Change change) {
        ++changes_;
        if (stepsLeft_ >= 0 && stepsLeft_-- == 0) {
            if (fault_ == Fault::Kill) throw Killed();
            return std::make_error_code(std::errc::no_space_on_device);
        }
        change();
        return {};
    }

    std::map<std::string, std::shared_ptr<File>> names_, syncedNames_;
    int stepsLeft_ = -1, changes_ = 0;
    Fault fault_ = Fault::Fail;
};
