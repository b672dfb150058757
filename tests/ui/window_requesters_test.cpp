// Requesters: the scripted double that tests use, the filter text the real
// file dialogs are given, and the real file requester in either language.
#include "window_fixture.h"

#include "common/temp_folder.h"
#include "ui/application.h"
#include "ui/requesters.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

// Every test of this fixture talks to scripted_ rather than to real dialogs: SetUp installs it
// after the base setup, so each requester call the test makes is recorded and answered from the
// answers queued on it.
class WindowRequesters : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ui::SetRequesters(&scripted_);
    }
    // SetRequesters is given this member's address, so the double is used for as long as the
    // fixture object lives.
    ui::ScriptedRequesters scripted_;
};

// Acts on the file requester once it shows, while the requester waits in it.
void OnFileDialog(const std::function<void(QFileDialog*)>& act, int triesLeft = 1000)
{
    // Each attempt runs from the event loop 10 ms after it is scheduled, inside the requester's
    // own loop once that waits. A miss schedules one more attempt, so the default 1000 gives 1001
    // attempts, about ten seconds, before the test fails.
    QTimer::singleShot(10, [act, triesLeft] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (dialog != nullptr && dialog->isVisible()) {
                act(dialog);
                return;
            }
        }
        if (triesLeft > 0)
            OnFileDialog(act, triesLeft - 1);
        else
            ADD_FAILURE() << "no file requester";
    });
}

// What the Open or the Cancel button does, until the requester has gone: it
// may have been found while it shows, before it waits for the user.
void EndRequester(QFileDialog* dialog, bool open)
{
    // Parented to the dialog, the timer goes when the dialog does; it is not single-shot, so it
    // keeps calling accept() or reject() every 20 ms until the dialog is gone.
    auto* ending = new QTimer(dialog);
    QObject::connect(ending, &QTimer::timeout, dialog, [dialog, open] {
        if (open)
            static_cast<QDialog*>(dialog)->accept();
        else
            dialog->reject();
    });
    ending->start(20);
}

// The real requesters, in a fresh layer.
class RealRequesters : public WindowTest {
protected:
    // Cases switch the language with UseLanguage; going back to 0, the language whose headers are
    // English in the case table below, keeps that choice out of later tests.
    void TearDown() override
    {
        ui::UseLanguage(0);
        WindowTest::TearDown();
    }
};

