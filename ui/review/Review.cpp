#include "ui/review/Review.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "model/Notation.h"
#include "ui/words/GameWords.h"
#include "ui/words/Phrases.h"
#include "ui_Review.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString TimeOf(const tesmar::ReviewStep& step) { return step.ended ? tesmar::ResultTime(*step.ended) : QString(); }

}  // namespace

TReviewSteps::TReviewSteps(QObject* parent, const std::array<QString, ColumnCount>& headers)
    : QAbstractTableModel(parent), headers_(headers)
{
}

void TReviewSteps::SetReview(const tesmar::Review& review)
{
    beginResetModel();
    review_ = review;
    endResetModel();
}

int TReviewSteps::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !review_ ? 0 : static_cast<int>(review_->steps.size());
}

int TReviewSteps::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TReviewSteps::data(const QModelIndex& index, int role) const
{
    if (!review_ || !index.isValid()) return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return column == Number || column == Time || column == Distance ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                        : QVariant();
    if (role != Qt::DisplayRole) return {};
    const tesmar::ReviewStep& step = review_->steps.at(static_cast<std::size_t>(index.row()));
    switch (column) {
    case Number:
        // A whole-cube turn counts for nothing: its row has the count of the row before.
        return step.count;
    case Notation:
        return Text(tesmar::NotationOf(step));
    case Move:
        return tesmar::StepWords(step);
    case Time:
        return TimeOf(step);
    case Distance:
        return step.distance;
    case Best:
        return Text(tesmar::FormatNotation(step.bestTurns));
    case Mark:
        return tesmar::StepMark(step);
    default:
        return {};
    }
}

QVariant TReviewSteps::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) return {};
    return headers_[static_cast<std::size_t>(section)];
}

TReview::TReview()
    : ui(std::make_unique<Ui::TReview>())
{
    ui->setupUi(this);
    setWindowTitle(tesmar::ReviewName());
    steps_ = new TReviewSteps(
        this, {tr("手"), tr("記法"), tr("操作"), tr("時間"), tr("距離"), tr("最善手"), tr("印")});
    ui->TableSteps->setModel(steps_);
    ui->TableSteps->installEventFilter(this);
    ui->TableSteps->viewport()->installEventFilter(this);
    // Keys, clicks and a screen reader's selection all select a row.
    connect(ui->TableSteps->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = ui->TableSteps->selectionModel()->selectedRows();
        if (!settingRow_ && rows.size() == 1) Choose(rows.front().row());
    });
    // A click on the row already current chooses it all the same.
    connect(ui->TableSteps, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) { Choose(index.row()); });
    // Pressed by a click, a key or a screen reader's Toggle, which Qt gives a checkable button
    // in place of Press and which toggles it without a click.
    connect(ui->ButtonReplay, &QPushButton::toggled, this, &TReview::ReplayAsked);
    connect(ui->ButtonCopyReview, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(tesmar::SolveCopied(Reviewed()));
    });
    connect(ui->ButtonCopySolution, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(solution_);
    });
    auto* closing = new QAction(this);
    closing->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(closing);
    connect(closing, &QAction::triggered, this, &QWidget::close);
}

TReview::~TReview() = default;

void TReview::Show(const tesmar::Review& review, const tesmar::GameView& game)
{
    chosen_.reset();
    steps_->SetReview(review);
    // The last row is the cube as it stands, which the main window shows until a step is chosen.
    const int last = steps_->rowCount() - 1;
    SetCurrentRow(last);
    // The last column keeps the rest of the table's width, so that the rows span it.
    for (int column = 0; column + 1 < TReviewSteps::ColumnCount; ++column)
        ui->TableSteps->resizeColumnToContents(column);
    FitColumns();
    ui->TableSteps->scrollTo(steps_->index(last, 0));
    ui->LabelSummary->setText(tesmar::ReviewSummary(review, game));
    solution_ = Text(tesmar::FormatNotation(review.solution));
    ui->LabelSolution->setText(tr("最短の解: %1").arg(solution_));
    ui->PlotDistances->SetReview(review);
    ui->ButtonReplay->setEnabled(last > 0);
    SetReplaying(false);
}

QString TReview::Summary() const { return ui->LabelSummary->text(); }

void TReview::FitColumns()
{
    QTableView* table = ui->TableSteps;
    const QHeaderView* header = table->horizontalHeader();
    constexpr int Last = TReviewSteps::ColumnCount - 1;
    // The marks' column as wide as its widest cell, the grid's line beside it, as the others are,
    // and never narrower than the header's default, below which the last column, stretched to
    // the table's width, does not shrink.
    int marks = std::max(header->sectionSizeHint(Last), header->defaultSectionSize());
    for (int row = 0; row < steps_->rowCount(); ++row)
        marks = std::max(marks, table->sizeHintForIndex(steps_->index(row, Last)).width() + (table->showGrid() ? 1 : 0));
    int columns = marks;
    for (int column = 0; column < Last; ++column) columns += header->sectionSize(column);
    const QRect available = screen()->availableGeometry();
    const QMargins margins = layout()->contentsMargins();
    // None on a screen narrower than the window's frame and margins.
    const int room = std::max(0, available.width() - (frameGeometry().width() - width()) - margins.left() - margins.right());
    table->setMinimumWidth(
        std::min(columns + 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width(), room));
    // Grown so, the window stays on the screen, frame and all.
    layout()->activate();
    const int beyond = frameGeometry().right() - available.right();
    if (isVisible() && beyond > 0) move(pos() - QPoint(beyond, 0));
}

void TReview::Follow(int step)
{
    SetCurrentRow(step);
    ui->TableSteps->scrollTo(steps_->index(step, 0));
    chosen_ = step;
    ui->PlotDistances->SetChosen(step);
}

void TReview::SetReplaying(bool playing)
{
    // Shown as it is, not asked for again.
    const QSignalBlocker quiet(ui->ButtonReplay);
    ui->ButtonReplay->setChecked(playing);
}

void TReview::SetCurrentRow(int row)
{
    settingRow_ = true;
    ui->TableSteps->selectionModel()->setCurrentIndex(steps_->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                                 QItemSelectionModel::Rows);
    settingRow_ = false;
}

void TReview::Choose(int step)
{
    if (chosen_ == step) return;
    chosen_ = step;
    ui->PlotDistances->SetChosen(step);
    emit StepChosen(step);
}

void TReview::MoveTo(int step)
{
    const int row = std::clamp(step, 0, steps_->rowCount() - 1);
    ui->TableSteps->setCurrentIndex(steps_->index(row, 0));
    Choose(row);
}

bool TReview::eventFilter(QObject* watched, QEvent* event)
{
    // Only the left button chooses a row; the others, pressed alone or twice quickly, do nothing.
    const QEvent::Type type = event->type();
    const bool mouseButton =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease;
    if (watched == ui->TableSteps->viewport() && mouseButton)
        return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
    // Up and down, left and right alike, step through the rows; Home and End go to the first
    // and the last; Space plays the steps, or pauses them.
    if (watched == ui->TableSteps && type == QEvent::KeyPress) {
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
        case Qt::Key_Space:
            ui->ButtonReplay->click();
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
