/*
 * Draws rating shapes on a radar and gives the same values in words for the tool tip and the
 * accessible description. The setters store their value and ask for a repaint, and those that
 * change the words rebuild them through describe(). No layout is stored: painting, the legend and
 * the tool tip's hit test each derive it again from the widget's size, font and shapes. They agree
 * because they share radarArea(), labels() and geometry().
 */
#include "windows/ability_chart.h"

#include "wording/ability_group_words.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace sb::player {

namespace {

constexpr int kLegendSwatch = 10;
constexpr int kLegendGap = 4;

// "Luka Jovanović: Attack 78, Defence 64, …" for each shape, a line each; the words alone for one.
QString shapesInWords(const QList<RadarShape>& shapes, const std::function<QString(const RadarShape&)>& words)
{
    if (shapes.size() == 1)
        return words(shapes.front());
    QStringList lines;
    for (const RadarShape& shape : shapes)
        lines.append(QStringLiteral("%1: %2").arg(shape.name, words(shape)));
    return lines.join(u'\n');
}

} // namespace

AbilityChart::AbilityChart(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Ability chart"));
    describe();
}

void AbilityChart::setShapes(const QList<RadarShape>& shapes)
{
    m_shapes = shapes;
    describe();
    update();
}

void AbilityChart::setEmptyHint(const QString& hint)
{
    m_hint = hint;
    describe();
    update();
}

void AbilityChart::setLegendShown(bool shown)
{
    m_legend = shown;
    update();
}

void AbilityChart::describe()
{
    const QString words = m_shapes.isEmpty() ? m_hint : shapesInWords(m_shapes, [](const RadarShape& s) {
        return groupsInWords(s.ratings);
    });
    setToolTip(words);
    setAccessibleDescription(words);
}

QStringList AbilityChart::labels() const
{
    QStringList labels;
    // Values join the captions only for a single shape, as one label cannot carry several. The
    // labels' sizes also decide the radius, so going from one shape to two can resize the radar.
    const std::optional<GroupMeans> means =
        m_shapes.size() == 1 ? std::optional(groupMeans(m_shapes.front().ratings)) : std::nullopt;
    for (std::size_t g = 0; g < kAbilityGroupCount; ++g)
        labels.append(means ? QStringLiteral("%1 %2").arg(groupCaption(g)).arg(wholeRating((*means)[g]))
                            : groupCaption(g));
    return labels;
}

QRectF AbilityChart::radarArea() const
{
    QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    // The legend takes a text line and a gap per shape off the bottom: at a font height of 16,
    // three shapes take 3 * (16 + 4) = 60 pixels. paintLegend() must step by the same line height,
    // or its names leave this strip.
    if (m_legend && !m_shapes.isEmpty())
        area.setBottom(area.bottom() - m_shapes.size() * (fontMetrics().height() + kLegendGap));
    return area;
}

RadarGeometry AbilityChart::geometry() const
{
    return RadarGeometry(radarArea(), font(), labels());
}

void AbilityChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor text = palette().color(QPalette::WindowText);
    if (m_shapes.isEmpty()) {
        painter.setPen(text);
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, m_hint);
        return;
    }
    // A lone shape is filled at alpha 90; several get 25, so that overlapping ones still show
    // through each other.
    paintRadar(painter, geometry(), font(), labels(), m_shapes, {text, m_shapes.size() == 1 ? 90 : 25});
    if (m_legend)
        paintLegend(painter);
}

void AbilityChart::paintLegend(QPainter& painter) const
{
    const int line = fontMetrics().height() + kLegendGap;
    int y = int(radarArea().bottom()) + kLegendGap;
    painter.setPen(palette().color(QPalette::WindowText));
    for (const RadarShape& shape : m_shapes) {
        // Centres the swatch on its name: at a font height of 16, line is 20 and the swatch starts
        // (20 - 4 - 10) / 2 = 3 pixels below y.
        const QRect swatch(4, y + (line - kLegendGap - kLegendSwatch) / 2, kLegendSwatch, kLegendSwatch);
        painter.fillRect(swatch, shape.colour);
        painter.drawText(QRect(swatch.right() + 6, y, width() - swatch.right() - 10, line - kLegendGap),
                         Qt::AlignLeft | Qt::AlignVCenter, shape.name);
        y += line;
    }
}

QString AbilityChart::toolTipAt(QPoint at) const
{
    if (m_shapes.isEmpty())
        return toolTip();
    QList<GroupMeans> means;
    for (const RadarShape& shape : m_shapes)
        means.append(groupMeans(shape.ratings));
    // The points under the pointer are drawn at each shape's group means, so the hit test needs
    // the means of every shape, in the same geometry as the painting.
    const std::optional<std::size_t> group = geometry().groupAt(at, means);
    if (!group)
        return toolTip();
    return QStringLiteral("%1\n%2").arg(groupCaption(*group),
                                        shapesInWords(m_shapes, [g = *group](const RadarShape& s) {
                                            return groupRatingsInWords(g, s.ratings);
                                        }));
}

bool AbilityChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Kept while the pointer stays near: a rest over another group asks again.
        constexpr int kNear = 8;
        // This rectangle is in the widget's coordinates, as showText() expects, while the position
        // of the tip is global.
        const QRect near(help->pos() - QPoint(kNear, kNear), QSize(2 * kNear, 2 * kNear));
        if (const QString text = toolTipAt(help->pos()); !text.isEmpty())
            QToolTip::showText(help->globalPos(), text, this, near);
        else
            QToolTip::hideText();
        // Handled here in both cases: passed on to QWidget, the event would bring up the plain
        // toolTip() instead of the group's text.
        return true;
    }
    return QWidget::event(event);
}

void AbilityChart::changeEvent(QEvent* event)
{
    // The rings and labels take the palette's text colour, whatever style or theme is in use.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace sb::player
