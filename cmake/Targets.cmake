# How the libraries of this project are declared.

# One precompiled header for the drawing layer and one for everything with windows.
if(TESSAR_PRECOMPILE_HEADERS)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  foreach(kind core widgets)
    add_library(tessar_precompiled_${kind} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(tessar_precompiled_${kind} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/precompiled/${kind}.h)
  endforeach()
  target_link_libraries(tessar_precompiled_core PRIVATE Qt6::Gui)
  target_link_libraries(tessar_precompiled_widgets PRIVATE Qt6::Widgets)
endif()

# tessar_sources(<variable> <folder>...): every source and header in and under the folders.
function(tessar_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
  list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${sources} ${headers})
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# tessar_use_qt(<target> <has windows>): Qt, its meta-object compiler and the precompiled header.
function(tessar_use_qt target has_windows)
  if(has_windows)
    set(kind widgets)
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # CMake 3.25 looks for Q_OBJECT again only when a file that it knows has changed, and so would miss a new one.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  else()
    set(kind core)
    target_link_libraries(${target} PUBLIC Qt6::Gui)
  endif()
  if(TESSAR_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM tessar_precompiled_${kind})
  endif()
endfunction()

# tessar_library(<name> [WIDGETS] [FOLDERS <folder>...] [USES <library>...] [PRIVATE <library>...])
# Declares the static library tessar_<name> from the current folder, or from FOLDERS.
function(tessar_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "FOLDERS;USES;PRIVATE")
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  tessar_sources(sources ${arg_FOLDERS})
  add_library(tessar_${name} STATIC ${sources})
  target_include_directories(tessar_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tessar_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  tessar_use_qt(tessar_${name} ${arg_WIDGETS})
endfunction()
