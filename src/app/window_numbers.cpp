/*
 * Records which control, menu and item numbers each window uses, and which windows can be open at
 * the same time. Each WindowNumbers entry pairs a window name with fixed number ranges and with
 * item number series, whose length follows a page's item count or a run's question count.
 * WindowHoldsNumber tests one number against an entry, and NumbersOfWindow lists all of them.
 * WindowsOpenTogether builds the groups once from window names, the same names FindWindowNumbers
 * looks up in the table.
 */
#include "app/window_numbers.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

// The entry panes of the editors: the mixed-type editors show the single-type
// editors' entry controls under the same numbers (one editor is open at a time).
constexpr NumberRange EntryPanes{22, 137};
// Every editor's list of ranges ends with this shared menu, because only one editor is open at a
// time.
constexpr NumberRange EditorMenuEntries{385, 390};

// The controls, then the popup menu entries and the menu bar with its entries
// (the editors' menu, 385 to 390, lies between them).
constexpr NumberRange MainRanges[] = {{0, 12}, {373, 384}, {391, 397}};
constexpr NumberRange DescriptionEditRanges[] = {{13, 15}};
constexpr NumberRange NewStudyRanges[] = {{16, 21}};
constexpr NumberRange TermDefinitionRanges[] = {{22, 32}, EditorMenuEntries};
constexpr NumberRange MultipleChoiceRanges[] = {{33, 47}, EditorMenuEntries};
constexpr NumberRange TrueFalseRanges[] = {{48, 56}, EditorMenuEntries};
constexpr NumberRange EqualsRanges[] = {{57, 73}, EditorMenuEntries};
constexpr NumberRange QuestionAnswerRanges[] = {{74, 84}, EditorMenuEntries};
constexpr NumberRange CardsRanges[] = {{85, 97}, EditorMenuEntries};
constexpr NumberRange MatchingRanges[] = {{98, 116}, EditorMenuEntries};
constexpr NumberRange FillInBlankRanges[] = {{117, 126}, EditorMenuEntries};
constexpr NumberRange ListRanges[] = {{127, 137}, EditorMenuEntries};
// The all-types and test editors also hold EntryPanes (22..137), which overlaps every single-type
// editor's range. In BuildGroups each editor is grouped with no other editor, so these overlaps
// are never checked against each other.
constexpr NumberRange AllTypesRanges[] = {{138, 154}, EntryPanes, EditorMenuEntries};
constexpr NumberRange TestEditorRanges[] = {{155, 173}, EntryPanes, EditorMenuEntries};
// Two ranges that skip 360..368, the numbers of the tips, language and about windows.
constexpr NumberRange ScoreRanges[] = {{348, 359}, {369, 372}};
constexpr NumberRange DescriptionRanges[] = {{174, 175}};
constexpr NumberRange ConvertRanges[] = {{176, 182}};
constexpr NumberRange RenameRanges[] = {{183, 185}};
constexpr NumberRange TaskRanges[] = {{186, 188}};
constexpr NumberRange PasswordPromptRanges[] = {{189, 191}};
constexpr NumberRange PasswordEditRanges[] = {{192, 196}};
constexpr NumberRange SettingsRanges[] = {{197, 229}};
constexpr NumberRange CollectRanges[] = {{230, 242}};
constexpr NumberRange ExportRanges[] = {{243, 289}};
constexpr NumberRange ProgressRanges[] = {{290, 291}};
constexpr NumberRange ImageRanges[] = {{292, 292}};
constexpr NumberRange CalendarRanges[] = {{293, 294}};
constexpr NumberRange StudyRanges[] = {{295, 328}};
constexpr NumberRange StudentNameRanges[] = {{329, 330}};
constexpr NumberRange OverviewRanges[] = {{331, 333}};
constexpr NumberRange AnswerStatusRanges[] = {{334, 347}};
constexpr NumberRange TipsRanges[] = {{360, 364}};
constexpr NumberRange LanguageRanges[] = {{365, 367}};
constexpr NumberRange AboutRanges[] = {{368, 368}};

