/*
 * Plots the distance left after each step against the face turns made, beside a dashed line for
 * the shortest solution. SetReview and SetChosen only store state and request a repaint;
 * paintEvent derives the whole picture from that state each time. A new review drops the chosen
 * step, so SetChosen has to follow SetReview.
 */
#include "ui/review/ReviewPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/words/GameWords.h"

namespace {

// Room for the axis' numbers on the left and below, a little elsewhere.
constexpr QMargins PlotMargins{28, 8, 8, 20};
constexpr int MarkRadius = 3;
const QColor DistanceColour{0x1F, 0x4E, 0xB4};
const QColor ShortestColour{0x70, 0x70, 0x70};
const QColor LostColour{0xC0, 0x20, 0x20};

}  // namespace

TReviewPlot::TReviewPlot(QWidget* parent)
    : QWidget(parent)
{
}

void TReviewPlot::SetReview(const tesmar::Review& review)
{
    // The review needs at least one step, because painting reads the last one.
    review_ = review;
    // An index kept from a longer review could lie past the new steps, and at() would throw while
    // painting.
    chosen_.reset();
    setAccessibleDescription(tesmar::ReviewPlotWords(review));
    update();
}

void TReviewPlot::SetChosen(int step)
{
    // An index into the review's steps, not a count of turns; paintEvent converts it.
    chosen_ = step;
    update();
}

void TReviewPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (!review_) return;
    // Each label is centred on its line, so the top one needs half a line above it.
    const int halfLine = fontMetrics().height() / 2;
    QMargins margins = PlotMargins;
    margins.setTop(std::max(margins.top(), halfLine));
    const QRect area = rect().marginsRemoved(margins);
    // Counted in face turns, as the game counts them; far enough to the right for the shortest
    // path to reach solved.
    const int widest = std::max({1, review_->steps.back().count, review_->shortest});
    // Starting from 1 keeps the division in the scale below from being by zero for a solved cube.
    // Wrong turns can raise the distance above the shortest solution, so every step is looked at.
    int highest = std::max(1, review_->shortest);
    for (const tesmar::ReviewStep& step : review_->steps) highest = std::max(highest, step.distance);
    // Screen y grows downwards, so height is subtracted from the bottom: with highest 20, distance
    // 5 lies a quarter of the way up.
    const auto at = [&](double step, int distance) {
        return QPointF(area.left() + area.width() * step / widest,
                       area.bottom() - static_cast<double>(area.height()) * distance / highest);
    };

    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    // With a left margin of 28 the box is 25 wide, which leaves 3 pixels between the number and
    // the axis.
    const auto leftOfAxisAt = [&](int y) {
        return QRect(0, y - halfLine, margins.left() - MarkRadius, 2 * halfLine);
    };
    painter.drawText(leftOfAxisAt(area.top()), Qt::AlignRight | Qt::AlignVCenter, QString::number(highest));
    painter.drawText(leftOfAxisAt(area.bottom()), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    const QRect belowAxis(area.left(), area.bottom() + MarkRadius, area.width(), margins.bottom());
    painter.drawText(belowAxis, Qt::AlignRight | Qt::AlignTop, QString::number(widest));

    if (chosen_) {
        const int count = review_->steps.at(static_cast<std::size_t>(*chosen_)).count;
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawLine(at(count, 0), at(count, highest));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ShortestColour, 1, Qt::DashLine));
    // Each turn of a shortest solution brings the cube one nearer, so the line falls evenly from
    // the start to zero.
    painter.drawLine(at(0, review_->shortest), at(review_->shortest, 0));
    QPainterPath distances;
    for (const tesmar::ReviewStep& step : review_->steps) {
        const QPointF point = at(step.count, step.distance);
        // Step 0 has to come first: a lineTo on an empty path would draw from the widget's corner.
        if (step.number == 0)
            distances.moveTo(point);
        else
            distances.lineTo(point);
    }
    painter.setPen(QPen(DistanceColour, 2));
    // Drawn before a brush is set, as a brush would fill the area under the curve.
    painter.drawPath(distances);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LostColour);
    for (const tesmar::ReviewStep& step : review_->steps)
        if (step.lost) painter.drawEllipse(at(step.count, step.distance), MarkRadius, MarkRadius);
}
