# The collector's stress label (checking build only; `ctest -L gcstress`): the heap, frame and
# thread suites run again with a collection before every Nth allocation in the Java heap and the
# heap verified before and after each collection (QUIRN_STRESSGC=N). Tests that allocate much run
# with a larger N, so that the label stays within minutes. Left out: the frame tests that build a
# corrupt chain or put hand-made records (outside the heap) into heap arrays on purpose, which no
# collection may meet.
if(QUIRN_CHECKING)
  # A million-element list is left out: one collection per 211 of its allocations would take
  # hours here.
  set(gcstress_heavy "Mark.AStackThatCannotGrow*:Program.*:Roots.EachKind*:Sweep.SmallLists*:Compact.*")
  set(gcstress_runs
    "test_gc|1|-${gcstress_heavy}:Mark.AMillion*"
    "test_gc|211|${gcstress_heavy}"
    "test_memory|1|*"
    "test_frames|1|-RootScanTest.Corrupt*:RecordingTest.ClassesThatMayBeUnloadedAreKeptByTheTrace"
    "test_interp|1|InterpThreads.*"
  )
  foreach(run ${gcstress_runs})
    string(REPLACE "|" ";" fields "${run}")
    list(GET fields 0 target)
    list(GET fields 1 every)
    list(GET fields 2 filter)
    gtest_discover_tests(${target}
      TEST_PREFIX "gcstress${every}."
      TEST_FILTER "${filter}"
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "${QUIRN_TEST_ENV}" ENVIRONMENT_MODIFICATION "QUIRN_STRESSGC=set:${every}"
                 LABELS gcstress TIMEOUT 600)
  endforeach()
endif()
