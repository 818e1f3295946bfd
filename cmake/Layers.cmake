# quillmap_core must stay free of Qt: fail the configure step when a core
# source includes a Qt header, so the mistake is caught before anything builds.
function(quillmap_check_core_has_no_qt dir)
  file(GLOB_RECURSE _core_files CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
  foreach(_f IN LISTS _core_files)
    file(STRINGS ${_f} _bad REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/)")
    if(_bad)
      message(FATAL_ERROR "quillmap_core must not include Qt: ${_f}: ${_bad}")
    endif()
  endforeach()
endfunction()
