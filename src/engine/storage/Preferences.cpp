/*
 * Answers reads from a JSON object held in memory, while edits only raise two flags through
 * MarkChanged. In the application's store the Flush handler sees saveIsDue_ and calls Save, which
 * lowers that flag before it tries the disk. After a failed write unsaved_ stays up, and the
 * focus, pause and quit handlers turn it into a due save again.
 */
#include "engine/storage/Preferences.h"

#include "engine/scene/Application.h"

namespace engine {
namespace {

void CheckShape(const Json& document) {
    for (const auto& [key, value] : document.Members())
        if (value.IsArray() || value.IsObject()) value.Fail("expected a number or a text");
}

}  // namespace

Preferences& Prefs() { return App().Service<Preferences>(); }

Preferences::Preferences(FileSystem& files)
    : file_(files, "prefs.json", CheckShape), values_(file_.Load().value_or(Json::Object())) {}

Preferences::Preferences() : Preferences(App().Port<FileSystem>()) {
    const auto retry = [this](auto...) { saveIsDue_ = unsaved_; };
    App().onFocus.Add(App(), retry);
    App().onPause.Add(App(), retry);
    App().onQuit.Add(App(), retry);
    App().On(Phase::Flush).Add(App(), [this] {
        if (saveIsDue_) Save();
    });
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = values_.Find(key);
    // An integer beyond the range of int, such as 3000000000, gives the fallback rather than a
    // wrapped number.
    return value && value->IsInteger() && std::in_range<int>(value->As<int64_t>()) ? value->As<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = values_.Find(key);
    return value && value->IsNumber() ? static_cast<float>(value->As<double>()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = values_.Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void Preferences::Set(std::string_view key, Json value) {
    Json& stored = values_.Edit(key);
    // A number that changes between integer and non-integer counts as a change even where the two
    // compare equal, because GetInt accepts integers only.
    if (stored == value && stored.IsInteger() == value.IsInteger()) return;
    stored = std::move(value);
    MarkChanged();
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.Remove(key)) MarkChanged();
}

void Preferences::DeleteAll() {
    values_ = Json::Object();
    MarkChanged();
}

bool Preferences::Save() {
    saveIsDue_ = false;
    if (unsaved_) unsaved_ = !file_.Store(values_);
    return !unsaved_;
}

}  // namespace engine
