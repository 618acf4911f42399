#include "ui/HintMarks.h"

#include <QStyle>
#include <algorithm>

#include "ui/FormRequests.h"

void THintMarks::Show(const std::optional<tesmar::Hint>& hint)
{
    Mark(false);
    turn_ = hint ? hint->firstTurn : std::nullopt;
    if (!turn_) return;
    Mark(true);
    // The hint leaves the cube as it is and puts the focus on the button that begins it.
    TurnButton(form_, *turn_)->setFocus(Qt::OtherFocusReason);
}

void THintMarks::Mark(bool marked)
{
    form_.ImageTesmar->MarkFace(TImageTesmar::Mark::Hinted, std::nullopt);
    if (!turn_) return;
    QPushButton* button = TurnButton(form_, *turn_);
    button->setProperty("hinted", marked);
    button->style()->polish(button);
    if (!marked) return;
    const auto face = std::ranges::find(tesmar::FaceTurns, *turn_) - tesmar::FaceTurns.begin();
    form_.ImageTesmar->MarkFace(TImageTesmar::Mark::Hinted, static_cast<int>(face));
}
