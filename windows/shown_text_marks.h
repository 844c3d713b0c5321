#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QLineEdit;

namespace sb {

// Boxes whose text differs from what was shown are marked while they differ: the font turns
// italic and the tooltip gives the shown value. Colours are left alone.
class ShownTextMarks : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void watch(QLineEdit* box);
    // What the boxes hold now is what was shown; the marks go.
    void remember();
    // The same for one box, the others keeping their marks.
    void remember(QLineEdit* box);
    bool differs(const QLineEdit* box) const;
    bool anyDiffers() const;

private:
    void mark(QLineEdit* box);

    QHash<QLineEdit*, QString> m_shown;
};

} // namespace sb
