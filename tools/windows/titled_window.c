/* A Windows program that keeps one window with the title given on its command line open for
   30 seconds: the running-simulator probe's fixture. Built as fsx.exe it stands for the
   simulator; built under another name, for a browser tab or an editor with the same title. */
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR title, int show) {
    (void)previous;
    (void)show;
    WNDCLASSW window_class = {0};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = instance;
    window_class.lpszClassName = L"TitledWindow";
    RegisterClassW(&window_class);
    CreateWindowW(L"TitledWindow", title, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL, instance,
                  NULL);
    Sleep(30000);
    return 0;
}
