# The Java class library: classlib/src compiled by ecj against its own classes only, packed
# with the key tool's classes into System.qar by tools/qarpack.py, and embedded as read-only
# data in every executable that quirn_executable makes (quirn_system_archive's one object).
find_program(QUIRN_ECJ ecj REQUIRED)
find_program(QUIRN_PYTHON3 python3 REQUIRED)

set(QUIRN_CLASSLIB_SRC ${CMAKE_SOURCE_DIR}/classlib/src)
set(QUIRN_CLASSLIB_RESOURCES ${CMAKE_SOURCE_DIR}/classlib/resources)
set(QUIRN_CLASSLIB_DIR ${CMAKE_BINARY_DIR}/classlib)
set(QUIRN_CLASSLIB_CLASSES ${QUIRN_CLASSLIB_DIR}/classes)
set(QUIRN_SYSTEM_QAR ${QUIRN_CLASSLIB_DIR}/System.qar)
set(QUIRN_QARPACK ${CMAKE_SOURCE_DIR}/tools/qarpack.py)
# Class file version 50; the boot class path is the output directory, so ecj sees nothing but
# the sources given (never the host JDK's classes).
set(QUIRN_ECJ_FLAGS -1.6 -proc:none -g -nowarn -encoding UTF-8)

file(GLOB_RECURSE QUIRN_CLASSLIB_SOURCES CONFIGURE_DEPENDS ${QUIRN_CLASSLIB_SRC}/*.java)

# java.nio's typed buffers, one set per element type, written from templates.
set(QUIRN_CLASSLIB_TEMPLATES ${CMAKE_SOURCE_DIR}/classlib/templates/java/nio)
set(QUIRN_CLASSLIB_GENSRC ${QUIRN_CLASSLIB_DIR}/gensrc)
set(QUIRN_NIO_GENERATOR ${CMAKE_SOURCE_DIR}/tools/gen_nio_buffers.py)
file(GLOB QUIRN_NIO_TEMPLATE_FILES CONFIGURE_DEPENDS ${QUIRN_CLASSLIB_TEMPLATES}/*.in)
set(QUIRN_NIO_GENERATED)
foreach(type Char Short Int Long Float Double)
  foreach(form "" Heap ByteBufferAs)
    list(APPEND QUIRN_NIO_GENERATED ${QUIRN_CLASSLIB_GENSRC}/java/nio/${form}${type}Buffer.java)
  endforeach()
endforeach()
add_custom_command(OUTPUT ${QUIRN_NIO_GENERATED}
  COMMAND ${QUIRN_PYTHON3} ${QUIRN_NIO_GENERATOR} ${QUIRN_CLASSLIB_TEMPLATES} ${QUIRN_CLASSLIB_GENSRC}
  DEPENDS ${QUIRN_NIO_GENERATOR} ${QUIRN_NIO_TEMPLATE_FILES}
  COMMENT "Writing java.nio's typed buffers"
  VERBATIM)
# java.text's normalization data, from Debian's unicode-data package.
set(QUIRN_UNICODE_DIR /usr/share/unicode)
set(QUIRN_NORMALIZER_DATA ${QUIRN_CLASSLIB_GENSRC}/java/text/NormalizerData.java)
add_custom_command(OUTPUT ${QUIRN_NORMALIZER_DATA}
  COMMAND ${QUIRN_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/gen_unicode_tables.py --normalizer
          ${QUIRN_NORMALIZER_DATA} ${QUIRN_UNICODE_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/gen_unicode_tables.py ${QUIRN_UNICODE_DIR}/UnicodeData.txt
          ${QUIRN_UNICODE_DIR}/DerivedNormalizationProps.txt
  COMMENT "Writing java.text's normalization data"
  VERBATIM)
# The available locales' date names and separators, from Debian's locales package.
set(QUIRN_LOCALE_SOURCES /usr/share/i18n/locales)
set(QUIRN_LOCALE_DATA ${QUIRN_CLASSLIB_GENSRC}/norq/util/LocaleTables.java)
add_custom_command(OUTPUT ${QUIRN_LOCALE_DATA}
  COMMAND ${QUIRN_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/gen_locale_data.py ${QUIRN_LOCALE_DATA}
          ${QUIRN_LOCALE_SOURCES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/gen_locale_data.py ${QUIRN_LOCALE_SOURCES}/sv_SE
  COMMENT "Writing the locale tables"
  VERBATIM)
# java.lang.Character's properties of the supplementary code points, from the Unicode data.
set(QUIRN_PLANE_DATA ${QUIRN_CLASSLIB_GENSRC}/java/lang/CharacterPlaneData.java)
add_custom_command(OUTPUT ${QUIRN_PLANE_DATA}
  COMMAND ${QUIRN_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/gen_unicode_tables.py --planes
          ${QUIRN_PLANE_DATA} ${QUIRN_UNICODE_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/gen_unicode_tables.py ${QUIRN_UNICODE_DIR}/UnicodeData.txt
  COMMENT "Writing java.lang.Character's supplementary-plane data"
  VERBATIM)
# Character.UnicodeBlock's ranges, from Blocks.txt for the constants Character.java declares.
set(QUIRN_BLOCK_DATA ${QUIRN_CLASSLIB_GENSRC}/java/lang/UnicodeBlockData.java)
add_custom_command(OUTPUT ${QUIRN_BLOCK_DATA}
  COMMAND ${QUIRN_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/gen_unicode_tables.py --blocks
          ${QUIRN_BLOCK_DATA} ${QUIRN_UNICODE_DIR} ${QUIRN_CLASSLIB_SRC}/java/lang/Character.java
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/gen_unicode_tables.py ${QUIRN_UNICODE_DIR}/Blocks.txt
          ${QUIRN_CLASSLIB_SRC}/java/lang/Character.java
  COMMENT "Writing Character.UnicodeBlock's ranges"
  VERBATIM)
# The one-byte charsets' tables, from the C library's charmaps (Debian's locales package).
set(QUIRN_CHARMAP_DIR /usr/share/i18n/charmaps)
set(QUIRN_CHARSET_TABLES ${QUIRN_CLASSLIB_GENSRC}/norq/io/CharsetTables.java)
file(GLOB QUIRN_CHARMAP_FILES ${QUIRN_CHARMAP_DIR}/*.gz)
add_custom_command(OUTPUT ${QUIRN_CHARSET_TABLES}
  COMMAND ${QUIRN_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/gen_charset_tables.py ${QUIRN_CHARMAP_DIR}
          ${QUIRN_CHARSET_TABLES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/gen_charset_tables.py ${QUIRN_CHARMAP_FILES}
  COMMENT "Writing the one-byte charsets' tables"
  VERBATIM)
file(GLOB_RECURSE QUIRN_CLASSLIB_RESOURCE_FILES CONFIGURE_DEPENDS ${QUIRN_CLASSLIB_RESOURCES}/*)
# Rewritten only when a source or resource is added or removed, so that a removed file
# reruns the steps below (the compile step starts from an empty directory).
string(REPLACE ";" "\n" sources_text "${QUIRN_CLASSLIB_SOURCES};${QUIRN_CLASSLIB_RESOURCE_FILES}")
file(CONFIGURE OUTPUT ${QUIRN_CLASSLIB_DIR}/inputs.txt CONTENT "${sources_text}\n")

add_custom_command(OUTPUT ${QUIRN_CLASSLIB_DIR}/classes.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUIRN_CLASSLIB_CLASSES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRN_CLASSLIB_CLASSES}
  COMMAND ${QUIRN_ECJ} ${QUIRN_ECJ_FLAGS} -bootclasspath ${QUIRN_CLASSLIB_CLASSES}
          -d ${QUIRN_CLASSLIB_CLASSES} ${QUIRN_CLASSLIB_SRC} ${QUIRN_CLASSLIB_GENSRC}
  COMMAND ${CMAKE_COMMAND} -E touch ${QUIRN_CLASSLIB_DIR}/classes.stamp
  DEPENDS ${QUIRN_CLASSLIB_SOURCES} ${QUIRN_NIO_GENERATED} ${QUIRN_NORMALIZER_DATA} ${QUIRN_LOCALE_DATA}
          ${QUIRN_PLANE_DATA} ${QUIRN_BLOCK_DATA} ${QUIRN_CHARSET_TABLES}
          ${QUIRN_CLASSLIB_DIR}/inputs.txt
  COMMENT "Compiling the Java class library"
  VERBATIM)

# One target owns the compile: every step that reads the classes depends on it, so the rule
# never runs twice at once (it starts by emptying the directory).
add_custom_target(quirn_classlib_classes DEPENDS ${QUIRN_CLASSLIB_DIR}/classes.stamp)

# The status server's page archive, a resource of System.qar so that -Xlumitor works with any
# class path.
set(QUIRN_LUMITOR_PAGES ${CMAKE_SOURCE_DIR}/debug/status/pages)
set(QUIRN_LUMITOR_ZIP ${QUIRN_CLASSLIB_DIR}/lumitor.zip)
file(GLOB QUIRN_LUMITOR_PAGE_FILES CONFIGURE_DEPENDS ${QUIRN_LUMITOR_PAGES}/*)
add_custom_command(OUTPUT ${QUIRN_LUMITOR_ZIP}
  COMMAND ${QUIRN_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/lumitor_zip.py ${QUIRN_LUMITOR_ZIP} ${QUIRN_LUMITOR_PAGES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/lumitor_zip.py ${QUIRN_LUMITOR_PAGE_FILES}
  COMMENT "Packing lumitor.zip"
  VERBATIM)

# The classes every start-up loads, stored uncompressed.
set(QUIRN_STARTUP_CLASSES ${CMAKE_SOURCE_DIR}/classlib/startup-classes.txt)
set(qarpack_resources --resource lumitor.zip=${QUIRN_LUMITOR_ZIP})
if(IS_DIRECTORY ${QUIRN_CLASSLIB_RESOURCES})
  list(APPEND qarpack_resources --resources ${QUIRN_CLASSLIB_RESOURCES})
endif()
add_custom_command(OUTPUT ${QUIRN_SYSTEM_QAR}
  COMMAND ${QUIRN_PYTHON3} ${QUIRN_QARPACK} -o ${QUIRN_SYSTEM_QAR}
          --classes ${QUIRN_CLASSLIB_CLASSES} ${qarpack_resources}
          --stored-classes ${QUIRN_STARTUP_CLASSES}
  DEPENDS ${QUIRN_CLASSLIB_DIR}/classes.stamp ${QUIRN_QARPACK} ${QUIRN_CLASSLIB_RESOURCE_FILES} ${QUIRN_LUMITOR_ZIP}
          ${QUIRN_STARTUP_CLASSES}
  COMMENT "Packing System.qar"
  VERBATIM)
add_custom_target(quirn_system_qar DEPENDS ${QUIRN_SYSTEM_QAR})
add_dependencies(quirn_system_qar quirn_classlib_classes)

# .incbin finds "System.qar" through the assembler's include path.
add_library(quirn_system_archive OBJECT classlib/ooSystemArchive.S)
target_compile_options(quirn_system_archive PRIVATE -Wa,-I${QUIRN_CLASSLIB_DIR})
set_source_files_properties(classlib/ooSystemArchive.S PROPERTIES OBJECT_DEPENDS ${QUIRN_SYSTEM_QAR})
add_dependencies(quirn_system_archive quirn_system_qar)

# Packer and archive checks: host Python, no emulator.
file(GLOB classlib_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/classlib/test_*.py)
foreach(script ${classlib_tests})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME classlib_${name}
    COMMAND ${QUIRN_PYTHON3} -m unittest -v ${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/classlib)
  set_tests_properties(classlib_${name} PROPERTIES
    TIMEOUT 600
    ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;QUIRN_ECJ=${QUIRN_ECJ};QUIRN_CLASSLIB_SRC=${QUIRN_CLASSLIB_SRC};QUIRN_CLASSLIB_GENSRC=${QUIRN_CLASSLIB_GENSRC};QUIRN_CLASSLIB_CLASSES=${QUIRN_CLASSLIB_CLASSES};QUIRN_SYSTEM_QAR=${QUIRN_SYSTEM_QAR};QUIRN_QARPACK=${QUIRN_QARPACK};QUIRN_TEST_BIN=${CMAKE_BINARY_DIR}")
endforeach()
