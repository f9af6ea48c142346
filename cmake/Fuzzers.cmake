# The fuzzers of tests/fuzzers, one program each, built by clang with libFuzzer and the address and undefined-behaviour
# sanitizers (the preset "fuzz"). They link the engine and the game's behaviour, without scenes or the desktop.
#
# clang 14's assembler cannot emit the exception tables of a few coroutines ("Cannot represent a difference across
# sections"). Those files are compiled by the C++ compiler of the other presets, without coverage, which the readers do
# not need inside them.
find_program(GXX g++ REQUIRED)
set(gxx_files qa/replay/ActionStates.cpp qa/replay/VirtualTouch.cpp)
# Neither can it capture structured bindings; the readers never reach these.
set(left_out shell/reminders/NotificationManager.cpp qa/popup/SnapshotSection.cpp)

set(fuzz_game_sources)
foreach(folder framework shell story home services qa)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND fuzz_game_sources ${sources})
endforeach()
foreach(file ${gxx_files} ${left_out})
    list(REMOVE_ITEM fuzz_game_sources ${CMAKE_SOURCE_DIR}/src/${file})
endforeach()

set(gxx_objects)
foreach(file ${gxx_files})
    string(MAKE_C_IDENTIFIER ${file} name)
    set(object ${CMAKE_CURRENT_BINARY_DIR}/gxx/${name}.o)
    add_custom_command(OUTPUT ${object}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gxx
        COMMAND ${GXX} -std=c++20 -O1 -g -fPIC -DFMT_SHARED -DGLM_FORCE_CTOR_INIT -I${CMAKE_BINARY_DIR}/layers/game
                -I${CMAKE_BINARY_DIR}/layers/engine -MD -MF ${object}.d -c ${CMAKE_SOURCE_DIR}/src/${file} -o ${object}
        DEPENDS ${CMAKE_SOURCE_DIR}/src/${file} DEPFILE ${object}.d
        COMMENT "Compiling ${file} with g++")
    list(APPEND gxx_objects ${object})
endforeach()

add_library(fuzz_game STATIC ${fuzz_game_sources} ${gxx_objects})
target_include_directories(fuzz_game PUBLIC ${CMAKE_BINARY_DIR}/layers/game)
target_link_libraries(fuzz_game PUBLIC engine)
target_compile_options(fuzz_game PRIVATE -Wno-error)
target_precompile_headers(fuzz_game PRIVATE ${PEMBLE_COMMON_HEADERS})

add_library(fuzz_readers STATIC readers/Readers.cpp)
target_include_directories(fuzz_readers PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(fuzz_readers PUBLIC fuzz_game)

add_custom_target(fuzzers)
file(GLOB fuzzers CONFIGURE_DEPENDS fuzzers/*.cpp)
foreach(source ${fuzzers})
    cmake_path(GET source STEM name)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE fuzz_readers)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
endforeach()
