#pragma once

#include "texts/catalogue_rows.h"

#include <QAbstractListModel>
#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QCompleter;
class QLineEdit;

namespace ui {

// A catalogue list filtered as the user types: the rows whose names hold the
// text, each shown as its id and facts, taking its id into the field.
class CatalogueModel : public QAbstractListModel {
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    void SetRows(std::vector<texts::CatalogueRow> rows);
    void SetFilter(const QString& text);
    bool HasRows() const { return rows_.has_value(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::optional<std::vector<texts::CatalogueRow>> rows_;
    std::vector<std::size_t> shown_;
    std::string filter_;
};

// A name field that picks from a catalogue: typing shows the rows whose names
// hold the text (any case; the maker, sizes and materials beside each id);
// the arrow at the field's end, Alt+Down or F4 shows them for the text so far
// (all of them when empty). The rows are read when first asked for, so that a
// session that never picks never parses a catalogue.
class CataloguePicker : public QObject {
    Q_OBJECT

  public:
    using Rows = std::function<std::vector<texts::CatalogueRow>()>;
    CataloguePicker(QLineEdit* field, Rows rows);

    // Shows the rows holding the field's text.
    void Open();
    // The words of the arrow that opens the list.
    void SetOpenText(const QString& text);

  signals:
    // The user took a row: its id is now the field's text.
    void picked(const QString& id);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Filter(const QString& text, bool evenEmpty);

    QLineEdit* field_;
    Rows rows_;
    CatalogueModel* model_;
    QCompleter* completer_;
    QAction* open_;
};

}  // namespace ui
