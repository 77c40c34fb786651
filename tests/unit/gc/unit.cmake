# The collector tests' Java classes (package gc), packed into the archive the harness puts on
# the class path.
quirn_java_fixtures(test_gc ${CMAKE_CURRENT_LIST_DIR}/java)

# Cases whose options, collector threads, log or expected figures (collections counted since
# start-up, the heap as start-up leaves it, growth from the initial heap size) need a VM that
# no other case has run in.
quirn_unit_alone(test_gc
  CollectorThreads.IncrementalGCCollectsForEveryRequester
  CollectorThreads.IncrementalGCLeavesANestedLockHolderToCollectItself
  Compact.AggressiveCompactionMovesObjectsAndEverythingFollowsThem
  Driver.ALegalGCThreadPriorityIsUsed
  Driver.AnIllegalGCThreadPriorityIsReportedWithVerboseGC
  Driver.AnIllegalGCThreadPriorityIsSilentWithoutVerboseGC
  Driver.GCDetailLinesWithTheThresholdAtZero
  Driver.VerboseGCPrintsOneLinePerCollection
  DriverDeathTest.AYoungCollectionNamesItselfInTheCorruptionReport
  DriverDeathTest.AnObjectThatIsNoneEndsMarkingWithTheCorruptionReport
  GCLog.FileStartsWithTheKeyBlockAndTakesEachCycleLeavingTheWindow
  GCLog.PastTheRotationSizeTheFileIsRenamedAndStartsAgain
  GCLog.TextDumpNamesOnlyWhatIsStillLoaded
  GCLog.OffWithoutTheVariableOrProperty
  Roots.UnreachableFinalizableObjectsWaitOnTheQueue
  Sweep.AClassOfADroppedLoaderIsUnloadedOnceAndItsEventComesAfterTheWorldRuns
  Sweep.SmallListsAreInAddressOrderAndEmptySubHeapsAndSegmentsGoBack
  Young.TheThirdCollectionActivatesYoungCollection
  Young.HeapGrowthSwapsTheCardTablesUnderARunningBarrier)
