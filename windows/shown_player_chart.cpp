/*
 * Keeps an ability chart in step with the player document: one redraw reads the document's shown
 * record and runs once at creation, then again on either of two document signals.
 */
#include "windows/shown_player_chart.h"

#include "documents/player_document.h"
#include "windows/ability_chart.h"

namespace sb::player {

namespace {

void showPlayer(AbilityChart* chart, const PlayerDocument* document)
{
    const std::optional<ShownRecord>& shown = document->shown();
    if (!shown) {
        chart->setShapes({});
        return;
    }
    chart->setShapes({{shown->fields.name, ratingsOf(shown->abilities.ratings), radarAccent()}});
}

} // namespace

AbilityChart* addShownPlayerChart(QWidget* form, const PlayerDocument* document)
{
    auto* chart = new AbilityChart(form);
    chart->setObjectName(QStringLiteral("abilityChart"));
    chart->setGeometry(kShownChartPlace);
    chart->setEmptyHint(AbilityChart::tr("Click a player to see his ratings at a glance"));
    const auto redraw = [chart, document] { showPlayer(chart, document); };
    // The chart is the context object of both connections, so they end with it; the document
    // pointer is captured bare and must be alive whenever redraw runs.
    QObject::connect(document, &PlayerDocument::shownChanged, chart, redraw);
    QObject::connect(document, &PlayerDocument::recordsRewritten, chart, redraw);
    redraw();
    return chart;
}

} // namespace sb::player
