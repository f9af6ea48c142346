#pragma once

#include <string>
#include <vector>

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

/// How many variables and methods a game definition on the server holds.
struct DefinitionsAmount {
    int variables = 0, methods = 0;

    static DefinitionsAmount FromJson(const engine::Json& json);
};

struct GameDefinitionResponse : Response {
    DefinitionsAmount definition;

    static GameDefinitionResponse FromJson(const engine::Json& json);
};

/// One version of a game's definition on the server; -1 when there is none.
struct GameDefinition {
    int idGameDefinition = -1;
    std::string version;

    static GameDefinition FromJson(const engine::Json& json);
};

/// A game definition with the versions before and after it.
struct GameDefinitionData : Response {
    GameDefinition prevVersion, nextVersion, bundle;

    static GameDefinitionData FromJson(const engine::Json& json);
};

/// A remote cheat as the server's definitions describe it: methods by name and number instead of GUIDs.
struct CheatStructure {
    struct Variable {
        std::string idVariable, value;
        int operation = 0;

        static Variable FromJson(const engine::Json& json);
        engine::Json ToJson() const;
    };
    struct Parameter {
        std::string type, value;

        static Parameter FromJson(const engine::Json& json);
        engine::Json ToJson() const;
    };
    struct Method {
        std::string nameString;
        int idMethod = 0;
        std::vector<Parameter> parameters;

        static Method FromJson(const engine::Json& json);
        engine::Json ToJson() const;
    };

    std::vector<Variable> variables;
    std::vector<Method> methods;

    static CheatStructure FromJson(const engine::Json& json);
    engine::Json ToJson() const;
};

}  // namespace VeloFramework::Cheats::Replies
