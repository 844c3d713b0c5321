#pragma once

#include "common/result.h"
#include "players/shown_player.h"

#include <QByteArrayView>
#include <QGroupBox>

#include <optional>

// The frame "Face Relink": the face and hair file numbers of the shown player, and Relink.
class FaceRelinkFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit FaceRelinkFrame(QWidget* parent = nullptr);

    void setShownPlayer(std::optional<sb::player::ShownPlayer> player) { m_player = std::move(player); }
    // Fills the boxes and labels from the record span (the 228 bytes from N - 50).
    void showFaceAndHair(QByteArrayView recordSpan);
    // Relink: checks both numbers, then writes the link word, face and hair indexes.
    sb::Result<void> relink();

signals:
    void failed(const QString& message);

private:
    std::optional<sb::player::ShownPlayer> m_player;
};
