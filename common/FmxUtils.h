#pragma once

#include <QString>
#include <QtGlobal>

// Small file operations both programs use instead of copying or launching files themselves.
namespace ruvel {

// Bytes moved per read and write while copying.
constexpr qint64 kCopyBufferSize = 8192;

// Show codes as the desktop shell knows them.
constexpr int kShowNormal = 1;
constexpr int kShowMaximized = 3;

// The target CopyIntoDirectory writes: `destination` + separator + the source's file name when
// the destination is (or does not exist, and so counts as) a directory; otherwise the file name
// appended to the destination directly.
QString copyTargetPath(const QString &source, const QString &destination);

// Throws Error "<path> is not a regular file" when `path` exists but is a FIFO, a device, a
// socket or a directory: opening such a thing for reading would block the window or never end.
// A missing path passes; opening it reports that.
void requireRegularFile(const QString &path);

// Copies `source` into `destination` under the source's own file name. Throws Error
// "Cannot open file <source>" or "Cannot create file <target>".
void CopyIntoDirectory(const QString &source, const QString &destination);

// Copies `source` to exactly `target`, with the same loop and messages as CopyIntoDirectory.
void copyFileTo(const QString &source, const QString &target);

// True when every bit of `mask` is set in the path's attribute word (all bits for a path whose
// attributes cannot be read).
bool HasAttributes(const QString &path, quint16 mask);

// Runs `file`: a program is started with `parameters` as its one argument; any other file is
// opened by the desktop's default application. Texts are passed whole. Returns a shell-style
// code, above 32 on success.
int ShellOpen(const QString &file, const QString &parameters, const QString &directory,
              int showCommand);

} // namespace ruvel
