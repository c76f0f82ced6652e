# cmake -DINPUT=<file> -DOUTPUT=<file> -P embed_bytes.cmake
#
# Writes the bytes of INPUT as comma-separated hex literals, sixteen to a line, for a C++
# file to #include inside an array initialiser. Only CMake itself is needed.
file(READ "${INPUT}" hex HEX)
if(hex STREQUAL "")
  message(FATAL_ERROR "embed_bytes: ${INPUT} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
# Written through a temporary file so that an interrupted run leaves no half list behind.
file(WRITE "${OUTPUT}.tmp" "${bytes}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
