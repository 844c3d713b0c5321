#pragma once

#include "format/ability_table.h"

#include <QList>
#include <QString>

#include <string_view>

namespace sb {

// A field's value as the user sees it. Kept typed, so that whoever words a change can quote a
// text (blanks at its ends stay visible) and caption a registered position as its box does.
struct ChangeValue
{
    enum class Kind
    {
        None,   // the field holds nothing: a slot no player has
        Number, // decimal text
        Text,   // a name as the file holds it
        Word,   // one of format code's words: "Left", "on", "empty"
        Position
    };
    Kind kind = Kind::None;
    QString text;
    player::Flag position{}; // Position: the registered position the entry stands for

    static ChangeValue none() { return {}; }
    static ChangeValue number(qint64 n) { return {Kind::Number, QString::number(n), {}}; }
    static ChangeValue ofText(const QString& t) { return {Kind::Text, t, {}}; }
    static ChangeValue word(const QString& w) { return {Kind::Word, w, {}}; }
    static ChangeValue ofPosition(player::Flag flag) { return {Kind::Position, {}, flag}; }

    friend bool operator==(const ChangeValue&, const ChangeValue&) = default;
};

// One field of a record that an edit changes: its stable identifier (as a refusal names it),
// and its value before and after.
struct FieldChange
{
    std::string_view field;
    ChangeValue before;
    ChangeValue after;

    friend bool operator==(const FieldChange&, const FieldChange&) = default;
};
using FieldChanges = QList<FieldChange>;

// Appends a change of `field` when the values differ.
inline void addChange(FieldChanges& changes, std::string_view field, const ChangeValue& before,
                      const ChangeValue& after)
{
    if (before != after)
        changes.append({field, before, after});
}

} // namespace sb
