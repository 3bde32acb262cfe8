#include "ui/analysis/catalogue_picker.h"

#include "files/user_text.h"
#include "texts/core_section_texts.h"
#include "ui/common/utf8.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

namespace ui {

// The popup's least width, in average characters: room for an id and its facts.
constexpr int kPopupCharacters = 72;
// Rows the popup shows before it scrolls.
constexpr int kPopupRows = 14;

void CatalogueModel::SetRows(std::vector<texts::CatalogueRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    shown_.clear();
    for (std::size_t i = 0; i < rows_->size(); ++i) {
        if (texts::Holds((*rows_)[i], filter_)) shown_.push_back(i);
    }
    endResetModel();
}

void CatalogueModel::SetFilter(const QString& text) {
    const std::string filter = text.toStdString();
    if (filter == filter_ && rows_) return;
    filter_ = filter;
    if (rows_) SetRows(std::move(*rows_));
}

int CatalogueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant CatalogueModel::data(const QModelIndex& index, int role) const {
    if (!rows_ || !index.isValid() || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= shown_.size()) {
        return {};
    }
    const texts::CatalogueRow& row = (*rows_)[shown_[static_cast<std::size_t>(index.row())]];
    switch (role) {
        case Qt::DisplayRole:
            // A user's long id by its start: the row keeps its facts in view.
            return FromUtf8(files::Shortened(row.id, texts::kQuotedNameLength)) +
                   QStringLiteral("    ") + FromUtf8(row.details);
        case Qt::EditRole:  // what the field takes
            return FromUtf8(row.id);
        case Qt::ToolTipRole:
            return FromUtf8(row.id) + u'\n' + FromUtf8(row.details);
        default:
            return {};
    }
}

CataloguePicker::CataloguePicker(QLineEdit* field, Rows rows)
    : QObject(field),
      field_(field),
      rows_(std::move(rows)),
      model_(new CatalogueModel(this)),
      completer_(new QCompleter(model_, this)) {
    // The model filters by the catalogue's own rule; the completer only shows it.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setMaxVisibleItems(kPopupRows);
    completer_->setWidget(field_);
    open_ = field_->addAction(field_->style()->standardIcon(QStyle::SP_ArrowDown),
                              QLineEdit::TrailingPosition);
    connect(open_, &QAction::triggered, this, &CataloguePicker::Open);
    connect(field_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Filter(text, false); });
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& id) {
                field_->setText(id);
                emit picked(id);
            });
    field_->installEventFilter(this);
}

void CataloguePicker::SetOpenText(const QString& text) {
    open_->setText(text);
    open_->setToolTip(text);
}

void CataloguePicker::Open() {
    field_->setFocus(Qt::OtherFocusReason);
    Filter(field_->text(), true);
}

void CataloguePicker::Filter(const QString& text, bool evenEmpty) {
    if (text.isEmpty() && !evenEmpty) {
        completer_->popup()->hide();
        return;
    }
    model_->SetFilter(text);
    if (!model_->HasRows()) model_->SetRows(rows_());
    if (model_->rowCount() == 0) {
        completer_->popup()->hide();
        return;
    }
    QAbstractItemView* popup = completer_->popup();
    popup->setMinimumWidth(popup->fontMetrics().averageCharWidth() * kPopupCharacters);
    completer_->complete();
}

bool CataloguePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F4 ||
            (key->key() == Qt::Key_Down && key->modifiers() & Qt::AltModifier)) {
            Open();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
