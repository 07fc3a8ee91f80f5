/* Runs one Windows command line byte for byte. The generator starts this program through Wine
   with the line in the environment variable of wine_start_protocol.h, written as the
   hexadecimal digits of its UTF-8 bytes. The program of the line is found by the Windows rule
   and started hidden with the line untouched; this program waits for it and ends with its exit
   code. The probe tells whether Wine can run this build (the 32-bit one answers 0 through a
   Wine without 32-bit support). */
#include <stdio.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

#include "platform/wine_start/wine_start_protocol.h"

enum { kMaxLine = 32767 };

static wchar_t line[kMaxLine + 1];
static wchar_t program[kMaxLine + 8];

static int hex_digit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

/* The command line from the environment; 0 when it is missing or malformed. */
static int read_line(void) {
    static wchar_t hex[2 * kMaxLine + 2];
    static char bytes[kMaxLine + 1];
    const DWORD n = GetEnvironmentVariableW(L"" RUNVALE_START_LINE_VARIABLE, hex, 2 * kMaxLine + 2);
    if (n == 0 || n >= 2 * kMaxLine + 2 || n % 2 != 0) return 0;
    for (DWORD i = 0; i < n / 2; ++i) {
        const int high = hex_digit(hex[2 * i]);
        const int low = hex_digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return 0;
        bytes[i] = (char)(high * 16 + low);
    }
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, (int)(n / 2), line, kMaxLine);
    if (length <= 0) return 0;
    line[length] = 0;
    return 1;
}

static int is_file(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

/* The first `n` characters of the line as a program path; ".exe" is added where the file name
   has no extension. */
static int try_program(const wchar_t* path, size_t n) {
    if (n == 0 || n > kMaxLine) return 0;
    memcpy(program, path, n * sizeof(wchar_t));
    program[n] = 0;
    if (is_file(program)) return 1;
    size_t i = n;
    while (i > 0 && program[i - 1] != L'\\' && program[i - 1] != L'.') --i;
    if (i > 0 && program[i - 1] == L'.') return 0;
    wcscpy(program + n, L".exe");
    return is_file(program);
}

/* A quoted program path runs to its closing quote; an unquoted one is the shortest prefix
   ending before a blank (or the whole line) that names a file. Naming the program to the
   system keeps it from rewriting the line. */
static int find_program(void) {
    if (line[0] == L'"') {
        const wchar_t* close = wcschr(line + 1, L'"');
        return try_program(line + 1, close ? (size_t)(close - line - 1) : wcslen(line + 1));
    }
    for (size_t i = 0;; ++i) {
        if (line[i] == L' ' || line[i] == 0) {
            if (try_program(line, i)) return 1;
            if (line[i] == 0) return 0;
        }
    }
}

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], RUNVALE_START_PROBE_OPTION) == 0) {
        return RUNVALE_START_PROBE_ANSWER;
    }
    if (!read_line()) {
        fputs("runvale_start: no command line in " RUNVALE_START_LINE_VARIABLE "\n", stderr);
        return RUNVALE_START_NOT_STARTED;
    }
    SetEnvironmentVariableW(L"" RUNVALE_START_LINE_VARIABLE, NULL);
    if (!find_program()) {
        fprintf(stderr, "runvale_start: the program of this command line was not found: %ls\n",
                line);
        return RUNVALE_START_NOT_STARTED;
    }
    STARTUPINFOW start;
    PROCESS_INFORMATION process;
    ZeroMemory(&start, sizeof start);
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESHOWWINDOW;
    start.wShowWindow = SW_HIDE;
    if (!CreateProcessW(program, line, NULL, NULL, TRUE, NORMAL_PRIORITY_CLASS, NULL, NULL, &start,
                        &process)) {
        fprintf(stderr, "runvale_start: %ls could not be started (error %lu)\n", program,
                GetLastError());
        return RUNVALE_START_NOT_STARTED;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return (int)code;
}
