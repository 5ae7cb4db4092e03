# Fails when a source file outside app/, tests/ and bench/ includes "app/":
# the libraries below the creator's application never reach up into it.
# Run as: cmake -DROOT=<source folder> -P CheckAppIncludes.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
file(GLOB _tops RELATIVE ${ROOT} ${ROOT}/*)
set(_bad "")
foreach(top IN LISTS _tops)
  if(NOT IS_DIRECTORY ${ROOT}/${top} OR top MATCHES "^(app|tests|bench|\\..*)$"
     OR EXISTS ${ROOT}/${top}/CMakeCache.txt)
    continue()
  endif()
  file(GLOB_RECURSE _files ${ROOT}/${top}/*.h ${ROOT}/${top}/*.hpp ${ROOT}/${top}/*.cpp
                           ${ROOT}/${top}/*.cc ${ROOT}/${top}/*.inl)
  foreach(f IN LISTS _files)
    file(STRINGS ${f} _hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]app/")
    if(_hits)
      file(RELATIVE_PATH _rel ${ROOT} ${f})
      list(APPEND _bad "${_rel}: ${_hits}")
    endif()
  endforeach()
endforeach()
if(_bad)
  list(JOIN _bad "\n  " _text)
  message(FATAL_ERROR "Files outside app/ include app/:\n  ${_text}")
endif()
message(STATUS "No file outside app/, tests/ and bench/ includes app/")
