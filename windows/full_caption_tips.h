#pragma once

#include <span>

class QWidget;

namespace sb {

struct FullCaption
{
    const char* control; // objectName
    const char* caption; // the English caption, which a language may shorten
};

// The captions of the main window and of the team window that have least room beside them.
extern const std::span<const FullCaption> kMainWindowFullCaptions;
extern const std::span<const FullCaption> kTeamWindowFullCaptions;

// The main window and the team window keep the places of their controls in every language, so a
// language may shorten a caption there ("Anwenden" for "Apply Changes"): such a control of `window`
// then gets the full caption as its tool tip. English shows every caption whole and gets none.
void tipShortenedCaptions(QWidget* window, std::span<const FullCaption> captions);

} // namespace sb
