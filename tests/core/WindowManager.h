#pragma once
// An openbox window manager for the tests that run on an X server, so boxes, stacking,
// minimising and full screen behave as on a desktop. Without openbox the tests run on the
// bare server.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

class WindowManager {
public:
    // Returns once the manager runs, or at once when there is none to start.
    void start(const QString &home)
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        const QString ready = home + QStringLiteral("/openbox-ready");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(openbox, {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                 QStringLiteral("touch ") + ready});
        running_ = process_.waitForStarted(5000);
        if (running_)
            running_ = QTest::qWaitFor([&] { return QFile::exists(ready); }, 10000);
    }
    bool running() const { return running_; }
    ~WindowManager()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(3000))
                process_.kill();
            process_.waitForFinished(1000);
        }
    }

private:
    QProcess process_;
    bool running_ = false;
};

} // namespace pomble
