#include "editor/app_icon.h"

#include <QDirIterator>

namespace sb {

QIcon applicationIcon()
{
    // The build renders one PNG image per size; each is added with its own size, so Qt picks the
    // sharp one instead of scaling a single image.
    QIcon icon;
    QDirIterator images(QStringLiteral(":/icons"), {QStringLiteral("squadbench-*.png")}, QDir::Files);
    while (images.hasNext())
        icon.addFile(images.next());
    return icon;
}

} // namespace sb
