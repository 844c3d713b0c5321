/*
 * Lets the user change the face and hair numbers of the shown player and write them to the
 * document. showFaceAndHair() fills the boxes, whose textChanged signals update the labels and
 * derive a hair from the face, and m_marks then remembers the texts as the shown ones. relink()
 * reads both boxes through readNumbers(), hands them to the document as one edit and remembers the
 * texts again on success. hasPendingEdit() reads the boxes the same way without writing.
 */
#include "windows/face_relink_frame.h"

#include "documents/player_document.h"
#include "documents/shown_record.h"
#include "format/face_hair.h"
#include "format/player_record.h"
#include "windows/number_box_mark.h"
#include "windows/shown_value_marks.h"
#include "wording/action_names.h"
#include "wording/field_captions.h"
#include "wording/message_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sb {

using namespace sb::player;

namespace {

// The labels before any player is shown.
QString faceCaption()
{
    return FaceRelinkFrame::tr("Face:  unnamed_");
}

QString hairCaption()
{
    return FaceRelinkFrame::tr("Hair: unnamed_");
}

// The text goes in as typed, number or not: "12x" gives "Face: unnamed_12x.bin".
QString faceLabel(const QString& number)
{
    return FaceRelinkFrame::tr("Face: unnamed_%1.bin").arg(number);
}

QString hairLabel(const QString& number)
{
    return FaceRelinkFrame::tr("Hair: unnamed_%1.bin").arg(number);
}

// The frame's size in the main window; everything is placed for it.
constexpr int kFrameWidth = 185;
constexpr int kFrameHeight = 150;
constexpr int kMargin = 8;
// 185 less a margin of 8 on either side leaves 169 for the labels and boxes.
constexpr int kInnerWidth = kFrameWidth - 2 * kMargin;
constexpr int kLabelHeight = 16;
constexpr int kFaceLabelY = 18;
constexpr int kFaceBoxY = 35;
constexpr int kHairLabelY = 61;
constexpr int kHairBoxY = 78;
constexpr int kBoxHeight = 21;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;

} // namespace

FaceRelinkFrame::FaceRelinkFrame(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("frameface"));
    setTitle(tr("Face Relink"));
    resize(kFrameWidth, kFrameHeight);

    // Before any player is shown the face label has two blanks, the hair label one.
    m_lblface = new QLabel(faceCaption(), this);
    m_lblface->setObjectName(QStringLiteral("lblface"));
    m_lblface->setGeometry(kMargin, kFaceLabelY, kInnerWidth, kLabelHeight);
    m_face = new QLineEdit(this);
    m_face->setObjectName(QStringLiteral("face"));
    m_face->setGeometry(kMargin, kFaceBoxY, kInnerWidth, kBoxHeight);
    m_lblhair = new QLabel(hairCaption(), this);
    m_lblhair->setObjectName(QStringLiteral("lblhair"));
    m_lblhair->setGeometry(kMargin, kHairLabelY, kInnerWidth, kLabelHeight);
    m_hair = new QLineEdit(this);
    m_hair->setObjectName(QStringLiteral("hair"));
    m_hair->setGeometry(kMargin, kHairBoxY, kInnerWidth, kBoxHeight);
    m_lblface->setBuddy(m_face);
    m_lblhair->setBuddy(m_hair);
    m_relinkButton = new QPushButton(tr("Relink"), this);
    m_relinkButton->setObjectName(QStringLiteral("Command5"));
    // Set from the lower right corner: x is 185 - 8 - 80 = 97 and y is 150 - 8 - 25 = 117, which
    // is 18 below the end of the hair box at 99.
    m_relinkButton->setGeometry(kFrameWidth - kMargin - kButtonWidth, kFrameHeight - kMargin - kButtonHeight,
                                kButtonWidth, kButtonHeight);

    m_marks = new ShownValueMarks(this);
    m_marks->watch(m_face);
    m_marks->watch(m_hair);
    followTypedNumber(m_face);
    followTypedNumber(m_hair);
    // textChanged is sent for setText() as well as for typing, so filling the boxes from code runs
    // these two slots too.
    connect(m_face, &QLineEdit::textChanged, this, &FaceRelinkFrame::faceChanged);
    connect(m_hair, &QLineEdit::textChanged, this, &FaceRelinkFrame::hairChanged);
    connect(m_relinkButton, &QPushButton::clicked, this, [this] {
        // Only the button reports through failed(); a caller of relink() gets the error as its
        // result.
        if (auto linked = relink(); !linked)
            emit failed(linked.error());
    });
}

