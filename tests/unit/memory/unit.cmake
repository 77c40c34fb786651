# Cases that run alone: the out-of-memory report's heap figures and the native usage table's
# counts are those of a VM that ran nothing before them; the start-up cases size the heaps of
# a process that has none yet.
quirn_unit_alone(test_memory
  Collecting.OutOfMemoryReportAndProfile
  NativeAlloc.UsageTableAddsUpPerCategory
  MemoryStartupDeathTest.SizesFromOptions
  MemoryStartupDeathTest.ANativeHeapOverFixedRegions)
