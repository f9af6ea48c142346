/*
 * Turns the cheat server's JSON replies into plain records, and writes cheat structures back as
 * JSON. Each FromJson makes sure that the value is an object, then copies the members it knows by
 * name into a fresh record. Records built on Response get their common part through ReadResponse
 * and then add their own members. Nothing is kept between calls, and JSON errors are left to the
 * caller.
 */
#include "qa/cheats/CheatServerReplies.h"

namespace VeloFramework::Cheats::Replies {

using engine::Json;

namespace {

// Ends the reading through Json::Fail when the value is a list, text or number, before the first
// member is looked up.
void RequireObject(const Json& json) {
    if (!json.IsObject()) json.Fail("expected an object");
}

// Fills the common members through a reference, so that a SnapshotData or GameDefinitionData can
// be passed as the Response it extends. It also makes the object check, which is why those
// FromJson functions have none of their own.
void ReadResponse(const Json& json, Response& response) {
    RequireObject(json);
    json.Read("success", response.success);
    json.Read("code", response.code);
    json.Read("message", response.message);
    json.Read("insertId", response.insertId);
}

}  // namespace

Response Response::FromJson(const Json& json) {
    Response response;
    ReadResponse(json, response);
    return response;
}

Device Device::FromJson(const Json& json) {
    RequireObject(json);
    Device device;
    json.Read("email", device.email);
    json.Read("description", device.description);
    json.Read("OS", device.OS);
    json.Read("resH", device.resH);
    json.Read("resW", device.resW);
    json.Read("framerate", device.framerate);
    return device;
}

Snapshot Snapshot::FromJson(const Json& json) {
    RequireObject(json);
    Snapshot snapshot;
    json.Read("idSnapshot", snapshot.idSnapshot);
    json.Read("name", snapshot.name);
    json.Read("description", snapshot.description);
    json.Read("device", snapshot.device);
    json.Read("version", snapshot.version);
    json.Read("creationTime", snapshot.creationTime);
    // Stays text and is not parsed here: the download handler passes it on as it came, to be filed
    // and, on request, applied.
    json.Read("json", snapshot.json);
    return snapshot;
}

SnapshotData SnapshotData::FromJson(const Json& json) {
    SnapshotData data;
    ReadResponse(json, data);
    json.Read("bundle", data.bundle);
    return data;
}

Macro Macro::FromJson(const Json& json) {
    RequireObject(json);
    Macro macro;
    json.Read("idMacro", macro.idMacro);
    json.Read("name", macro.name);
    json.Read("description", macro.description);
    json.Read("device", macro.device);
    json.Read("version", macro.version);
    json.Read("creationTime", macro.creationTime);
    json.Read("macro", macro.macro);
    return macro;
}

// The parts follow each other with no separator: id 7 and name "Gold" begin "IDMacro: 7Name:
// GoldDescription: ".
std::string Macro::ToString() const {
    return "IDMacro: " + std::to_string(idMacro) + "Name: " + name + "Description: " + description + "device: Device" +
           "version: " + version + "creationTime: " + creationTime + "macro: " + macro;
}

// Reads the common members itself because `message` holds a macro here and not a text, so
// MacroData cannot extend Response or go through ReadResponse.
MacroData MacroData::FromJson(const Json& json) {
    RequireObject(json);
    MacroData data;
    json.Read("success", data.success);
    json.Read("code", data.code);
    json.Read("message", data.message);
    json.Read("insertId", data.insertId);
    return data;
}

DefinitionsAmount DefinitionsAmount::FromJson(const Json& json) {
    RequireObject(json);
    DefinitionsAmount amount;
    json.Read("variables", amount.variables);
    json.Read("methods", amount.methods);
    return amount;
}

GameDefinitionResponse GameDefinitionResponse::FromJson(const Json& json) {
    GameDefinitionResponse response;
    ReadResponse(json, response);
    json.Read("definition", response.definition);
    return response;
}

GameDefinition GameDefinition::FromJson(const Json& json) {
    RequireObject(json);
    GameDefinition definition;
    json.Read("idGameDefinition", definition.idGameDefinition);
    json.Read("version", definition.version);
    return definition;
}

GameDefinitionData GameDefinitionData::FromJson(const Json& json) {
    GameDefinitionData data;
    ReadResponse(json, data);
    json.Read("prevVersion", data.prevVersion);
    json.Read("nextVersion", data.nextVersion);
    json.Read("bundle", data.bundle);
    return data;
}

CheatStructure::Variable CheatStructure::Variable::FromJson(const Json& json) {
    RequireObject(json);
    Variable variable;
    json.Read("idVariable", variable.idVariable);
    json.Read("value", variable.value);
    json.Read("operation", variable.operation);
    return variable;
}

// Writes the same three names that FromJson reads, so a variable survives the round trip; a
// renamed member has to change in both. The same holds for the other pairs below.
Json CheatStructure::Variable::ToJson() const {
    return Json::Object({{"idVariable", idVariable}, {"value", value}, {"operation", operation}});
}

CheatStructure::Parameter CheatStructure::Parameter::FromJson(const Json& json) {
    RequireObject(json);
    Parameter parameter;
    json.Read("type", parameter.type);
    json.Read("value", parameter.value);
    return parameter;
}

Json CheatStructure::Parameter::ToJson() const { return Json::Object({{"type", type}, {"value", value}}); }

CheatStructure::Method CheatStructure::Method::FromJson(const Json& json) {
    RequireObject(json);
    Method method;
    json.Read("nameString", method.nameString);
    json.Read("idMethod", method.idMethod);
    json.Read("parameters", method.parameters);
    return method;
}

Json CheatStructure::Method::ToJson() const {
    return Json::Object({{"nameString", nameString}, {"idMethod", idMethod}, {"parameters", parameters}});
}

// Either list may be left out and is then empty, so a cheat made only of variables or only of
// methods can be read as well.
CheatStructure CheatStructure::FromJson(const Json& json) {
    RequireObject(json);
    CheatStructure structure;
    json.Read("variables", structure.variables);
    json.Read("methods", structure.methods);
    return structure;
}

Json CheatStructure::ToJson() const { return Json::Object({{"variables", variables}, {"methods", methods}}); }

}  // namespace VeloFramework::Cheats::Replies
