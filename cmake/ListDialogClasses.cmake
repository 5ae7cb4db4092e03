# Writes the names of every dialog class of the creator (each class declared
# in a header of the folders it links whose base is wxDialog or
# wxPropertySheetDialog), one string literal per line, for the test that
# walks every dialog. The viewer's own dialogs are tested with the viewer.
# FOLDERS (a ;-list) names other folders to search: the viewer lists its own.
# Run as: cmake -DROOT=<source folder> -DOUT=<file> [-DFOLDERS=a;b] -P ListDialogClasses.cmake
if(NOT ROOT OR NOT OUT)
  message(FATAL_ERROR "ROOT and OUT must be set")
endif()
set(_folders app catalog design items orders pages platform publish)
if(FOLDERS)
  set(_folders ${FOLDERS})
endif()
set(_names "")
foreach(folder IN LISTS _folders)
  file(GLOB_RECURSE _headers ${ROOT}/${folder}/*.h)
  foreach(h IN LISTS _headers)
    file(READ ${h} _text)
    string(REGEX MATCHALL "class[ \t\n]+[A-Za-z_][A-Za-z_0-9]*[ \t\n]*(final[ \t\n]*)?:[^;{]*public[ \t\n]+(wxDialog|wxPropertySheetDialog)[ \t\n,{]"
           _decls "${_text}")
    foreach(d IN LISTS _decls)
      string(REGEX REPLACE "^class[ \t\n]+([A-Za-z_][A-Za-z_0-9]*).*" "\\1" _name "${d}")
      list(APPEND _names ${_name})
    endforeach()
  endforeach()
endforeach()
list(SORT _names)
set(_out "")
foreach(n IN LISTS _names)
  string(APPEND _out "\"${n}\",\n")
endforeach()
file(WRITE ${OUT} "${_out}")
