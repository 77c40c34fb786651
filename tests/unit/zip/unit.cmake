# The java.util.zip tests' Java driver (package zt), packed into the archive the harness puts
# on the class path.
quirn_java_fixtures(test_zip ${CMAKE_CURRENT_LIST_DIR}/java)
