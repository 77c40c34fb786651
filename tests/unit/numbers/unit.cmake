# The numbers tests' Java classes (package num), packed into the archive the harness puts on
# the class path.
quirn_java_fixtures(test_numbers ${CMAKE_CURRENT_LIST_DIR}/java)
