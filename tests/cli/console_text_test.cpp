// Messages to a file or a pipe are UTF-8 bytes on every system, their lines ended as the system's
// tools end them, and a sheet's bytes go out as they are; a Windows console is given the
// characters, so that "Wisła Kraków" shows as such whatever its code page.
#include "cli/console_text.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace {

const QString kClub = QStringLiteral("Wis\u0142a Krak\u00f3w \u2192 \u0141KS \u0141\u00f3d\u017a");

TEST(ConsoleText, RedirectedTextIsTheUtf8Bytes)
{
    sbtest::TempFolder temp;
    const QString path = temp.file(QStringLiteral("out.txt"));
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(file, nullptr);
    {
        sb::cli::ConsoleText text(file);
        text.stream() << kClub << "\n" << kClub << Qt::endl;
    }
    std::fclose(file);
    // Each line ended as the system's tools end it.
#ifdef Q_OS_WIN
    const QString lineEnd = QStringLiteral("\r\n");
#else
    const QString lineEnd = QStringLiteral("\n");
#endif
    EXPECT_EQ(sbtest::readFile(path), (kClub + lineEnd + kClub + lineEnd).toUtf8());
    // Bytes that keep their own form go out as they are, after the text before them.
    file = std::fopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(file, nullptr);
    {
        sb::cli::ConsoleText text(file);
        text.stream() << "a\n";
        EXPECT_TRUE(sb::cli::writeBytes(text.stream(), "b\r\nc\n"));
        EXPECT_TRUE(sb::cli::printText(text.stream(), QStringLiteral("d\n")));
    }
    std::fclose(file);
    EXPECT_EQ(sbtest::readFile(path), ("a" + lineEnd + "b\r\nc\nd" + lineEnd).toUtf8());
}

#ifdef Q_OS_WIN
// The characters the console shows on its cursor's line.
QString consoleLine(HANDLE console)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(console, &info))
        return {};
    wchar_t line[256] = {};
    DWORD read = 0;
    const COORD start{0, info.dwCursorPosition.Y};
    ReadConsoleOutputCharacterW(console, line, 256, start, &read);
    return QString::fromWCharArray(line, int(read)).trimmed();
}

TEST(ConsoleText, AConsoleIsGivenTheCharacters)
{
    // A console of the test's own, whatever it was started with (a pipe, under CTest).
    FreeConsole();
    if (!AllocConsole())
        GTEST_SKIP() << "no console can be had here (error " << GetLastError() << ")";
    // Read access too, to read back what the console shows.
    const HANDLE handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        GTEST_SKIP() << "the console cannot be opened (error " << GetLastError() << ")";
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode))
        GTEST_SKIP() << "the console does not answer (Wine without a display has none that works)";
    std::FILE* console = _fdopen(_open_osfhandle(intptr_t(handle), 0), "w");
    ASSERT_NE(console, nullptr);
    {
        sb::cli::ConsoleText text(console);
        // A letter split between two writes comes out whole.
        const QByteArray bytes = kClub.toUtf8();
        text.stream().device()->write(bytes.left(4));
        text.stream().device()->write(bytes.mid(4));
        text.stream().flush();
        EXPECT_EQ(consoleLine(handle), kClub);
        text.stream() << "\n";
    }
    std::fclose(console);
}
#endif

} // namespace
