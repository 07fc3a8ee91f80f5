/* A compiler that never ends, for trying the time limit: starts a copy of itself, which stays
   too, then sleeps without end. Both must be gone once the generator has ended the run. */
#include <string.h>
#include <windows.h>

int main(void) {
    wchar_t path[MAX_PATH], line[MAX_PATH + 16];
    GetModuleFileNameW(NULL, path, MAX_PATH);
    if (!wcsstr(GetCommandLineW(), L" copy")) {
        STARTUPINFOW startup = {sizeof startup};
        PROCESS_INFORMATION started;
        wcscpy(line, L"\"");
        wcscat(line, path);
        wcscat(line, L"\" copy");
        if (CreateProcessW(path, line, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &started)) {
            CloseHandle(started.hThread);
            CloseHandle(started.hProcess);
        }
    }
    for (;;) Sleep(1000);
}
