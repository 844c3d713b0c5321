#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace sb {

// Boxes whose value (a text box's text, a check box's tick, a combo box's entry) differs from
// what was shown are marked while they differ: the font turns italic and the tooltip gives the
// shown value. Colours are left alone.
class ShownValueMarks : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void watch(QLineEdit* box);
    void watch(QCheckBox* box);
    void watch(QComboBox* box);
    // What the boxes hold now is what was shown; the marks go.
    void remember();
    // The same for one box, the others keeping their marks.
    void remember(QWidget* box);
    bool differs(const QWidget* box) const;
    bool anyDiffers() const;

private:
    struct Watched
    {
        std::function<QString()> value; // as the tooltip words it
        QString shown;
    };
    void add(QWidget* box, std::function<QString()> value);
    void mark(QWidget* box);

    QHash<QWidget*, Watched> m_watched;
};

} // namespace sb