void FaceRelinkFrame::faceChanged(const QString& text)
{
    m_lblface->setText(faceLabel(text));
    // Only a face box that holds a number moves the hair; a typo leaves it.
    if (const auto hair = hairTextForFace(text))
        m_hair->setText(*hair);
}

void FaceRelinkFrame::hairChanged(const QString& text)
{
    m_lblhair->setText(hairLabel(text));
}

void FaceRelinkFrame::showFaceAndHair(const PlayerFields& fields)
{
    // The face's change sets the hair from it; the stored hair then replaces that.
    m_face->setText(QString::number(faceNumber(fields.faceIndex)));
    // setText() sends no signal when the box already holds that text, so the labels are also set
    // directly.
    m_lblface->setText(faceLabel(m_face->text()));
    m_hair->setText(QString::number(hairNumber(fields.hairIndex)));
    m_lblhair->setText(hairLabel(m_hair->text()));
    // Comes last, when both boxes hold their final texts; otherwise the derived hair could be
    // remembered in place of the stored one.
    m_marks->remember();
}

void FaceRelinkFrame::clearFaceAndHair()
{
    m_face->clear();
    m_hair->clear();
    // Clearing a box that held a text sends its textChanged, which writes "Face: unnamed_.bin"
    // into the label, so the captions are put back after both boxes are cleared.
    m_lblface->setText(faceCaption());
    m_lblhair->setText(hairCaption());
    m_marks->remember();
}

sb::Result<void> FaceRelinkFrame::relink()
{
    // Without a document there is nothing to write to, and the user is told to select a player
    // first.
    if (!m_document)
        return sb::fail(sb::notWrittenText(action::kRelink, sb::player::kSelectPlayerFirst));
    // With no player shown the document says so before any box is read.
    const auto numbers = m_document->shown() ? readNumbers() : FaceAndHair();
    // A box that cannot be read keeps the document from being called, and its error takes the same
    // way out as a refusal by the document.
    const sb::EditResult applied =
        numbers ? m_document->relink(numbers->face, numbers->hair) : numbers.takeError();
    if (!applied)
        return applied.error().message([this](const sb::FieldError& refused) {
            // The refused field picks the box to hand to refuseBox; a field that is neither face
            // nor hair goes with no box.
            QLineEdit* box = refused.field == kFaceField   ? m_face
                             : refused.field == kHairField ? m_hair
                                                           : nullptr;
            return refuseBox(action::kRelink, refused, sb::fieldCaption(refused.field), box);
        });
    // Reached only on success, so after a refusal the typed texts still count as changed.
    m_marks->remember();
    return {};
}

// Stops at the first box that fails: with a typo in both, only the face is reported.
sb::Result<FaceRelinkFrame::FaceAndHair, sb::FieldError> FaceRelinkFrame::readNumbers() const
{
    const auto face = readNumberBox(m_face, kFaceField);
    if (!face)
        return face.takeError();
    const auto hair = readNumberBox(m_hair, kHairField);
    if (!hair)
        return hair.takeError();
    return FaceAndHair{*face, *hair};
}

bool FaceRelinkFrame::hasPendingEdit() const
{
    // Texts equal to the remembered ones settle it without reading any number.
    if (!m_document || !m_marks->anyDiffers())
        return false;
    const auto numbers = readNumbers();
    // A text that cannot be read counts as pending, as Relink would refuse it. Readable numbers
    // count only if the document finds them different from the shown player's.
    return !numbers || m_document->differsFromShown(numbers->face, numbers->hair);
}

} // namespace sb
