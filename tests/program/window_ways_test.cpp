// Every way from one window of the program to another, and back: each step
// is the user's action in the window in front, which must be shown, enabled
// and active when the user acts in it; after the last step the main window
// is shown, enabled and active again, with the keys in the study list.
#include "../studying/studying_fixture.h"

#include "app/about_window.h"
#include "app/convert_window.h"
#include "app/description_window.h"
#include "app/image_viewer.h"
#include "app/language_window.h"
#include "app/main_loop.h"
#include "app/rename_window.h"
#include "app/study_access_window.h"
#include "collect/collect_window.h"
#include "editor/editor_numbers.h"
#include "editor/new_study_window.h"
#include "export/export_window.h"
#include "feedback/answer_overview.h"
#include "feedback/answer_status.h"
#include "feedback/overview_layout.h"
#include "program.h"
#include "results/score_layout.h"
#include "studying/settings_numbers.h"
#include "ui/menus.h"

#include <QApplication>
#include <QPlatformSurfaceEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace studying;

// One action of the user. `event.window` is where the user acts; a click into
// a window that is not in front (the settings window beside its calendar)
// brings it there, so only its being shown and enabled is asked of it.
struct Step {
    ui::Event event = {};
    int behind = -1;                   // a window that must be shown, and disabled, behind the one in front
    std::function<void()> typed = {};  // what the user typed in the window before this action
    int popupEntry = -1;               // the entry the user picks in the popup menu this action opens
    bool inFront = true;
};

