// Mesa and D-Bus unload their libraries in ways the leak checker reports as leaks; keep them loaded.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void*) { return 0; }
#endif
