/*
 * Builds snapshot records, converts them to and from JSON and reads the body file that a record
 * names. Both constructors with arguments take the branch from the settings, so a new record
 * belongs to the branch current at that moment, while FromJson takes the stored one. The body is
 * not kept in the record: GetJSON reads it from disk at each call.
 */
#include "qa/snapshots/SnapShot.h"

#include "engine/core/Strings.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/PersistentFiles.h"
#include "qa/snapshots/SnapshotSettings.h"

namespace VeloFramework::Cheats {

using engine::Json;

// The unsigned cast turns negative numbers into huge ones, so one comparison guards both ends: 3
// gives "online", 5 and -1 give "unknown". The names must stay in the order of the enumerators'
// numbers.
std::string_view NameOf(TypeSH type) {
    constexpr std::string_view kNames[] = {"time", "trigger", "demand", "online", "backup"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "unknown";
}

// The name is built from the member branch, which therefore must stay declared before name. Branch
// 2 and number 7 give "Snapshot-2-7".
SnapShot::SnapShot(engine::DateTime time, std::string prevFile, std::string nextFile, TypeSH type, int number)
    : branch(SnapshotSettings::currentBranchId()),
      timestamp(time.Ticks()),
      file(FileNameFor(time)),
      type(type),
      prevFile(std::move(prevFile)),
      nextFile(std::move(nextFile)),
      name("Snapshot-" + std::to_string(branch) + "-" + std::to_string(number)),
      version(engine::Deployment().Get("applicationVersion")),
      os("Android") {}

SnapShot::SnapShot(engine::DateTime time, std::string file, TypeSH type, std::string author, std::string prevFile,
                   std::string nextFile, std::string name, std::string description, bool important, std::string version,
                   std::string os, int idServer)
    : idServer(idServer),
      branch(SnapshotSettings::currentBranchId()),
      timestamp(time.Ticks()),
      file(std::move(file)),
      type(type),
      author(std::move(author)),
      prevFile(std::move(prevFile)),
      nextFile(std::move(nextFile)),
      name(std::move(name)),
      description(std::move(description)),
      important(important),
      version(std::move(version)),
      os(std::move(os)) {}

// A time text of the form "a/b 7:08:09" would give "Snapshot_a-bT7-08-09". Times that print alike
// give the same name; SnapShotDB::UnusedFile sorts that out.
std::string SnapShot::FileNameFor(engine::DateTime time) {
    std::string text = engine::ReplaceAll(time.ToString(), " ", "T");
    text = engine::ReplaceAll(text, "/", "-");
    return "Snapshot_" + engine::ReplaceAll(text, ":", "-");
}

bool SnapShot::HasSafeFile() const { return engine::files::IsPlainName(file); }

std::optional<std::string> SnapShot::GetJSON() const {
    // The name can come from a stored index or an import, so it is checked before it becomes part
    // of a path.
    if (!HasSafeFile()) return std::nullopt;
    return engine::files::Read(BodyPath(file));
}

SnapShot SnapShot::FromJson(const Json& json) {
    if (!json.IsObject()) json.Fail("expected an object");
    // The keys below must match those in ToJson, or saved records lose fields when they are read
    // back.
    SnapShot record;
    json.Read("idServer", record.idServer);
    json.Read("branch", record.branch);
    json.Read("timestamp", record.timestamp);
    json.Read("file", record.file);
    json.Read("type", record.type);
    json.Read("author", record.author);
    json.Read("prevFile", record.prevFile);
    json.Read("nextFile", record.nextFile);
    json.Read("name", record.name);
    json.Read("description", record.description);
    json.Read("important", record.important);
    json.Read("version", record.version);
    json.Read("os", record.os);
    return record;
}

Json SnapShot::ToJson() const {
    return Json::Object({{"idServer", idServer},
                         {"branch", branch},
                         {"timestamp", timestamp},
                         {"file", file},
                         {"type", type},
                         {"author", author},
                         {"prevFile", prevFile},
                         {"nextFile", nextFile},
                         {"name", name},
                         {"description", description},
                         {"important", important},
                         {"version", version},
                         {"os", os}});
}

}  // namespace VeloFramework::Cheats
