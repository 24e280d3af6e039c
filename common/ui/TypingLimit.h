#pragma once

class QLineEdit;

namespace ruvel::ui {

// An edit's length limit as a program needs it: the user cannot type the text longer than
// `limit` characters, but a text the program sets (read from a file, shown from the frame table)
// is kept whole, however long. QLineEdit's own maxLength cuts program texts too, and even
// without one it cuts every text to 32,767 characters; so the edit gets no maxLength and a
// validator that refuses only a typed change that makes the text longer than both the limit
// and what it held before. Typing into a longer text the program set can shorten it, never
// lengthen it.
void limitTyping(QLineEdit *edit, int limit);

// Lifts QLineEdit's default cut at 32,767 characters, so a program text of any length stays
// whole in an edit that has no limit of its own.
void keepWholeTexts(QLineEdit *edit);

} // namespace ruvel::ui
