#include "quiz/question_kind.h"
