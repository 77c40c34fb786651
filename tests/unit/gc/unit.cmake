# The collector tests' Java classes (package gc), packed into the archive the harness puts on
# the class path.
quirn_java_fixtures(test_gc ${CMAKE_CURRENT_LIST_DIR}/java)

# Cases whose options, collector threads, log or expected figures (collections counted since
# start-up, the heap as start-up leaves it, growth from the initial heap size) need a VM that no
# other case has run in. The Program
# cases named here are about the heap their options give: a churn held within -Xmx6M, garbage at
# the bottom of a recursion that outgrows the young generation of -Xmx16M, and a heap of 6 MB
# filled with reachable objects (in the shared VM's default heap the young generation grows to
# three tenths of 64 MB: the churn and the recursion then run through few collections or none).
# Marking a million-element list and a stack that cannot grow need their heap sizes, the churn
# under the stress seam its small heap, and compaction without fragmentation (and of medium
# blocks) a compacting heap.
quirn_unit_alone(test_gc
  Areas.CompactionMovesMediumSurvivorsIntoTheRunsBelowThem
  CollectorThreads.IncrementalGCCollectsForEveryRequester
  CollectorThreads.IncrementalGCLeavesANestedLockHolderToCollectItself
  Compact.AggressiveCompactionMovesObjectsAndEverythingFollowsThem
  Compact.WithoutFragmentationNothingMoves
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
  Mark.AMillionElementListAndALargeArrayMarkWithoutADeepStack
  Mark.AStackThatCannotGrowFallsBackToRescanningMarkedObjects
  Program.A100MBChurnWithASmallLiveSetRunsInASmallHeap
  Program.AChurnUnderTheStressSeam
  Program.ARecursionHoldsItsLocalsThroughCollectionsAtTheBottom
  Program.AHeapFullOfReachableObjectsThrowsOutOfMemoryAndRecovers
  Roots.UnreachableFinalizableObjectsWaitOnTheQueue
  Sweep.AClassOfADroppedLoaderIsUnloadedOnceAndItsEventComesAfterTheWorldRuns
  Sweep.SmallListsAreInAddressOrderAndEmptySubHeapsAndSegmentsGoBack
  Young.TheThirdCollectionActivatesYoungCollection
  Young.HeapGrowthSwapsTheCardTablesUnderARunningBarrier)
