#include "Photo.h"

#include "Balls.h"
#include "Canvas.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pomble {

namespace gen {

void paintMascot(QPainter &p, QPointF c, double r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A soft shadow on the ground it stands on.
    QRadialGradient shadow(c + QPointF(0, r * 1.02), r * 0.8);
    shadow.setColorAt(0.0, QColor(20, 40, 80, 70));
    shadow.setColorAt(1.0, QColor(20, 40, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0, r * 1.02), r * 0.8, r * 0.18);

    paintBall(p, c, r, ballColour(2));

    const QColor eyeInk(40, 26, 20);
    for (int side = -1; side <= 1; side += 2) {
        const QPointF eye = c + QPointF(side * r * 0.3, -r * 0.08);
        p.setBrush(QColor(255, 255, 255));
        p.setPen(QPen(QColor(120, 70, 10, 160), qMax(0.8, r * 0.02)));
        p.drawEllipse(eye, r * 0.17, r * 0.21);
        p.setPen(Qt::NoPen);
        p.setBrush(eyeInk);
        const QPointF pupil = eye + QPointF(side * -r * 0.02, r * 0.04);
        p.drawEllipse(pupil, r * 0.09, r * 0.11);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(pupil + QPointF(-r * 0.035, -r * 0.045), r * 0.035, r * 0.035);
        // Rosy cheeks.
        QRadialGradient cheek(c + QPointF(side * r * 0.52, r * 0.22), r * 0.16);
        cheek.setColorAt(0.0, QColor(255, 110, 90, 150));
        cheek.setColorAt(1.0, QColor(255, 110, 90, 0));
        p.setBrush(cheek);
        p.drawEllipse(c + QPointF(side * r * 0.52, r * 0.22), r * 0.16, r * 0.12);
    }

    QPainterPath smile;
    smile.moveTo(c + QPointF(-r * 0.34, r * 0.24));
    smile.cubicTo(c + QPointF(-r * 0.2, r * 0.56), c + QPointF(r * 0.2, r * 0.56),
                  c + QPointF(r * 0.34, r * 0.24));
    smile.cubicTo(c + QPointF(r * 0.16, r * 0.34), c + QPointF(-r * 0.16, r * 0.34),
                  c + QPointF(-r * 0.34, r * 0.24));
    p.setPen(QPen(eyeInk, qMax(1.0, r * 0.045), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 40, 30));
    p.drawPath(smile);
    p.restore();
}

QImage defaultPhoto()
{
    QImage image(120, 120, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, 120);
    ground.setColorAt(0.0, QColor(236, 246, 255));
    ground.setColorAt(0.7, QColor(206, 228, 248));
    ground.setColorAt(1.0, QColor(188, 216, 242));
    p.fillRect(image.rect(), ground);
    QRadialGradient halo(60, 52, 58);
    halo.setColorAt(0.0, QColor(255, 255, 255, 200));
    halo.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), halo);
    paintMascot(p, QPointF(60, 57), 44);
    p.end();
    return image;
}

bool writeDefaultPhoto(const QString &outDir)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!defaultPhoto().save(&buffer, "JPG"))
        return false;
    return writeFile(outDir + "/players/default-photo.jpg", bytes);
}

} // namespace gen

} // namespace pomble
