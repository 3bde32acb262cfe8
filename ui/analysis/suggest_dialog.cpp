#include "ui/analysis/suggest_dialog.h"

#include "analysis/analysis.h"
#include "files/safe_file.h"
#include "texts/catalogue.h"
#include "texts/core_section_texts.h"
#include "texts/design_texts.h"
#include "texts/suggestion_texts.h"
#include "ui/analysis/analysis_window.h"
#include "ui/analysis/plot.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_symbols.h"
#include "ui/common/utf8.h"
#include "ui/design/report.h"
#include "ui/main/input_cell.h"
#include "worksheet/conversions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace ui {
namespace {

using texts::TextId;

QString Tr(TextId id, texts::Language language) { return FromUtf8(texts::Text(id, language)); }

constexpr std::array<TextId, search::kFamilyCount> kFamilyTexts{
    TextId::SuggestFamilyIronPowder, TextId::SuggestFamilyMpp, TextId::SuggestFamilyHighFlux,
    TextId::SuggestFamilySendust, TextId::SuggestFamilyFerrite};
constexpr std::array<TextId, search::kWireKindCount> kWireTexts{
    TextId::SuggestWireGrade1, TextId::SuggestWireGrade2, TextId::SuggestWireHeavy,
    TextId::SuggestWireLitz};
constexpr std::array<TextId, static_cast<std::size_t>(search::SortBy::Count)> kSortTexts{
    TextId::SuggestSortLoss, TextId::SuggestSortVolume, TextId::SuggestSortDiameter};
// The option rows' labels, in the order of the form.
constexpr std::array<TextId, 7> kLabelTexts{TextId::SuggestFamilies,   TextId::SuggestWires,
                                            TextId::SuggestMaxStrands, TextId::SuggestMaxOuter,
                                            TextId::SuggestMaxHeight,  TextId::SuggestSortBy,
                                            TextId::SuggestTop};

// How often a running search's progress is read (ms).
constexpr int kPollInterval = 30;

// A table cell that sorts by its figure, not by its text.
class FigureItem : public QTableWidgetItem {
  public:
    FigureItem(const QString& text, double figure) : QTableWidgetItem(text) {
        setData(Qt::UserRole, figure);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

}  // namespace

SuggestDialog::SuggestDialog(const magnetics::MaterialSource& materials, QWidget* parent)
    : QDialog(parent), materials_(materials) {
    setObjectName(QStringLiteral("suggestDialog"));
    const search::Options defaults;
    auto* form = new QFormLayout;
    const auto row = [&](std::size_t label, QLayout* field) {
        labels_[label] = new QLabel(this);
        form->addRow(labels_[label], field);
    };
    auto* families = new QHBoxLayout;
    for (std::size_t i = 0; i < families_.size(); ++i) {
        families_[i] = new QCheckBox(this);
        families_[i]->setChecked(defaults.families[i]);
        families->addWidget(families_[i]);
    }
    families->addStretch(1);
    row(0, families);
    allShapes_ = new QCheckBox(this);
    allShapes_->setObjectName(QStringLiteral("suggestAllShapes"));
    form->addRow(allShapes_);
    auto* wires = new QHBoxLayout;
    for (std::size_t i = 0; i < wires_.size(); ++i) {
        wires_[i] = new QCheckBox(this);
        wires_[i]->setChecked(defaults.wires[i]);
        wires->addWidget(wires_[i]);
    }
    wires->addStretch(1);
    row(1, wires);
    const auto single = [&](std::size_t label, QWidget* field) {
        auto* box = new QHBoxLayout;
        box->addWidget(field);
        box->addStretch(1);
        row(label, box);
        labels_[label]->setBuddy(field);
    };
    strands_ = new QSpinBox(this);
    strands_->setRange(1, 16);
    strands_->setValue(defaults.maxStrands);
    single(2, strands_);
    maxOuter_ = new InputCell(this);
    maxOuter_->setObjectName(QStringLiteral("suggestMaxOuter"));
    single(3, maxOuter_);
    maxHeight_ = new InputCell(this);
    single(4, maxHeight_);
    sort_ = new QComboBox(this);
    sort_->setObjectName(QStringLiteral("suggestSort"));
    single(5, sort_);
    top_ = new QSpinBox(this);
    top_->setRange(1, 1000);
    top_->setValue(defaults.top);
    single(6, top_);

    start_ = new QPushButton(this);
    start_->setObjectName(QStringLiteral("suggestStart"));
    start_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("suggestCancel"));
    cancel_->setEnabled(false);
    use_ = new QPushButton(this);
    use_->setObjectName(QStringLiteral("suggestUse"));
    use_->setEnabled(false);
    close_ = new QPushButton(this);
    export_ = new QPushButton(this);
    export_->setObjectName(QStringLiteral("suggestExport"));
    export_->setEnabled(false);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("suggestProgress"));
    progressBar_->setRange(0, 1);
    progressBar_->setValue(0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    buttons->addWidget(progressBar_, 1);
    buttons->addWidget(use_);
    buttons->addWidget(export_);
    buttons->addWidget(close_);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("suggestSummary"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::RichText);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("suggestTable"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    plot_ = new PlotWidget(this);
    plot_->setObjectName(QStringLiteral("suggestPlot"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(summary_);
    auto* results = new QHBoxLayout;
    results->addWidget(table_, 3);
    results->addWidget(plot_, 2);
    layout->addLayout(results, 1);

    poll_ = new QTimer(this);
    poll_->setInterval(kPollInterval);
    connect(poll_, &QTimer::timeout, this, &SuggestDialog::Poll);
    connect(start_, &QPushButton::clicked, this, &SuggestDialog::Start);
    connect(cancel_, &QPushButton::clicked, this, &SuggestDialog::Cancel);
    connect(use_, &QPushButton::clicked, this, &SuggestDialog::UseChosen);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(export_, &QPushButton::clicked, this, &SuggestDialog::ExportReport);
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
        use_->setEnabled(Fresh() && !Running() && !table_->selectedItems().isEmpty());
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, &SuggestDialog::UseChosen);
    resize(1100, 640);
}

SuggestDialog::~SuggestDialog() {
    // The search reads the book and the catalogues: it ends before they go.
    if (Running()) {
        progress_->cancel = true;
        running_.wait();
    }
}

void SuggestDialog::SetTab(const worksheet::Workbook& book, worksheet::Tab tab,
                           const QString& sizeLine, texts::Language language,
                           const QString& designName) {
    book_ = book;
    tab_ = tab;
    sizeLine_ = sizeLine;
    designName_ = designName;
    if (language != language_ || windowTitle().isEmpty()) {
        ApplyLanguage(language);
    } else if (outcome_ && !Running()) {
        ShowSummary();
    }
    language_ = language;
}

bool SuggestDialog::Fresh() const {
    // The search reads the tab's inputs and the texts beside them.
    const worksheet::Sheet& now = book_[tab_];
    const worksheet::Sheet& then = searched_[searchedTab_];
    return outcome_ && tab_ == searchedTab_ && designName_ == searchedDesign_ &&
           now.cells == then.cells && now.core == then.core;
}

void SuggestDialog::ShowSummary() {
    const texts::TextId tabName =
        searchedTab_ == worksheet::Tab::Up ? TextId::TabUp : TextId::TabDown;
    const QString design =
        searchedDesign_.isEmpty()
            ? Tr(TextId::SuggestUnsavedDesign, language_)
            : QStringLiteral("\u201C%1\u201D").arg(searchedDesign_.toHtmlEscaped());
    // The file name is the user's: filled in as escaped text, not read as a pattern.
    QString text = Tr(TextId::SuggestSearchedFor, language_).toHtmlEscaped();
    text.replace(QStringLiteral("%1"), Tr(tabName, language_));
    text.replace(QStringLiteral("%2"), design);
    // The symbols with their subscripts (A_L).
    text += QStringLiteral("<br>") + RichSymbols(texts::SuggestionSummary(*outcome_, language_));
    // A user's file the search could not use (read when the search started).
    for (const std::string& problem :
         {texts::MaterialsFileProblemText(materials_.Library(), language_),
          texts::CatalogueFileProblemText(materials_.CoreFiles().userFile,
                                          materials_.CoreFiles().userFileProblem, language_),
          texts::CatalogueFileProblemText(materials_.WireFiles().userFile,
                                          materials_.WireFiles().userFileProblem, language_)}) {
        if (!problem.empty()) text += QStringLiteral("<br>") + FromUtf8(problem).toHtmlEscaped();
    }
    const bool fresh = Fresh();
    if (!fresh) text += QStringLiteral("<br><b>%1</b>").arg(Tr(TextId::SuggestStale, language_));
    summary_->setText(text);
    use_->setEnabled(fresh && !Running() && !table_->selectedItems().isEmpty());
}

void SuggestDialog::ApplyLanguage(texts::Language language) {
    language_ = language;
    setWindowTitle(Tr(TextId::SuggestTitle, language));
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i]->setText(Tr(kLabelTexts[i], language));
    }
    for (std::size_t i = 0; i < families_.size(); ++i) {
        families_[i]->setText(Tr(kFamilyTexts[i], language));
    }
    for (std::size_t i = 0; i < wires_.size(); ++i) wires_[i]->setText(Tr(kWireTexts[i], language));
    allShapes_->setText(Tr(TextId::SuggestAllShapes, language));
    const int sort = std::max(0, sort_->currentIndex());
    sort_->clear();
    for (TextId text : kSortTexts) sort_->addItem(Tr(text, language));
    sort_->setCurrentIndex(sort);
    start_->setText(Tr(TextId::SuggestStart, language));
    cancel_->setText(Tr(TextId::SuggestStop, language));
    use_->setText(Tr(TextId::SuggestUse, language));
    close_->setText(Tr(TextId::SuggestClose, language));
    export_->setText(Tr(TextId::SuggestExport, language));
    // The outcome shown (not one a running search will bring) in the language.
    if (outcome_ && !Running()) ShowOutcome();
}

search::Options SuggestDialog::ReadOptions() const {
    search::Options options;
    for (std::size_t i = 0; i < families_.size(); ++i) {
        options.families[i] = families_[i]->isChecked();
    }
    for (std::size_t i = 0; i < wires_.size(); ++i) options.wires[i] = wires_[i]->isChecked();
    options.allShapes = allShapes_->isChecked();
    options.maxStrands = strands_->value();
    options.top = top_->value();
    options.sort = static_cast<search::SortBy>(std::max(0, sort_->currentIndex()));
    for (const auto& [field, limit] :
         {std::pair{maxOuter_, &options.maxOuter}, std::pair{maxHeight_, &options.maxHeight}}) {
        const auto value = worksheet::ReadDouble(field->text().toStdString());
        if (value && *value > 0) *limit = *value;
    }
    return options;
}

void SuggestDialog::Start() {
    if (Running()) return;
    // The source reads its files on first use: read here, so that the search's
    // threads and this one (which analyses every edit meanwhile) only read it.
    materials_.Library();
    materials_.Cores();
    materials_.Wires();
    progress_ = std::make_unique<search::Progress>();
    searched_ = book_;
    searchedTab_ = tab_;
    searchedDesign_ = designName_;
    running_ =
        std::async(std::launch::async, [book = searched_, tab = tab_, options = ReadOptions(),
                                        progress = progress_.get(), &materials = materials_] {
            return search::Suggest(book, tab, materials, options, *progress);
        });
    start_->setEnabled(false);
    export_->setEnabled(false);
    cancel_->setEnabled(true);
    use_->setEnabled(false);
    progressBar_->setRange(0, 0);
    poll_->start();
}

void SuggestDialog::Cancel() {
    if (Running()) progress_->cancel = true;
}

void SuggestDialog::Poll() {
    if (!Running()) return;
    const std::size_t total = progress_->total, done = progress_->done;
    if (total > 0) {
        progressBar_->setRange(0, static_cast<int>(total));
        progressBar_->setValue(static_cast<int>(done));
    }
    if (running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    poll_->stop();
    outcome_ = running_.get();
    start_->setEnabled(true);
    cancel_->setEnabled(false);
    progressBar_->setRange(0, 1);
    progressBar_->setValue(1);
    export_->setEnabled(true);
    ShowOutcome();
}

void SuggestDialog::ShowOutcome() {
    const search::Outcome& outcome = *outcome_;
    const std::vector<const texts::SuggestionColumn*> columns = texts::BriefSuggestionColumns();
    table_->setSortingEnabled(false);
    table_->clear();
    table_->setColumnCount(static_cast<int>(columns.size()) + 1);
    table_->setRowCount(static_cast<int>(outcome.suggestions.size()));
    QStringList headings{Tr(TextId::SuggestRank, language_)};
    for (const auto* c : columns) headings << Tr(c->heading, language_);
    table_->setHorizontalHeaderLabels(headings);
    for (std::size_t r = 0; r < outcome.suggestions.size(); ++r) {
        const search::Suggestion& s = outcome.suggestions[r];
        const int row = static_cast<int>(r);
        auto* rank = new FigureItem(QString::number(r + 1), static_cast<double>(r));
        rank->setData(Qt::UserRole + 1, static_cast<int>(r));  // the outcome's index
        table_->setItem(row, 0, rank);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const texts::SuggestionValue value = columns[c]->value(s);
            const QString text = FromUtf8(texts::SuggestionCell(value, language_));
            QTableWidgetItem* item = nullptr;
            if (const auto* figure = std::get_if<double>(&value)) {
                item = new FigureItem(text, *figure);
            } else if (const auto* whole = std::get_if<int>(&value)) {
                item = new FigureItem(text, *whole);
            } else if (const auto* flag = std::get_if<bool>(&value)) {
                item = new FigureItem(text, *flag ? 1 : 0);
                item->setTextAlignment(Qt::AlignCenter);
            } else {
                item = new QTableWidgetItem(text);
            }
            table_->setItem(row, static_cast<int>(c) + 1, item);
        }
    }
    table_->setSortingEnabled(true);
    table_->resizeColumnsToContents();
    ShowSummary();
    ShowPlot();
}

void SuggestDialog::ShowPlot() {
    const search::Outcome& outcome = *outcome_;
    Plot plot;
    plot.title = Tr(TextId::SuggestPlotTitle, language_);
    plot.xLabel = Tr(TextId::SuggestPlotVolume, language_);
    plot.yLabel = Tr(TextId::SuggestPlotLoss, language_);
    plot.emptyMessage = Tr(TextId::SuggestPlotEmpty, language_);
    const QColor point(60, 110, 180), front(200, 60, 40);
    PlotSeries pareto{Tr(TextId::SuggestPlotFront, language_), front, {}, false};
    for (const search::Suggestion& s : outcome.suggestions) {
        const QPointF at(s.volume / 1000, s.totalLoss);
        plot.markers.push_back({at, QString(), s.pareto ? front : point, false});
        if (s.pareto) pareto.points.push_back(at);
    }
    std::sort(pareto.points.begin(), pareto.points.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    if (!pareto.points.empty()) plot.series.push_back(pareto);
    // The tab's own choke, where it is built with its losses.
    const analysis::Result current =
        analysis::Analyse(searched_[searchedTab_], searchedTab_, materials_);
    if (current.build && current.build->losses) {
        plot.markers.push_back(
            {QPointF(current.build->winding.volume / 1000, current.build->losses->Total()),
             Tr(TextId::SuggestPlotCurrent, language_), QColor(20, 140, 60), false});
    }
    plot_->SetPlot(std::move(plot));
}

void SuggestDialog::UseChosen() {
    // Found for another tab or for the tab as it was: never applied to the
    // design as it is now.
    if (!outcome_ || Running() || !Fresh()) return;
    const auto selected = table_->selectedItems();
    if (selected.isEmpty()) return;
    const QTableWidgetItem* rank = table_->item(selected.front()->row(), 0);
    const int index = rank->data(Qt::UserRole + 1).toInt();
    if (index < 0 || index >= static_cast<int>(outcome_->suggestions.size())) return;
    emit use(static_cast<int>(searchedTab_),
             outcome_->suggestions[static_cast<std::size_t>(index)].edits);
}

}  // namespace ui

namespace ui {

void SuggestDialog::ExportReport() {
    if (!outcome_ || Running()) return;
    QFileDialog dialog(this, Tr(TextId::SuggestExport, language_).remove(u'&').remove(u'…'),
                       QString(), Tr(TextId::ReportFileFilter, language_));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    const QByteArray pdf = ReportPdf(searched_[searchedTab_], searchedTab_, sizeLine_, language_,
                                     materials_, QPageSize(QPageSize::A4), &*outcome_);
    // Through the files layer: a FIFO or a device is refused, and a failed
    // write leaves an existing PDF as it was.
    const auto error = files::WriteReplacing(
        QFile::encodeName(path).toStdString(),
        std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (error) {
        ShowWarning(this, Tr(TextId::ErrorCaption, language_),
                    FromUtf8(texts::DesignNotSavedText(path.toStdString(), *error, language_)));
    }
}

}  // namespace ui
