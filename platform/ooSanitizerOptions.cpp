// Sanitizer defaults linked into every executable of the checking build.
// The leak checker cannot run under the emulator.
#ifdef QUIRN_CHECKING
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif
