// Build-time tool: turns the 16 x 11 flags of Debian's famfamfam-flag-png into the game's
// 18 x 12 flags, one per alpha-2 code of the country list, and draws a neutral stand-in for
// codes the package has no flag for.
//
//   pomble_flag_generator <countries.txt> <16x11 flag folder> <output folder>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace pomble {

namespace {

constexpr int Width = 18;
constexpr int Height = 12;
constexpr int SourceWidth = 16;
constexpr int SourceHeight = 11;

// A plain banner with a small globe: reads as "some country" without claiming to be one.
void drawStandIn(QPainter &p)
{
    const int left = (Width - SourceWidth) / 2;
    const int top = (Height - SourceHeight) / 2;
    const QRectF field(left, top, SourceWidth, SourceHeight);

    QLinearGradient shade(field.topLeft(), field.bottomLeft());
    shade.setColorAt(0.0, QColor(0xf1, 0xf3, 0xf6));
    shade.setColorAt(1.0, QColor(0xc9, 0xd0, 0xd8));
    p.fillRect(field, shade);

    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(left + SourceWidth / 2.0, top + SourceHeight / 2.0);
    const qreal r = 3.7;
    QRadialGradient sea(centre - QPointF(1.2, 1.2), 2 * r);
    sea.setColorAt(0.0, QColor(0x7f, 0xaa, 0xd6));
    sea.setColorAt(1.0, QColor(0x2f, 0x5f, 0x96));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(centre, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xe6, 0xee, 0xf6, 0xd0), 0.8));
    p.drawEllipse(centre, r * 0.42, r - 0.3);
    p.drawLine(QPointF(centre.x() - r + 0.4, centre.y()), QPointF(centre.x() + r - 0.4, centre.y()));
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setPen(QColor(0x8a, 0x94, 0x9e));
    p.drawRect(QRect(left, top, SourceWidth - 1, SourceHeight - 1));
}

QImage makeFlag(const QImage &source)
{
    QImage out(Width, Height, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    if (source.isNull()) {
        drawStandIn(p);
    } else {
        // A few of the package's flags are not 16 x 11 (square or narrower ones): centre
        // whatever size they have, scaled down only when they would not fit.
        QImage flag = source;
        if (flag.width() > Width || flag.height() > Height)
            flag = flag.scaled(Width, Height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage((Width - flag.width()) / 2, (Height - flag.height()) / 2, flag);
    }
    p.end();
    return out;
}

bool writePng(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

} // namespace pomble

using namespace pomble;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        err << "usage: pomble_flag_generator <countries.txt> <flag folder> <output folder>\n";
        return 2;
    }
    QFile list(args[1]);
    if (!list.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args[1] << "\n";
        return 1;
    }
    const QDir sourceDir(args[2]);
    const QDir outDir(args[3]);
    if (!QDir().mkpath(outDir.path())) {
        err << "cannot create " << outDir.path() << "\n";
        return 1;
    }

    QStringList standIns;
    const QStringList lines = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.trimmed().split(QLatin1Char(';'));
        if (fields.size() != 4)
            continue;
        const QString code = fields[1].toLower();
        const QImage source(sourceDir.filePath(code + QStringLiteral(".png")));
        if (source.isNull())
            standIns << code;
        if (!writePng(makeFlag(source), outDir.filePath(code + QStringLiteral(".png")))) {
            err << "cannot write the flag of " << code << "\n";
            return 1;
        }
    }
    if (!standIns.isEmpty())
        QTextStream(stdout) << "stand-in flags for: " << standIns.join(QLatin1Char(' ')) << "\n";
    return 0;
}
