# Shared build settings and the one way every folder declares its library.

set(ZONERO_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
if(ZONERO_WERROR)
  list(APPEND ZONERO_WARNINGS -Werror)
endif()

# GCC 12 at -O3 reports a string literal plus a temporary std::string as an overlapping
# copy (its bug 105329, fixed in GCC 13); optimised builds of the tests trip over it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND ZONERO_WARNINGS -Wno-restrict)
endif()

if(ZONERO_SANITIZE)
  string(REPLACE ";" "," _zonero_san "${ZONERO_SANITIZE}")
  add_compile_options(-fsanitize=${_zonero_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${_zonero_san})
endif()

# Less of the program to read and map at start: functions and data that nothing uses stay
# out of the link, and the relocations that only add the load address are packed (glibc
# 2.36 and later).
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -Wl,-z,pack-relative-relocs)

# In optimised builds, code that runs once per click or once at start-up is compiled for
# size: -O3 makes it nearly three times as large, and all of it is mapped at start. Libraries
# declared with SPEED (the generator and the solver) keep the build type's optimisation.
set(ZONERO_SIZE_OPTIMISATION $<$<CONFIG:Release,RelWithDebInfo>:-Os>)

# wxWidgets as one imported-style target; its headers are system headers so that our
# warning flags apply to our code only.
function(zonero_make_wx_target)
  add_library(zonero_wx INTERFACE)
  target_include_directories(zonero_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(zonero_wx INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(zonero_wx INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(zonero_wx INTERFACE ${wxWidgets_LIBRARIES})
endfunction()

# zonero_add_library(<name> [SPEED] [DEPS <targets>...])
# Every .cpp and .h in the calling folder (not its subfolders) makes up the library.
# SPEED: optimised for speed rather than size (see ZONERO_SIZE_OPTIMISATION).
function(zonero_add_library name)
  cmake_parse_arguments(ARG "SPEED" "" "DEPS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB _hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(_srcs)
    add_library(${name} STATIC ${_srcs} ${_hdrs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_options(${name} PRIVATE ${ZONERO_WARNINGS})
    if(NOT ARG_SPEED)
      target_compile_options(${name} PRIVATE ${ZONERO_SIZE_OPTIMISATION})
    endif()
  else()
    add_library(${name} INTERFACE ${_hdrs})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# zonero_add_executable(<name> SOURCES <files>... [DEPS <targets>...])
function(zonero_add_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_options(${name} PRIVATE ${ZONERO_WARNINGS})
endfunction()

# zonero_embed_file(<target> <source file> <output .inc>)
# Has the build turn the bytes of <source file> into a list of byte literals in
# <output .inc>, for a .cpp of <target> to #include inside an array initialiser, so that
# the program carries the file and runs from its build folder.
function(zonero_embed_file target source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${source} -DOUTPUT=${output} -P
            ${PROJECT_SOURCE_DIR}/cmake/embed_bytes.cmake
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/embed_bytes.cmake
    COMMENT "Embedding ${source}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
