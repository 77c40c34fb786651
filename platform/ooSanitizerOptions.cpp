// Sanitizer defaults linked into every executable of the checking build.
// The leak checker cannot run under the emulator. A request the allocator cannot serve
// answers 0, as in the product build, so that the VM's own out-of-memory paths run.
#ifdef QUIRN_CHECKING
extern "C" const char* __asan_default_options() { return "detect_leaks=0:allocator_may_return_null=1"; }
#endif
