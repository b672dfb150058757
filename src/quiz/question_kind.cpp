// Every mapping of question_kind.h is constexpr; what varies by kind is in
// question_kinds.h.
#include "quiz/question_kind.h"
