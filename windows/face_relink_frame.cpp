#include "windows/face_relink_frame.h"

#include "documents/shown_record.h"
#include "format/numbers.h"
#include "format/player_record.h"
#include "windows/number_box_mark.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace sb {

using namespace sb::player;

namespace {

QString relinkAction()
{
    return QStringLiteral("Relink");
}

// The hair file of face file f is f + 3574.
constexpr int kHairAfterFace = layout::kHairNumberBias - layout::kFaceNumberBias;

QString faceLabel(const QString& number)
{
    return QStringLiteral("Face: unnamed_") + number + QStringLiteral(".bin");
}

QString hairLabel(const QString& number)
{
    return QStringLiteral("Hair: unnamed_") + number + QStringLiteral(".bin");
}

// The frame's size in the main window (2775 x 2250 twips); everything is placed for it.
constexpr int kFrameWidth = 185;
constexpr int kFrameHeight = 150;
constexpr int kMargin = 8;
constexpr int kInnerWidth = kFrameWidth - 2 * kMargin;
constexpr int kLabelHeight = 16;
constexpr int kBoxHeight = 21;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;

} // namespace

FaceRelinkFrame::FaceRelinkFrame(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("frameface"));
    setTitle(QStringLiteral("Face Relink"));
    resize(kFrameWidth, kFrameHeight);

    // Before any player is shown the face label has two blanks, the hair label one.
    m_lblface = new QLabel(QStringLiteral("Face:  unnamed_"), this);
    m_lblface->setObjectName(QStringLiteral("lblface"));
    m_lblface->setGeometry(kMargin, 18, kInnerWidth, kLabelHeight);
    m_face = new QLineEdit(this);
    m_face->setObjectName(QStringLiteral("face"));
    m_face->setGeometry(kMargin, 35, kInnerWidth, kBoxHeight);
    m_lblhair = new QLabel(QStringLiteral("Hair: unnamed_"), this);
    m_lblhair->setObjectName(QStringLiteral("lblhair"));
    m_lblhair->setGeometry(kMargin, 61, kInnerWidth, kLabelHeight);
    m_hair = new QLineEdit(this);
    m_hair->setObjectName(QStringLiteral("hair"));
    m_hair->setGeometry(kMargin, 78, kInnerWidth, kBoxHeight);
    m_lblface->setBuddy(m_face);
    m_lblhair->setBuddy(m_hair);
    m_relinkButton = new QPushButton(QStringLiteral("Relink"), this);
    m_relinkButton->setObjectName(QStringLiteral("Command5"));
    m_relinkButton->setGeometry(kFrameWidth - kMargin - kButtonWidth, kFrameHeight - kMargin - kButtonHeight,
                                kButtonWidth, kButtonHeight);

    followTypedNumber(m_face);
    followTypedNumber(m_hair);
    connect(m_face, &QLineEdit::textChanged, this, &FaceRelinkFrame::faceChanged);
    connect(m_hair, &QLineEdit::textChanged, this, &FaceRelinkFrame::hairChanged);
    // Failures have gone out through failed() already.
    connect(m_relinkButton, &QPushButton::clicked, this, [this] { static_cast<void>(relink()); });
}

void FaceRelinkFrame::faceChanged(const QString& text)
{
    m_lblface->setText(faceLabel(text));
    // Only a face box that holds a number moves the hair; a typo leaves it.
    const auto face = sb::typedNumber(text);
    if (face && std::isfinite(*face))
        m_hair->setText(sb::numberText(*face + kHairAfterFace));
}

void FaceRelinkFrame::hairChanged(const QString& text)
{
    m_lblhair->setText(hairLabel(text));
}

void FaceRelinkFrame::showFaceAndHair(QByteArrayView recordSpan)
{
    const auto fields = decodePlayer(recordSpan);
    if (!fields) {
        emit failed(QStringLiteral("Showing face and hair: ") + fields.error());
        return;
    }
    m_text2 = linkText(fields->faceLink);
    // The face's change sets the hair from it; the stored hair then replaces that.
    m_face->setText(QString::number(faceNumber(fields->faceIndex)));
    m_lblface->setText(faceLabel(m_face->text()));
    m_hair->setText(QString::number(hairNumber(fields->hairIndex)));
    m_lblhair->setText(hairLabel(m_hair->text()));
}

sb::Result<void> FaceRelinkFrame::report(sb::Error error)
{
    emit failed(error.message);
    return error;
}

sb::Result<void> FaceRelinkFrame::relink()
{
    auto span = readShownRecord(m_player, relinkAction());
    if (!span)
        return report(span.takeError());

    QByteArray encoded = *span;
    double face = 0;
    double hair = 0;
    EncodeOutcome refused = readNumberBox(m_face, kFaceBox, face);
    if (!refused)
        refused = readNumberBox(m_hair, kHairBox, hair);
    if (!refused)
        refused = encodeRelink(encoded, m_text2, face, hair);
    if (refused) {
        const bool isFace = refused->box == kFaceBox;
        const bool isHair = refused->box == kHairBox;
        const QString caption = isFace ? QStringLiteral("Face") : QStringLiteral("Hair");
        QLineEdit* box = isFace ? m_face : isHair ? m_hair : nullptr;
        return report(sb::fail(refuseBox(relinkAction(), *refused, caption, box)));
    }
    if (auto written = writeChangedBytes(*m_player, *span, encoded, relinkAction()); !written)
        return report(written.takeError());
    m_text2 = relinkedText(m_text2);
    return {};
}

} // namespace sb
