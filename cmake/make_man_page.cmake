# cmake -DTEMPLATE=<zonero.6.in> -DKEYS=<game_keys.txt> -DOUTPUT=<zonero.6> -DVERSION=<v>
#       -DDATE=<date> -P make_man_page.cmake
#
# Fills the manual page's template: the list of keys becomes one tagged paragraph a line.
file(STRINGS "${KEYS}" lines)
set(keys "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR NOT line MATCHES "\t")
    continue()
  endif()
  string(REGEX REPLACE "\t.*" "" key "${line}")
  string(REGEX REPLACE "^[^\t]*\t" "" action "${line}")
  # troff: a backslash is written doubled, a minus as \-.
  foreach(var key action)
    string(REPLACE "\\" "\\\\" ${var} "${${var}}")
    string(REPLACE "-" "\\-" ${var} "${${var}}")
  endforeach()
  string(APPEND keys ".TP\n.B ${key}\n${action}\n")
endforeach()
string(REGEX REPLACE "\n$" "" ZONERO_MAN_KEYS "${keys}")
set(PROJECT_VERSION "${VERSION}")
set(ZONERO_MAN_DATE "${DATE}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
