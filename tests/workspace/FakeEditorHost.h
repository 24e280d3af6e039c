/*
 * Replaces the editor with plain public fields that a test sets beforehand and reads afterwards.
 * Commands and releases add their name, with any arguments, to `calls`, so their order can be
 * compared as a list of strings; directory changes go to `directoryTexts` instead, so the order
 * between the two lists is not kept.
 */
#pragma once

#include "editor/workspace/EditorHost.h"

#include <QStringList>
#include <QWidget>

// An editor window stand-in for the output directory dialog: it keeps the state the dialog
// reads and records every call that changes the editor.
class FakeEditorHost : public ruvel::EditorHost
{
public:
    // editorWidget hands out this member's address, so the fake must outlive whatever uses that
    // widget.
    QWidget window;
    QString directory;
    QStringList directoryTexts; // every text UserDirectory received, in order
    bool imageDown = false;
    bool textDown = false;
    bool enabled = true;
    QStringList calls;

    QWidget *editorWidget() override { return &window; }
    QString userDirectory() const override { return directory; }
    void setUserDirectory(const QString &text) override
    {
        directory = text;
        directoryTexts << text;
    }
    bool newImageDown() const override { return imageDown; }
    bool newTextDown() const override { return textDown; }
    void releaseNewImage() override
    {
        // The flag drops before the call is noted, so newImageDown reports false from here on.
        imageDown = false;
        calls << QStringLiteral("releaseNewImage");
    }
    void releaseNewText() override
    {
        textDown = false;
        calls << QStringLiteral("releaseNewText");
    }
    void setEditorEnabled(bool on) override
    {
        enabled = on;
        // The bool is written as a number: switching off records "setEditorEnabled(0)".
        calls << QStringLiteral("setEditorEnabled(%1)").arg(on);
    }
    bool editorEnabled() const override { return enabled; }
    void DisableFileCommands() override { calls << QStringLiteral("DisableFileCommands"); }
    void EnableImageGroup(bool on, ruvel::ColorValue color) override
    {
        calls << QStringLiteral("EnableImageGroup(%1,%2)").arg(on).arg(color);
    }
    void EnableTextGroup(bool on, ruvel::ColorValue color) override
    {
        calls << QStringLiteral("EnableTextGroup(%1,%2)").arg(on).arg(color);
    }
    void enableCloseCurAnim() override { calls << QStringLiteral("enableCloseCurAnim"); }
};
