# Fills the folder "data" beside the programs: a link to each entry of data/, and the SVG art baked into atlases.
find_package(PNG REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB baker_sources CONFIGURE_DEPENDS tools/atlas/*.cpp)
add_executable(bake_atlas ${baker_sources})
target_link_libraries(bake_atlas PRIVATE PNG::PNG)
# The build itself waits for this tool, so it is quick in every preset.
set_target_properties(bake_atlas PROPERTIES COMPILE_OPTIONS "-O2;-Wall;-Wextra;-Werror" LINK_OPTIONS "")

set(data_source ${CMAKE_SOURCE_DIR}/data)
set(data_output ${CMAKE_BINARY_DIR}/data)

file(MAKE_DIRECTORY ${data_output})
file(GLOB data_entries CONFIGURE_DEPENDS RELATIVE ${data_source} ${data_source}/*)
list(REMOVE_ITEM data_entries art)
foreach(entry ${data_entries})
    file(CREATE_LINK ${data_source}/${entry} ${data_output}/${entry} SYMBOLIC)
endforeach()

# Every folder under data/art that holds SVG files is one atlas, with a rule of its own.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${data_source}/art ${data_source}/art/*.svg)
foreach(drawing ${drawings})
    cmake_path(GET drawing PARENT_PATH atlas)
    list(APPEND atlas_names ${atlas})
    list(APPEND drawings_of_${atlas} ${data_source}/art/${drawing})
endforeach()
list(REMOVE_DUPLICATES atlas_names)

foreach(atlas ${atlas_names})
    set(index ${data_output}/atlases/${atlas}.atlas)
    add_custom_command(OUTPUT ${index}
        COMMAND bake_atlas ${index} ${drawings_of_${atlas}}
        DEPENDS bake_atlas ${drawings_of_${atlas}}
        COMMENT "Baking the atlas ${atlas}"
        VERBATIM)
    list(APPEND atlas_indexes ${index})
endforeach()
add_custom_target(atlases DEPENDS ${atlas_indexes})
add_dependencies(assets atlases)
