#include "windows/open_file.h"

#include "documents/file_document.h"
#include "windows/prompts.h"

#include <QDir>
#include <QFileInfo>

namespace sb {

bool openChosenFile(QWidget* window, const Prompts& prompts, FileDocument& document, const QString& chosen,
                    const std::function<Result<void>(const QString&)>& unpack,
                    const std::function<void(const QString&, const LockHolder&)>& openReadOnly)
{
    if (const auto holder = document.takeLock(chosen)) {
        const QString text =
            QStringLiteral("%1 is open in %2. Unpacking it here would go over the working copy that "
                           "program edits.\n\nOpen it read-only (its working copy as it is; nothing can be "
                           "applied or saved here), or cancel?")
                .arg(QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath()), holder->describe());
        if (prompts.ask(window, text, QMessageBox::Open | QMessageBox::Cancel) != QMessageBox::Open)
            return false;
        openReadOnly(chosen, *holder);
        return true;
    }
    if (auto started = unpack(chosen); !started)
        prompts.warn(window, started.error());
    return true;
}

} // namespace sb
