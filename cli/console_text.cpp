#include "cli/console_text.h"

#ifdef Q_OS_WIN
#include <fcntl.h>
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
        return;
    }
#ifdef Q_OS_WIN
    // The line ends are the device's to make, once: the C library's text mode would add a second
    // "\r" to each, and would change a sheet's bytes too.
    _setmode(_fileno(file), _O_BINARY);
#endif
    // Text mode ends lines with "\r\n" on Windows and changes nothing elsewhere.
    m_file.open(file, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::DontCloseHandle);
    m_text.setDevice(&m_file);
}

bool printText(QTextStream& stream, const QString& text)
{
    stream << text;
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

bool writeBytes(QTextStream& stream, QByteArrayView bytes)
{
    stream.flush();
    QIODevice* device = stream.device();
    if (!device)
        return false;
    const bool textMode = device->isTextModeEnabled();
    device->setTextModeEnabled(false);
    const bool written = device->write(bytes.data(), bytes.size()) == bytes.size();
    device->setTextModeEnabled(textMode);
    const auto file = qobject_cast<QFileDevice*>(device);
    return written && (!file || file->flush());
}

} // namespace sb::cli
