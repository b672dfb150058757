// The pages that stack their controls from the top of the question pane, one
// below the other: what each of them stacks, as data per layout.
#pragma once

#include "quiz/page_kinds.h"

#include <span>
#include <string_view>

namespace studying {

enum class PartKind {
    Label,        // a centred label of wrapped text
    FixedLabel,   // a centred label of one line, not wrapped (the "=" of Equals)
    ChoiceList,   // the list of choices with check boxes
    Options,      // the options True and False, one below the other
    AnswerField,  // the answer field
};

struct StackPart {
    PartKind kind;
    int number;  // the control (Options: the first option)
    int font;
    int field;  // the question's field shown, -1 for the literal
    std::string_view literal{};
};

// The parts of a stacked layout, top to bottom; empty for any other layout.
std::span<const StackPart> StackedParts(quiz::PageLayout layout);

}  // namespace studying
