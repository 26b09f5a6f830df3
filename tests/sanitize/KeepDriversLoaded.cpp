#ifdef __SANITIZE_ADDRESS__

/// The graphics driver keeps memory in its globals. Were it unloaded with the last display, the
/// leak checker would take all of that for lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