// The study and answer status windows each have two entries with the same ranges but different
// item series, one for each item layout of a run.
constexpr ItemNumbers StudyPairedItems[] = {ItemChoiceComboNumbers, ItemTextLabelNumbers};
constexpr ItemNumbers StudyFieldItems[] = {ItemAnswerFieldNumbers};
constexpr ItemNumbers StatusPairedItems[] = {PairedItemMarkImageNumbers, PairedItemStatusLabelNumbers};
constexpr ItemNumbers StatusFieldItems[] = {FieldItemMarkImageNumbers, FieldItemStatusLabelNumbers};
constexpr ItemNumbers OverviewItems[] = {OverviewRowImageNumbers};
constexpr ItemNumbers ScoreItems[] = {IgnoreCaseCheckBoxNumbers, InsideCheckBoxNumbers, ResultImageNumbers};

// The template size must equal the entries counted by hand (36 here). With fewer entries, the rest
// would be default-initialized entries at the end. The name strings are the keys used by
// BuildGroups and FindWindowNumbers.
constexpr std::array<WindowNumbers, 36> Windows{{
        {"main", MainWindow, MainRanges, {}},
        {"description edit", DescriptionEditWindow, DescriptionEditRanges, {}},
        {"new study", NewStudyWindow, NewStudyRanges, {}},
        {"term/definition editor", TermDefinitionEditorWindow, TermDefinitionRanges, {}},
        {"multiple choice editor", MultipleChoiceEditorWindow, MultipleChoiceRanges, {}},
        {"true/false editor", TrueFalseEditorWindow, TrueFalseRanges, {}},
        {"equals editor", EqualsEditorWindow, EqualsRanges, {}},
        {"question/answer editor", QuestionAnswerEditorWindow, QuestionAnswerRanges, {}},
        {"cards editor", CardsEditorWindow, CardsRanges, {}},
        {"matching editor", MatchingEditorWindow, MatchingRanges, {}},
        {"fill in the blank editor", FillInBlankEditorWindow, FillInBlankRanges, {}},
        {"list editor", ListEditorWindow, ListRanges, {}},
        {"all types editor", AllTypesEditorWindow, AllTypesRanges, {}},
        {"test editor", TestEditorWindow, TestEditorRanges, {}},
        {"score", ScoreWindow, ScoreRanges, ScoreItems},
        {"description", DescriptionWindow, DescriptionRanges, {}},
        {"convert", ConvertWindow, ConvertRanges, {}},
        {"rename", RenameWindow, RenameRanges, {}},
        {"task", TaskWindow, TaskRanges, {}},
        {"password prompt", PasswordPromptWindowNumber, PasswordPromptRanges, {}},
        {"password edit", PasswordEditWindow, PasswordEditRanges, {}},
        {"settings", StudySettingsWindow, SettingsRanges, {}},
        {"collect", CollectWindow, CollectRanges, {}},
        {"export", ExportWindow, ExportRanges, {}},
        {"progress", ProgressWindowNumber, ProgressRanges, {}},
        {"image", ImageWindow, ImageRanges, {}},
        {"calendar", CalendarWindow, CalendarRanges, {}},
        {"study, paired items", StudyWindow, StudyRanges, StudyPairedItems},
        {"study, field items", StudyWindow, StudyRanges, StudyFieldItems},
        {"student name", StudentNameWindow, StudentNameRanges, {}},
        {"overview", OverviewWindow, OverviewRanges, OverviewItems},
        {"answer status, paired items", AnswerStatusWindow, AnswerStatusRanges, StatusPairedItems},
        {"answer status, field items", AnswerStatusWindow, AnswerStatusRanges, StatusFieldItems},
        {"tips", TipsWindow, TipsRanges, {}},
        {"language", LanguageWindow, LanguageRanges, {}},
        {"about", AboutWindow, AboutRanges, {}},
}};

