# Writes the source file of quorvane_embed: FILES as string literals, listed by FUNCTION.

file(WRITE ${OUTPUT} "#include <builtin/files.h>\n\n#include <vector>\n\n"
     "namespace {\nconst std::vector<builtin::File>& table() {\n"
     "  static const std::vector<builtin::File> files{\n")
foreach(path IN LISTS FILES)
  file(RELATIVE_PATH name ${BASE} ${path})
  file(SIZE ${path} size)
  file(READ ${path} hex HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  file(APPEND ${OUTPUT} "      {\"${name}\", {\"${escaped}\", ${size}}},\n")
endforeach()
string(REGEX MATCH "^(.*)::(.*)$" ignored ${FUNCTION})
file(APPEND ${OUTPUT} "  };\n  return files;\n}\n}\n\nnamespace ${CMAKE_MATCH_1} {\n"
     "std::span<const builtin::File> ${CMAKE_MATCH_2}() { return table(); }\n}\n")
