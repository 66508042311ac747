// Writes the seed corpora from the programs' own code: a registry, a saved game and a proof
// after a short real game, replies of the shape the score server sends. Run by hand after a change of
// a file format: make_seeds <tests/fuzz/corpus>.

#include "ErrorReportingApplication.h"
#include "GameProof.h"
#include "ScoreSend.h"
#include "StartUp.h"
#include "UserDialogs.h"
#include "WebScoreRecord.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace pomble {

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Presses the first group of two or more it finds and lets the move run to its end.
bool playOneMove(TForm1 &form)
{
    pomble::Game &g = form.game();
    for (int c = 1; c <= g.position().ColumnCount; ++c)
        for (int r = 1; r <= g.position().RowCount; ++r) {
            const int kind = g.cell(c, r).Kind;
            if (kind == pomble::KindEmpty || kind == pomble::KindBomb)
                continue;
            const bool pair = (c < g.position().ColumnCount && g.cell(c + 1, r).Kind == kind) ||
                              (r < g.position().RowCount && g.cell(c, r + 1).Kind == kind);
            if (!pair)
                continue;
            g.DXDrawMouseUp(pomble::MouseButton::Left, g.drawing().Board.Left + 8 + (c - 1) * 43 + 10,
                            g.drawing().Board.Top + 8 + (r - 1) * 43 + 10);
            QElapsedTimer t;
            t.start();
            while (g.drawing().AnimPhase != 1 && t.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            form.DXTimerTimer();
            form.DXTimerTimer();
            return true;
        }
    return false;
}

} // namespace

} // namespace pomble

using namespace pomble;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <corpus folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    QDir().mkpath(home.path() + "/data/Pomble");
    QApplication app(argc, argv);
    ErrorReportingApplication::setReporter([](const QString &) {});
    UserDialogs::setAskHandler([](const QString &, const QString &, UserDialogs::Buttons) { return true; });
    UserDialogs::setOpenHandler([](const QString &) {});
    const QString corpus = QString::fromLocal8Bit(argv[1]);

    {
        GameWindows w(home.path() + "/program/");
        w.FrmSet.FormCreate();
        w.FormUser.FormCreate();
        w.Form1.ZmienGrafTimer();
        for (int i = 0; i < 6; ++i)
            playOneMove(w.Form1);
        // The game's proof as it would go to the server, and the same with a press on a
        // column outside the board.
        if (auto proof = w.Form1.game().proof()) {
            write(corpus + "/fuzz_proof/six-moves.txt", QByteArray::fromStdString(ProofText(*proof)));
            proof->presses.push_back({20, 1});
            write(corpus + "/fuzz_proof/refused-press.txt", QByteArray::fromStdString(ProofText(*proof)));
        }
        w.Form1.close();
    }
    write(corpus + "/fuzz_registry/after-first-game.reg",
          readAll(home.path() + "/config/Pomble/registry.reg"));
    write(corpus + "/fuzz_savedgame/after-six-moves.cls",
          readAll(home.path() + "/data/Pomble/Users/Save1.cls"));
    write(corpus + "/fuzz_photo/default-photo.jpg", readAll(QStringLiteral(":/players/default-photo.jpg")));
    write(corpus + "/fuzz_ballset/builtin.png", readAll(QStringLiteral(":/balls/builtin.png")));
    write(corpus + "/fuzz_ballset/symbols.png", readAll(QStringLiteral(":/balls/symbols.png")));

    // A fetch reply as the server sends it: a UTF-8 mark, 999 score lines, the online count;
    // the first four bytes are the running score the list is placed around.
    QByteArray fetch("\x10\x27\x00\x00\xEF\xBB\xBF", 7);
    for (int place = 1; place <= 999; ++place) {
        const bool real = place <= 3;
        fetch += QByteArray::number(place) + ',' + QByteArray::number(real ? 30000 - place * 100 : 0) + ',' +
                 (real ? QByteArray("Zażółć") : QByteArray("------")) + ",0," + (real ? "pl" : "") + ",0\r\n";
    }
    fetch += "2\r\n";
    write(corpus + "/fuzz_replies/fetch.txt", fetch);
    write(corpus + "/fuzz_replies/send-error.txt", QByteArray("\0\0\0\0\xEF\xBB\xBF"
                                                              "error:za ma\xC5\x82o punkt\xC3\xB3w",
                                                              27));
    write(corpus + "/fuzz_replies/send-ok.txt", QByteArray("\0\0\0\0OK", 6));

    // Send bodies as the game builds them, with the content-type byte the server target reads
    // first: records of two levels, with the default photo, one of them a name in any script.
    WebScoreInput input;
    input.lastScore = 4321;
    input.levelIndex = 1;
    input.countryName = QStringLiteral("Poland");
    input.countryCode = QStringLiteral("PL");
    input.userName = QStringLiteral("Zażółć");
    input.userYear = QStringLiteral("1980");
    input.photo = QImage(QStringLiteral(":/players/default-photo.jpg"));
    pomble::TWebScoreRecords records;
    records.WWWScore5 = WebScoreRecord::Build(input);
    input.levelIndex = 2;
    input.lastScore = 99;
    input.userName = QStringLiteral("<script>alert(1)</script>");
    records.WWWScore3 = WebScoreRecord::Build(input);
    write(corpus + "/fuzz_server_send/game-body.txt",
          QByteArray(1, '\0') + pomble::BuildSendBody(records, QStringLiteral("0A1B2C3D4E5F")));
    write(corpus + "/fuzz_server_query/fetch.txt", "level=1&m=0A1B2C3D4E5F");
    write(corpus + "/fuzz_server_query/toplist.txt", "country=pl&level=2&filter=all");
    return 0;
}
