/* A stand-in for the program in update tests: answers --version and, when built to come up,
   reports its main window as shown the way the program does. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv)
{
    if (argc > 1 && strcmp(argv[1], "--version") == 0) {
        puts(PROBE_VERSION);
        return 0;
    }
#ifdef PROBE_COMES_UP
    const char *ready = getenv("VESKWEB_UPDATE_READY");
    if (ready) {
        FILE *out = fopen(ready, "w");
        if (out) {
            fputs("hazir\n", out);
            fclose(out);
        }
    }
    return 0;
#else
    return 3;
#endif
}
