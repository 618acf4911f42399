#pragma once

#include <QWidget>
#include <optional>

#include "turns/Review.h"

// The distance after each step of a review, with the shortest path from the problem beside it,
// falling by one a turn to solved: where the two part, turns were lost. A screen reader reads
// the same numbers in words, from the accessible description.
class TReviewPlot : public QWidget {
    Q_OBJECT

public:
    explicit TReviewPlot(QWidget* parent = nullptr);

    // With no step chosen.
    void SetReview(const tesmar::Review& review);
    // The step the main picture shows, marked by a line across the plot.
    void SetChosen(int step);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<tesmar::Review> review_;
    std::optional<int> chosen_;
};
