/*
 * Supplies an image animation and a text animation, each both as DocumentValues and as the lines
 * of the project file it is saved to. The two forms have to stay in step: tests save the values
 * and compare the bytes with crlf() of the lines, so a change to one needs the same change in the
 * other. replaced() alters a single line, either to damage a file or to put in a directory known
 * only at run time, and describe() turns a document into text for comparison.
 */
#pragma once

#include "editor/document/Document.h"

#include <QByteArray>
#include <QMetaType>
#include <QStringList>

// Two documents as an editor window would hand them over, and the files they give.
namespace ruvel::testing {

// Lines joined into file bytes, each ended by CR LF.
inline QByteArray crlf(const QStringList &lines)
{
    // The lines "a" and "b" give "a\r\nb\r\n", and an empty list gives no bytes. The text goes
    // through the local 8-bit encoding, so the bytes of characters outside ASCII can depend on the
    // platform; the samples here keep to ASCII.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLocal8Bit() + "\r\n";
    return bytes;
}

// The lines with line `line` (counted from 1) replaced by `text`.
inline QStringList replaced(QStringList lines, int line, const QString &text)
{
    lines[line - 1] = text;
    return lines;
}

// Three frames, sounds on the first and the last.
inline DocumentValues imageDocument()
{
    DocumentValues v;
    v.kind = AnimationKind::Image;
    v.userDirectory = QStringLiteral("/work/anim/");
    v.pageBackColor = 16711680;
    // Derived from the same number as the colour above, as is done for the applet colour below;
    // change both together.
    v.pageColorText = pageColorText(16711680);
    v.pageBackImage = QStringLiteral("/media/back.gif");
    v.appletWidth = QStringLiteral("200");
    v.appletHeight = QStringLiteral("120");
    v.hSpacing = QStringLiteral("5");
    v.vSpacing = QStringLiteral("6");
    v.alignment = QStringLiteral("absmiddle");
    v.alignmentIndex = 2;
    v.appletBackColor = 255;
    v.appletColorText = appletColorText(255);
    v.duration = DurationChoice::Repeat;
    v.repeatTime = QStringLiteral("5");
    v.url = QStringLiteral("http://example.com/next.html");
    v.frames = {{QStringLiteral("/media/a.gif"), QStringLiteral("/media/a.au"),
                 QStringLiteral("300"), QStringLiteral("10"), QStringLiteral("20")},
                {QStringLiteral("/media/b.gif"), QString(), QStringLiteral("150"),
                 QStringLiteral("30"), QStringLiteral("40")},
                {QStringLiteral("/media/c.jpg"), QStringLiteral("/media/c.au"),
                 QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0")}};
    return v;
}

inline const QStringList imageLines = {
    QStringLiteral("{DO NOT MODIFY THIS FILE MANUALLY}"),
    QStringLiteral("200"),
    QStringLiteral("120"),
    QStringLiteral("5"),
    QStringLiteral("6"),
    QStringLiteral("2"),
    QStringLiteral("255"),
    QStringLiteral("25"),
    QStringLiteral("http://example.com/next.html"),
    QStringLiteral("16711680"),
    QStringLiteral("/media/back.gif"),
    QStringLiteral("/work/anim/"),
    QStringLiteral("3"),
    QStringLiteral("/media/a.gif"),
    QStringLiteral("/media/a.au"),
    QStringLiteral("300"),
    QStringLiteral("10"),
    QStringLiteral("20"),
    QStringLiteral("/media/b.gif"),
    QStringLiteral("0"),
    QStringLiteral("150"),
    QStringLiteral("30"),
    QStringLiteral("40"),
    QStringLiteral("/media/c.jpg"),
    QStringLiteral("/media/c.au"),
    QStringLiteral("100"),
    QStringLiteral("0"),
    QStringLiteral("0"),
};

// A text animation with the colours never chosen, no link, no background image and the initial
// alignment text never picked from the list (it saves as the entry it shows).
inline DocumentValues textDocument()
{
    DocumentValues v;
    v.kind = AnimationKind::Text;
    v.userDirectory = QStringLiteral("/work/text/");
    v.duration = DurationChoice::Stop;
    v.stopTime = QStringLiteral("30");
    v.text = QStringLiteral("Hello, Ruvel!");
    v.textSoundFile = QStringLiteral("/media/t.au");
    v.fontName = QStringLiteral("Arial");
    v.fontSize = 24;
    v.fontColor = 32768;
    v.fontStyle = QStringLiteral("Italic");
    v.multiColor = QStringLiteral("Model 2");
    v.charWidth = QStringLiteral("12");
    v.textDelay = QStringLiteral("80");
    v.eth = true;
    v.etv = false;
    return v;
}

inline const QStringList textLines = {
    QStringLiteral("{DO NOT MODIFY THIS FILE MANUALLY}"),
    QStringLiteral("150"),
    QStringLiteral("100"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("12632256"),
    QStringLiteral("330"),
    QStringLiteral("0"),
    QStringLiteral("12632256"),
    QStringLiteral("none"),
    QStringLiteral("/work/text/"),
    QStringLiteral("Hello, Ruvel!"),
    QStringLiteral("/media/t.au"),
    QStringLiteral("Arial"),
    QStringLiteral("24"),
    QStringLiteral("32768"),
    QStringLiteral("3"),
    QStringLiteral("Model 2"),
    QStringLiteral("12"),
    QStringLiteral("80"),
    QStringLiteral("1"),
    QStringLiteral("0"),
};

// Every value of a document as "name=value" lines, for comparisons that show what differs.
inline QStringList describe(const DocumentValues &v)
{
    const auto number = [](auto n) { return QString::number(n); };
    // A value left out of this list could differ between two documents without a comparison
    // noticing, so a new member of DocumentValues needs an entry here.
    QStringList d = {
        QStringLiteral("kind=") + number(int(v.kind)),
        QStringLiteral("userDirectory=") + v.userDirectory,
        QStringLiteral("pageBackColor=") + number(v.pageBackColor),
        QStringLiteral("pageColorText=") + v.pageColorText,
        QStringLiteral("pageBackImage=") + v.pageBackImage,
        QStringLiteral("appletWidth=") + v.appletWidth,
        QStringLiteral("appletHeight=") + v.appletHeight,
        QStringLiteral("hSpacing=") + v.hSpacing,
        QStringLiteral("vSpacing=") + v.vSpacing,
        QStringLiteral("alignment=") + v.alignment,
        QStringLiteral("alignmentIndex=") + number(v.alignmentIndex),
        QStringLiteral("appletBackColor=") + number(v.appletBackColor),
        QStringLiteral("appletColorText=") + v.appletColorText,
        QStringLiteral("duration=") + number(int(v.duration)),
        QStringLiteral("repeatTime=") + v.repeatTime,
        QStringLiteral("stopTime=") + v.stopTime,
        QStringLiteral("url=") + v.url,
        QStringLiteral("text=") + v.text,
        QStringLiteral("textSoundFile=") + v.textSoundFile,
        QStringLiteral("fontName=") + v.fontName,
        QStringLiteral("fontSize=") + number(v.fontSize),
        QStringLiteral("fontColor=") + number(v.fontColor),
        QStringLiteral("fontStyle=") + v.fontStyle,
        QStringLiteral("multiColor=") + v.multiColor,
        QStringLiteral("charWidth=") + v.charWidth,
        QStringLiteral("textDelay=") + v.textDelay,
        QStringLiteral("eth=") + number(int(v.eth)),
        QStringLiteral("etv=") + number(int(v.etv)),
    };
    // Frames come last because their number varies; the entries above keep their places in every
    // list.
    for (const FrameTexts &f : v.frames)
        d << QStringLiteral("frame=") + QStringList{f.image, f.sound, f.delay, f.x, f.y}.join(u'|');
    return d;
}

} // namespace ruvel::testing

// Makes the type usable in a QVariant and as a Qt Test data column. The macro specialises a global
// template, so it has to stand outside the namespace and use the qualified name.
Q_DECLARE_METATYPE(ruvel::DocumentValues)
