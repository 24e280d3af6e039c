#pragma once

#include <QString>
#include <QStringList>

namespace ruvel {

// The two browsers a page can be previewed in; the number is each one's line in "browser.txt".
enum class Browser { Netscape = 1, InternetExplorer = 2 };

// Where "browser.txt" lives for the shipped files in `dataDirectory` (ending with the separator):
// in that folder when a writable browser.txt is already there or the folder is writable (the
// medium, a copied installation), else in the user's settings folder, which is created here so
// the first write can make the file. Reading and writing use the same place.
QString browserFilePath(const QString &dataDirectory);

// "browser.txt" (see browserFilePath): line 1 the Netscape Navigator program, line 2 the
// Microsoft Internet Explorer program, each line ended by CR LF. A line the file lacks reads
// as empty. Every failure throws Error.
class BrowserLocations
{
public:
    explicit BrowserLocations(const QString &dataDirectory);

    const QString &path() const { return path_; }
    bool exists() const;

    // The location of one browser; empty when the file or the line is missing.
    QString location(Browser browser) const;
    // Line 1 or 2, empty when missing.
    QString line(int number) const;

    // Replaces the whole file with `lines`, each ended by CR LF, then clears its attributes.
    // The new file is written completely before it takes the old one's place, so a failure
    // leaves the previous file as it was.
    void write(const QStringList &lines) const;

private:
    QString path_;
};

} // namespace ruvel
