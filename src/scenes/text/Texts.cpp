/*
 * Looks up texts by "area.key" and ties them to text boxes. Text splits the id and asks AreaNamed
 * for the area, which is read from its JSON file on first use and then kept for the whole run.
 * Bind and AddTextList put such texts into UIText components.
 */
#include "scenes/text/Texts.h"

#include <map>

#include "engine/storage/Assets.h"
#include "engine/ui/Text.h"

namespace scenes {
namespace {

using Area = std::map<std::string, StringT, std::less<>>;

Area LoadArea(std::string_view name) {
    const engine::Json file = engine::assets::LoadJson(fmt::format("text/{}", name));
    Area area;
    for (const auto& [key, json] : file.Members()) {
        StringT& text = area[key] = json.As<StringT>();
        // The file holds only the short key; the ID gets the full form, such as "level.wellDone",
        // that Text accepts.
        text.ID = fmt::format("{}.{}", name, key);
    }
    return area;
}

const Area& AreaNamed(std::string_view name) {
    static std::map<std::string, Area, std::less<>> areas;
    const auto found = areas.find(name);
    // A map's entries stay where they are when others are added, so references handed out earlier
    // remain valid. If loading throws, nothing is stored and the next call tries again.
    return found != areas.end() ? found->second : areas.emplace(name, LoadArea(name)).first->second;
}

}  // namespace

const StringT& Text(std::string_view id) {
    const size_t dot = id.find('.');
    // Splits at the first dot, so "a.b.c" is key "b.c" in area "a". Without a dot, npos + 1 wraps
    // to 0 and the whole id serves as both area and key.
    const std::string_view areaName = id.substr(0, dot), key = id.substr(dot + 1);
    const Area& area = AreaNamed(areaName);
    const auto found = area.find(key);
    if (found == area.end()) throw engine::assets::Missing(fmt::format("text/{}.json has no \"{}\"", areaName, key));
    return found->second;
}

void Bind(ui::Text& box, const StringT& text) {
    UIText& binding = box.GetObject().GetOrAdd<UIText>();
    // Drops the box's earlier entry, so that binding again replaces the text and two entries never
    // compete for one box.
    std::erase_if(binding.Texts, [&](const UIText::Text& entry) { return entry.TextBox == &box; });
    binding.Texts.push_back({box, text});
    binding.Refresh();
}

UIText& AddTextList(engine::Object& parent, std::initializer_list<std::string_view> ids) {
    UIText& list = parent.AddChild("uiText").Add<UIText>();
    // The entries have no box, and their order is the position that readers count on. An unknown
    // id throws from Text.
    for (const std::string_view id : ids) list.Texts.push_back({nullptr, Text(id)});
    return list;
}

}  // namespace scenes
