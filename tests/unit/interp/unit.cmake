# The interpreter tests' Java classes (package interp), packed into the archive the harness
# puts on the class path.
quirn_java_fixtures(test_interp ${CMAKE_CURRENT_LIST_DIR}/java)
