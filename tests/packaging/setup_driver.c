/* setup-driver: goes through the pages of the squadbench setup or uninstaller as a user does, by
 * the same window messages a click sends, so that every page's callbacks run. Built and run under
 * Wine by scripts/check-windows-installer.
 *
 *   setup-driver run PROGRAM [ARGUMENTS] -- STEP...   starts PROGRAM, then does the steps
 *   setup-driver link FILE.lnk                         prints a shortcut's target, arguments, folder
 *
 * Steps, each waiting up to a minute for the wizard:
 *   page TEXT    the shown page holds TEXT; prints "page: TITLE"; a title ending in a blank fails
 *   click TEXT   clicks the control whose caption (without its & mark) starts with TEXT
 *   next, back   the wizard's Next (Install, Finish, I Agree) or Back button
 *   folder       prints "folder: TEXT" of the page's folder box
 *   uncheck      clears every check box of the page (the Finish page's Run and Show README)
 *   answer ID    answers the wizard's message box with its button ID (6 yes, 7 no)
 *   shot NAME    prints "shot NAME X Y WIDTH HEIGHT" (the wizard's place on the screen) and waits
 *                for the file NAME.taken in the current folder
 *   end          waits for the program and the copy an uninstaller runs of itself to end
 * Exits 0 when every step held, 1 with the reason otherwise. */
#define COBJMACROS
#include <windows.h>

#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <stdio.h>
#include <wchar.h>

static HWND g_wizard;

static void say(const wchar_t* format, const wchar_t* text)
{
    char utf8[4096];
    wchar_t line[2048];
    swprintf(line, 2048, format, text);
    WideCharToMultiByte(CP_UTF8, 0, line, -1, utf8, sizeof utf8, NULL, NULL);
    printf("%s\n", utf8);
    fflush(stdout);
}

static int fail(const wchar_t* why, const wchar_t* what)
{
    wchar_t line[2048];
    swprintf(line, 2048, L"setup-driver: %ls%ls", why, what);
    say(L"%ls", line);
    return 1;
}

/* A squadbench wizard: a dialog window whose title starts with "squadbench" and which has a Next
 * button (a message box has none). */
static BOOL CALLBACK findWizard(HWND window, LPARAM found)
{
    wchar_t title[256], kind[64];
    GetWindowTextW(window, title, 256);
    GetClassNameW(window, kind, 64);
    if (IsWindowVisible(window) && wcscmp(kind, L"#32770") == 0 && wcsncmp(title, L"squadbench", 10) == 0 &&
        GetDlgItem(window, 1) && GetDlgItem(window, 3)) {
        *(HWND*)found = window;
        return FALSE;
    }
    return TRUE;
}

static HWND wizard(void)
{
    HWND found = NULL;
    for (int i = 0; i < 600 && !found; ++i) {
        EnumWindows(findWizard, (LPARAM)&found);
        if (!found)
            Sleep(100);
    }
    g_wizard = found;
    return found;
}

struct Search
{
    const wchar_t* text;
    int prefix;
    HWND found;
};

static void captionOf(HWND window, wchar_t* out, int size)
{
    wchar_t raw[1024] = L"";
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, (LPARAM)raw, SMTO_ABORTIFHUNG, 2000, NULL);
    int j = 0;
    for (int i = 0; raw[i] && j < size - 1; ++i)
        if (raw[i] != L'&')
            out[j++] = raw[i];
    out[j] = 0;
}

