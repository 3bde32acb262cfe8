#include "ui/about/about_dialog.h"

#include "platform/url_opener.h"
#include "texts/catalogue.h"
#include "ui/common/artwork.h"
#include "ui/common/clickable_label.h"
#include "ui/common/maker.h"
#include "ui/common/twips.h"
#include "ui/common/utf8.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVersionNumber>

namespace ui {
namespace {

constexpr int kClientWidth = 5730;
constexpr int kClientHeight = 3555;
constexpr int kScreenLeft = 2340;
constexpr int kScreenTop = 1935;

// One stroke of the etched separator.
QFrame* NewStroke(QWidget* parent, QRect geometry, const QColor& colour) {
    auto* stroke = new QFrame(parent);
    stroke->setGeometry(geometry);
    stroke->setAutoFillBackground(true);
    QPalette palette = stroke->palette();
    palette.setColor(QPalette::Window, colour);
    stroke->setPalette(palette);
    return stroke;
}

// The dialog's own texts are Czech, whatever the language; the language texts
// replace them.
QString OwnText(texts::TextId id) { return FromUtf8(texts::Text(id, texts::Language::Czech)); }

void SetBlack(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

}  // namespace

QString VersionText() {
    const QVersionNumber version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("%1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

AboutDialog::AboutDialog(QWidget* owner, const QString& mainWindowCaption) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(kClientWidth), Px(kClientHeight));
    setGeometry(Px(kScreenLeft), Px(kScreenTop), Px(kClientWidth), Px(kClientHeight));
    setModal(true);

    okButton_ = new QPushButton(OwnText(texts::TextId::Ok), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setGeometry(TwipRect(4245, 3120, 1260, 345));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::hide);

    image1_ = new ClickableLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    image1_->setLineWidth(1);
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1_->setGeometry(TwipRect(120, 480, 3480, 960));
    image1_->setCursor(Qt::PointingHandCursor);
    connect(image1_, &ClickableLabel::clicked, this, [] { platform::OpenUrl(kHomePageUrl); });

    NewStroke(this, QRect(Px(90), Px(2445), Px(5654) - Px(90), 1), QColor(128, 128, 128));

    descriptionLabel_ = new QLabel(this);
    descriptionLabel_->setObjectName(QStringLiteral("lblDescription"));
    descriptionLabel_->setGeometry(TwipRect(120, 1560, 5565, 810));
    descriptionLabel_->setWordWrap(true);
    descriptionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBlack(descriptionLabel_);

    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("lblTitle"));
    titleLabel_->setGeometry(TwipRect(120, 0, 5565, 435));
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetBlack(titleLabel_);

    NewStroke(this, QRect(Px(105), Px(2460), Px(5654) - Px(105), 2), QColor(255, 255, 255));

    versionLabel_ = new QLabel(this);
    versionLabel_->setObjectName(QStringLiteral("lblVersion"));
    versionLabel_->move(TwipPoint(120, 3000));
    disclaimerLabel_ = new QLabel(this);
    disclaimerLabel_->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimerLabel_->move(TwipPoint(120, 3240));
    SetBlack(disclaimerLabel_);

    // The core materials' data licence asks for its acknowledgement wherever
    // the program is presented: below the stroke, beside the version.
    materialDataLabel_ = new QLabel(this);
    materialDataLabel_->setObjectName(QStringLiteral("lblMaterialData"));
    materialDataLabel_->setGeometry(TwipRect(120, 2520, 5565, 450));
    materialDataLabel_->setWordWrap(true);
    materialDataLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBlack(materialDataLabel_);

    okButton_->setFocus();
    Load(mainWindowCaption);
}

void AboutDialog::Load(const QString& mainWindowCaption) {
    setWindowTitle(FromUtf8(texts::StartupText(texts::StartupTextId::AboutCaption)));
    versionLabel_->setText(OwnText(texts::TextId::VersionPrefix) + VersionText());
    versionLabel_->adjustSize();
    titleLabel_->setText(mainWindowCaption);
    descriptionLabel_->setText(
        FromUtf8(texts::StartupText(texts::StartupTextId::AboutDescription)));
    disclaimerLabel_->setText(OwnText(texts::TextId::AboutDisclaimer));
    disclaimerLabel_->adjustSize();
    materialDataLabel_->setText(OwnText(texts::TextId::AboutMaterialData));
}

void AboutDialog::showEvent(QShowEvent* event) {
    // The logo is decoded when the dialog is first shown, not at start-up.
    if (image1_->pixmap().isNull()) image1_->setPixmap(Artwork("logo.png"));
    // The description has a fixed box; desktop fonts differ, so the text is set
    // a little smaller where the default font would overflow it.
    QFont font = this->font();
    const QRect box = descriptionLabel_->rect();
    auto height = [&](const QFont& f) {
        return QFontMetrics(f)
            .boundingRect(box, Qt::TextWordWrap, descriptionLabel_->text())
            .height();
    };
    while (height(font) > box.height()) {
        if (font.pixelSize() > 8) {
            font.setPixelSize(font.pixelSize() - 1);
        } else if (font.pointSizeF() > 6.0) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
        } else {
            break;
        }
    }
    descriptionLabel_->setFont(font);
    QDialog::showEvent(event);
}

void AboutDialog::closeEvent(QCloseEvent* event) {
    closedByCloseBox_ = true;
    QDialog::closeEvent(event);
}

}  // namespace ui