TEST_F(WindowRequesters, MessageBoxIsRecordedAndAnsweredFromTheScript)
{
    // Answers are taken in the order they were queued, so the first box gets No and the second
    // gets Yes.
    scripted_.AnswerMessage(ui::MessageNo).AnswerMessage(ui::MessageYes);
    EXPECT_EQ(ui::AskMessage("Cancel study?", "Are you sure you want to cancel this study?",
                             ui::MessageButtons::YesNoCancel),
              ui::MessageNo);
    EXPECT_EQ(
            ui::AskMessage("OBS!", "The following observations has occured:\n\n  - No term", ui::MessageButtons::YesNo),
            ui::MessageYes);
    const auto boxes = scripted_.Messages();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Cancel study?");
    EXPECT_EQ(boxes[0].buttons, ui::MessageButtons::YesNoCancel);
    EXPECT_EQ(boxes[1].text, "The following observations has occured:\n\n  - No term");
    EXPECT_EQ(boxes[1].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(scripted_.AnswersLeft(), 0u);
}

// With no answer queued, AskMessage throws rather than opening a box that would wait for a user.
TEST_F(WindowRequesters, UnexpectedBoxFailsInsteadOfBlocking)
{
    EXPECT_THROW(ui::AskMessage("OBS!", "Access denied", ui::MessageButtons::Ok), std::logic_error);
    ASSERT_EQ(scripted_.Requests().size(), 1u);  // still recorded, for the failure message
    // The only queued answer is for a colour, so the next message box throws again, with its text
    // in what(), and leaves that answer in the queue.
    scripted_.AnswerColour(255);
    try {
        ui::AskMessage("OBS!", "Access denied", ui::MessageButtons::Ok);
        FAIL() << "a message box must not take a colour answer";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Access denied"), std::string::npos);
    }
    EXPECT_EQ(scripted_.AnswersLeft(), 1u);  // the colour answer waits for its own requester
    EXPECT_EQ(ui::ColourRequester(0), 255);
}

TEST_F(WindowRequesters, FileRequestersRecordTheirPresetsAndFilter)
{
    // The number after a path is the pattern index the user is taken to have picked;
    // SelectedFilePattern reports it for the last answered requester, here 1. The empty save
    // answer acts as a cancel.
    scripted_.AnswerOpen({"/in/a.qzm", "/in/b.qzm"}, 0).AnswerSave("/out/Birds.txt", 1).AnswerSave("");
    const auto opened = ui::OpenFilesRequester("Import", "/home/u/", "Quizmora file|*.qzm|All files|*.*");
    EXPECT_EQ(opened, (std::vector<std::string>{"/in/a.qzm", "/in/b.qzm"}));
    EXPECT_EQ(ui::SaveFileRequester("Save file", "Birds.qzm", "Quizmora file|*.qzm"), "/out/Birds.txt");
    EXPECT_EQ(ui::SelectedFilePattern(), 1);
    EXPECT_EQ(ui::SaveFileRequester("Save file", "Birds.qzm", "Quizmora file|*.qzm"), "");  // cancelled
    const auto& requests = scripted_.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, ui::RequestKind::OpenFiles);
    EXPECT_TRUE(requests[0].multiple);
    EXPECT_EQ(requests[0].preset, "/home/u/");
    EXPECT_EQ(requests[0].filter, "Quizmora file|*.qzm|All files|*.*");
    EXPECT_EQ(requests[1].kind, ui::RequestKind::SaveFile);
    EXPECT_EQ(requests[1].preset, "Birds.qzm");
}

TEST_F(WindowRequesters, FolderFontAndColourAnswers)
{
    ui::FontChoice chosen{"Times New Roman", 26, ui::FontBold | ui::FontUnderline, 255};
    scripted_.AnswerFolder("/home/u/cards/").AnswerFont(chosen).CancelFont().AnswerColour(-1);
    EXPECT_EQ(ui::PathRequester("Choose a folder", ""), "/home/u/cards/");

    ui::FontChoice font{"Times New Roman", 12, 0, 0};
    ASSERT_TRUE(ui::FontRequester(font));
    EXPECT_EQ(font.size, 26);
    EXPECT_EQ(font.style, ui::FontBold | ui::FontUnderline);
    EXPECT_EQ(font.colour, 255);
    // Requests are numbered in call order: folder 0, font 1, cancelled font 2, colour 3. The font
    // request keeps the preset size 12, not the answered 26.
    EXPECT_EQ(scripted_.Requests()[1].font.size, 12);  // the preset is recorded

    ui::FontChoice untouched{"Arial", 9, ui::FontItalic, 0xFF00};
    EXPECT_FALSE(ui::FontRequester(untouched));
    EXPECT_EQ(untouched.face, "Arial");
    EXPECT_EQ(untouched.colour, 0xFF00);

    EXPECT_EQ(ui::ColourRequester(0xFFFFFF), -1);
    EXPECT_EQ(scripted_.Requests()[3].colour, 0xFFFFFF);
}

