// Two copies of the game's score-storing code record scores for the same player at once,
// each in its own process with its own registry object on the same file. Afterwards the
// stored table must hold the ten best of all scores of both copies and the web score record
// the best one: a lost store shows as a missing score. Prints the time per store.
//
//   build/bench/soak/bench_score_soak [scores per copy, default 1000]
#include "Registry.h"
#include "ScoreSaving.h"
#include "ScoreTable.h"
#include "WebScoreRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace pomble {

namespace {

constexpr int Slot = 1;
constexpr int Colours = 7;

// Copy `copy` (0 or 1) records the scores 1000 + 2 i + copy, i < count, in a shuffled order.
std::vector<qint32> scoresOf(int copy, int count)
{
    std::vector<qint32> scores;
    for (int i = 0; i < count; ++i)
        scores.push_back(1000 + 2 * i + copy);
    std::shuffle(scores.begin(), scores.end(), std::mt19937(4242 + copy));
    return scores;
}

int runCopy(const QString &path, int copy, int count)
{
    Registry registry(path);
    ScoreTable grid;
    grid.Load(registry, Slot);
    // Both copies have their table loaded before either stores a score.
    QFile in, out;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    out.write("ready\n");
    out.flush();
    in.readLine();
    const QDate today = QDate::currentDate();
    QElapsedTimer timer;
    timer.start();
    for (const qint32 score : scoresOf(copy, count)) {
        bool qualifies = true;
        WebScoreInput record;
        record.lastScore = score;
        record.countryName = QStringLiteral("Poland");
        record.countryCode = QStringLiteral("pl");
        record.userName = QStringLiteral("Kopia %1").arg(copy);
        record.userYear = QStringLiteral("1990");
        Zapisz_Wynik(qualifies, grid, registry, Slot, Colours, today, record);
    }
    std::fprintf(stderr, "copy %d: %d stores in %.0f ms, %.2f ms per store\n", copy, count,
                 double(timer.elapsed()), double(timer.elapsed()) / count);
    return 0;
}

} // namespace

} // namespace pomble

using namespace pomble;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], "--copy") == 0)
        return runCopy(QString::fromLocal8Bit(argv[2]), atoi(argv[3]), atoi(argv[4]));

    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    QProcess copies[2];
    for (int c = 0; c < 2; ++c) {
        copies[c].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copies[c].start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--copy"), path, QString::number(c), QString::number(count)});
    }
    for (QProcess &p : copies)
        if (!p.waitForReadyRead(-1) || p.readLine() != "ready\n") {
            std::printf("a copy did not start\n");
            return 1;
        }
    QElapsedTimer timer;
    timer.start();
    for (QProcess &p : copies)
        p.write("go\n");
    for (QProcess &p : copies)
        if (!p.waitForFinished(-1) || p.exitCode() != 0) {
            std::printf("a copy failed\n");
            return 1;
        }
    const double elapsed = double(timer.elapsed());

    std::vector<qint32> all = scoresOf(0, count);
    const std::vector<qint32> second = scoresOf(1, count);
    all.insert(all.end(), second.begin(), second.end());
    std::sort(all.begin(), all.end(), std::greater<>());
    Registry registry(path);
    ScoreTable stored;
    stored.Load(registry, Slot);
    int kept = 0, fromCopy[2] = {0, 0};
    for (int r = 0; r < ScoreTable::RowCount; ++r) {
        if (stored.Score(r) == all[std::size_t(r)])
            ++kept;
        ++fromCopy[stored.Score(r) % 2];
    }
    registry.OpenKey(Registry::PlayerKey(Slot), false);
    const qint32 best = WebScoreRecord::StoredBest(registry.ReadString(WebScoreRecord::ValueName(Colours)));
    registry.CloseKey();

    std::printf("%d scores stored by two copies at once in %.0f ms: %.2f ms per store overall\n", 2 * count,
                elapsed, elapsed / (2 * count));
    std::printf("stored table: %d of the 10 best scores kept (%d from copy 0, %d from copy 1), "
                "%d lost; web score record %d, best %d\n",
                kept, fromCopy[0], fromCopy[1], ScoreTable::RowCount - kept, best, all.front());
    return kept == ScoreTable::RowCount && best == all.front() ? 0 : 1;
}
