#pragma once

#include "common/ui/testing/FakeServices.h"
#include "editor/window/RunEditor.h"
#include "editor/window/TForm1.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <memory>

// One editor window over scripted services, created with the program's own context (that of
// EditorProgram) but for the hooks that would reach past the window: closing it, Exit and Help
// are counted instead. Controls are found by their objectName, as people and other windows
// know them.
struct Editor
{
    ruvel::ui::testing::FakeServices fakes;
    ruvel::EditorProgram program;
    ruvel::DocumentRecord &record; // the program's one record
    ruvel::EditorContext context;  // what the window was created with
    int closed = 0;
    int exits = 0;
    QStringList helpFiles;
    std::unique_ptr<ruvel::TForm1> form;

    explicit Editor(const std::function<void(ruvel::EditorContext &)> &adjust = {},
                    const QString &programDirectory = QStringLiteral("/opt/Ruvel/"))
        : program(fakes.services(), {programDirectory, QString()}), record(program.record()),
          context(program.context())
    {
        context.editorClosed = [this] { ++closed; };
        context.exitProgram = [this] { ++exits; };
        context.showHelp = [this](const QString &file) { helpFiles << file; };
        if (adjust)
            adjust(context);
        form = std::make_unique<ruvel::TForm1>(context);
    }

    template <typename T = QWidget> T *get(const char *name) const
    {
        T *child = form->findChild<T *>(QString::fromLatin1(name));
        if (!child)
            qFatal("TForm1 has no %s named %s", T::staticMetaObject.className(), name);
        return child;
    }
    QLineEdit *edit(const char *name) const { return get<QLineEdit>(name); }
    QAbstractButton *button(const char *name) const { return get<QAbstractButton>(name); }
    QAction *action(const char *name) const { return get<QAction>(name); }
    bool enabled(const char *name) const
    {
        if (auto *item = form->findChild<QAction *>(QString::fromLatin1(name)))
            return item->isEnabled();
        return get(name)->isEnabled();
    }
    QString status() const { return get<QStatusBar>("StatusBar")->currentMessage(); }

    // The modes as the directory dialog and the project reader switch them.
    void makeImageDocument() const
    {
        form->DisableFileCommands();
        form->EnableImageGroup(true, ruvel::kBlack);
        form->EnableTextGroup(false, ruvel::kGray);
        form->enableCloseCurAnim();
        form->setEditorEnabled(true); // the directory dialog closes
    }
    void makeTextDocument() const
    {
        form->DisableFileCommands();
        form->EnableImageGroup(false, ruvel::kGray);
        form->EnableTextGroup(true, ruvel::kBlack);
        form->enableCloseCurAnim();
        form->setEditorEnabled(true); // the directory dialog closes
    }

    // Shown and active, for focus, keys and the pointer.
    bool showActive() const
    {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }
};
