#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

// Points HOME and the XDG folders at a fresh temporary folder before anything reads them,
// so no test touches the real user's files.
class TestHome {
public:
    TestHome()
    {
        if (!m_dir.isValid())
            qFatal("no temporary folder");
        const QByteArray root = QFile::encodeName(m_dir.path());
        QDir(m_dir.path()).mkpath(QStringLiteral("config"));
        QDir(m_dir.path()).mkpath(QStringLiteral("data"));
        qputenv("HOME", root);
        qputenv("XDG_CONFIG_HOME", root + "/config");
        qputenv("XDG_DATA_HOME", root + "/data");
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace pomble

// QTEST_MAIN with the temporary home set up first.
#define POMBLE_TEST_MAIN(TestClass, AppClass)                                                                \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        pomble::TestHome home;                                                                               \
        AppClass app(argc, argv);                                                                            \
        TestClass test;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