/* The first visible control whose caption holds the text, or with a prefix search, starts with it. */
static BOOL CALLBACK findCaption(HWND window, LPARAM param)
{
    struct Search* search = (struct Search*)param;
    wchar_t caption[1024];
    if (!IsWindowVisible(window))
        return TRUE;
    captionOf(window, caption, 1024);
    const int found = search->prefix ? wcsncmp(caption, search->text, wcslen(search->text)) == 0
                                     : wcsstr(caption, search->text) != NULL;
    if (found) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

static BOOL CALLBACK clearCheckBoxes(HWND window, LPARAM param)
{
    (void)param;
    const LONG style = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    wchar_t kind[64];
    GetClassNameW(window, kind, 64);
    if (IsWindowVisible(window) && _wcsicmp(kind, L"Button") == 0 &&
        (style == BS_AUTOCHECKBOX || style == BS_CHECKBOX) &&
        SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        SendMessageW(window, BM_CLICK, 0, 0);
    }
    return TRUE;
}

static int pageStep(const wchar_t* text)
{
    for (int i = 0; i < 600; ++i) {
        struct Search search = {text, 0, NULL};
        if (wizard())
            EnumChildWindows(g_wizard, findCaption, (LPARAM)&search);
        if (search.found) {
            wchar_t title[256];
            Sleep(300); /* the page's show callback has run */
            GetWindowTextW(g_wizard, title, 256);
            say(L"page: %ls", title);
            const size_t length = wcslen(title);
            if (length == 0 || title[length - 1] == L' ')
                return fail(L"the window title ends in a blank: ", title);
            return 0;
        }
        Sleep(100);
    }
    return fail(L"no page shows ", text);
}

static int pressStep(int id)
{
    HWND button = wizard() ? GetDlgItem(g_wizard, id) : NULL;
    if (!button || !IsWindowEnabled(button))
        return fail(L"the wizard's button is missing or disabled: ", id == 1 ? L"Next" : L"Back");
    PostMessageW(g_wizard, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)button);
    Sleep(700);
    return 0;
}

static int clickStep(const wchar_t* text)
{
    struct Search search = {text, 1, NULL};
    if (wizard())
        EnumChildWindows(g_wizard, findCaption, (LPARAM)&search);
    if (!search.found)
        return fail(L"no control to click: ", text);
    SendMessageW(search.found, BM_CLICK, 0, 0);
    return 0;
}

/* The folder box of the directory page: control 1019 of the page, a dialog inside the wizard. */
static int folderStep(void)
{
    HWND page = wizard() ? FindWindowExW(g_wizard, NULL, L"#32770", NULL) : NULL;
    HWND box = page ? GetDlgItem(page, 1019) : NULL;
    wchar_t text[1024] = L"";
    if (!box)
        return fail(L"no folder box on the page", L"");
    /* Another process's box answers its text only to WM_GETTEXT. */
    SendMessageTimeoutW(box, WM_GETTEXT, 1024, (LPARAM)text, SMTO_ABORTIFHUNG, 2000, NULL);
    say(L"folder: %ls", text);
    return 0;
}

static int uncheckStep(void)
{
    if (wizard())
        EnumChildWindows(g_wizard, clearCheckBoxes, 0);
    return 0;
}

struct Box
{
    HWND owner;
    HWND found;
};

static BOOL CALLBACK findMessageBox(HWND window, LPARAM param)
{
    struct Box* box = (struct Box*)param;
    wchar_t kind[64];
    GetClassNameW(window, kind, 64);
    if (window != box->owner && IsWindowVisible(window) && wcscmp(kind, L"#32770") == 0 &&
        !GetDlgItem(window, 3) && (GetDlgItem(window, IDYES) || GetDlgItem(window, IDOK))) {
        box->found = window;
        return FALSE;
    }
    return TRUE;
}

static int answerStep(int id)
{
    struct Box box = {g_wizard, NULL};
    for (int i = 0; i < 600 && !box.found; ++i) {
        EnumWindows(findMessageBox, (LPARAM)&box);
        if (!box.found)
            Sleep(100);
    }
    HWND button = box.found ? GetDlgItem(box.found, id) : NULL;
    if (!button)
        return fail(L"no message box with that answer", L"");
    wchar_t text[1024] = L"";
    HWND label = GetDlgItem(box.found, 0xFFFF);
    SendMessageTimeoutW(label ? label : box.found, WM_GETTEXT, 1024, (LPARAM)text, SMTO_ABORTIFHUNG, 2000,
                        NULL);
    say(L"message box: %ls", text);
    PostMessageW(box.found, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)button);
    Sleep(500);
    return 0;
}

