#pragma once

#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace Velomark::VeloFramework {

/// The older store's tree. In a player's copy `defaultData` is the value; in the old definitions `idData` is the
/// variable's GUID in the present store.
struct OldSave {
    /// A dictionary as two parallel lists.
    template <class Value>
    struct Table {
        std::vector<std::string> m_keys;
        std::vector<Value> m_values;

        static Table FromJson(const engine::Json& json) {
            Table table;
            json.Read("m_keys", table.m_keys);
            json.Read("m_values", table.m_values);
            return table;
        }
        /// Only positions that both lists have count.
        size_t Size() const { return std::min(m_keys.size(), m_values.size()); }
        const Value* Find(const std::string& key) const {
            for (size_t i = 0; i < Size(); ++i)
                if (m_keys[i] == key) return &m_values[i];
            return nullptr;
        }
    };

    struct MValue2 {
        int Type = 0;
        std::string defaultData, idData;

        static MValue2 FromJson(const engine::Json& json) {
            return {json.Get("Type", 0), json.Get("defaultData", ""), json.Get("idData", "")};
        }
    };
    using Collection = Table<MValue2>;

    struct MValue {
        OldSave::Collection Collection;

        static MValue FromJson(const engine::Json& json) { return {json.Get("Collection", OldSave::Collection())}; }
    };
    using Database = Table<MValue>;

    Database DataBase;

    static OldSave FromJson(const engine::Json& json) { return {json.Get<Database>("DataBase")}; }
};

struct OldSaveParser {
    /// Copies the values of an older store's text into the present store. False, with an error, for any other text.
    static bool OnParse(const std::string& json, const OldSave& OldSaveCollection);
};

}  // namespace Velomark::VeloFramework
