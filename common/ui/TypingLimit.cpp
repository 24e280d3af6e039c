#include "common/ui/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>
#include <limits>

namespace ruvel::ui {

namespace {

class TypingLimitValidator : public QValidator
{
public:
    TypingLimitValidator(QLineEdit *edit, int limit)
        : QValidator(edit), edit_(edit), limit_(limit), length_(edit->text().size())
    {
        // The text as it stands after each change, typed or set: what the next change is
        // measured against. The validator is asked before the edit takes a change.
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString &text) { length_ = text.size(); });
    }

    State validate(QString &input, int &) const override
    {
        // An edit asks about a text the program sets too; the program's texts are unmodified
        // (setting a text starts the edit's undo history afresh), and they are kept whole.
        if (input.size() <= limit_ || !edit_->isModified() || input.size() <= length_)
            return Acceptable;
        return Invalid;
    }

private:
    QLineEdit *edit_;
    qsizetype limit_;
    qsizetype length_;
};

} // namespace

void keepWholeTexts(QLineEdit *edit)
{
    edit->setMaxLength(std::numeric_limits<int>::max());
}

void limitTyping(QLineEdit *edit, int limit)
{
    keepWholeTexts(edit);
    edit->setValidator(new TypingLimitValidator(edit, limit));
}

} // namespace ruvel::ui
