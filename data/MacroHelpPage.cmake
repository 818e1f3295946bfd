# Writes the help page of the macro-structures: the page's text with the code
# of each structure (as quillmap-cli code printed it) in place of its marker.
#   cmake -DTEMPLATE=... -DCODE_DIR=... -DOUT=... -P MacroHelpPage.cmake
file(READ ${TEMPLATE} page)
string(REGEX MATCHALL "@CODE:[^@]+@" markers "${page}")
foreach(marker IN LISTS markers)
  string(REGEX REPLACE "^@CODE:(.*)@$" "\\1" name "${marker}")
  file(READ "${CODE_DIR}/${name}.c" code)
  # The first line names the group; the page names the structure itself.
  # (A regular expression anchored with "^" would strip every line in CMake.)
  string(FIND "${code}" "\n" first)
  math(EXPR first "${first} + 1")
  string(SUBSTRING "${code}" ${first} -1 code)
  string(STRIP "${code}" code)
  string(REPLACE "&" "&amp;" code "${code}")
  string(REPLACE "<" "&lt;" code "${code}")
  string(REPLACE ">" "&gt;" code "${code}")
  string(REPLACE "${marker}" "${code}" page "${page}")
endforeach()
file(WRITE ${OUT} "${page}")
