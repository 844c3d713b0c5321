// The window icon is built in at every size the build renders, each a sharp image of its own.

#include "editor/app_icon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(AppIcon, HoldsEverySizeRenderedWithItsOwnImage)
{
    const QIcon icon = sb::applicationIcon();
    ASSERT_FALSE(icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {256, 256}};
    EXPECT_EQ(sizes, expected);
    for (const QSize& size : expected) {
        const QImage image = icon.pixmap(size).toImage();
        EXPECT_EQ(image.size(), size);
        // Opaque along the middle of a side, its corners rounded off: the image is the icon's.
        EXPECT_EQ(image.pixelColor(size.width() / 2, 1).alpha(), 255) << size.width();
        EXPECT_LT(image.pixelColor(0, 0).alpha(), 255) << size.width();
    }
}

} // namespace
