# The monitor tests' classes (package mon): java/ compiled like the class library, jasm/
# assembled; packed into the archive the harness puts on the class path.
quirn_java_fixtures(test_monitors ${CMAKE_CURRENT_LIST_DIR}/java JASM ${CMAKE_CURRENT_LIST_DIR}/jasm)

# A fixed monitor cache and a compacting heap, each from a VM that no other case has run in.
quirn_unit_alone(test_monitors
  Monitors.AFullFixedCacheCollectsOnceThenThrowsAndKeepsItsReserveForErrors
  Monitors.IdentityHashWithCompactionIsTheMonitorsAddressAndDoesNotEnterIt)
