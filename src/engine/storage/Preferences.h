#pragma once

#include "engine/storage/DurableFile.h"

namespace engine {

/// The key-value store, "prefs.json" in the persistent-data folder. Changes reach the disk at the end of their frame
/// and after the focus, pause and quit callbacks. A key that holds another kind of value reads as the fallback.
class Preferences {
public:
    /// The application's store, which saves itself.
    Preferences();
    /// A store that is written only by `Save`.
    explicit Preferences(FileSystem& files);

    bool HasKey(std::string_view key) const { return values_.Has(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes what has changed, now. A failure is logged; the next change, pause or quit tries again.
    bool Save();

private:
    void Set(std::string_view key, Json value);
    void MarkChanged() { unsaved_ = saveIsDue_ = true; }

    DurableFile file_;
    Json values_;
    bool unsaved_ = false;
    bool saveIsDue_ = false;  ///< apart from `unsaved_`, so that a full disk is not tried in every frame
};

/// The running application's preferences.
Preferences& Prefs();

}  // namespace engine
