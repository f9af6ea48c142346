#pragma once

#include <string>

#include "engine/storage/Json.h"

// The records of the cheat server's replies. Members that a reply leaves out keep their defaults; one of the wrong
// kind throws engine::JsonError.
namespace VeloFramework::Cheats::Replies {

struct Response {
    int success = 0;  ///< 1 when done
    int code = 0;
    std::string message;
    int insertId = 0;  ///< the server's id of an uploaded item

    static Response FromJson(const engine::Json& json);
};

struct Device {
    std::string email, description, OS, resH, resW;
    float framerate = 0;

    static Device FromJson(const engine::Json& json);
};

struct Snapshot {
    int idSnapshot = -1;
    std::string name, description;
    Device device;
    std::string version, creationTime;
    std::string json;  ///< the store's backup text

    static Snapshot FromJson(const engine::Json& json);
};

struct SnapshotData : Response {
    Snapshot bundle;

    static SnapshotData FromJson(const engine::Json& json);
};

struct Macro {
    int idMacro = 0;
    std::string name, description;
    Device device;
    std::string version, creationTime, macro;

    static Macro FromJson(const engine::Json& json);
    /// For the log; the device is named by its record's kind alone.
    std::string ToString() const;
};

/// Its `message` is the macro.
struct MacroData {
    int success = 0, code = 0;
    Macro message;
    int insertId = 0;

    static MacroData FromJson(const engine::Json& json);
};

}  // namespace VeloFramework::Cheats::Replies
