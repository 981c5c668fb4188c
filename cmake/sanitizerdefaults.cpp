// Linked into every program of the sanitizer build (OV_SANITIZE), so that the
// tests, their discovery and the simulated switch run with the same settings
// however they are started.

// Undefined behaviour stops the program where it happens, with its stack.
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// The system's D-Bus library keeps allocations for the life of the process
// by design; nothing else may be left over at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
