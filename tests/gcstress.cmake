# The collector's stress label (checking build only; `ctest -L gcstress`): the heap, frame and
# thread suites and the Java test programs run again with a collection before every Nth
# allocation in the Java heap and the heap verified before and after each collection
# (QUIRN_STRESSGC=N). The collector's own programs run at N = 1, tests that allocate much with a
# larger N, so that the label stays within minutes. Left out: the frame tests that build a
# corrupt chain or put hand-made records (outside the heap) into heap arrays on purpose, which no
# collection may meet.
if(QUIRN_CHECKING)
  # A million-element list is left out: one collection per 211 of its allocations would take
  # hours here.
  set(gcstress_heavy "Mark.AStackThatCannotGrow*:Program.*:Roots.EachKind*:Sweep.SmallLists*:Compact.*")
  # Each run: binary, N, GoogleTest filter, and where it runs. The frame and interpreter-thread
  # runs found faults (objects and names left unrooted across a collection, thread waits made
  # inside MustComplete) and stay in every test run, each binary's cases in one process; the
  # collector's and the heap's own suites run case by case on request only (label gcstress_local,
  # which tools/test.sh leaves out: `ctest -L gcstress_local` runs them).
  set(gcstress_runs
    "test_gc|1|-${gcstress_heavy}:Mark.AMillion*|local"
    "test_gc|211|${gcstress_heavy}|local"
    "test_memory|1|*|local"
    "test_frames|1|-RootScanTest.Corrupt*:RecordingTest.ClassesThatMayBeUnloadedAreKeptByTheTrace|always"
    "test_interp|1|InterpThreads.*|always"
  )
  foreach(run ${gcstress_runs})
    string(REPLACE "|" ";" fields "${run}")
    list(GET fields 0 target)
    list(GET fields 1 every)
    list(GET fields 2 filter)
    list(GET fields 3 where)
    if(where STREQUAL "always")
      quirn_gtest_tests(${target} gcstress${every}.${target} "${filter}"
        ENVIRONMENT "QUIRN_STRESSGC=${every}" LABELS gcstress)
    else()
      gtest_discover_tests(${target}
        TEST_PREFIX "gcstress${every}."
        TEST_FILTER "${filter}"
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "${QUIRN_TEST_ENV}" ENVIRONMENT_MODIFICATION "QUIRN_STRESSGC=set:${every}"
                   LABELS gcstress_local TIMEOUT 600)
    endif()
  endforeach()

  # The Java programs (as tests/CMakeLists.txt runs them): the collector's small churn at N = 1,
  # its other programs with larger N (each of them allocates thousands of objects), every other
  # area at N = 50.
  foreach(dir ${java_test_areas})
    if(IS_DIRECTORY ${dir})
      get_filename_component(area ${dir} NAME)
      set(out ${CMAKE_BINARY_DIR}/java_tests/${area})
      set(class_path ${out})
      if(QUIRN_JAVA_TESTS_FROM_ARCHIVE)
        set(class_path ${out}.qar)
      endif()
      file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.java)
      foreach(source ${sources})
        get_filename_component(name ${source} NAME_WE)
        set(every 50)
        if(area STREQUAL "gc")
          set(every 97)
        endif()
        if(area STREQUAL "gc" AND name STREQUAL "GCChurnSmall")
          set(every 1)
        endif()
        if(area STREQUAL "gc" AND name STREQUAL "GCChurn")
          set(every 997)
        endif()
        # A program whose work is mostly hand-offs between many threads (minutes under the
        # emulator already) says "// gcstress: local" and is stressed on request only.
        file(STRINGS ${source} local_mark REGEX "^// gcstress: local$")
        set(label gcstress)
        if(local_mark)
          set(label gcstress_local)
        endif()
        add_test(NAME gcstress${every}.java_${area}_${name}
          COMMAND ${QUIRN_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/tools/run_java_program.py
                  $<TARGET_FILE:quirn> ${class_path} ${dir} ${name})
        set_tests_properties(gcstress${every}.java_${area}_${name} PROPERTIES
          LABELS ${label}
          TIMEOUT 900
          ENVIRONMENT "${QUIRN_TEST_ENV};QUIRN_TEST_EMULATOR=${QUIRN_EMULATOR_TEXT};QUIRN_STRESSGC=${every};QUIRN_TEST_BIN=${CMAKE_BINARY_DIR}")
      endforeach()
    endif()
  endforeach()
endif()
