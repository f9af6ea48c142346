/*
 * Keeps a single keyed tree in a file, and every save replaces the whole document, so saving under
 * a second key drops the first.
 */
#include "engine/storage/SaveFile.h"

#include "engine/scene/Application.h"

namespace engine {
namespace {

void CheckShape(const Json& document) {
    if (document.Members().empty()) document.Fail("there is no tree");
    for (const auto& [key, tree] : document.Members())
        if (!tree.IsObject()) tree.Fail("expected an object");
}

}  // namespace

SaveFile::SaveFile() : SaveFile(App().Port<FileSystem>()) {}
SaveFile::SaveFile(FileSystem& files) : file_(files, "save.json", CheckShape) {}

bool SaveFile::Save(const std::string& key, Json tree) {
    Json document;
    document.Set(key, std::move(tree));
    // Applies the rule that file_ checks with, before anything is stored.
    CheckShape(document);
    return file_.Store(document);
}

bool SaveFile::Load(const std::string& key, const DurableFile::Reader& read) {
    return file_.Load([&](const Json& document) { read(document[key]); }).has_value();
}

bool SaveFile::KeyExists(const std::string& key) {
    const auto document = file_.Load();
    return document && document->Has(key);
}

void SaveFile::DeleteKey(const std::string& key) {
    // Removal takes the whole file, so it must not happen for a key that the file does not hold.
    if (KeyExists(key)) file_.Remove();
}

}  // namespace engine
