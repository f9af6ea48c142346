/*
 * Makes a folder with a name of its own under the system's temporary path, and deletes the whole
 * tree when the object goes. File names passed to its methods are relative to that folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

/// A new empty folder, removed with all it holds at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes over the six X's in place, so the final name is known only after the
        // call.
        std::string name = std::filesystem::temp_directory_path() / "pemble-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Could not make a temporary folder");
        path_ = name;
    }
    // A copy would delete the folder while the other object still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    bool Has(const std::string& file) const { return std::filesystem::exists(path_ / file); }

    void Write(const std::string& file, std::string_view bytes) const {
        // Lets a test write "a/b.txt" without making "a" first.
        std::filesystem::create_directories((path_ / file).parent_path());
        if (!(std::ofstream(path_ / file, std::ios::binary) << bytes))
            throw std::runtime_error("Could not write " + file);
    }

    /// Empty when there is no such file.
    std::string Read(const std::string& file) const {
        // A file without content also reads as empty; Has tells the two apart.
        std::ostringstream bytes;
        bytes << std::ifstream(path_ / file, std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::filesystem::path path_;
};