// The real file requester speaks the program's language in its own words and
// writes its sizes and dates in the program's locale, whatever the system's
// locale is; what the user picks in it comes back.
TEST_F(RealRequesters, TheFileRequesterListsInTheProgramsLanguageAndLocale)
{
    // One subfolder and one 2000-byte file give exactly the two rows the listing waits for. 2000
    // bytes is about 1.953 KiB, shown as "1,95 KiB" in language 1 and "1.95 KiB" in language 0.
    TempFolder folder("requester");
    QDir(QString::fromStdString(folder.path())).mkdir(QStringLiteral("Pictures"));
    const std::string notes = folder.WriteText("notes.txt", std::string(2000, 'x'));
    {
        QFile file(QString::fromStdString(notes));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // A fixed modification time makes the date column predictable in both cases.
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 12, 5), QTime(10, 30)), QFileDevice::FileModificationTime));
    }
    struct Case {
        int language;
        std::vector<std::string> header;
        std::string folderType, size, date;
    };
    const Case cases[] = {
            {1, {"Navn", "Størrelse", "Type", "Ændringsdato"}, "Mappe", "1,95 KiB", "05.12.2024 10.30"},
            {0, {"Name", "Size", "Type", "Date Modified"}, "Folder", "1.95 KiB", "05/12/2024 10:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ui::UseLanguage(c.language);
        std::vector<std::string> header;
        std::map<std::string, std::vector<std::string>> rows;  // name -> the other columns
        // Registered before OpenFileRequester because that call does not return until EndRequester
        // ends the dialog; the callback then runs inside the dialog's loop.
        OnFileDialog([&](QFileDialog* dialog) {
            auto* view = dialog->findChild<QTreeView*>();
            const QAbstractItemModel* model = view != nullptr ? view->model() : nullptr;
            // The toolkit lists the folder on a thread of its own.
            const auto listed = [&] { return model != nullptr && model->rowCount(view->rootIndex()) == 2; };
            // qWaitFor keeps processing events for up to ten seconds. If the listing never
            // arrives, the dialog is cancelled so OpenFileRequester can still return.
            if (!QTest::qWaitFor(listed, 10000)) {
                ADD_FAILURE() << "the folder was not listed";
                EndRequester(dialog, false);
                return;
            }
            for (int column = 0; column < model->columnCount(); ++column)
                header.push_back(model->headerData(column, Qt::Horizontal).toString().toStdString());
            for (int row = 0; row < 2; ++row) {
                std::vector<std::string> cells;
                for (int column = 0; column < model->columnCount(); ++column)
                    cells.push_back(model->index(row, column, view->rootIndex()).data().toString().toStdString());
                // Each row is keyed by its first column, the name, and keeps the rest in order:
                // [0] size, [1] type, [2] date, which the checks below index.
                rows[cells.front()] = std::vector<std::string>(cells.begin() + 1, cells.end());
            }
            // The name typed (selectFile() leaves a field that has the focus alone).
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name != nullptr) name->setText(QStringLiteral("notes.txt"));
            // Without the name field the dialog is cancelled rather than accepted, so the path
            // check below fails instead of the test hanging.
            EndRequester(dialog, name != nullptr);
        });
        EXPECT_EQ(ui::OpenFileRequester("Import", folder.path(), "Text|*.txt"), notes);
        EXPECT_EQ(header, c.header);
        ASSERT_EQ(rows.count("Pictures"), 1u);
        ASSERT_EQ(rows.count("notes.txt"), 1u);
        EXPECT_EQ(rows["Pictures"][1], c.folderType);
        EXPECT_EQ(rows["notes.txt"][0], c.size);
        EXPECT_EQ(rows["notes.txt"][2], c.date);
    }
}

// A pattern string alternates label and patterns. Each ';' list becomes a space-separated list in
// parentheses, and each lower-case pattern gains its upper-case form. "*.*" becomes "*", an
// upper-case pattern is not doubled, and a label's own parenthesised list is replaced. An empty
// string stays empty.
TEST(WindowRequesterFilter, PatternsBecomeQtFiltersWithUpperCaseForms)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
            {"Quizmora file|*.qzm", "Quizmora file (*.qzm *.QZM)"},
            {"Pictures|*.bmp;*.png|All files|*.*", "Pictures (*.bmp *.BMP *.png *.PNG);;All files (*)"},
            {"Document|*.HTML", "Document (*.HTML)"},
            {"HTML document (*.html)|*.html", "HTML document (*.html *.HTML)"},
            {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::QtFilterFromPattern(c.in), c.out) << c.in;
}

}  // namespace
