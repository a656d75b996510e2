# The raster fonts are compiled into the binary so that a self-extractor is one
# self-contained file. They come from Debian's fonts-wine package; configure
# stops with a clear message when it is missing.
set(VORPA_FONT_DIR /usr/share/wine/fonts CACHE PATH "Folder holding sserife.fon and vgasys.fon (fonts-wine)")

function(vorpa_embed_fonts target)
  set(generated ${PROJECT_BINARY_DIR}/generated/embedded_fonts.cpp)
  set(body "// Generated at configure time from ${VORPA_FONT_DIR}; do not edit.\n")
  string(APPEND body "#include \"resources/fonts/embedded_fonts.h\"\n\nnamespace {\n")
  foreach(pair "kSansSerif;sserife.fon" "kSystem;vgasys.fon")
    list(GET pair 0 symbol)
    list(GET pair 1 file)
    set(path ${VORPA_FONT_DIR}/${file})
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "Font ${path} not found: install the fonts-wine package (scripts/setup.sh does)")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(READ ${path} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
    string(APPEND body "const uint8_t ${symbol}[] = {\n${bytes}};\n")
  endforeach()
  string(APPEND body "}  // namespace\n\n")
  string(APPEND body "std::span<const uint8_t> EmbeddedSansSerifFon() { return kSansSerif; }\n")
  string(APPEND body "std::span<const uint8_t> EmbeddedSystemFon() { return kSystem; }\n")
  # Rewriting only on change keeps a re-configure from rebuilding the target.
  file(CONFIGURE OUTPUT ${generated} CONTENT "${body}" @ONLY)
  target_sources(${target} PRIVATE ${generated})
endfunction()
