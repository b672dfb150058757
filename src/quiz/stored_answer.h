// A question's stored answer, read: the `givenAnswer` text of a question of
// any kind turned into what it says (the choices chosen, the option chosen,
// the entry chosen, the text of each blank, a text), and written back. The
// reader is the one place that parses a stored answer; everything that looks
// at one (the answered test, scoring, the result texts, the page that shows
// it again) takes the answer read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/question_kinds.h"

namespace quiz {

// The option chosen for a statement.
enum class ChosenOption { Neither, True, False };

struct StoredAnswer {
    AnswerEncoding encoding = AnswerEncoding::NotStored;
    std::uint64_t chosen = 0;                     // ChosenMask: bit j - 1 set when choice j was chosen
    ChosenOption option = ChosenOption::Neither;  // TrueFalse
    int entry = -1;                               // ChosenEntry: the entry chosen, from 0; -1 for none
    std::vector<std::string> blanks;              // BlankAnswers: the text of each blank, in order
    std::string text;                             // TypedText, ListWord, EssayText

    // Whether anything was given: a choice, an option, an entry, a blank
    // that is not empty, a text that is not empty. An answer for which
    // nothing was given is an unanswered question.
    bool Given() const;
    friend bool operator==(const StoredAnswer&, const StoredAnswer&) = default;
};

// An empty answer in the encoding of `kind`: nothing given.
StoredAnswer EmptyAnswer(QuestionKind kind);

// The stored answer `text` of a question of `kind`. A text that no store
// writes reads as nothing given, never as an answer: an empty text where a
// number belongs, a text that is not a whole decimal number, a negative
// mask, a statement's answer other than 0, 1 and 2, a negative entry, or a
// number past what its encoding holds. A kind that stores nothing (a card, a
// section without a type) reads its text as it stands.
StoredAnswer ReadStoredAnswer(QuestionKind kind, std::string_view text);

// The text a store writes for `answer`, which ReadStoredAnswer reads back as
// the same answer: the mask, "1", "0" or "2", the entry (-1 for none), each
// blank followed by "\n", the text. None for an encoding that stores nothing.
std::optional<std::string> WriteStoredAnswer(const StoredAnswer& answer);

// Whether choice j (from 1) is chosen in a mask.
bool IsChosen(std::uint64_t mask, int choice);

}  // namespace quiz
