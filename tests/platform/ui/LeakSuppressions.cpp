// Under LeakSanitizer: fontconfig keeps its configuration (and D-Bus, through SDL, its connection)
// until the process ends, by design; those are not the UI's leaks.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
