set(PEMBLE_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

# pemble_layer(name FOLDERS folder... [USES target...] [HIDES target...])
#
# A library made of folders of src/. Its include path holds links to those folders alone, so a file can include only
# its own layer and the layers that it uses. HIDES names libraries that the layer's own sources alone may see.
function(pemble_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;HIDES" ${ARGN})
    set(include_root ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CONFIGURE OUTPUT ${include_root}/Empty.cpp CONTENT "")
    add_library(${name} STATIC ${include_root}/Empty.cpp)
    foreach(folder ${LAYER_FOLDERS})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_HIDES})
    target_precompile_headers(${name} PRIVATE ${PEMBLE_COMMON_HEADERS})
endfunction()
