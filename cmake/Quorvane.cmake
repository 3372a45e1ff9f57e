# The compiler settings and the few functions that every folder of the project builds with.

include(GNUInstallDirs)

set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# A fused multiply-add rounds once where the formats round twice.
add_compile_options(-ffp-contract=off -fno-math-errno -Wall -Wextra -Wpedantic -Wshadow
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 raises these inside std::string and std::variant on correct code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
if(QUORVANE_WERROR)
  add_compile_options(-Werror)
endif()

function(quorvane_add_folders)
  foreach(folder IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# quorvane_library(NAME [SOURCES folder] [PUBLIC targets...] [PRIVATE targets...])
#
# A library that a game may link: the headers of include/ and every source under src/ (or under
# the SOURCES folder).
function(quorvane_library name)
  cmake_parse_arguments(arg "" SOURCES "PUBLIC;PRIVATE" ${ARGN})
  if(NOT arg_SOURCES)
    set(arg_SOURCES src)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES}/*.cpp)
  add_library(${name} STATIC ${sources})
  add_library(quorvane::${name} ALIAS ${name})
  target_compile_features(${name} PUBLIC cxx_std_20)
  # The headers hold arithmetic too, so the rounding rule goes with them into a game.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O3>
                         INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-ffp-contract=off>)
  target_include_directories(${name}
    PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
           $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    PRIVATE ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  install(TARGETS ${name} EXPORT quorvane COMPONENT libraries)
  install(DIRECTORY include/ TYPE INCLUDE COMPONENT libraries OPTIONAL)
endfunction()

# quorvane_tests(NAME [SOURCES folder] [LINK targets...] [PROPERTIES name value...])
#
# The GoogleTest program NAME_tests, from the sources in tests/ (or in the SOURCES folder). It may
# include the private headers of src/. Its CTest names begin with "NAME.".
function(quorvane_tests name)
  if(NOT QUORVANE_TESTS)
    return()
  endif()
  cmake_parse_arguments(arg "" SOURCES "LINK;PROPERTIES" ${ARGN})
  if(NOT arg_SOURCES)
    set(arg_SOURCES tests)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES}/*.cpp)
  add_executable(${name}_tests ${sources})
  # Optimising the assertions takes far longer than running them.
  target_compile_options(${name}_tests PRIVATE -O0)
  target_include_directories(${name}_tests PRIVATE src ${arg_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${arg_LINK} GTest::gmock_main)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 PROPERTIES ${arg_PROPERTIES})
endfunction()

# quorvane_embed(TARGET FUNCTION BASE folder FILES paths...)
#
# Compiles the files into TARGET, as `std::span<const builtin::File> FUNCTION()`, which the caller
# declares (with its namespace). Each file is named by its path from BASE.
function(quorvane_embed target function)
  cmake_parse_arguments(arg "" BASE FILES ${ARGN})
  string(MAKE_C_IDENTIFIER ${function} stem)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${stem}.cpp)
  set(script ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake)
  add_custom_command(OUTPUT ${source} DEPENDS ${arg_FILES} ${script} VERBATIM
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${source} -DFUNCTION=${function} -DBASE=${arg_BASE}
            "-DFILES=${arg_FILES}" -P ${script})
  target_sources(${target} PRIVATE ${source})
  set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()
