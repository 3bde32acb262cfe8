#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {

class ClickableLabel;

// frmAbout: title, logo picture linking to the home page, description, version
// line and freeware note. OK, Enter and Esc hide it; only the close box ends it.
class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    // Creating the dialog runs its own Load: fixed Czech texts and the main
    // window's caption as the title.
    AboutDialog(QWidget* owner, const QString& mainWindowCaption);

    QLabel* TitleLabel() const { return titleLabel_; }
    QLabel* VersionLabel() const { return versionLabel_; }
    QLabel* DescriptionLabel() const { return descriptionLabel_; }
    QLabel* DisclaimerLabel() const { return disclaimerLabel_; }
    QLabel* MaterialDataLabel() const { return materialDataLabel_; }
    QPushButton* OkButton() const { return okButton_; }

    // Whether the close box ended it (the dialog is then to be destroyed).
    bool ClosedByCloseBox() const { return closedByCloseBox_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Load(const QString& mainWindowCaption);

    QPushButton* okButton_ = nullptr;
    ClickableLabel* image1_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* disclaimerLabel_ = nullptr;
    QLabel* materialDataLabel_ = nullptr;
    bool closedByCloseBox_ = false;
};

// "1.0.15": the application's version numbers without leading zeros.
QString VersionText();

}  // namespace ui
