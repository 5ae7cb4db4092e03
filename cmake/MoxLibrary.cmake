# Each folder gives up to two libraries:
#   <folder>_core  from <folder>/*.cpp      links wxBase only (no display needed)
#   <folder>_ui    from <folder>/ui/*.cpp   links the wx GUI libraries
# Files are found by glob so that adding a source needs no CMake edit.

set(MOX_WARNINGS -Wall -Wextra)
if(MOX_WERROR)
  list(APPEND MOX_WARNINGS -Werror)
endif()

add_library(mox_options INTERFACE)
target_compile_options(mox_options INTERFACE ${MOX_WARNINGS})
target_include_directories(mox_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(mox_options INTERFACE
  MOX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# Every fault the sanitizers find stops the program, so a test fails on it.
if(MOX_SANITIZE)
  set(_sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(mox_options INTERFACE ${_sanitize})
  target_link_options(mox_options INTERFACE ${_sanitize})
endif()

# Precompiled headers built once and shared by every library of a kind.
add_library(mox_pch_core OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_core.cpp)
target_link_libraries(mox_pch_core PUBLIC mox_options wx_base)
target_precompile_headers(mox_pch_core PRIVATE <wx/wxprec.h> <wx/string.h> <wx/filename.h> <vector> <list> <string>)
add_library(mox_pch_ui OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_ui.cpp)
target_link_libraries(mox_pch_ui PUBLIC mox_options wx_gui)
target_precompile_headers(mox_pch_ui PRIVATE <wx/wx.h> <vector> <list> <string>)

# mox_folder(<folder> CORE_DEPS ... UI_DEPS ...)
function(mox_folder folder)
  cmake_parse_arguments(A "" "" "CORE_DEPS;UI_DEPS" ${ARGN})
  file(GLOB _core CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB _ui CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
  # A folder with no sources yet still gives both libraries.
  if(NOT _core)
    set(_core ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  if(NOT _ui)
    set(_ui ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${folder}_core STATIC ${_core})
  target_link_libraries(${folder}_core PUBLIC mox_options wx_base ${A_CORE_DEPS})
  target_precompile_headers(${folder}_core REUSE_FROM mox_pch_core)
  add_library(${folder}_ui STATIC ${_ui})
  target_link_libraries(${folder}_ui PUBLIC ${folder}_core wx_gui ${A_UI_DEPS})
  target_precompile_headers(${folder}_ui REUSE_FROM mox_pch_ui)
endfunction()
