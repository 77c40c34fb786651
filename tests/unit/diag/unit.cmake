# The dump tests' classes (package diag), packed into the archive the harness puts on the
# class path.
quirn_java_fixtures(test_diag ${CMAKE_CURRENT_LIST_DIR}/java)

# Its walk hook expects the state a fresh VM starts with.
quirn_unit_alone(test_diag ThreadInfo.NoFramesStoredWithMaxZeroAndAnEarlyEndResumes)
