/*
 * Sends a text stream's output either to a Windows console as characters or to a file, pipe or
 * terminal as bytes. The ConsoleText constructor makes the choice once, by asking whether
 * GetConsoleMode accepts the handle, and sets the stream's device to match.
 */
#include "cli/console_text.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace sb::cli {

#ifdef Q_OS_WIN

namespace {
HANDLE handleOf(std::FILE* file)
{
    return HANDLE(_get_osfhandle(_fileno(file)));
}
} // namespace

bool isCharacterConsole(std::FILE* file)
{
    DWORD mode = 0;
    return GetConsoleMode(handleOf(file), &mode) != 0;
}

qint64 ConsoleText::ConsoleDevice::writeData(const char* data, qint64 size)
{
    const QString text = m_decoder.decode(QByteArrayView(data, size));
    const HANDLE console = handleOf(m_file);
    // WriteConsoleW may take less than it is given, so the loop advances by what was written:
    // 20000 UTF-16 units need at least three calls of up to 8192. Zero written counts as a
    // failure, or the loop would never end.
    for (qsizetype done = 0; done < text.size();) {
        DWORD written = 0;
        const auto chunk = DWORD(std::min<qsizetype>(text.size() - done, 8192));
        if (!WriteConsoleW(console, text.utf16() + done, chunk, &written, nullptr) || written == 0)
            return -1;
        done += qsizetype(written);
    }
    return size;
}

#else

// A terminal here takes the locale's bytes, and the programs write UTF-8 as the locale expects.
bool isCharacterConsole(std::FILE*)
{
    return false;
}

qint64 ConsoleText::ConsoleDevice::writeData(const char* data, qint64 size)
{
    return qint64(std::fwrite(data, 1, size_t(size), m_file));
}

#endif

ConsoleText::ConsoleText(std::FILE* file) : m_console(file)
{
    if (isCharacterConsole(file)) {
        m_console.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        m_text.setDevice(&m_console);
    } else {
        // DontCloseHandle leaves stdout or stderr open when m_file is destroyed.
        m_file.open(file, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
        m_text.setDevice(&m_file);
    }
}

} // namespace sb::cli
