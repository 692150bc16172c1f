// Read by LeakSanitizer, in a build that has it. The software GL driver never frees its compiled shaders.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libLLVM\n"; }
