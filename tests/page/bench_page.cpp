// Times the page build of a 50-frame image animation (2 MB images, 1 MB sounds, every frame
// with its own source files) against copying the same bytes with std::filesystem::copy_file,
// and against the bare copy loop the build stages with (copyFileTo), which shows what the
// build costs beyond its copying.
// Usage: bench_page [repetitions]   (the files go to the system's temporary directory)

#include "common/Error.h"
#include "common/FmxUtils.h"
#include "editor/document/Document.h"
#include "editor/page/AppletPage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// One run copies 50 * (2 + 1) = 150 MB. The three workspaces of a repetition exist side by side,
// so with the sources about 600 MB of temporary space is needed.
constexpr int kFrames = 50;
constexpr qint64 kImageBytes = 2 * 1024 * 1024;
constexpr qint64 kSoundBytes = 1 * 1024 * 1024;

QByteArray randomBytes(qint64 size, std::mt19937 &random)
{
    // The array starts uninitialized because the loop sets each byte. Random content hardly
    // compresses, so a compressing file system still has to store about the full size.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(random() & 0xFF);
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, since truncated sources would make the megabytes per
    // second wrong.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// A fresh workspace with its Image and Sound directories, ending with the separator.
QString freshWorkspace(const QString &root, const QString &name)
{
    // The callers create the workspace before they start their clock, so making directories is not
    // part of a measurement.
    QDir(root).mkpath(name + QStringLiteral("/Image"));
    QDir(root).mkpath(name + QStringLiteral("/Sound"));
    return QDir::toNativeSeparators(root + QLatin1Char('/') + name) + QDir::separator();
}

// Uses the steady clock, which a change of the system time does not move.
double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times nothing but BuildAppletPage(), with no player and no web page. An Error from the build
// passes through to main(), which ends the program with code 1.
double timePageBuild(const QString &root, const QString &name,
                     const std::vector<ruvel::FrameTexts> &frames)
{
    ruvel::DocumentValues values;
    values.kind = ruvel::AnimationKind::Image;
    values.userDirectory = freshWorkspace(root, name);
    values.frames = frames;
    qint32 staged = 0;
    QString htmlFile;
    const auto start = Clock::now();
    ruvel::BuildAppletPage(values, staged, htmlFile, ruvel::PageBuildOptions{QString(), false});
    const double elapsed = seconds(start);
    // Fewer staged images would mean fewer bytes copied, and the time could no longer be compared
    // with the two copy loops.
    if (staged != kFrames) {
        std::fprintf(stderr, "staged %d images, expected %d\n", staged, kFrames);
        std::exit(1);
    }
    return elapsed;
}

double timePlainCopy(const QString &root, const QString &name,
                     const std::vector<ruvel::FrameTexts> &frames)
{
    const fs::path ws = fs::path(freshWorkspace(root, name).toStdString());
    const auto start = Clock::now();
    // Frames are indexed from 0 but files are numbered from 1, giving the names the page build
    // uses. By default copy_file refuses an existing target, so the workspace name has to be new.
    for (int i = 0; i < kFrames; ++i) {
        const std::string n = std::to_string(i + 1);
        fs::copy_file(frames[i].image.toStdString(), ws / "Image" / ("Image" + n + ".gif"));
    }
    for (int i = 0; i < kFrames; ++i) {
        const std::string n = std::to_string(i + 1);
        fs::copy_file(frames[i].sound.toStdString(), ws / "Sound" / ("Sound" + n + ".au"));
    }
    return seconds(start);
}

// Writes the same names in the same order as timePlainCopy(), so the two differ in the copying
// function and in how paths are put together.
double timeCopyLoop(const QString &root, const QString &name,
                    const std::vector<ruvel::FrameTexts> &frames)
{
    const QString ws = freshWorkspace(root, name);
    const auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i)
        ruvel::copyFileTo(frames[i].image, ws + QStringLiteral("Image/Image%1.gif").arg(i + 1));
    for (int i = 0; i < kFrames; ++i)
        ruvel::copyFileTo(frames[i].sound, ws + QStringLiteral("Sound/Sound%1.au").arg(i + 1));
    return seconds(start);
}

// Takes a copy, so sorting leaves the caller's run order alone. Five values give index 2; four
// give the mean of indexes 1 and 2. At least one value is required, which main() ensures.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    // atoi() gives 0 for text that is not a number, and max() lifts that and negative numbers to
    // one run.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }
    const QString root = dir.path();

    // The fixed seed gives the same source bytes on each start of the program.
    std::mt19937 random(2024);
    QDir(root).mkpath(QStringLiteral("src"));
    std::vector<ruvel::FrameTexts> frames;
    for (int i = 1; i <= kFrames; ++i) {
        const QString base = QDir::toNativeSeparators(root + QStringLiteral("/src/"));
        ruvel::FrameTexts frame{base + QStringLiteral("picture%1.gif").arg(i),
                                base + QStringLiteral("noise%1.au").arg(i), QStringLiteral("300"),
                                QStringLiteral("10"), QStringLiteral("10")};
        writeFile(frame.image, randomBytes(kImageBytes, random));
        writeFile(frame.sound, randomBytes(kSoundBytes, random));
        frames.push_back(frame);
    }
    const double megabytes = kFrames * double(kImageBytes + kSoundBytes) / (1024 * 1024);
    std::printf("%d frames, %.0f MB per run, %d runs\n", kFrames, megabytes, repetitions);

    std::vector<double> build;
    std::vector<double> copy;
    std::vector<double> loop;
    try {
        for (int r = 0; r < repetitions; ++r) {
            // The run number makes the workspace names unique, so no run meets the files of
            // another.
            const QString tag = QString::number(r);
            // Alternate which one runs first, so neither always meets a busier disk.
            if (r % 2 == 0) {
                build.push_back(timePageBuild(root, QStringLiteral("build") + tag, frames));
                copy.push_back(timePlainCopy(root, QStringLiteral("copy") + tag, frames));
            } else {
                copy.push_back(timePlainCopy(root, QStringLiteral("copy") + tag, frames));
                build.push_back(timePageBuild(root, QStringLiteral("build") + tag, frames));
            }
            loop.push_back(timeCopyLoop(root, QStringLiteral("loop") + tag, frames));
            std::printf("run %d: page build %7.1f ms, copy_file %7.1f ms, copyFileTo %7.1f ms\n",
                        r + 1, build.back() * 1000, copy.back() * 1000, loop.back() * 1000);
            // Removal lies outside the timed parts and keeps disk use at one repetition's worth.
            for (const char *kind : {"/build", "/copy", "/loop"})
                QDir(root + QLatin1String(kind) + tag).removeRecursively();
        }
    } catch (const ruvel::Error &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    const double b = median(build);
    const double c = median(copy);
    // The medians are in seconds: 150 MB in 0.5 s prints as 500.0 ms and 300 MB/s.
    std::printf("median: page build %.1f ms (%.0f MB/s), copy_file %.1f ms (%.0f MB/s)\n", b * 1000,
                megabytes / b, c * 1000, megabytes / c);
    const double l = median(loop);
    std::printf("median: copyFileTo alone %.1f ms (%.0f MB/s)\n", l * 1000, megabytes / l);
    // Above 1 the build is slower: 1.20 means it takes 20 percent longer than the plain copy.
    std::printf("ratio page build / copy_file: %.2f\n", b / c);
    std::printf("ratio page build / copyFileTo: %.2f\n", b / l);
    return 0;
}
