#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/storage/Json.h"

namespace VeloFramework::Cheats {

/// One variable whose value differs between two saved states.
struct varList {
    std::string idVar;  ///< the GUID, hyphenated lower-case hex
    std::string name;
    std::string val1, val2;
    std::optional<std::string> overValue;
    bool included = true;

    engine::Json ToJson() const;
};

/// The variables of one collection that differ between two saved states.
struct snapComparison {
    std::string collection;
    std::vector<varList> variables;

    /// Whether any of its variables is included; setting it includes or leaves out all of them.
    bool GroupIncluded() const;
    void GroupIncluded(bool included);

    engine::Json ToJson() const;
};

/// A part of a snapshot picked for sharing: its server id, the picked variables, a key, a name and a description.
class PartialSnapshot : public engine::Component {
public:
    PartialSnapshot() = default;
    PartialSnapshot(int idServer, std::vector<snapComparison> selection, std::string key, std::string snapName,
                    std::string description)
        : idServer(idServer),
          selection(std::move(selection)),
          key(std::move(key)),
          snapName(std::move(snapName)),
          description(std::move(description)) {}

    int idServer = -1;
    std::vector<snapComparison> selection;
    std::string key, snapName, description;
};

}  // namespace VeloFramework::Cheats
