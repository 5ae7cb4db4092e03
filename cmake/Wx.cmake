# wxWidgets through wx-config: one interface target for wxBase alone (code that
# needs no display) and one for the GUI parts. wx headers are system headers so
# that our -Wall -Wextra stays about our own code.
find_program(WX_CONFIG NAMES wx-config REQUIRED)

function(_mox_wx_target target libs)
  execute_process(COMMAND ${WX_CONFIG} --cxxflags ${libs}
                  OUTPUT_VARIABLE _cxx OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${WX_CONFIG} --libs ${libs}
                  OUTPUT_VARIABLE _libs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(_cxx UNIX_COMMAND "${_cxx}")
  separate_arguments(_libs UNIX_COMMAND "${_libs}")
  set(_inc)
  set(_opt)
  foreach(f IN LISTS _cxx)
    if(f MATCHES "^-I(.*)")
      list(APPEND _inc "${CMAKE_MATCH_1}")
    elseif(f STREQUAL "-DwxUSE_GUI=0")
      # Core code shares one set of flags with GUI code; linking only
      # wxBase is what keeps it free of windows.
    else()
      list(APPEND _opt "${f}")
    endif()
  endforeach()
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${_inc})
  target_compile_options(${target} INTERFACE ${_opt})
  target_link_libraries(${target} INTERFACE ${_libs})
endfunction()

_mox_wx_target(wx_base "base")
_mox_wx_target(wx_gui "webview,html,aui,propgrid,adv,core,base")

find_package(PkgConfig REQUIRED)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0 gtk+-unix-print-3.0)
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET webkit2gtk-4.0)
pkg_check_modules(SANE REQUIRED IMPORTED_TARGET sane-backends)
pkg_check_modules(SECRET REQUIRED IMPORTED_TARGET libsecret-1)
# The disc libraries: the image maker and the recorder access.
pkg_check_modules(ISOFS REQUIRED IMPORTED_TARGET libisofs-1)
pkg_check_modules(BURN REQUIRED IMPORTED_TARGET libburn-1)
find_package(CURL REQUIRED)
