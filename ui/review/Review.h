#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "turns/GameFacts.h"
#include "turns/Review.h"

namespace Ui {
class TReview;
}

// The steps of a review as a table: one row a step, from the problem as set.
class TReviewSteps : public QAbstractTableModel {
public:
    enum Column { Number, Notation, Move, Time, Distance, Best, Mark, ColumnCount };

    TReviewSteps(QObject* parent, const std::array<QString, ColumnCount>& headers);

    void SetReview(const tesmar::Review& review);
    const tesmar::Review& Reviewed() const { return *review_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::array<QString, ColumnCount> headers_;
    std::optional<tesmar::Review> review_;
};

// A window of its own beside the main one that looks back at the problem being played or just
// solved: each step with its time, its exact distance and the best turns there were, in a table
// and a plot, a summary, a shortest solution to copy and the whole solve to copy. Choosing a step
// asks the main window to show its cube, and the replay asks it to show the steps' turns one after
// another; the review itself never changes the game.
class TReview : public QWidget {
    Q_OBJECT

public:
    TReview();
    ~TReview() override;

    // Shows the history as it stands now, with no step chosen and no replay.
    void Show(const tesmar::Review& review, const tesmar::GameView& game);
    const tesmar::Review& Reviewed() const { return steps_->Reviewed(); }
    QString Summary() const;

    // The main window shows this step for the replay: its row made current and marked on the
    // plot, without its being chosen again.
    void Follow(int step);
    // The replay button pressed while a replay plays, released once it has stopped.
    void SetReplaying(bool playing);

signals:
    // A row chosen by the arrow keys, Home, End, a click or a screen reader's selection: the
    // step whose cube is to be shown.
    void StepChosen(int step);
    // 再生, or Space on the table: to play the steps from the one shown, or to pause.
    void ReplayAsked(bool play);
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks for the step's cube unless it is shown already.
    void Choose(int step);
    // Makes the step's row current and chooses it.
    void MoveTo(int step);
    // Makes the row current without anyone choosing it.
    void SetCurrentRow(int row);
    // The window wide enough for every column whole, as far as the screen has room; the table
    // scrolls beyond.
    void FitColumns();

    std::unique_ptr<Ui::TReview> ui;
    TReviewSteps* steps_;
    // The shortest solution in standard notation, as shown and copied.
    QString solution_;
    // Set while the review makes a row current itself, when no step is chosen by anyone.
    bool settingRow_ = false;
    std::optional<int> chosen_;
};
