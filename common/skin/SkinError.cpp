#include "SkinError.h"

#include <QCoreApplication>

namespace pomble::skin {

namespace {

std::string describe(const QString &skinName, const QString &filePath, int line, const QString &problem)
{
    QString text =
        line > 0
            ? QCoreApplication::translate("SkinError", "Błąd w skórce \"%1\", plik \"%2\", wiersz %3: %4")
                  .arg(skinName, filePath, QString::number(line), problem)
            : QCoreApplication::translate("SkinError", "Błąd w skórce \"%1\", plik \"%2\": %3")
                  .arg(skinName, filePath, problem);
    return text.toStdString();
}

} // namespace

SkinError::SkinError(const QString &skinName, const QString &filePath, int line, const QString &problem)
    : std::runtime_error(describe(skinName, filePath, line, problem)), skinName_(skinName),
      filePath_(filePath), line_(line), problem_(problem)
{
}

} // namespace pomble::skin
