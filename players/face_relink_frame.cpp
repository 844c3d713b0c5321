/*
 * Sets up the face frame; relink returns success without writing.
 */
#include "players/face_relink_frame.h"

FaceRelinkFrame::FaceRelinkFrame(QWidget* parent) : QGroupBox(parent) {}

void FaceRelinkFrame::showFaceAndHair(QByteArrayView) {}

sb::Result<void> FaceRelinkFrame::relink() { return {}; }
