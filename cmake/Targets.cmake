# How every target of the project is made.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# No contraction: a race must give the same result on every machine.
add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough
                    -Wno-missing-field-initializers -Werror -ffp-contract=off -pthread)
# Debian 12's std::stable_sort trips this warning inside the standard library itself.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
include_directories(${PROJECT_SOURCE_DIR}/src)

# The standard library and glm are parsed once for the whole build.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)

# Gives a target every source file below a folder.
function(add_sources_below target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# add_layer(NAME [FOLDER dir] [USES targets...])
# A layer's object files all reach the program that links it, so the types they register are never dropped.
function(add_layer name)
    cmake_parse_arguments(arg "" FOLDER USES ${ARGN})
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${name})
    endif()
    add_library(${name} OBJECT)
    add_sources_below(${name} ${arg_FOLDER})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# add_program(NAME SOURCES files... [USES targets...])
function(add_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE ${arg_USES} Threads::Threads)
endfunction()

# use_packages(TARGET modules...): system libraries, by their pkg-config names, that only TARGET's sources see.
function(use_packages target)
    foreach(module ${ARGN})
        pkg_check_modules(${module} REQUIRED QUIET ${module})
        target_include_directories(${target} SYSTEM PRIVATE ${${module}_INCLUDE_DIRS})
        target_link_libraries(${target} PUBLIC ${${module}_LINK_LIBRARIES})
    endforeach()
endfunction()
