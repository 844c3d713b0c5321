#pragma once

#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sb {

// Player texts are Central European (Windows-1250); team texts use the ANSI code page (the
// system's on Windows, Windows-1252 elsewhere) unless the user chooses Western European
// (Windows-1252) or Central European. One byte per character either way.
enum class CodePage
{
    CentralEuropean,
    Ansi,
    Western
};

// The ANSI code page's name: the system's on Windows ("Windows-1250"), Windows-1252 elsewhere.
QString ansiCodePage();

// "Central European code page (Windows-1250)", "Western European code page (Windows-1252)" or the
// ANSI code page's name, for messages.
QString codePageName(CodePage page);

// One character per byte. Bytes the page leaves undefined come back as the control character of
// the same number, so that they encode to the same byte again.
QString decodeText(QByteArrayView bytes, CodePage page);

// One byte per character. Fails, naming the first character the code page lacks, instead of
// writing a substitute such as '?'.
Result<QByteArray> encodeText(QStringView text, CodePage page);

} // namespace sb
