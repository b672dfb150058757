// Every mapping of question_kind.h is constexpr; this file gives the module
// its library until the tables of kinds arrive.
#include "quiz/question_kind.h"
