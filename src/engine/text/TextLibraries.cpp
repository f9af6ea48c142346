/*
 * Opens FreeType, HarfBuzz and ICU with `dlopen` and fills one table with their functions, each
 * looked up under the name of its field. `Text` builds the table once and hands it out; a library
 * or function that cannot be found throws.
 */
#include "engine/text/TextLibraries.h"

#include <dlfcn.h>
#include <unicode/uvernum.h>

#include <stdexcept>

namespace engine {
namespace {

#define PEMBLE_NAME_OF(name) #name
// The `#` operator does not expand its argument, so this extra step does it first. ICU's functions
// are macros for names with a version suffix, and the major version must become digits in the file
// name.
#define PEMBLE_EXPANDED_NAME_OF(name) PEMBLE_NAME_OF(name)

void* OpenLibrary(const char* file) {
    // Kept out of the global search: nothing but text looks into them.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(std::string("cannot open the text library ") + file);
    return handle;
}

template <class Function>
void Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) throw std::runtime_error(std::string("a text library has no ") + name);
}

TextLibraries Open() {
    TextLibraries found;
    void* freetype = OpenLibrary("libfreetype.so.6");
    void* harfbuzz = OpenLibrary("libharfbuzz.so.0");
    void* icu = OpenLibrary("libicuuc.so." PEMBLE_EXPANDED_NAME_OF(U_ICU_VERSION_MAJOR_NUM));
#define PEMBLE_FIND_FREETYPE(name) Find(freetype, PEMBLE_EXPANDED_NAME_OF(name), found.name);
#define PEMBLE_FIND_HARFBUZZ(name) Find(harfbuzz, PEMBLE_EXPANDED_NAME_OF(name), found.name);
#define PEMBLE_FIND_ICU(name) Find(icu, PEMBLE_EXPANDED_NAME_OF(name), found.name);
    PEMBLE_FREETYPE_FUNCTIONS(PEMBLE_FIND_FREETYPE)
    PEMBLE_HARFBUZZ_FUNCTIONS(PEMBLE_FIND_HARFBUZZ)
    PEMBLE_ICU_FUNCTIONS(PEMBLE_FIND_ICU)
    return found;
}

}  // namespace

const TextLibraries& Text() {
    // If `Open` throws, the table stays unset and the next call tries again.
    static const TextLibraries libraries = Open();
    return libraries;
}

}  // namespace engine
