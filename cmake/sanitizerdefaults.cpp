// Linked into every program of the sanitizer build (OV_SANITIZE) and into the
// fuzz targets, so that they run with the same settings however they are
// started: by CTest, by the tests' discovery, by a test (the simulated
// switch) or by hand.

// Undefined behaviour stops the program where it happens, with its stack.
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// The system's D-Bus library keeps allocations for the life of the process
// by design. Fontconfig leaves the patterns of fonts looked up for unusual
// characters behind at exit; only the fuzz targets and their replays, which
// type every character there is into edits, meet that. Nothing else may be
// left over.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
#ifdef OV_FONTCONFIG_LEAKS_AT_EXIT
           "leak:libfontconfig.so\n"
#endif
        ;
}