// A series of kind PageItems uses the page's item count; any other kind uses the run's question
// count.
int CountFor(const ItemNumbers& items, int pageItems, int runQuestions)
{
    return items.count == ItemCount::PageItems ? pageItems : runQuestions;
}

std::vector<WindowGroup> BuildGroups()
{
    // Dialogs of the library disable the main window, so only one is open at
    // a time; they are checked together all the same, which costs nothing and
    // keeps their numbers apart for good.
    const std::vector<std::string> library = {"main",     "description edit", "score",           "description",
                                              "convert",  "rename",           "password prompt", "password edit",
                                              "settings", "collect",          "export",          "progress",
                                              "image",    "calendar",         "language",        "about"};
    std::vector<WindowGroup> groups{{"library", library}};

    for (const char* editor : {"term/definition editor", "multiple choice editor", "true/false editor", "equals editor",
                               "question/answer editor", "cards editor", "matching editor", "fill in the blank editor",
                               "list editor", "all types editor", "test editor"}) {
        // Each editor forms a group with the windows that can open beside it, but never with
        // another editor.
        groups.push_back({editor, {"main", "new study", "task", editor, "image", "progress"}});
    }

    // A run: the main window stays (hidden); the study window with its viewer,
    // and in turn the answer status over it or the overview beside it.
    for (const char* layout : {"paired items", "field items"}) {
        // The layout name picks the matching table entries, for example "study, paired items" and
        // "answer status, paired items".
        groups.push_back({layout,
                          {"main", "description", "student name", "tips", "password prompt", "progress", "image",
                           std::string("study, ") + layout, std::string("answer status, ") + layout, "overview"}});
    }
    return groups;
}

}  // namespace

std::span<const WindowNumbers> AllWindowNumbers() { return Windows; }

const WindowNumbers* FindWindowNumbers(const std::string& name)
{
    for (const WindowNumbers& w : Windows) {
        // Exact, case-sensitive match on the table's names; an unknown name gives nullptr.
        if (name == w.name) return &w;
    }
    return nullptr;
}

bool WindowHoldsNumber(const WindowNumbers& numbers, int number, int pageItems, int runQuestions)
{
    for (const NumberRange& range : numbers.ranges) {
        if (range.Holds(number)) return true;
    }
    for (const ItemNumbers& items : numbers.items) {
        const int n = CountFor(items, pageItems, runQuestions);
        // The number is held when it lies perItem, 2 * perItem, ... up to n * perItem past base +
        // perCount * n. For example, with base 1000, perCount 0, perItem 10 and n 5, the numbers
        // 1010 to 1050 in steps of 10 are held, while 1000 and 1060 are not.
        const int offset = number - items.base - items.perCount * n;
        if (offset >= items.perItem && offset % items.perItem == 0 && offset / items.perItem <= n) return true;
    }
    return false;
}

const std::vector<WindowGroup>& WindowsOpenTogether()
{
    // Built on the first call and kept for the program's life.
    static const std::vector<WindowGroup> groups = BuildGroups();
    return groups;
}

std::vector<int> NumbersOfWindow(const WindowNumbers& numbers, int pageItems, int runQuestions)
{
    std::vector<int> all;
    for (const NumberRange& range : numbers.ranges) {
        // Both ends of a range are included.
        for (int n = range.first; n <= range.last; ++n)
            all.push_back(n);
    }
    for (const ItemNumbers& items : numbers.items) {
        const int n = CountFor(items, pageItems, runQuestions);
        // With n of 0 or less, the series adds no numbers.
        for (int i = 1; i <= n; ++i)
            all.push_back(items.Number(i, n));
    }
    // Numbers shared by ranges and series appear once, and the result is in ascending order.
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

}  // namespace app
