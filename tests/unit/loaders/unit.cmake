# The registry tests' Java classes: a class-loader subclass, and a class whose class file the
# tests define themselves (read from the fixture's compiled classes).
quirn_java_fixtures(test_loaders ${CMAKE_CURRENT_LIST_DIR}/java)
target_compile_definitions(test_loaders PRIVATE
  QUIRN_LOADERS_CLASSES="${CMAKE_BINARY_DIR}/java_fixtures/test_loaders/classes")
