#pragma once

#include "format/ability_groups.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QPainter;

// The radar of the seven rating groups, drawn with QPainter into any rectangle: the ability chart
// and the compare window draw it on screen, the player card into an image.
namespace sb::player {

// One player's shape (or a selection's average).
struct RadarShape
{
    QString name;
    Ratings ratings{};
    QColor colour;
};

// The accent of a single shape: light enough that labels over it stay readable.
QColor radarAccent();
// The colours of the shapes of a comparison, in turn.
QColor comparedColour(int index);

// Where the radar's parts lie in a rectangle: the largest radar whose labels fit inside it.
class RadarGeometry
{
public:
    RadarGeometry(const QRectF& area, const QFont& font, const QStringList& labels);

    QPointF centre() const { return m_centre; }
    qreal radius() const { return m_radius; }
    // The point of a group's value, the scale's 0 to 99 (a value beyond them at its end).
    QPointF point(std::size_t group, double value) const;
    QRectF labelRect(std::size_t group) const { return m_labels[group]; }
    // The group whose label, or the area round whose point for `means`, lies under `at`.
    std::optional<std::size_t> groupAt(QPointF at, const QList<GroupMeans>& means) const;

private:
    QRectF labelRectAt(std::size_t group, qreal radius, QSizeF size) const;

    QPointF m_centre;
    qreal m_radius = 0;
    std::array<QRectF, kAbilityGroupCount> m_labels;
};

struct RadarColours
{
    QColor lines;  // the rings at 25, 50 and 75, the spokes and the labels
    int fill = 90; // how strongly a shape is filled (its colour's alpha)
};

// Draws the rings, the spokes, the labels and each shape in turn.
void paintRadar(QPainter& painter, const RadarGeometry& geometry, const QFont& font,
                const QStringList& labels, const QList<RadarShape>& shapes, const RadarColours& colours);

} // namespace sb::player
