#pragma once
// Runs a series of steps that do not depend on each other to the end: a step that throws
// does not stop the later ones, and the failures are reported together afterwards.

#include <QString>
#include <QStringList>

#include <exception>
#include <stdexcept>
#include <utility>

namespace pomble {

class StepFailures {
public:
    template <class Step>
    void attempt(Step &&step)
    {
        try {
            std::forward<Step>(step)();
        } catch (const std::exception &e) {
            texts_ << QString::fromUtf8(e.what());
        }
    }

    // One error holding every failure's text, a blank line between them.
    void throwIfAny() const
    {
        if (!texts_.isEmpty())
            throw std::runtime_error(texts_.join(QStringLiteral("\n\n")).toStdString());
    }

private:
    QStringList texts_;
};

} // namespace pomble
