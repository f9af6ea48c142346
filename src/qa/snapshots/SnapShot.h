#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/storage/Json.h"

namespace VeloFramework::Cheats {

/// Where a snapshot came from; stored as its number.
enum class TypeSH { time = 0, trigger = 1, demand = 2, online = 3, backup = 4 };

std::string_view NameOf(TypeSH type);

/// One saved state of the persistent-variable store: a record of the index, whose body is the file
/// "/SnapShots/" + `file` + ".txt". Records of one branch are chained by their previous and next files.
class SnapShot {
public:
    SnapShot() = default;
    /// A local snapshot of the current branch, called "Snapshot-<branch>-<number>".
    SnapShot(engine::DateTime time, std::string prevFile, std::string nextFile, TypeSH type, int number);
    /// One made elsewhere (a download, an import), filed under the current branch.
    SnapShot(engine::DateTime time, std::string file, TypeSH type, std::string author, std::string prevFile,
             std::string nextFile, std::string name, std::string description, bool important, std::string version,
             std::string os, int idServer);

    /// "Snapshot_" and the time, with blanks as "T" and "/" and ":" as "-".
    static std::string FileNameFor(engine::DateTime time);
    static std::string BodyPath(std::string_view file) { return "/SnapShots/" + std::string(file) + ".txt"; }

    engine::DateTime Timestamp() const { return engine::DateTime::FromTicks(timestamp); }
    int IDServer() const { return idServer; }
    void IDServer(int value) { idServer = value; }
    int Branch() const { return branch; }
    const std::string& Filename() const { return file; }
    void Filename(std::string value) { file = std::move(value); }
    TypeSH Type() const { return type; }
    const std::string& Author() const { return author; }
    const std::string& PrevFile() const { return prevFile; }
    void PrevFile(std::string value) { prevFile = std::move(value); }
    const std::string& NextFile() const { return nextFile; }
    void NextFile(std::string value) { nextFile = std::move(value); }
    const std::string& Name() const { return name; }
    void Name(std::string value) { name = std::move(value); }
    const std::string& Description() const { return description; }
    void Description(std::string value) { description = std::move(value); }
    bool Important() const { return important; }
    void Important(bool value) { important = value; }
    const std::string& Version() const { return version; }
    const std::string& OS() const { return os; }

    /// Whether `file` can name a body in the snapshot folder: one plain step of a path.
    bool HasSafeFile() const;
    /// The body's text; nothing when it is missing or the name is not safe.
    std::optional<std::string> GetJSON() const;

    static SnapShot FromJson(const engine::Json& json);
    engine::Json ToJson() const;

private:
    int idServer = -1;
    int branch = 0;
    int64_t timestamp = 0;
    std::string file;
    TypeSH type = TypeSH::time;
    std::string author, prevFile, nextFile, name, description;
    bool important = false;
    std::string version, os;
};

}  // namespace VeloFramework::Cheats
