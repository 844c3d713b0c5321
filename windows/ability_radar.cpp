/*
 * Lays out a radar with one spoke per ability group, finds the group under a pointer, and paints
 * shapes on it. The RadarGeometry constructor does the fitting once, storing the radius, centre
 * and label boxes; point() and groupAt() work from these. paintRadar() takes its positions from
 * the same geometry, so a caller must give it the font and labels the geometry was built with, or
 * the texts no longer match their boxes.
 */
#include "windows/ability_radar.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sb::player {

namespace {

constexpr double kScaleTop = 99;
constexpr std::array<double, 3> kRings = {25, 50, 75};
constexpr qreal kLabelGap = 3;
// How near a group's point a pointer is over it.
constexpr qreal kPointReach = 10;
constexpr qreal kSmallestRadius = 10;

QPointF direction(std::size_t group)
{
    // Group 0 points straight up, since y grows downwards, and the others follow clockwise. With
    // seven groups a step is about 51.4 degrees, which puts group 1 at about (0.78, -0.62).
    const double angle =
        -std::numbers::pi / 2 + 2 * std::numbers::pi * double(group) / double(kAbilityGroupCount);
    return {std::cos(angle), std::sin(angle)};
}

// Labels lie outside the radar: beside it on the left and right, above and below it at the top and
// bottom.
Qt::Alignment labelAlignment(QPointF towards)
{
    constexpr double kSideways = 0.25;
    // The alignment names the side of the label that faces the radar, so a label on the right is
    // left-aligned. A component within 0.25 of zero counts as centred: group 2 of seven, at about
    // (0.97, 0.22), is left-aligned and vertically centred.
    Qt::Alignment alignment = towards.x() > kSideways    ? Qt::AlignLeft
                              : towards.x() < -kSideways ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
    alignment |= towards.y() < -kSideways  ? Qt::AlignBottom
                 : towards.y() > kSideways ? Qt::AlignTop
                                           : Qt::AlignVCenter;
    return alignment;
}

QPolygonF ring(const RadarGeometry& geometry, double value)
{
    // Joins the same value on every spoke, so a ring is a polygon and a shape with equal means
    // runs parallel to it.
    QPolygonF polygon;
    for (std::size_t g = 0; g < kAbilityGroupCount; ++g)
        polygon << geometry.point(g, value);
    return polygon;
}

} // namespace

QColor radarAccent()
{
    return QColor(40, 130, 220);
}

QColor comparedColour(int index)
{
    static const std::array<QColor, 4> colours = {QColor(40, 130, 220), QColor(230, 120, 20),
                                                  QColor(40, 160, 70), QColor(170, 70, 190)};
    // Colours repeat after four: index 4 gives the first one again.
    return colours[std::size_t(index) % colours.size()];
}

RadarGeometry::RadarGeometry(const QRectF& area, const QFont& font, const QStringList& labels)
{
    const QFontMetricsF metrics(font);
    std::array<QSizeF, kAbilityGroupCount> sizes;
    // value() gives an empty string past the end of the list, so a list shorter than the group
    // count is accepted.
    for (std::size_t g = 0; g < sizes.size(); ++g)
        sizes[g] = metrics.size(0, labels.value(qsizetype(g))) + QSizeF(2, 0);
    // The largest radius whose radar and labels, taken together, fit the area; they are then
    // centred in it (longer labels on one side move the radar to the other).
    QRectF extent;
    // Tries half the shorter side first and shrinks by a pixel: an area of 200 by 160 starts at
    // 80, then 79. If no radius fits, the last one tried stays, and the labels reach beyond the
    // area.
    for (qreal radius = std::min(area.width(), area.height()) / 2; radius >= kSmallestRadius; radius -= 1) {
        m_radius = radius;
        extent = QRectF();
        for (std::size_t g = 0; g < sizes.size(); ++g) {
            m_labels[g] = labelRectAt(g, radius, sizes[g]);
            const QPointF corner = direction(g) * radius;
            // QRectF's union ignores a rectangle with neither width nor height, so the corner gets
            // a tiny size to count towards the extent.
            extent |= m_labels[g] | QRectF(corner, QSizeF(0.01, 0.01));
        }
        if (extent.width() <= area.width() && extent.height() <= area.height())
            break;
    }
    // The extent was measured around the origin. If it runs from -90 to 110 across, its middle is
    // at 10, so the radar's centre goes 10 pixels left of the area's middle.
    m_centre = area.center() - extent.center();
    for (QRectF& label : m_labels)
        label.translate(m_centre);
}

