#include "ui/FormRequests.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <string>

#include "model/Notation.h"
#include "ui/words/Language.h"
#include "ui/words/Phrases.h"

namespace {

// The clipboard's text, cut to one character more than a scramble may have: a longer text is
// refused for its length all the same, and no more of it is ever copied or read.
std::string ClipboardText()
{
    const QString text = QGuiApplication::clipboard()->text();
    const auto limit = static_cast<qsizetype>(tesmar::MostNotationCharacters + 1);
    qsizetype end = 0;
    for (qsizetype characters = 0; end < text.size() && characters < limit; ++characters)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.left(end).toStdString();
}

}  // namespace

void NameButtons(Ui::TFormTesmar& form)
{
    for (const ButtonRequest& entry : ButtonRequests) {
        QPushButton* button = form.*entry.button;
        button->setText(tesmar::Caption(entry.request, button->text()));
    }
}

tesmar::Request AskedNow(const tesmar::Request& request)
{
    if (std::holds_alternative<tesmar::PasteRequest>(request)) return tesmar::PasteRequest{ClipboardText()};
    if (std::holds_alternative<tesmar::LettersRequest>(request)) return tesmar::LettersRequest{WindowLetters()};
    return request;
}

QPushButton* TurnButton(const Ui::TFormTesmar& form, tesmar::Turn turn)
{
    const tesmar::Request request = tesmar::TurnRequest{turn};
    return form.*std::ranges::find(ButtonRequests, request, &ButtonRequest::request)->button;
}
