// Under the leak sanitizer, the GL stack's own allocations are not reported as this test
// program's leaks; the list is the one the screenshot runs of the game use.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL\nleak:libGL\nleak:libGLX\nleak:libglapi\nleak:libgallium\nleak:_dri.so\n"
           "leak:libLLVM\nleak:libdrm\n";
}
