/* A stand-in for the Windows traffic database builder, for the tests only. It appends to
   seen.log beside itself its raw command line and whether each input file could be opened,
   then writes the file of /Output="<path>" holding "FAKE TDBB" and the command line. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

static int quoted_value(const char* line, const char* key, char* out) {
    const char* at = strstr(line, key);
    if (!at) return 0;
    at += strlen(key);
    const char* end = strchr(at, '"');
    if (!end || end - at >= MAX_PATH) return 0;
    memcpy(out, at, (size_t)(end - at));
    out[end - at] = 0;
    return 1;
}

int main(void) {
    const char* line = GetCommandLineA();
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    char* slash = strrchr(path, '\\');
    strcpy(slash ? slash + 1 : path, "seen.log");
    FILE* log = fopen(path, "ab");
    if (log) fprintf(log, "LINE %s\r\n", line);
    const char* inputs[] = {"/Airports=\"", "/countries=\"", "/AircraftTypes=\"", "/Schedules=\""};
    for (int i = 0; i < 4; ++i) {
        FILE* in = quoted_value(line, inputs[i], path) ? fopen(path, "rb") : NULL;
        if (log) fprintf(log, "OPEN %s %s\r\n", path, in ? "yes" : "no");
        if (in) fclose(in);
    }
    int written = 0;
    if (quoted_value(line, "/Output=\"", path)) {
        FILE* out = fopen(path, "wb");
        if (out) {
            fprintf(out, "FAKE TDBB\r\n%s\r\n", line);
            written = fclose(out) == 0;
        }
    }
    if (log) {
        fprintf(log, "WROTE %s %s\r\n", path, written ? "yes" : "no");
        fclose(log);
    }
    return written ? 0 : 1;
}
