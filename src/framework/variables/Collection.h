#pragma once

#include <map>

#include "framework/variables/VariableBase.h"

namespace Velomark::VeloFramework {

/// A named group of variables. Of two with one name, the first is the one found.
class Collection {
public:
    explicit Collection(std::string name = "", const std::vector<VariableBase*>& definitions = {});
    static Collection FromJson(const engine::Json& json);

    const std::string& NameCollection() const { return nameCollection; }
    const std::string& Description() const { return description; }

    /// Empty when there is no such variable.
    engine::Guid GetVariableID(std::string_view name) const;
    VariableBase* GetVariable(std::string_view name) const;
    VariableBase* GetVariable(engine::Guid id) const;
    std::vector<VariableBase*> GetListVariables() const;
    std::vector<VariableBase*> GetVariables() const { return GetListVariables(); }
    bool ContainVariable(engine::Guid id) const;
    bool ContainVariable(std::string_view name) const { return VarsID.contains(name); }
    bool ContainVariable(const VariableBase& definition) const { return ContainVariable(definition.IdVariable()); }

    void AddVarID(const VariableBase& definition);
    void AddVarsID(const std::vector<VariableBase*>& definitions);
    /// Whether all of it was made by hand in the authoring tools.
    bool IsEditable() const;

    int CompareTo(const Collection& other) const { return nameCollection.compare(other.nameCollection); }
    bool Equals(const Collection& other) const { return nameCollection == other.nameCollection; }
    size_t GetHashCode() const { return std::hash<std::string>()(nameCollection); }

private:
    std::string nameCollection, description;
    std::map<std::string, engine::Guid, std::less<>> VarsID;
    std::vector<engine::Guid> Vars;
};

/// The collections in their authored order, with an index by name.
class CollectionController {
public:
    std::vector<Collection> Collections;

    /// -1 when the name is not in the index.
    int GetCollectionListID(std::string_view name) const;
    Collection* GetCollection(std::string_view name);
    bool CollectionExist(std::string_view name) { return GetCollection(name) != nullptr; }
    void ReindexColection(const Collection& collection, int position);
    void Reindex();

private:
    std::map<std::string, int, std::less<>> CollectionsNames;
};

}  // namespace Velomark::VeloFramework
