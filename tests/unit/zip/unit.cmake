# The java.util.zip tests' Java driver (package zt), packed into the archive the harness puts
# on the class path.
quirn_java_fixtures(test_zip ${CMAKE_CURRENT_LIST_DIR}/java)
# The JAR reader's generated archives serve the JarFile tests too.
add_dependencies(test_zip jar_fixtures)
target_compile_definitions(test_zip PRIVATE QUIRN_JAR_FIXTURES="${CMAKE_BINARY_DIR}/jar_fixtures")
target_compile_definitions(test_zip PRIVATE
  QUIRN_ZIP_CLASSES="${CMAKE_BINARY_DIR}/java_fixtures/test_zip/classes")
