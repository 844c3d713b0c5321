#pragma once

#include <QFile>
#include <QIODevice>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>

// Text for standard output or error. Redirected into a file or a pipe it goes out as the UTF-8
// bytes the program writes, its lines ended as the system's tools end them ("\r\n" on Windows).
// A Windows console takes the characters themselves (WriteConsoleW), since its code page would
// show UTF-8 bytes as other letters.
namespace sb::cli {

// Whether `file` is a console that is given characters rather than bytes: only on Windows.
bool isCharacterConsole(std::FILE* file);

// The text and a flush; false when it could not be written.
bool printText(QTextStream& stream, const QString& text);
// Bytes that keep their own form (a sheet) through the stream's device, after what the stream
// holds: no line end is changed. False when they could not be written.
bool writeBytes(QTextStream& stream, QByteArrayView bytes);

class ConsoleText
{
public:
    explicit ConsoleText(std::FILE* file);
    ConsoleText(const ConsoleText&) = delete;
    ConsoleText& operator=(const ConsoleText&) = delete;

    QTextStream& stream() { return m_text; }

private:
    // Writes the UTF-8 it is given to a console as characters; a letter split between two
    // writes is kept until its last byte comes.
    class ConsoleDevice : public QIODevice
    {
    public:
        explicit ConsoleDevice(std::FILE* file) : m_file(file) {}
        bool isSequential() const override { return true; }

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 size) override;

    private:
        std::FILE* m_file;
        QStringDecoder m_decoder{QStringDecoder::Utf8};
    };

    QFile m_file;
    ConsoleDevice m_console;
    QTextStream m_text;
};

} // namespace sb::cli
