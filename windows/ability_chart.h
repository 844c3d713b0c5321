#pragma once

#include "windows/ability_radar.h"

#include <QWidget>

namespace sb::player {

// The radar of the seven rating groups for one shape or a few, with their names in a legend when
// asked; a short hint when there is none. Its tool tip and accessible description give the values
// in words; over a group's label or point the tool tip gives that group's ratings.
class AbilityChart : public QWidget
{
    Q_OBJECT

public:
    explicit AbilityChart(QWidget* parent = nullptr);

    void setShapes(const QList<RadarShape>& shapes);
    const QList<RadarShape>& shapes() const { return m_shapes; }
    // What the empty chart says.
    void setEmptyHint(const QString& hint);
    void setLegendShown(bool shown);
    // The tool tip over the point `at` (in the chart's coordinates).
    QString toolTipAt(QPoint at) const;
    // Where a group's label is drawn.
    QRectF groupLabelRect(std::size_t group) const { return geometry().labelRect(group); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One shape: each group's label carries its value.
    QStringList labels() const;
    QRectF radarArea() const;
    RadarGeometry geometry() const;
    void paintLegend(QPainter& painter) const;
    void describe();

    QList<RadarShape> m_shapes;
    QString m_hint;
    bool m_legend = false;
};

} // namespace sb::player
