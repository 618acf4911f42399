/*
 * Shows a finished review as a table of steps, a plot and a summary, and reports the step the user
 * picks. Show fills everything from one review; after that keys, clicks and selection changes all
 * end in Choose, which drops repeats, marks the plot and emits StepChosen. The table model keeps
 * its own review and is replaced whole.
 */
#include "ui/Review.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "model/Notation.h"
#include "ui/GameWords.h"
#include "ui_Review.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

TReviewSteps::TReviewSteps(QObject* parent, const std::array<QString, ColumnCount>& headers)
    : QAbstractTableModel(parent), headers_(headers)
{
}

void TReviewSteps::SetReview(const tesmar::Review& review)
{
    // The reset makes attached views forget their rows, current index and selection, which is why
    // Show selects a row again afterwards.
    beginResetModel();
    review_ = review;
    endResetModel();
}

int TReviewSteps::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() || !review_ ? 0 : static_cast<int>(review_->steps.size());
}

int TReviewSteps::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TReviewSteps::data(const QModelIndex& index, int role) const
{
    if (!review_ || !index.isValid()) return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == Number || index.column() == Distance ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                      : QVariant();
    if (role != Qt::DisplayRole) return {};
    const tesmar::ReviewStep& step = review_->steps.at(static_cast<std::size_t>(index.row()));
    switch (index.column()) {
    case Number:
        return step.number;
    case Notation:
        return Text(tesmar::NotationOf(step));
    case Move:
        return tesmar::StepWords(step);
    case Distance:
        return step.distance;
    case Mark:
        return tesmar::LostMark(step);
    default:
        return {};
    }
}

QVariant TReviewSteps::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers stay blank, since the step's number has a column of its own.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) return {};
    return headers_[static_cast<std::size_t>(section)];
}

TReview::TReview()
    : ui(std::make_unique<Ui::TReview>())
{
    ui->setupUi(this);
    // The headers are looked up by section, so they must stand in the order of the columns that
    // data() switches on.
    steps_ = new TReviewSteps(this, {tr("手"), tr("記法"), tr("操作"), tr("距離"), tr("印")});
    ui->TableSteps->setModel(steps_);
    // The filter sees the table's keys before the table does, so a key handled there does not also
    // move the selection by the table's own rules.
    ui->TableSteps->installEventFilter(this);
    // Keys, clicks and a screen reader's selection all select a row.
    connect(ui->TableSteps->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = ui->TableSteps->selectionModel()->selectedRows();
        // A selection being cleared has no row to choose, and one made by Show is not the user's.
        if (!refilling_ && rows.size() == 1) Choose(rows.front().row());
    });
    // A click on the row already current chooses it all the same.
    connect(ui->TableSteps, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) { Choose(index.row()); });
    connect(ui->ButtonCopySolution, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(solution_);
    });
    // A plain widget does not close on Escape by itself, as a dialog would.
    auto* closing = new QAction(this);
    closing->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(closing);
    connect(closing, &QAction::triggered, this, &QWidget::close);
}

// Defined here, where Ui::TReview is a complete type, as the unique_ptr needs to delete it.
TReview::~TReview() = default;

void TReview::Show(const tesmar::Review& review, const tesmar::GameView& game)
{
    // Selecting the last row below fires selectionChanged; without this flag the review would emit
    // StepChosen just by being shown.
    refilling_ = true;
    // Row 3 of the new review is not row 3 of the old one, so Choose must not take it for a
    // repeat.
    chosen_.reset();
    steps_->SetReview(review);
    // The last row is the cube as it stands, which the main window shows until a step is chosen.
    const QModelIndex last = steps_->index(steps_->rowCount() - 1, 0);
    ui->TableSteps->selectionModel()->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
    refilling_ = false;
    ui->TableSteps->resizeColumnsToContents();
    ui->TableSteps->scrollTo(last);
    ui->LabelSummary->setText(tesmar::ReviewSummary(review, game));
    // Kept apart from the label, whose text has words before it, so that the copy button gives the
    // notation alone.
    solution_ = Text(tesmar::FormatNotation(review.solution));
    ui->LabelSolution->setText(tr("最短の解: %1").arg(solution_));
    ui->PlotDistances->SetReview(review);
}

QString TReview::Summary() const { return ui->LabelSummary->text(); }

void TReview::Choose(int step)
{
    // One click can arrive twice, by the selection and by the press; only the first gets through.
    // After Show nothing is chosen, so any row counts as new.
    if (chosen_ == step) return;
    chosen_ = step;
    ui->PlotDistances->SetChosen(step);
    emit StepChosen(step);
}

void TReview::MoveTo(int step)
{
    // With five rows, Up on row 0 asks for -1 and stays at 0, and Down on row 4 asks for 5 and
    // stays at 4.
    const int row = std::clamp(step, 0, steps_->rowCount() - 1);
    ui->TableSteps->setCurrentIndex(steps_->index(row, 0));
    // Needed when the row is already current, as the last one is after Show: the selection then
    // does not change and sends no signal.
    Choose(row);
}

bool TReview::eventFilter(QObject* watched, QEvent* event)
{
    // Up and down, left and right alike, step through the rows; Home and End go to the first
    // and the last.
    if (watched == ui->TableSteps && event->type() == QEvent::KeyPress) {
        // Without a current row this is -1, so Down goes to row 0.
        const int current = ui->TableSteps->currentIndex().row();
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            MoveTo(current - 1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            MoveTo(current + 1);
            return true;
        case Qt::Key_Home:
            MoveTo(0);
            return true;
        case Qt::Key_End:
            MoveTo(steps_->rowCount() - 1);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TReview::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit Closed();
}
