# Compiles files into a target as byte arrays, so that the stub stays one
# self-contained file. Each entry is "Function;path": the generated source
# defines `std::span<const uint8_t> Function()` returning the file's bytes;
# the consumer declares those functions in a header of its own.
function(vorpa_embed_files target output)
  set(generated ${PROJECT_BINARY_DIR}/generated/${output})
  set(body "// Generated at configure time; do not edit.\n#include <cstdint>\n#include <span>\n\nnamespace {\n")
  set(accessors "")
  set(index 0)
  foreach(entry ${ARGN})
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 0 function)
    list(GET pair 1 path)
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${path} not found (scripts/setup.sh installs the packages that provide it)")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(READ ${path} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
    string(APPEND body "const uint8_t kData${index}[] = {\n${bytes}};\n")
    string(APPEND accessors "std::span<const uint8_t> ${function}() { return kData${index}; }\n")
    math(EXPR index "${index} + 1")
  endforeach()
  string(APPEND body "}  // namespace\n\n${accessors}")
  # Rewriting only on change keeps a re-configure from rebuilding the target.
  file(CONFIGURE OUTPUT ${generated} CONTENT "${body}" @ONLY)
  target_sources(${target} PRIVATE ${generated})
endfunction()