struct Way {
    const char* name;
    const char* fixture;  // the study listed and selected before the first step ("" for none)
    std::vector<int> options;
    std::vector<Step> steps;
    std::function<void(StudyRequesters&)> answers = {};  // the message boxes and requesters on the way
    std::function<void(TextTable&)> change = {};         // the study's password or description
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class WindowWaysTest : public StudyingTest, public testing::WithParamInterface<Way> {
protected:
    void SetUp() override
    {
        StudyingTest::SetUp();
        RegisterProgramHandlers();
    }

    // The user acts: each step is checked the moment it is taken.
    void Walk(const std::vector<Step>& steps)
    {
        std::vector<ui::Event> script;
        for (const Step& step : steps)
            script.push_back(step.event);
        size_t taken = 0;
        ui::WatchScriptedEventsForTest([&](const ui::Event& event) {
            ASSERT_LT(taken, steps.size());
            const Step& step = steps[taken++];
            const std::string when = "step " + std::to_string(taken);
            ExpectUsable(event.window, step.inFront, when);
            if (step.behind >= 0) {
                EXPECT_TRUE(ui::WindowVisible(step.behind)) << when << ": window " << step.behind << " is not shown";
                EXPECT_FALSE(ui::WindowEnabled(step.behind)) << when << ": window " << step.behind << " takes input";
            }
            // A click into a window that is not in front brings it there.
            if (!step.inFront) ui::ActivateWindow(event.window);
            if (step.typed) step.typed();
            if (step.popupEntry >= 0) ui::ChoosePopupEntryForTest(step.popupEntry);
        });
        ui::ScriptEvents(script);
        for (int pass = 0; pass < 1000 && ui::ScriptedEventsLeft() > 0; ++pass)
            app::RunMainLoopPass(0);
        RunPendingPasses();
        ui::WatchScriptedEventsForTest(nullptr);
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        EXPECT_EQ(taken, steps.size());
    }

    static void ExpectUsable(int window, bool inFront, const std::string& when)
    {
        EXPECT_TRUE(ui::WindowVisible(window)) << when << ": window " << window << " is not shown";
        EXPECT_TRUE(ui::WindowEnabled(window)) << when << ": window " << window << " is disabled";
        if (inFront) {
            EXPECT_EQ(ui::ActiveWindow(), window) << when << ": window " << window << " is not in front";
        }
    }
};

TEST_P(WindowWaysTest, TheWindowTheUserCameFromComesBackInFront)
{
    const Way& way = GetParam();
    if (*way.fixture != '\0') {
        Study study = PlainStudy(way.fixture);
        for (const int option : way.options)
            study.table.SetText(StudyOptions::row, option, "1");
        if (way.change) way.change(study.table);
        Write(study, "Way");
        BuildWindow();
        Select({"Way"});
    } else {
        BuildWindow();
    }
    // The toolkit decides which window is in front from here on.
    ui::SetActiveWindowForTest(-2);
    ui::ActivateWindow(app::MainWindow);
    ui::SetFocus(app::StudyList);
    QApplication::processEvents();
    if (way.answers) way.answers(requesters_);
    Walk(way.steps);
    ExpectUsable(app::MainWindow, true, "at the end");
    EXPECT_EQ(ui::FocusedControl(), app::StudyList);
    EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    for (const int window : {app::StudySettingsWindow, app::ScoreWindow, app::StudyWindow, app::ImageWindow})
        EXPECT_FALSE(ui::WindowExists(window)) << window;
}

constexpr int Main = app::MainWindow;
constexpr int Settings = app::StudySettingsWindow;
constexpr int Score = app::ScoreWindow;
constexpr int Study = app::StudyWindow;
constexpr int Viewer = app::ImageWindow;

ui::Event Click(int window, int control) { return {ui::ControlEvent, window, control, ui::ClickDetail}; }
// A key bound in the window, or a menu entry of its menu bar.
ui::Event Key(int window, int number) { return {ui::MenuEvent, window, number, ui::NoDetail}; }
// The window manager's close box (or Alt+F4) on the window: what the window
// does with it is the layer's to tell, as a close event or its own way out.
Step CloseBox(int window)
{
    return {.event = {ui::OtherEvent, window, -1},
            .typed = [window] { static_cast<QWidget*>(ui::WindowWidgetForTest(window))->close(); }};
}
// A right click on the selected study opens the popup menu; the user picks `entry`.
Step Popup(int entry)
{
    return {.event = {ui::ControlEvent, Main, app::StudyList, ui::RightClickDetail}, .popupEntry = entry};
}
// An action in a window opened over `owner`, which stays on the screen and takes no input meanwhile.
Step Over(int owner, Step step)
{
    step.behind = owner;
    return step;
}
Step Over(int owner, ui::Event event) { return Over(owner, Step{.event = event}); }
Step Typing(ui::Event event, std::function<void()> typed) { return {.event = event, .typed = std::move(typed)}; }

const char* const QuestionAnswer = "sample_question_answer.qzm";  // its first question has a picture
const char* const Cards = "sample_cards.qzm";

std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// Settings..., what the user does there, then Cancel.
std::vector<Step> InSettings(const std::vector<Step>& inside,
                             Step leave = {.event = Click(Settings, SettingsCancelButton), .behind = -1})
{
    return Then(Then({Popup(app::MenuStudySettings)}, inside), {leave});
}

// A run of the study that the user ends with Cancel once `inside` is done.
std::vector<Step> InRun(Step start, const std::vector<Step>& before, const std::vector<Step>& inside)
{
    return Then(Then({start}, before), Then(inside, {{.event = Click(Study, QuitButton)}}));
}

const Step StudyButton{.event = Click(Main, app::StudyToolButton)};

void SetPassword(TextTable& t)
{
    t.SetText(StudyOptions::row, StudyOptions::hasPassword, "1");
    t.SetText(StudyOptions::row, StudyOptions::password, "secret");
}
void SetDescription(TextTable& t)
{
    t.SetText(StudyOptions::row, StudyOptions::hasDescription, "1");
    t.SetText(StudyOptions::row, StudyOptions::description, "About capitals");
}
// The answers of the study's questions cleared, so that a run leaves them unanswered.
void ClearAnswers(TextTable& t)
{
    for (int q = 1; q <= 2; ++q)
        t.SetText(ItemRow::row, FieldIndex(q, ItemRow::givenAnswer), "");
}

// The new-study dialog filled for a "Question - Answer" study, which asks its task.
void FillNewStudy()
{
    ui::SetText(editor::NewStudyNameField, "Fresh");
    const std::vector<std::string>& types = editor::NewStudyTypeEntries();
    const auto at = std::find(types.begin(), types.end(), "Question - Answer");
    ui::SetState(editor::StudyTypeCombo, static_cast<int>(at - types.begin()));
}

using O = std::vector<int>;
namespace SO = StudyOptions;

const Way Ways[] = {
        // The main menu and the keys that stand for it.
        {"About", "", {}, {{Key(Main, app::MenuAbout)}, Over(Main, Click(app::AboutWindow, app::AboutCloseButton))}},
        {"AboutEscape",
         "",
         {},
         {{Key(Main, app::MenuAbout)}, Over(Main, Key(app::AboutWindow, app::AboutCloseButton))}},
        {"Language",
         "",
         {},
         {{Key(Main, app::MenuChangeLanguage)}, Over(Main, Click(app::LanguageWindow, app::LanguageCloseButton))}},
        {"LanguageEscape",
         "",
         {},
         {{Key(Main, app::MenuChangeLanguage)}, Over(Main, Key(app::LanguageWindow, app::LanguageCloseButton))}},
        {"Refresh", QuestionAnswer, {}, {{Key(Main, app::MenuRefresh)}}},
        {"ImportCancelled", "", {}, {{Key(Main, app::MenuImport)}}, [](StudyRequesters& r) { r.AnswerOpen({}); }},
        {"ImportAStudy",
         "",
         {},
         {{Click(Main, app::ImportToolButton)}},
         [](StudyRequesters& r) { r.AnswerOpen({std::string(QUIZMORA_FIXTURES) + "/study_files/sample_cards.qzm"}); }},
        {"Collect",
         QuestionAnswer,
         {},
         {{Key(Main, app::MenuCollect)}, Over(Main, Click(app::CollectWindow, collect::CollectCancelButton))}},
        {"CollectButton",
         QuestionAnswer,
         {},
         {{Click(Main, app::CollectToolButton)}, Over(Main, CloseBox(app::CollectWindow))}},
        {"CollectAStudyWithAPassword",
         QuestionAnswer,
         {},
         {{Key(Main, app::MenuCollect)},
          // Asked while the collect window reads the studies, over its progress window.
          Over(app::ProgressWindowNumber, Typing(Click(app::PasswordPromptWindowNumber, app::PasswordEnterButton),
                                                 [] { ui::SetText(app::PasswordField, "secret"); })),
          Over(Main, Click(app::CollectWindow, collect::CollectCancelButton))},
         [](StudyRequesters&) {},
         SetPassword},
        {"NewStudyCancelled",
         "",
         {},
         {{Key(Main, app::MenuNewStudy)}, Over(Main, Click(app::NewStudyWindow, editor::NewStudyCancelButton))}},
        {"NewStudyEditorCancelled",
         "",
         {},
         {{Click(Main, app::NewStudyButton)},
          Typing(Click(app::NewStudyWindow, editor::NewStudyStartButton), FillNewStudy),
          {Click(app::TaskWindow, editor::TaskSkipButton)},
          {Click(app::QuestionAnswerEditorWindow, editor::QaCancelButton)}},
         [](StudyRequesters& r) { r.AnswerMessage(ui::MessageYes); }},
        // The toolbar.
        {"StudyButtonCancel", QuestionAnswer, O{SO::ableToQuit}, InRun(StudyButton, {}, {})},
        {"StudyButtonCloseBox", QuestionAnswer, O{SO::ableToQuit}, {StudyButton, CloseBox(Study)}},
        {"ExportButton",
         QuestionAnswer,
         {},
         {{Click(Main, app::ExportToolButton)},
          Over(Main, Click(app::ExportWindow, exporting::ExportFileCancelButton))}},
        {"ConvertButton",
         QuestionAnswer,
         {},
         {{Click(Main, app::ConvertToolButton)}, Over(Main, Click(app::ConvertWindow, app::ConvertCloseButton))}},
        {"CopyButton", QuestionAnswer, {}, {{Click(Main, app::CopyToolButton)}}},
        {"RefreshButton", QuestionAnswer, {}, {{Click(Main, app::RefreshToolButton)}}},
        {"DeleteButtonDeclined",
         QuestionAnswer,
         {},
         {{Click(Main, app::DeleteStudyButton)}},
         [](StudyRequesters& r) { r.AnswerMessage(ui::MessageNo); }},
        // The popup menu of a selected study.
        {"PopupStudy", QuestionAnswer, O{SO::ableToQuit}, InRun(Popup(app::MenuStudy), {}, {})},
        {"PopupRename",
         QuestionAnswer,
         {},
         {Popup(app::MenuRename), Over(Main, Click(app::RenameWindow, app::RenameCancelButton))}},
        {"PopupRenameEscape",
         QuestionAnswer,
         {},
         {Popup(app::MenuRename), Over(Main, Key(app::RenameWindow, app::RenameCancelButton))}},
        {"PopupEdit",
         QuestionAnswer,
         {},
         {Popup(app::MenuEdit),
          {Click(app::TaskWindow, editor::TaskContinueButton)},
          {Click(app::QuestionAnswerEditorWindow, editor::QaCancelButton)}},
         [](StudyRequesters& r) { r.AnswerMessage(ui::MessageYes); }},
        {"PopupDeleteDeclined",
         QuestionAnswer,
         {},
         {Popup(app::MenuDelete)},
         [](StudyRequesters& r) { r.AnswerMessage(ui::MessageNo); }},
        {"PopupExport", QuestionAnswer, {}, {Popup(app::MenuExport), Over(Main, CloseBox(app::ExportWindow))}},
        {"PopupConvert",
         QuestionAnswer,
         {},
         {Popup(app::MenuConvert), Over(Main, Key(app::ConvertWindow, app::ConvertCloseButton))}},
        {"PopupCopy", QuestionAnswer, {}, {Popup(app::MenuCopy)}},
        {"PopupRefresh", QuestionAnswer, {}, {Popup(app::MenuRefreshList)}},
        // The settings window and the windows it opens.
        {"SettingsCancel", QuestionAnswer, {}, InSettings({})},
        {"SettingsEscape", QuestionAnswer, {}, InSettings({}, {.event = Key(Settings, SettingsCancelButton)})},
        {"SettingsSave", QuestionAnswer, {}, InSettings({}, {.event = Click(Settings, SettingsSaveButton)})},
        {"SettingsShowOk", QuestionAnswer, O{SO::saveLatestAnswers},
         InSettings({{Click(Settings, ShowAnswersButton)}, Over(Settings, Click(Score, results::ScoreOkButton))})},
        {"SettingsShowClose", QuestionAnswer, O{SO::saveLatestAnswers},
         InSettings({{Click(Settings, ShowAnswersButton)}, Over(Settings, Key(Score, results::MenuCloseScore))})},
        {"SettingsShowCloseBoxThenSave", QuestionAnswer, O{SO::saveLatestAnswers},
         InSettings({{Click(Settings, ShowAnswersButton)}, Over(Settings, CloseBox(Score))},
                    {.event = Click(Settings, SettingsSaveButton)})},
        {"SettingsClearAnswersDeclined", QuestionAnswer, O{SO::saveLatestAnswers},
         InSettings({{Click(Settings, ClearAnswersButton)}}),
         [](StudyRequesters& r) { r.AnswerMessage(ui::MessageNo); }},
        {"SettingsCreatePassword",
         QuestionAnswer,
         {},
         InSettings({{Click(Settings, PasswordCreateButton)},
                     Over(Settings, Click(app::PasswordEditWindow, PasswordEditCancelButton))})},
        {"SettingsChangePassword",
         QuestionAnswer,
         {},
         InSettings({Over(Main, Typing(Click(app::PasswordPromptWindowNumber, app::PasswordEnterButton),
                                       [] { ui::SetText(app::PasswordField, "secret"); })),
                     {Click(Settings, PasswordChangeButton)},
                     Over(Settings, Typing(Click(app::PasswordEditWindow, PasswordAcceptButton),
                                           [] {
                                               ui::SetText(CurrentPasswordField, "secret");
                                               ui::SetText(NewPasswordField, "other");
                                               ui::SetText(ConfirmPasswordField, "other");
                                           }))}),
         [](StudyRequesters&) {},
         SetPassword},
        {"SettingsPasswordEscape",
         QuestionAnswer,
         {},
         InSettings({{Click(Settings, PasswordCreateButton)},
                     Over(Settings, Key(app::PasswordEditWindow, PasswordEditCancelButton))})},
        {"SettingsCreateDescription",
         QuestionAnswer,
         {},
         InSettings({{Click(Settings, DescriptionCreateButton)},
                     Over(Settings, Click(app::DescriptionEditWindow, DescriptionAcceptButton))})},
        {"SettingsEditDescriptionDenied",
         QuestionAnswer,
         {},
         InSettings({{Click(Settings, DescriptionEditButton)},
                     Over(Settings, Click(app::DescriptionEditWindow, DescriptionDenyButton))}),
         [](StudyRequesters&) {},
         SetDescription},
        {"SettingsReadDescription",
         QuestionAnswer,
         {},
         InSettings({{Click(Settings, DescriptionReadButton)},
                     Over(Settings, Click(app::DescriptionWindow, app::DescriptionOkButton))}),
         [](StudyRequesters&) {},
         SetDescription},
        {"SettingsCalendar",
         QuestionAnswer,
         {},
         InSettings({{Click(Settings, LockSetButton)},
                     {.event = {ui::ControlEvent, Settings, LockDateField, ui::FocusDetail}},
                     {.event = Key(app::CalendarWindow, KeyChooseDate)}})},
        {"SettingsCalendarLeftByAClick",
         QuestionAnswer,
         {},
         InSettings({{Click(Settings, LockSetButton)},
                     {.event = {ui::ControlEvent, Settings, LockDateField, ui::FocusDetail}},
                     {.event = Click(Settings, LockSetButton), .inFront = false}})},
        // The password prompt of a study that has one.
        {"PasswordPromptOfEditCancelled",
         QuestionAnswer,
         {},
         {Popup(app::MenuEdit), Over(Main, Click(app::PasswordPromptWindowNumber, app::PasswordCancelButton))},
         [](StudyRequesters&) {},
         SetPassword},
        {"PasswordPromptOfEditEscape",
         QuestionAnswer,
         {},
         {Popup(app::MenuEdit), Over(Main, Key(app::PasswordPromptWindowNumber, app::PasswordCancelButton))},
         [](StudyRequesters&) {},
         SetPassword},
        {"PasswordPromptOfExport",
         QuestionAnswer,
         {},
         {Popup(app::MenuExport),
          Over(Main, Typing(Click(app::PasswordPromptWindowNumber, app::PasswordEnterButton),
                            [] { ui::SetText(app::PasswordField, "secret"); })),
          Over(Main, Click(app::ExportWindow, exporting::ExportFileCancelButton))},
         [](StudyRequesters&) {},
         SetPassword},
        {"PasswordPromptOfConvert",
         QuestionAnswer,
         {},
         {Popup(app::MenuConvert),
          Over(Main, Typing(Click(app::PasswordPromptWindowNumber, app::PasswordEnterButton),
                            [] { ui::SetText(app::PasswordField, "secret"); })),
          Over(Main, Click(app::ConvertWindow, app::ConvertCloseButton))},
         [](StudyRequesters&) {},
         SetPassword},
        {"PasswordPromptOfSettings",
         QuestionAnswer,
         {},
         InSettings({Over(Main, Typing(Click(app::PasswordPromptWindowNumber, app::PasswordEnterButton),
                                       [] { ui::SetText(app::PasswordField, "secret"); }))}),
         [](StudyRequesters&) {},
         SetPassword},
        // The windows of a run.
        {"RunAsksTheName", QuestionAnswer, O{SO::ableToQuit, SO::askStudentName},
         InRun(StudyButton,
               {Typing(Click(app::StudentNameWindow, StudentNameOkButton),
                       [] { ui::SetText(StudentNameField, "Ann"); })},
               {})},
        {"RunShowsTheDescription", QuestionAnswer, O{SO::ableToQuit, SO::showDescription},
         InRun(StudyButton, {{Click(app::DescriptionWindow, app::DescriptionOkButton)}}, {}), [](StudyRequesters&) {},
         SetDescription},
        {"RunShowsTheTips", QuestionAnswer, O{SO::ableToQuit, SO::showTips},
         InRun(StudyButton, {{Click(app::TipsWindow, TipsCloseButton)}}, {})},
        {"RunAsksToLoadAnswers", QuestionAnswer, O{SO::ableToQuit, SO::saveLatestAnswers}, InRun(StudyButton, {}, {}),
         [](StudyRequesters& r) { r.AnswerMessage(ui::MessageNo); }},
        {"RunPictureViewer", QuestionAnswer, O{SO::ableToQuit},
         InRun(StudyButton, {}, {{Click(Study, ShowImageButton)}, {Click(Viewer, app::ImageCloseButton)}})},
        {"RunPictureViewerEscape", QuestionAnswer, O{SO::ableToQuit},
         InRun(StudyButton, {}, {{Click(Study, ShowImageButton)}, {Key(Viewer, app::ImageCloseButton)}})},
        {"RunAnswerStatus", QuestionAnswer, O{SO::ableToQuit, SO::showCorrectAfterAnswer},
         InRun(StudyButton, {},
               {{Click(Study, NextButton)}, Over(Study, Click(app::AnswerStatusWindow, feedback::StatusCloseImage))})},
        {"RunOverviewBackToAQuestion", QuestionAnswer, O{SO::ableToQuit, SO::showUnanswered},
         InRun(StudyButton, {},
               {{Click(Study, FinishButton)},
                Over(Study, Click(app::OverviewWindow, feedback::OverviewRowImage(1, 2)))}),
         [](StudyRequesters&) {}, ClearAnswers},
        {"RunOverviewContinued",
         QuestionAnswer,
         O{SO::ableToQuit, SO::showUnanswered},
         {StudyButton,
          {Click(Study, FinishButton)},
          Over(Study, Click(app::OverviewWindow, feedback::OverviewContinueButton))},
         [](StudyRequesters&) {},
         ClearAnswers},
        {"RunScore",
         QuestionAnswer,
         O{SO::saveLatestAnswers, SO::showScore},
         {StudyButton, {Click(Study, FinishButton)}, {Click(Score, results::ScoreOkButton)}},
         [](StudyRequesters& r) { r.AnswerMessage(ui::MessageYes); }},
        {"RunScoreCloseBox",
         QuestionAnswer,
         O{SO::saveLatestAnswers, SO::showScore},
         {StudyButton, {Click(Study, FinishButton)}, {CloseBox(Score)}},
         [](StudyRequesters& r) { r.AnswerMessage(ui::MessageYes); }},
        {"RunFinishedCards", Cards, {}, {StudyButton, {Click(Study, FinishButton)}}},
        // The editors' picture viewer, and the card preview of the export window.
        {"EditorPictureViewer",
         QuestionAnswer,
         {},
         {Popup(app::MenuEdit),
          {Click(app::TaskWindow, editor::TaskContinueButton)},
          {Key(app::QuestionAnswerEditorWindow, editor::MenuUploadImage)},
          {Key(app::QuestionAnswerEditorWindow, editor::MenuViewImage)},
          Over(app::QuestionAnswerEditorWindow, Click(Viewer, app::ImageCloseButton)),
          {Click(app::QuestionAnswerEditorWindow, editor::QaCancelButton)}},
         [](StudyRequesters& r) {
             r.AnswerOpen({std::string(QUIZMORA_FIXTURES) + "/images/progressive.jpg"});
             r.AnswerMessage(ui::MessageYes);
         }},
        {"ExportDocumentPreview",
         QuestionAnswer,
         {},
         {Popup(app::MenuExport),
          Typing({ui::ControlEvent, app::ExportWindow, exporting::ExportPanel, ui::ChangeDetail},
                 [] { ui::SetState(exporting::ExportPanel, 1); }),
          {Click(app::ExportWindow, exporting::DocumentPreviewButton)},
          {Click(app::ExportWindow, exporting::DocumentCancelButton)}}},
        {"ExportCardPreview",
         Cards,
         {},
         {Popup(app::MenuExport),
          Typing({ui::ControlEvent, app::ExportWindow, exporting::ExportPanel, ui::ChangeDetail},
                 [] { ui::SetState(exporting::ExportPanel, 2); }),
          {Click(app::ExportWindow, exporting::PicturesPreviewButton)},
          Over(app::ExportWindow, Click(Viewer, app::ImageCloseButton)),
          {Click(app::ExportWindow, exporting::PicturesCancelButton)}}},
};

// What happens to one numbered window on the toolkit's side: shown, hidden,
// its native window made or given up, exposed or covered again.
class WindowLife : public QObject {
public:
    explicit WindowLife(int window) : name_(QString::fromStdString(ui::WindowName(window)))
    {
        qApp->installEventFilter(this);
    }
    ~WindowLife() override { qApp->removeEventFilter(this); }
    WindowLife(const WindowLife&) = delete;
    WindowLife& operator=(const WindowLife&) = delete;

