/*
 * Turns a question's stored answer text into a StoredAnswer by the answer encoding of its kind,
 * and back again. ReadStoredAnswer starts from EmptyAnswer and fills only the field of that
 * encoding, which WriteStoredAnswer and Given then read. The mask, the option and the entry all go
 * through the one strict parser WholeNumber.
 */
#include "quiz/stored_answer.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "text/lines.h"

namespace quiz {

namespace {

// A whole decimal number as a store writes it: an optional "-" and digits,
// nothing before or after them, within the type. None for anything else.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // A parse error and leftover characters both reject the text: "12x" leaves last before the
    // end, and a leading "-" is accepted only by signed types, so "-3" fails for the unsigned mask
    // and reads as 0. from_chars also refuses "+5" and leading spaces.
    if (text.empty() || error != std::errc{} || last != end) return std::nullopt;
    return value;
}

ChosenOption OptionOf(std::string_view text)
{
    const std::optional<int> value = WholeNumber<int>(text);
    // An empty optional compares unequal to every number, so a text that does not parse falls
    // through to Neither.
    if (value == static_cast<int>(TrueFalseAnswer::TrueChosen)) return ChosenOption::True;
    if (value == static_cast<int>(TrueFalseAnswer::FalseChosen)) return ChosenOption::False;
    return ChosenOption::Neither;
}

std::string OptionText(ChosenOption option)
{
    switch (option) {
    case ChosenOption::True: return std::to_string(static_cast<int>(TrueFalseAnswer::TrueChosen));
    case ChosenOption::False: return std::to_string(static_cast<int>(TrueFalseAnswer::FalseChosen));
    case ChosenOption::Neither: break;
    }
    return std::to_string(static_cast<int>(TrueFalseAnswer::NeitherChosen));
}

// The blanks' texts, each written followed by "\n": the text after the last
// line feed is one more blank only when it is not empty (a text cut short).
std::vector<std::string> BlanksOf(std::string_view text)
{
    std::vector<std::string> blanks;
    for (const std::string_view line : SplitLines(text))
        blanks.emplace_back(line);
    // Only the one piece after the last line feed is dropped, so a blank written empty still
    // counts: blanks "a" and "" are written "a\n\n" and read back as the same two.
    if (!blanks.empty() && blanks.back().empty()) blanks.pop_back();
    return blanks;
}

}  // namespace

bool StoredAnswer::Given() const
{
    switch (encoding) {
    case AnswerEncoding::ChosenMask: return chosen != 0;
    case AnswerEncoding::TrueFalse: return option != ChosenOption::Neither;
    case AnswerEncoding::ChosenEntry: return entry >= 0;
    case AnswerEncoding::BlankAnswers:
        return std::any_of(blanks.begin(), blanks.end(), [](const std::string& b) { return !b.empty(); });
    case AnswerEncoding::TypedText:
    case AnswerEncoding::ListWord:
    case AnswerEncoding::EssayText:
    case AnswerEncoding::PerSection:
    case AnswerEncoding::NotStored: break;
    }
    return !text.empty();
}

StoredAnswer EmptyAnswer(QuestionKind kind)
{
    StoredAnswer answer;
    answer.encoding = Kind(kind).encoding;
    return answer;
}

StoredAnswer ReadStoredAnswer(QuestionKind kind, std::string_view text)
{
    StoredAnswer answer = EmptyAnswer(kind);
    switch (answer.encoding) {
    case AnswerEncoding::ChosenMask: answer.chosen = WholeNumber<std::uint64_t>(text).value_or(0); break;
    case AnswerEncoding::TrueFalse: answer.option = OptionOf(text); break;
    case AnswerEncoding::ChosenEntry: {
        const std::optional<int> entry = WholeNumber<int>(text);
        // A negative number parses but is kept as -1, so every answer with no entry compares
        // equal.
        answer.entry = entry && *entry >= 0 ? *entry : -1;
        break;
    }
    case AnswerEncoding::BlankAnswers: answer.blanks = BlanksOf(text); break;
    case AnswerEncoding::TypedText:
    case AnswerEncoding::ListWord:
    case AnswerEncoding::EssayText:
    case AnswerEncoding::PerSection:
    case AnswerEncoding::NotStored: answer.text = text; break;
    }
    return answer;
}

std::optional<std::string> WriteStoredAnswer(const StoredAnswer& answer)
{
    switch (answer.encoding) {
    case AnswerEncoding::ChosenMask: return std::to_string(answer.chosen);
    case AnswerEncoding::TrueFalse: return OptionText(answer.option);
    // std::max writes any negative entry as -1, the text that reads back as none.
    case AnswerEncoding::ChosenEntry: return std::to_string(std::max(answer.entry, -1));
    case AnswerEncoding::BlankAnswers: {
        std::string text;
        for (const std::string& blank : answer.blanks)
            text += blank + '\n';
        return text;
    }
    case AnswerEncoding::TypedText:
    case AnswerEncoding::ListWord:
    case AnswerEncoding::EssayText: return answer.text;
    case AnswerEncoding::PerSection:
    case AnswerEncoding::NotStored: break;
    }
    // PerSection and NotStored give none even when text holds what ReadStoredAnswer kept.
    return std::nullopt;
}

bool IsChosen(std::uint64_t mask, int choice)
{
    // digits is 64 for uint64_t, so choices 1 to 64 map to bits 0 to 63; 0, negatives and 65 on
    // are never chosen, which also keeps the shift within the type's width.
    return choice >= 1 && choice <= std::numeric_limits<std::uint64_t>::digits && ((mask >> (choice - 1)) & 1U) != 0;
}

}  // namespace quiz