// Around the origin: the constructor moves it to the centre.
QRectF RadarGeometry::labelRectAt(std::size_t group, qreal radius, QSizeF size) const
{
    const QPointF towards = direction(group);
    const QPointF anchor = towards * (radius + kLabelGap);
    const Qt::Alignment alignment = labelAlignment(towards);
    const qreal x = alignment & Qt::AlignLeft    ? anchor.x()
                    : alignment & Qt::AlignRight ? anchor.x() - size.width()
                                                 : anchor.x() - size.width() / 2;
    const qreal y = alignment & Qt::AlignTop      ? anchor.y()
                    : alignment & Qt::AlignBottom ? anchor.y() - size.height()
                                                  : anchor.y() - size.height() / 2;
    return {QPointF(x, y), size};
}

QPointF RadarGeometry::point(std::size_t group, double value) const
{
    // Values outside 0 to 99 are clamped, so a corner stays on its spoke. At a radius of 198, a
    // value of 75 lies 150 pixels from the centre.
    const double share = std::clamp(value, 0.0, kScaleTop) / kScaleTop;
    return m_centre + direction(group) * (m_radius * share);
}

std::optional<std::size_t> RadarGeometry::groupAt(QPointF at, const QList<GroupMeans>& means) const
{
    // Labels are tested first, so a label wins over a point that lies close to it.
    for (std::size_t g = 0; g < kAbilityGroupCount; ++g)
        if (m_labels[g].contains(at))
            return g;
    std::optional<std::size_t> nearest;
    // The reach serves as the first distance to beat. A point exactly 10 away still counts, and of
    // two equally near the later one wins.
    qreal nearestDistance = kPointReach;
    for (const GroupMeans& shape : means)
        for (std::size_t g = 0; g < kAbilityGroupCount; ++g) {
            const QPointF away = point(g, shape[g]) - at;
            if (const qreal distance = std::hypot(away.x(), away.y()); distance <= nearestDistance) {
                nearestDistance = distance;
                nearest = g;
            }
        }
    return nearest;
}

void paintRadar(QPainter& painter, const RadarGeometry& geometry, const QFont& font,
                const QStringList& labels, const QList<RadarShape>& shapes, const RadarColours& colours)
{
    // Paired with restore() at the end, so the caller's pen, brush, font and render hints survive;
    // AbilityChart draws its legend with the same painter afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor spokes = colours.lines;
    spokes.setAlpha(70);
    painter.setPen(QPen(spokes, 1));
    for (std::size_t g = 0; g < kAbilityGroupCount; ++g)
        painter.drawLine(geometry.centre(), geometry.point(g, kScaleTop));
    painter.setPen(QPen(colours.lines, 1));
    painter.setBrush(Qt::NoBrush);
    for (const double value : kRings)
        painter.drawPolygon(ring(geometry, value));

    // Every fill first, then every outline: no shape's fill tints another's outline.
    QList<QPolygonF> polygons;
    for (const RadarShape& shape : shapes) {
        const GroupMeans means = groupMeans(shape.ratings);
        QPolygonF polygon;
        for (std::size_t g = 0; g < kAbilityGroupCount; ++g)
            polygon << geometry.point(g, means[g]);
        QColor fill = shape.colour;
        fill.setAlpha(colours.fill);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPolygon(polygon);
        // Kept in the order of shapes, since the outline pass pairs the two lists by index.
        polygons.append(polygon);
    }
    for (qsizetype s = 0; s < shapes.size(); ++s) {
        painter.setPen(QPen(shapes[s].colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(polygons[s]);
        painter.setBrush(shapes[s].colour);
        painter.setPen(Qt::NoPen);
        for (const QPointF& corner : std::as_const(polygons[s]))
            painter.drawEllipse(corner, 2.5, 2.5);
    }

    painter.setFont(font);
    painter.setPen(colours.lines);
    // The same alignment placed the box in labelRectAt(), so the text stays against the side
    // facing the radar, and the 2 spare pixels of width fall on the far side.
    for (std::size_t g = 0; g < kAbilityGroupCount; ++g)
        painter.drawText(geometry.labelRect(g), int(labelAlignment(direction(g))),
                         labels.value(qsizetype(g)));
    painter.restore();
}

} // namespace sb::player
