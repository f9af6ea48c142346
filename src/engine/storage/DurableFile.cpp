#include "engine/storage/DurableFile.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::error_code WriteAndRename(FileSystem& files, const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".tmp";
    std::error_code error = files.Write(draft, bytes);
    if (!error) error = files.Sync(draft);
    if (!error) error = files.Rename(draft, path);
    if (error)
        static_cast<void>(files.Remove(draft));  // a draft left over does no harm, and the first error tells more
    return error;
}

}  // namespace

std::error_code ReplaceFile(FileSystem& files, const std::string& path, std::string_view bytes) {
    if (const auto error = WriteAndRename(files, path, bytes)) return error;
    return files.Sync(FolderOf(path));
}

DurableFile::DurableFile(FileSystem& files, std::string name, Reader checkShape)
    : files_(files), name_(std::move(name)), backupName_(name_ + ".bak"), checkShape_(std::move(checkShape)) {}

std::optional<Json> DurableFile::Load(const Reader& read) {
    goodBytes_.reset();
    for (const std::string& path : {name_, backupName_}) {
        Copy copy = Inspect(path, read);
        if (!copy.exists) continue;
        if (!copy.document) {
            Report(SetAside(path, copy.damage), "set aside");
            continue;
        }
        if (!files_.Exists(name_)) {
            log::Warning("[Storage] Restoring {} from its previous copy", name_);
            Report(ReplaceFile(files_, name_, copy.bytes), "restore");
        }
        goodBytes_ = std::move(copy.bytes);
        return std::move(copy.document);
    }
    return std::nullopt;
}

bool DurableFile::Store(const Json& document) {
    std::string bytes = document.Dump(1) + '\n';
    std::error_code error = KeepCurrentCopy();
    if (!error) error = ReplaceFile(files_, name_, bytes);
    if (!error) goodBytes_ = std::move(bytes);
    return Report(error, "write");
}

bool DurableFile::Remove() {
    goodBytes_.reset();
    // The previous copy goes first: left alone, it would come back as if the file had been lost.
    std::error_code error = files_.Remove(backupName_);
    if (!error) error = files_.Remove(name_);
    if (!error) error = files_.Sync(FolderOf(name_));
    return Report(error, "remove");
}

DurableFile::Copy DurableFile::Inspect(const std::string& path, const Reader& read) const {
    Copy copy;
    const std::error_code error = files_.Read(path, copy.bytes);
    copy.exists = error != std::errc::no_such_file_or_directory;
    if (error) {
        copy.damage = fmt::format("{}: {}", path, error.message());
        return copy;
    }
    try {
        Json document = Json::Parse(copy.bytes, path);
        checkShape_(document);
        if (read) read(document);
        copy.document = std::move(document);
    } catch (const JsonError& problem) {
        copy.damage = problem.what();
    }
    return copy;
}

std::error_code DurableFile::SetAside(const std::string& path, const std::string& damage) {
    std::string aside;
    for (int number = 1; aside.empty() || files_.Exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", name_, number);
    log::Error("[Storage] Setting a damaged file aside as {} ({})", aside, damage);
    return files_.Rename(path, aside);
}

// The file is not renamed, so that there is no moment without it. Syncing the folder is left to the caller.
std::error_code DurableFile::KeepCurrentCopy() {
    std::string bytes;
    if (!files_.Read(name_, bytes) && bytes == goodBytes_) return KeepSyncedCopy(bytes);
    const Copy copy = Inspect(name_, {});
    if (!copy.exists) return {};
    return copy.document ? WriteAndRename(files_, backupName_, copy.bytes) : SetAside(name_, copy.damage);
}

// Bytes that were synced when they were stored or loaded need no second copy on the disk: the file gets the previous
// copy's name as well, and only the names are left to sync.
std::error_code DurableFile::KeepSyncedCopy(const std::string& bytes) {
    const std::string draft = backupName_ + ".tmp";
    std::error_code error = files_.Remove(draft);
    if (!error) error = files_.Link(name_, draft);
    if (!error) return files_.Rename(draft, backupName_);
    return WriteAndRename(files_, backupName_, bytes);
}

bool DurableFile::Report(std::error_code error, std::string_view verb) const {
    if (error) log::Error("[Storage] Could not {} {}: {}", verb, name_, error.message());
    return !error;
}

}  // namespace engine
