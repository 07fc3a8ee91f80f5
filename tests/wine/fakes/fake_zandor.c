/* A stand-in for a Windows traffic compiler, for the tests only. It appends to seen.log beside
   itself its raw command line, the simulator folder its settings name and whether the world
   scenery folder below it could be opened. With /sf"<folder>" and /tf"<folder>" it works as
   the generator expects of the compiler: the first run (without /na) fills in every flight
   plan's first-leg arrival (departure plus one hour), and every run writes
   Traffic_<suffix>.bgl into the target folder, holding "FAKE ZANDOR" and the command line.
   "/exit=N" ends it with code N; "/hang" never ends; "/flood" writes to its error output
   without end. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static char source[MAX_PATH], target[MAX_PATH];

/* The text between `key"` and the next quote. */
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

static FILE* open_log(void) {
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    char* slash = strrchr(path, '\\');
    strcpy(slash ? slash + 1 : path, "seen.log");
    return fopen(path, "ab");
}

/* Field 7 of every line becomes field 6 plus one hour. */
static int fill_arrivals(const char* plans) {
    FILE* in = fopen(plans, "rb");
    if (!in) return 0;
    static char text[1 << 20];
    const size_t n = fread(text, 1, sizeof text - 1, in);
    fclose(in);
    text[n] = 0;
    FILE* out = fopen(plans, "wb");
    if (!out) return 0;
    for (char* line = strtok(text, "\r\n"); line; line = strtok(NULL, "\r\n")) {
        char* field = line;
        for (int i = 0; i < 5 && field; ++i)
            field = strchr(field, ',') ? strchr(field, ',') + 1 : NULL;
        char* seventh = field ? strchr(field, ',') : NULL;
        char* eighth = seventh ? strchr(seventh + 1, ',') : NULL;
        if (!eighth) {
            fprintf(out, "%s\r\n", line);
            continue;
        }
        int hours = 0, minutes = 0;
        sscanf(field, "%d:%d", &hours, &minutes);
        *seventh = 0;
        fprintf(out, "%s,%d:%02d%s\r\n", line, (hours + 1) % 24, minutes, eighth);
    }
    fclose(out);
    return 1;
}

int main(void) {
    const char* line = GetCommandLineA();
    FILE* log = open_log();
    if (log) fprintf(log, "LINE %s\r\n", line);
    const char* code = strstr(line, "/exit=");
    if (strstr(line, "/hang")) {
        if (log) fclose(log);
        Sleep(INFINITE);
    }
    if (strstr(line, "/flood")) {
        if (log) fclose(log);
        for (;;) fputs("flood flood flood flood flood flood flood flood flood flood\n", stderr);
    }
    if (quoted_value(line, "/sf\"", source) && quoted_value(line, "/tf\"", target)) {
        char ini[MAX_PATH + 16], folder[MAX_PATH], plans[MAX_PATH], world[2 * MAX_PATH];
        snprintf(ini, sizeof ini, "%szandor.ini", source);
        GetPrivateProfileStringA("General", "FS2004Folder", "", folder, MAX_PATH, ini);
        snprintf(world, sizeof world, "%sScenery\\World\\Scenery", folder);
        const DWORD attributes = GetFileAttributesA(world);
        if (log) {
            fprintf(log, "FS2004Folder %s\r\n", folder);
            fprintf(log, "WORLD %s\r\n",
                    attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                        ? "found"
                        : "missing");
        }
        GetPrivateProfileStringA("General", "SelectedFlightPlansFile", "", plans, MAX_PATH, ini);
        const char* underscore = strchr(plans, '_');
        const char* dot = strrchr(plans, '.');
        char suffix[MAX_PATH] = "";
        if (underscore && dot && dot > underscore) {
            memcpy(suffix, underscore + 1, (size_t)(dot - underscore - 1));
            suffix[dot - underscore - 1] = 0;
        }
        char path[2 * MAX_PATH];
        snprintf(path, sizeof path, "%s%s", source, plans);
        const int opened = strstr(line, "/na") ? 1 : fill_arrivals(path);
        if (log) fprintf(log, "PLANS %s %s\r\n", path, opened ? "opened" : "not opened");
        snprintf(path, sizeof path, "%sTraffic_%s.bgl", target, suffix);
        FILE* out = fopen(path, "wb");
        if (log) fprintf(log, "WROTE %s %s\r\n", path, out ? "yes" : "no");
        if (out) {
            fprintf(out, "FAKE ZANDOR\r\n%s\r\n", line);
            fclose(out);
        }
    }
    if (log) fclose(log);
    return code ? atoi(code + 6) : 0;
}
