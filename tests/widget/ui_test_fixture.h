#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

class QWidget;

// A control by its object name ("velikost_0",
// "Label3_31", "frmAbout"), below root; null when there is none.
template <typename T = QWidget>
T* Named(const QObject& root, const QString& name) {
    return root.findChild<T*>(name);
}

// A member of a control array by its object name and index: Member<QLabel>(w,
// "Label3", 31) is the result label Label3(31).
template <typename T = QWidget>
T* Member(const QObject& root, const char* name, int index) {
    return Named<T>(root, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
}

// Base of every widget test class: each test runs in a fresh temporary working
// directory on the offscreen platform, and a modal window that the test did
// not announce fails the test and is closed, so nothing hangs.
class UiTestFixture : public QObject {
    Q_OBJECT

  public:
    UiTestFixture();

    // The test expects a modal window; handler gets it and must close it.
    void ExpectModal(std::function<void(QWidget*)> handler);
    int ModalsHandled() const { return modalsHandled_; }

    // The bytes of lang.ini in the working directory; a null array when missing.
    static QByteArray LangFile();
    static void WriteLangFile(const QByteArray& bytes);

  protected slots:
    void init();
    void cleanup();

  private:
    void CheckForModal();

    std::unique_ptr<QTemporaryDir> dir_;
    QString previousDir_;
    QTimer watchdog_;
    std::function<void(QWidget*)> modalHandler_;
    QString unexpectedModal_;
    int modalsHandled_ = 0;
};
