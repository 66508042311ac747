// Loading and saving players.

#include "TForm1.h"

#include "RememberedChoice.h"
#include "StepFailures.h"
#include "TFormUser.h"
#include "TFrmSet.h"
#include "UserDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <utility>

#include <QLabel>
#include <QTimer>

namespace pomble {

namespace {

QStringList entriesOf(const QComboBox *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

// A value that is missing, of the wrong kind or unreadable reads as nothing.
template <typename Read>
auto stored(bool present, const QString &name, Read read) -> std::optional<decltype(read(name))>
{
    if (!present)
        return std::nullopt;
    try {
        return read(name);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<int> storedInteger(Registry &reg, const QString &name)
{
    return stored(reg.HasInteger(name), name, [&reg](const QString &n) { return reg.ReadInteger(n); });
}

std::optional<QString> storedText(Registry &reg, const QString &name)
{
    return stored(reg.HasString(name), name, [&reg](const QString &n) { return reg.ReadString(n); });
}

} // namespace

void TForm1::BtnUserChangeClick()
{
    ZapiszUsera();
    if (!FormUser)
        return;
    FormUser->move(shownPlace().topLeft());
    FormUser->show();
    FormUser->lower();
    FormUser->activateWindow();
    // In front once the window system has taken the showing in, on the next turn of the loop.
    QTimer::singleShot(0, FormUser, [window = FormUser] { window->raise(); });
}

void TForm1::WczytajUsera(int slot)
{
    Registry &reg = *registry_;
    SkinDefaultIndex = 0;
    reg.OpenKey(Registry::MainKey, true);
    if (reg.HasInteger(QStringLiteral("SkinDefault")))
        SkinDefaultIndex = reg.ReadInteger(QStringLiteral("SkinDefault"));
    skinDefaultName_ = storedText(reg, QStringLiteral("SkinDefaultName"));
    reg.CloseKey();

    if (!reg.KeyExists(Registry::PlayerKey(slot))) {
        selectDefaultSkin();
        scores_->state().highlightedRow = 9;
        scores_->table().SetDefault();
        KulkaAnim->hide();
        PokazListe();
        game_->resetForNewPlayer();
        setEnabled(true);
        stateChanged();
        reg.Update([&] {
            // Another copy of the game may have made this player meanwhile: keep its table.
            scores_->table().ReloadStored(reg, slot);
            scores_->table().Store(reg, slot);
        });
        game_->Restart();
        noteWrongKindValues();
        return;
    }
    scores_->table().Load(reg, slot);
    BtnLoadClick();
    scores_->state().ScoreQualifies = false;

    reg.OpenKey(Registry::PlayerKey(slot), false);
    const bool stored =
        reg.HasInteger(QStringLiteral("UserSkin")) || reg.HasString(QStringLiteral("UserSkinName"));
    // Read failures of the stored choices are ignored, as is a failing set or skin.
    const std::optional<int> balls = storedInteger(reg, QStringLiteral("UserBalls"));
    const std::optional<int> skin = storedInteger(reg, QStringLiteral("UserSkin"));
    const std::optional<QString> ballsName = storedText(reg, QStringLiteral("UserBallsName"));
    const std::optional<QString> skinName = storedText(reg, QStringLiteral("UserSkinName"));
    reg.CloseKey();
    if (FrmSet && stored) {
        // An English game stored the built-in set as "BUILT-IN" before: found nowhere, it
        // gives the first entry, which is the built-in set.
        const int ballsAt = RememberedEntry(FrmSet->ballSetNames(), ballsName, balls);
        // A set or skin that fails leaves the game playing; the player hears why afterwards.
        if (FrmSet->ballsList()->currentIndex() != ballsAt && ballsAt >= 0) {
            FrmSet->ballsList()->setCurrentIndex(ballsAt);
            if (const std::optional<QString> fault = FrmSet->BallsListChange())
                queueNotice(*fault);
        }
        const int skinAt = RememberedEntry(entriesOf(FrmSet->skinList()), skinName, skin);
        if (FrmSet->skinList()->currentIndex() != skinAt && skinAt >= 0) {
            FrmSet->skinList()->setCurrentIndex(skinAt);
            if (const std::optional<QString> fault = FrmSet->SkinListChange())
                queueNotice(*fault);
        }
    } else if (!stored) {
        selectDefaultSkin();
    }
    Kursor_Na_Wynik();
    noteWrongKindValues();
}

void TForm1::noteWrongKindValues()
{
    QStringList names = registry_->TakeWrongKindNotice();
    if (names.isEmpty())
        return;
    for (QString &name : names)
        name = QStringLiteral("„%1”").arg(name);
    const QString text =
        names.size() == 1
            ? QCoreApplication::translate(
                  "TForm1", "Wartość rejestru %1 ma niewłaściwy typ. Gra używa zamiast niej wartości "
                            "domyślnej.")
                  .arg(names.first())
            : QCoreApplication::translate(
                  "TForm1", "Wartości rejestru %1 mają niewłaściwy typ. Gra używa zamiast nich wartości "
                            "domyślnych.")
                  .arg(names.join(QStringLiteral(", ")));
    queueNotice(text);
}

void TForm1::queueNotice(const QString &text)
{
    pendingNotices_ << text;
    // After the operation that found it, and not before the game's windows are on screen.
    if (isVisible())
        QTimer::singleShot(0, this, &TForm1::showPendingNotices);
}

void TForm1::showPendingNotices()
{
    // In front of the player window when that is shown, as it is at start.
    QWidget *owner = FormUser && FormUser->isVisible() ? static_cast<QWidget *>(FormUser) : this;
    const QStringList texts = std::exchange(pendingNotices_, {});
    for (const QString &text : texts)
        UserDialogs::inform(owner, QStringLiteral("Info"), text);
}

void TForm1::selectDefaultSkin()
{
    if (!FrmSet)
        return;
    const int at = RememberedEntry(entriesOf(FrmSet->skinList()), skinDefaultName_, SkinDefaultIndex);
    if (at < 0 || FrmSet->skinList()->currentIndex() == at)
        return;
    FrmSet->skinList()->setCurrentIndex(at);
    if (const std::optional<QString> fault = FrmSet->SkinListChange())
        queueNotice(*fault);
}

void TForm1::ZapiszUsera()
{
    if (CurrentUser_ < 1 || CurrentUser_ > 4)
        return;
    // The saved game and the registry values do not depend on each other: both are tried.
    StepFailures failures;
    failures.attempt([this] {
        Registry &reg = *registry_;
        reg.OpenKey(Registry::MainKey, true);
        reg.WriteInteger(QStringLiteral("LastUser"), CurrentUser_);
        reg.CloseKey();
        reg.OpenKey(Registry::PlayerKey(CurrentUser_), true);
        reg.WriteInteger(QStringLiteral("UserBalls"), FrmSet ? FrmSet->ballsList()->currentIndex() : 0);
        reg.WriteInteger(QStringLiteral("UserSkin"), FrmSet ? FrmSet->skinList()->currentIndex() : -1);
        // The names find the same entries again when folders or set files come and go.
        reg.WriteString(QStringLiteral("UserBallsName"), FrmSet ? FrmSet->ballSetName() : QString());
        reg.WriteString(QStringLiteral("UserSkinName"),
                        FrmSet ? FrmSet->skinList()->currentText() : QString());
        if (isEnabled())
            reg.WriteInteger(QStringLiteral("Punkty"), game_->score());
        reg.CloseKey();
    });
    failures.attempt([this] { BtnSaveClick(); });
    failures.throwIfAny();
}

} // namespace pomble
