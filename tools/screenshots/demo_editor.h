#pragma once

#include "windows/prompts.h"

namespace sb {
class MainWindow;
}

// Answers of a user working in the demo game folder that is the working directory: each file asked
// for is the one there, questions are shown, and a warning is printed and clears `quiet`.
sb::Prompts demoPrompts(bool& quiet);
// The answer to a question with choices: what an earlier run left is discarded, else the last choice.
int demoChoice(QWidget* parent, const QString& text, const QStringList& choices);
// File, Open and then Load, once the unpacks have ended, as a user waits for the Load button.
void openAndLoad(sb::MainWindow& window);
// Runs the event loop for a while.
void waitFor(int milliseconds);