    std::string steps;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool widget = watched->objectName() == name_ && watched->isWidgetType();
        const bool native = watched->objectName() == name_ + QStringLiteral("Window");
        if (widget && event->type() == QEvent::Show) steps += "show ";
        if (widget && event->type() == QEvent::Hide) steps += "hide ";
        if (native && event->type() == QEvent::PlatformSurface) {
            const auto type = static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType();
            steps += type == QPlatformSurfaceEvent::SurfaceCreated ? "made " : "given up ";
        }
        if (native && event->type() == QEvent::Expose && !static_cast<QWindow*>(watched)->isExposed())
            steps += "covered ";
        return false;
    }

private:
    QString name_;
};

// Once on the screen, the study window stays there until the run ends: it is
// never hidden, its native window is never made anew, and the window system
// is never told it went away, whatever passes while the user reads the page.
TEST_F(StudyingTest, TheStudyWindowStaysOnTheScreenFromItsShowToTheEndOfTheRun)
{
    RegisterProgramHandlers();
    Prepare(QuestionAnswer, "Way", {StudyOptions::ableToQuit});
    const WindowLife life(Study);
    std::string whileShown;
    // The user looks at the page for a while; timers of the toolkit and the
    // program run meanwhile. Then Cancel.
    const ui::Event idle{ui::OtherEvent, Study, -1};
    int idles = 0;
    ui::WatchScriptedEventsForTest([&](const ui::Event& event) {
        if (event.code != ui::OtherEvent) return;
        QTest::qWait(300);
        if (++idles == 3) whileShown = life.steps;
    });
    PressStudy({idle, idle, idle, Click(Study, QuitButton)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(whileShown, "made show ");
    EXPECT_EQ(life.steps, "made show hide given up ");
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowWaysTest, testing::ValuesIn(Ways),
                         [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

}  // namespace
