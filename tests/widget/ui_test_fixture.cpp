#include "ui_test_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

UiTestFixture::UiTestFixture() {
    watchdog_.setInterval(20);
    connect(&watchdog_, &QTimer::timeout, this, &UiTestFixture::CheckForModal);
}

void UiTestFixture::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    previousDir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->path()));
    modalHandler_ = nullptr;
    unexpectedModal_.clear();
    modalsHandled_ = 0;
    watchdog_.start();
}

void UiTestFixture::cleanup() {
    watchdog_.stop();
    QDir::setCurrent(previousDir_);
    // Make the directory writable again so it can be removed.
    QFile::setPermissions(dir_->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    dir_.reset();
    for (QWidget* window : QApplication::topLevelWidgets()) window->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(unexpectedModal_.isEmpty(),
             qPrintable("unexpected modal window: " + unexpectedModal_));
}

void UiTestFixture::ExpectModal(std::function<void(QWidget*)> handler) {
    modalHandler_ = std::move(handler);
}

void UiTestFixture::CheckForModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (modalHandler_) {
        auto handler = std::exchange(modalHandler_, nullptr);
        ++modalsHandled_;
        handler(modal);
        return;
    }
    unexpectedModal_ =
        modal->metaObject()->className() + QStringLiteral(" \"") + modal->windowTitle() + '"';
    modal->close();
}

QByteArray UiTestFixture::LangFile() {
    QFile file(QStringLiteral("lang.ini"));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    QByteArray bytes = file.readAll();
    if (bytes.isNull()) bytes = QByteArray("");
    return bytes;
}

void UiTestFixture::WriteLangFile(const QByteArray& bytes) {
    QFile file(QStringLiteral("lang.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
