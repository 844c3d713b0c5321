/*
 * Finds the data file's fingerprint that writeWorkbook() stored among a workbook's custom
 * properties. An archive that does not open, a properties part that is absent or cannot be read
 * within the cap, and a property that is not there all give none, not an error.
 */
#include "sheets/sheet_fingerprint.h"
#include "sheets/zip_archive.h"

#include <QXmlStreamReader>

namespace sb::sheet {

namespace {

// docProps/custom.xml is a few hundred bytes; anything far larger is no property list of ours.
constexpr qint64 kPropertiesCap = 64 * 1024;

} // namespace

std::optional<QString> workbookFingerprint(const QByteArray& workbook)
{
    auto archive = ZipArchive::open(workbook);
    const QString member = QStringLiteral("docProps/custom.xml");
    if (!archive || !archive->has(member))
        return std::nullopt;
    const auto xml = archive->read(member, kPropertiesCap);
    if (!xml)
        return std::nullopt;
    // <property name="..."><vt:lpwstr>value</vt:lpwstr></property>
    QXmlStreamReader reader(*xml);
    bool ours = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // The flag lasts from a property's start to its end, so a string value counts only inside
        // the property with the wanted name.
        if (reader.isStartElement() && reader.name() == u"property")
            ours = reader.attributes().value(QStringLiteral("name")) == QLatin1String(kFingerprintProperty);
        else if (reader.isStartElement() && ours && reader.name() == u"lpwstr")
            return reader.readElementText().trimmed();
        else if (reader.isEndElement() && reader.name() == u"property")
            ours = false;
    }
    return std::nullopt;
}

} // namespace sb::sheet