static int shotStep(const wchar_t* name)
{
    RECT place;
    wchar_t line[512], taken[300];
    if (!wizard())
        return fail(L"no wizard to take", L"");
    Sleep(500);
    GetWindowRect(g_wizard, &place);
    swprintf(line, 512, L"shot %ls %ld %ld %ld %ld", name, place.left, place.top, place.right - place.left,
             place.bottom - place.top);
    say(L"%ls", line);
    swprintf(taken, 300, L"%ls.taken", name);
    for (int i = 0; i < 600; ++i) {
        if (GetFileAttributesW(taken) != INVALID_FILE_ATTRIBUTES)
            return 0;
        Sleep(100);
    }
    return fail(L"the picture was not taken: ", name);
}

/* The program, then any wizard still shown (an uninstaller goes on as a copy of itself). */
static int endStep(HANDLE process)
{
    DWORD status = 0;
    WaitForSingleObject(process, 120000);
    GetExitCodeProcess(process, &status);
    for (int i = 0; i < 1200; ++i) {
        HWND found = NULL;
        EnumWindows(findWizard, (LPARAM)&found);
        if (!found)
            break;
        Sleep(100);
    }
    wchar_t code[32];
    swprintf(code, 32, L"%lu", status);
    say(L"exit: %ls", code);
    return status == 0 ? 0 : 1;
}

static int printLink(const wchar_t* file)
{
    IShellLinkW* link = NULL;
    IPersistFile* persist = NULL;
    wchar_t target[MAX_PATH], arguments[2048], folder[MAX_PATH];
    CoInitialize(NULL);
    if (FAILED(CoCreateInstance(&CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, &IID_IShellLinkW,
                                (void**)&link)) ||
        FAILED(IShellLinkW_QueryInterface(link, &IID_IPersistFile, (void**)&persist)) ||
        FAILED(IPersistFile_Load(persist, file, STGM_READ)))
        return fail(L"cannot read the shortcut ", file);
    IShellLinkW_GetPath(link, target, MAX_PATH, NULL, 0);
    IShellLinkW_GetArguments(link, arguments, 2048);
    IShellLinkW_GetWorkingDirectory(link, folder, MAX_PATH);
    say(L"target: %ls", target);
    say(L"arguments: %ls", arguments);
    say(L"folder: %ls", folder);
    return 0;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc == 3 && wcscmp(argv[1], L"link") == 0)
        return printLink(argv[2]);
    if (argc < 3 || wcscmp(argv[1], L"run") != 0)
        return fail(L"usage: setup-driver run PROGRAM [ARGUMENTS] -- STEP..., or setup-driver link FILE.lnk",
                    L"");
    wchar_t command[4096];
    int i = 2;
    swprintf(command, 4096, L"\"%ls\"", argv[i++]);
    for (; i < argc && wcscmp(argv[i], L"--") != 0; ++i) {
        wcscat(command, L" ");
        wcscat(command, argv[i]);
    }
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(NULL, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
        return fail(L"cannot start ", command);
    for (++i; i < argc; ++i) {
        const wchar_t* step = argv[i];
        const wchar_t* value = i + 1 < argc ? argv[i + 1] : L"";
        int failed;
        if (wcscmp(step, L"page") == 0)
            failed = pageStep(value), ++i;
        else if (wcscmp(step, L"click") == 0)
            failed = clickStep(value), ++i;
        else if (wcscmp(step, L"answer") == 0)
            failed = answerStep(_wtoi(value)), ++i;
        else if (wcscmp(step, L"shot") == 0)
            failed = shotStep(value), ++i;
        else if (wcscmp(step, L"next") == 0)
            failed = pressStep(1);
        else if (wcscmp(step, L"back") == 0)
            failed = pressStep(3);
        else if (wcscmp(step, L"folder") == 0)
            failed = folderStep();
        else if (wcscmp(step, L"uncheck") == 0)
            failed = uncheckStep();
        else if (wcscmp(step, L"end") == 0)
            failed = endStep(process.hProcess);
        else
            failed = fail(L"unknown step ", step);
        if (failed) {
            TerminateProcess(process.hProcess, 3);
            return 1;
        }
    }
    return 0;
}
