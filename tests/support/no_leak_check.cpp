// Linked into the test programs that drive the GL driver hardest: on a loaded machine the leak checker's
// stop-the-world has crashed at exit in them, in the driver rather than in our code. The same renderer
// is still leak-checked through the content and journey tests.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int __lsan_is_turned_off() { return 1; }
#endif
