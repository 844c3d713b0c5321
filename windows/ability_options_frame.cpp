#include "windows/ability_options_frame.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>

namespace sb {

using namespace sb::player;

namespace {

// Placed for the frame's size inside the ability panel (see AbilityPanel).
constexpr int kLeftColumnX = 16;
constexpr int kRightColumnX = 216;
constexpr int kFirstRowY = 24;
constexpr int kRowStep = 23;
constexpr int kBoxWidth = 170;
constexpr int kBoxHeight = 20;
constexpr int kCloseSide = 22;
constexpr int kCloseMargin = 8;
constexpr int kCloseTop = 24;
constexpr int kClosePointSize = 12;

} // namespace

SpecialOptionsFrame::SpecialOptionsFrame(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("framespecial"));
    setTitle(tr("Special Options"));
    // It lies over the panel's own boxes, which must not show through.
    setAutoFillBackground(true);
    addCheckBoxColumn(this, kSpecialLeftColumn, QRect(kLeftColumnX, kFirstRowY, kBoxWidth, kBoxHeight),
                      kRowStep, m_boxes);
    addCheckBoxColumn(this, kSpecialRightColumn, QRect(kRightColumnX, kFirstRowY, kBoxWidth, kBoxHeight),
                      kRowStep, m_boxes);

    // The record has no place for "Penalties": the box is shown, but cannot be ticked and forgotten.
    QCheckBox* penalties = checkBox(Flag::Penalties);
    penalties->setEnabled(false);
    penalties->setToolTip(tr("The player file has no place for Penalties, so it cannot be set here."));

    for (const SpecialBit& bit : kSpecialBits) {
        connect(checkBox(bit.flag), &QCheckBox::toggled, this,
                [this, weight = bit.weight](bool checked) { m_specialSum += checked ? weight : -weight; });
    }

    m_shape = new QFrame(this);
    m_shape->setObjectName(QStringLiteral("Shape1"));
    m_shape->setFrameShape(QFrame::Box);
    m_shape->setLineWidth(1);
    m_shape->resize(kCloseSide, kCloseSide);
    m_close = new QLabel(QStringLiteral("X"), m_shape);
    m_close->setObjectName(QStringLiteral("Label16"));
    m_close->setAlignment(Qt::AlignCenter);
    // Only weight and size are set, so the family still comes from the window.
    QFont bold;
    bold.setBold(true);
    bold.setPointSize(kClosePointSize);
    m_close->setFont(bold);
    m_close->setGeometry(0, 0, kCloseSide, kCloseSide);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->installEventFilter(this);
}

bool SpecialOptionsFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_close && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        hide();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void SpecialOptionsFrame::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    m_shape->move(width() - kCloseSide - kCloseMargin, kCloseTop);
}

} // namespace sb
