#pragma once

#include "documents/shown_player.h"
#include "format/result.h"

#include <QByteArrayView>
#include <QGroupBox>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sb {

// The frame "Face Relink": the face and hair file numbers of the shown player, and Relink.
class FaceRelinkFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit FaceRelinkFrame(QWidget* parent = nullptr);

    void setShownPlayer(std::optional<sb::player::ShownPlayer> player) { m_player = std::move(player); }
    // Fills the boxes and labels from the record span (the 228 bytes from N - 50); a span too
    // short for a record is reported through failed().
    void showFaceAndHair(QByteArrayView recordSpan);
    // Relink: checks both numbers, then writes the link word, face and hair indexes.
    sb::Result<void> relink();

    // `Text2`: the link word of the shown player as hexadecimal text, as Relink last left it.
    const QString& text2() const { return m_text2; }

signals:
    void failed(const QString& message);

private:
    void faceChanged(const QString& text);
    void hairChanged(const QString& text);
    sb::Result<void> report(sb::Error error);

    QLabel* m_lblface = nullptr;
    QLineEdit* m_face = nullptr;
    QLabel* m_lblhair = nullptr;
    QLineEdit* m_hair = nullptr;
    QPushButton* m_relinkButton = nullptr;
    QString m_text2;
    std::optional<sb::player::ShownPlayer> m_player;
};

} // namespace sb
