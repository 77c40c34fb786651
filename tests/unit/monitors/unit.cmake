# The monitor tests' Java classes (package mon), packed into the archive the harness puts on
# the class path.
quirn_java_fixtures(test_monitors ${CMAKE_CURRENT_LIST_DIR}/java)
