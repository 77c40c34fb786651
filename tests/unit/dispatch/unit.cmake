# The dispatch tests' Java classes (package exc); exc/Gone is compiled as a catch type but left
# out of the archive, so that it cannot be loaded.
quirn_java_fixtures(test_dispatch ${CMAKE_CURRENT_LIST_DIR}/java OMIT exc/Gone.class)
