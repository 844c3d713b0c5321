/*
 * Puts ability ratings into words as "caption value" pairs joined by commas, either the mean of
 * each group or the single ratings of one group.
 */
#include "wording/ability_group_words.h"

#include "wording/field_captions.h"

#include <QCoreApplication>
#include <QStringList>

namespace sb::player {

namespace {

// As kAbilityGroups lists them.
constexpr std::array<const char*, kAbilityGroupCount> kGroupCaptions = {
    QT_TRANSLATE_NOOP("AbilityGroup", "Attack"),      QT_TRANSLATE_NOOP("AbilityGroup", "Defence"),
    QT_TRANSLATE_NOOP("AbilityGroup", "Speed"),       QT_TRANSLATE_NOOP("AbilityGroup", "Technique"),
    QT_TRANSLATE_NOOP("AbilityGroup", "Physical"),    QT_TRANSLATE_NOOP("AbilityGroup", "Mind"),
    QT_TRANSLATE_NOOP("AbilityGroup", "Goalkeeping"),
};

QString valueText(const QString& caption, double value)
{
    return QStringLiteral("%1 %2").arg(caption).arg(wholeRating(value));
}

} // namespace

// The index is not checked, so it must be below kAbilityGroupCount. The table holds untranslated
// text, and the translation is looked up at each call.
QString groupCaption(std::size_t group)
{
    return QCoreApplication::translate("AbilityGroup", kGroupCaptions[group]);
}

QString groupsInWords(const Ratings& ratings)
{
    const GroupMeans means = groupMeans(ratings);
    QStringList parts;
    // Mean g gets caption g, so the caption table must keep the order of the groups.
    for (std::size_t g = 0; g < means.size(); ++g)
        parts.append(valueText(groupCaption(g), means[g]));
    return parts.join(QStringLiteral(", "));
}

QString groupRatingsInWords(std::size_t group, const Ratings& ratings)
{
    const AbilityGroup& members = kAbilityGroups[group];
    QStringList parts;
    for (std::size_t i = 0; i < members.count; ++i) {
        // One index serves both tables: it finds the caption's key in kAbilityBytes and the value
        // in the ratings.
        const std::size_t rating = members.ratings[i];
        parts.append(valueText(fieldCaption(kAbilityBytes[rating].key), ratings[rating]));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace sb::player
