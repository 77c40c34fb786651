# The debug-server tests' Java classes (package jdwp), packed into the archive the harness puts
# on the class path.
quirn_java_fixtures(test_jdwp ${CMAKE_CURRENT_LIST_DIR}/java)

# Needs a heap in which no other case has allocated.
quirn_unit_alone(test_jdwp ObjectIDs.AnIDFollowsItsObjectThroughACompactingCollection)
