// The numbers of every window of the program, existing and coming: the window
// number, the ranges of its control, shortcut and menu numbers, and the
// numbers of its per-item controls, which grow with the item count N.
//
// Controls live in one number space for the whole program: creating a control
// under a number that a control of another open window has would free that
// control. So windows that can be open at the same time never share a number;
// WindowsOpenTogether() lists them and the tests prove it for any N up to
// MaxItemCount. The names of single controls are declared with their windows
// and lie inside their window's ranges here.
//
// Per-item numbers: item i (1 to N) of an item list has the number
// base + perCount * N + perItem * i, e.g. 398 + N + i, or 397 + 2N + 2i.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace app {

// --- Windows.
inline constexpr int MainWindow = 0;
inline constexpr int DescriptionEditWindow = 1;
inline constexpr int NewStudyWindow = 2;
inline constexpr int TermDefinitionEditorWindow = 3;
inline constexpr int MultipleChoiceEditorWindow = 4;
inline constexpr int TrueFalseEditorWindow = 5;
inline constexpr int EqualsEditorWindow = 6;
inline constexpr int QuestionAnswerEditorWindow = 7;
inline constexpr int CardsEditorWindow = 8;
inline constexpr int MatchingEditorWindow = 9;
inline constexpr int FillInBlankEditorWindow = 10;
inline constexpr int ListEditorWindow = 11;
inline constexpr int AllTypesEditorWindow = 12;
inline constexpr int TestEditorWindow = 13;
inline constexpr int ScoreWindow = 14;
inline constexpr int DescriptionWindow = 15;
inline constexpr int ConvertWindow = 16;
inline constexpr int RenameWindow = 17;
inline constexpr int TaskWindow = 18;
inline constexpr int PasswordPromptWindowNumber = 19;  // PasswordPromptWindow is the prompt itself
inline constexpr int PasswordEditWindow = 20;
inline constexpr int StudySettingsWindow = 21;
inline constexpr int CollectWindow = 22;
inline constexpr int ExportWindow = 23;
inline constexpr int ProgressWindowNumber = 24;  // ProgressWindow is its class
inline constexpr int ImageWindow = 25;
inline constexpr int CalendarWindow = 26;
inline constexpr int StudyWindow = 27;
inline constexpr int StudentNameWindow = 28;
inline constexpr int OverviewWindow = 29;
inline constexpr int AnswerStatusWindow = 30;
inline constexpr int TipsWindow = 31;
inline constexpr int LanguageWindow = 32;
inline constexpr int AboutWindow = 33;

// --- Number ranges.

// first to last, both included.
struct NumberRange {
    int first;
    int last;
    constexpr bool Holds(int number) const { return first <= number && number <= last; }
};

// What the N of an item list counts.
enum class ItemCount {
    PageItems,     // the items of the page on display in the study window
    RunQuestions,  // the questions of the run (gRun.questionCount)
};

// The numbers of one item list: item i (1 to N) has base + perCount * N + perItem * i.
struct ItemNumbers {
    int base;
    int perCount;
    int perItem;
    ItemCount count;
    constexpr int Number(int i, int n) const { return base + perCount * n + perItem * i; }
};

// The per-item numbers are laid out for lists of at most this many items.
inline constexpr int MaxItemCount = 65535;

// --- Per-item numbers of the study window (inside QuestionArea).
// A "Matching" or "List - Know order" page: a combo and a text label per item.
inline constexpr ItemNumbers ItemChoiceComboNumbers{397, 0, 2, ItemCount::PageItems};
inline constexpr ItemNumbers ItemTextLabelNumbers{398, 0, 2, ItemCount::PageItems};
// A "List - Know words" or "Fill in the blank" page: a field per item.
inline constexpr ItemNumbers ItemAnswerFieldNumbers{398, 0, 1, ItemCount::PageItems};

// --- Answer status window: a mark and a line per item, above the study
// window's item controls of the same page, which stay in place.
inline constexpr ItemNumbers PairedItemMarkImageNumbers{397, 2, 2, ItemCount::PageItems};
inline constexpr ItemNumbers PairedItemStatusLabelNumbers{398, 2, 2, ItemCount::PageItems};
inline constexpr ItemNumbers FieldItemMarkImageNumbers{397, 1, 2, ItemCount::PageItems};
inline constexpr ItemNumbers FieldItemStatusLabelNumbers{398, 1, 2, ItemCount::PageItems};

// --- Answer overview: one row picture per question of the run. The rows lie
// far above every other window's numbers, as the study window stays open
// beside the overview with its item controls from 399 on.
inline constexpr int OverviewRowBase = 1000000;
inline constexpr ItemNumbers OverviewRowImageNumbers{OverviewRowBase, 0, 1, ItemCount::RunQuestions};

// --- Score window: per question of the run, inside ScoreArea.
inline constexpr ItemNumbers IgnoreCaseCheckBoxNumbers{398, 0, 1, ItemCount::RunQuestions};
inline constexpr ItemNumbers InsideCheckBoxNumbers{398, 1, 1, ItemCount::RunQuestions};
inline constexpr ItemNumbers ResultImageNumbers{398, 2, 1, ItemCount::RunQuestions};

// --- The numbers of one window (or of one of its page layouts, where the
// layouts use different item numbers).
struct WindowNumbers {
    const char* name;
    int window;
    std::span<const NumberRange> ranges;  // controls, shortcuts and menu entries
    std::span<const ItemNumbers> items;
};

// Every window's numbers; a window with page layouts of different item numbers
// appears once per layout.
std::span<const WindowNumbers> AllWindowNumbers();

// The entry of AllWindowNumbers() named `name`, nullptr when none.
const WindowNumbers* FindWindowNumbers(const std::string& name);

// True when `number` is one of the window's numbers with the given item counts.
bool WindowHoldsNumber(const WindowNumbers& numbers, int number, int pageItems, int runQuestions);

// Sets of windows that can be open at the same moment, each by the names of
// its entries in AllWindowNumbers().
struct WindowGroup {
    const char* name;
    std::vector<std::string> windows;
};
const std::vector<WindowGroup>& WindowsOpenTogether();

// Every number of the window with the given item counts, in ascending order.
std::vector<int> NumbersOfWindow(const WindowNumbers& numbers, int pageItems, int runQuestions);

}  // namespace app
