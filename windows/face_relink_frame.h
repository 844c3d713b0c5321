#pragma once

#include "format/player_record.h"
#include "format/result.h"

#include <QGroupBox>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sb {
class PlayerDocument;
class ShownValueMarks;
} // namespace sb

namespace sb {

// The frame "Face Relink": the face and hair file numbers of the shown player, and Relink.
class FaceRelinkFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit FaceRelinkFrame(QWidget* parent = nullptr);

    // The document whose shown player Relink writes.
    void setDocument(PlayerDocument* document) { m_document = document; }
    // Fills the boxes and labels from the shown player's fields.
    void showFaceAndHair(const sb::player::PlayerFields& fields);
    // No player shown: the boxes and labels empty.
    void clearFaceAndHair();
    // Relink: both numbers as one edit of the shown player.
    sb::Result<void> relink();

    // Face or hair holds a text the user typed that Relink would write (or refuse).
    bool hasPendingEdit() const;

signals:
    // Relink pressed and refused or failed.
    void failed(const QString& message);

private:
    void faceChanged(const QString& text);
    void hairChanged(const QString& text);
    struct FaceAndHair
    {
        double face = 0;
        double hair = 0;
    };
    // Both boxes as numbers; a typo is refused (and its box marked).
    sb::Result<FaceAndHair, sb::FieldError> readNumbers() const;

    QLabel* m_lblface = nullptr;
    QLineEdit* m_face = nullptr;
    QLabel* m_lblhair = nullptr;
    QLineEdit* m_hair = nullptr;
    QPushButton* m_relinkButton = nullptr;
    PlayerDocument* m_document = nullptr;
    ShownValueMarks* m_marks = nullptr;
};

} // namespace sb
