#include "GameMessageBox.h"

#include "DesignedButton.h"
#include "TVqPngButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace pomble {

namespace {

constexpr double Radius = 16;
constexpr double Edge = 4;
const QSize ButtonSize(112, 36);

QPainterPath plateOutline(const QRectF &r)
{
    QPainterPath path;
    path.addRoundedRect(r, Radius, Radius);
    return path;
}

QString buttonCaption(GameMessageBox::Answer a)
{
    switch (a) {
    case GameMessageBox::Answer::Ok: return QStringLiteral("OK");
    case GameMessageBox::Answer::Yes: return QCoreApplication::translate("GameMessageBox", "Tak");
    case GameMessageBox::Answer::No: return QCoreApplication::translate("GameMessageBox", "Nie");
    }
    return {};
}

QString buttonName(GameMessageBox::Answer a)
{
    switch (a) {
    case GameMessageBox::Answer::Ok: return QStringLiteral("BtnOk");
    case GameMessageBox::Answer::Yes: return QStringLiteral("BtnYes");
    case GameMessageBox::Answer::No: return QStringLiteral("BtnNo");
    }
    return {};
}

} // namespace

GameMessageBox::GameMessageBox(QWidget *owner, const QString &caption, const QString &text,
                               QList<Answer> buttons, Answer defaultAnswer)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      answer_(buttons.contains(Answer::No) ? Answer::No : defaultAnswer), default_(defaultAnswer),
      escape_(buttons.contains(Answer::No) ? Answer::No : defaultAnswer)
{
    setObjectName(QStringLiteral("GameMessageBox"));
    // A window that stays on top would cover a box of the normal layer.
    if (owner && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    const QString title = programTitle();
    setWindowTitle(caption.isEmpty() || caption == title ? title : caption + QStringLiteral(" - ") + title);

    auto *heading = new QLabel(caption.isEmpty() ? title : caption, this);
    heading->setObjectName(QStringLiteral("Caption"));
    QFont headingFont = designedCaptionFont();
    headingFont.setPixelSize(22);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("color: rgb(28, 58, 150); background: transparent"));

    auto *message = new QLabel(text, this);
    message->setObjectName(QStringLiteral("Text"));
    QFont textFont(QStringLiteral("Comic Sans MS"));
    textFont.setPixelSize(16);
    message->setFont(textFont);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->setStyleSheet(QStringLiteral("color: rgb(20, 30, 70); background: transparent"));
    // Short texts keep one line; long ones wrap at a width that still reads as a box.
    const int oneLine = message->fontMetrics().horizontalAdvance(text);
    message->setMinimumWidth(std::clamp(oneLine + 8, 260, 460));

    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    row->addStretch();
    for (Answer a : buttons) {
        TVqPngButton *b = makeDesignedButton(this, buttonName(a), QStringLiteral(":/dialog/Button"),
                                             QRect(QPoint(), ButtonSize), buttonCaption(a));
        b->setFixedSize(ButtonSize);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &TVqPngButton::OnClick, this, [this, a] { finish(a); });
        // The keyboard starts on the answer Enter gives.
        if (a == defaultAnswer)
            b->setFocus();
        row->addWidget(b);
    }
    row->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 18, 30, 20);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addWidget(message);
    layout->addSpacing(4);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString GameMessageBox::programTitle()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

QWidget *GameMessageBox::ownerFor(QWidget *parent)
{
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible() && !active->windowFlags().testFlag(Qt::Popup))
        return active;
    if (parent)
        return parent->window();
    return QApplication::activeModalWidget();
}

GameMessageBox::Answer GameMessageBox::ask()
{
    exec();
    giveBackFocus(parentWidget());
    return answer_;
}

void GameMessageBox::giveBackFocus(QWidget *owner)
{
    // Without a window manager nobody else hands the keyboard back.
    if (owner && owner->window()->isVisible())
        owner->window()->activateWindow();
}

void GameMessageBox::finish(Answer a)
{
    answer_ = a;
    done(a == Answer::No ? QDialog::Rejected : QDialog::Accepted);
}

void GameMessageBox::reject() { finish(escape_); }

void GameMessageBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: finish(default_); break;
    case Qt::Key_Escape: finish(escape_); break;
    default: QDialog::keyPressEvent(event);
    }
}

void GameMessageBox::mousePressEvent(QMouseEvent *event)
{
    dragging_ = event->button() == Qt::LeftButton;
    dragOrigin_ = event->position().toPoint();
}

void GameMessageBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_ || event->buttons() != Qt::LeftButton) {
        dragging_ = false;
        return;
    }
    move(pos() + event->position().toPoint() - dragOrigin_);
}

void GameMessageBox::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    setMask(QRegion(plateOutline(QRectF(rect())).toFillPolygon().toPolygon()));
}

void GameMessageBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all = QRectF(rect());
    const QPainterPath outer = plateOutline(all);
    const QPainterPath inner = [&] {
        QPainterPath path;
        path.addRoundedRect(all.adjusted(Edge, Edge, -Edge, -Edge), Radius - Edge, Radius - Edge);
        return path;
    }();

    QLinearGradient cream(all.topLeft(), all.bottomLeft());
    cream.setColorAt(0.0, QColor(255, 250, 230));
    cream.setColorAt(1.0, QColor(246, 230, 186));
    p.setPen(Qt::NoPen);
    p.setBrush(cream);
    p.drawPath(outer);

    QLinearGradient gold(all.topLeft(), all.bottomRight());
    gold.setColorAt(0.0, QColor(255, 236, 160));
    gold.setColorAt(0.3, QColor(214, 160, 60));
    gold.setColorAt(0.55, QColor(255, 226, 140));
    gold.setColorAt(1.0, QColor(168, 112, 34));
    p.setBrush(gold);
    p.drawPath(outer.subtracted(inner));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 70, 20, 200), 1.0));
    p.drawPath(inner);
    // A dark rim keeps the box apart from the cream panels it opens over.
    p.setPen(QPen(QColor(60, 40, 10, 220), 1.5));
    p.drawPath(plateOutline(all.adjusted(0.75, 0.75, -0.75, -0.75)));

    // A gold rule under the heading, as the windows' panel headings have.
    if (const QLabel *heading = findChild<QLabel *>(QStringLiteral("Caption"))) {
        const QRect h = heading->geometry();
        const double w = std::min(double(heading->fontMetrics().horizontalAdvance(heading->text()) + 40),
                                  all.width() - 60);
        const QRectF rule(all.center().x() - w / 2, h.bottom() + 3, w, 2);
        QLinearGradient fade(rule.topLeft(), rule.topRight());
        fade.setColorAt(0.0, QColor(214, 160, 60, 0));
        fade.setColorAt(0.25, QColor(214, 160, 60, 220));
        fade.setColorAt(0.75, QColor(214, 160, 60, 220));
        fade.setColorAt(1.0, QColor(214, 160, 60, 0));
        p.fillRect(rule, fade);
    }
}

} // namespace pomble
