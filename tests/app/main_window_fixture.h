// Common base of the main window's tests: the window layer in test mode over a
// fresh program folder, and study files written with the study file's own
// head writer.
#pragma once

#include "app_window_fixture.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"

#include <cstdint>
#include <string>
#include <vector>

struct StudyFileFields {
    std::string name;
    StudyType type = StudyType::MultipleChoice;
    std::int64_t questionCount = 1;
    std::int64_t timesStudied = 0;
    std::int64_t editedDay = 15000;  // 26/01/2011
    bool password = false;
    std::int64_t totalPoints = 0;  // "Test" only
    int marker = 215;
};

class MainWindowTest : public AppWindowTest {
protected:
    MainWindowTest() : AppWindowTest("mainwin") {}

    void SetUp() override
    {
        AppWindowTest::SetUp();
        app::gSortDescending = 0;
    }

    // The head of a study file as the study file writer lays it out; a "Test"
    // also gets the start of its body (section count and total points).
    static std::vector<std::uint8_t> StudyBytes(const StudyFileFields& s)
    {
        FileHeader h;
        h.fileMarker = static_cast<std::uint8_t>(s.marker);
        h.studyType = static_cast<std::uint8_t>(s.type);
        h.questionCount = s.questionCount;
        h.timesStudied = s.timesStudied;
        h.editedDay = s.editedDay;
        h.hasPassword = s.password;
        h.password = s.password ? "secret" : "";
        ByteWriter out;
        WriteFileHeader(out, h);
        WriteOptionsBlock(out, OptionsVariantOf(s.type), OptionsBlock{});
        if (s.type == StudyType::Test || s.type == StudyType::AllTypes) out.Byte(1);
        if (s.type == StudyType::Test) out.CodedNumber(s.totalPoints);
        // Something of a body, as a real study has.
        for (int i = 0; i < 8; ++i)
            out.Byte(0);
        return out.Take();
    }

    void WriteStudy(const StudyFileFields& s) const { WriteFile("Data/" + s.name + ".qzm", StudyBytes(s)); }

    static void BuildWindow(const app::MainWindowPreferences& prefs = {})
    {
        ShowMainWindow(prefs);
        RunPendingPasses();
    }

    static std::vector<std::string> Names() { return Column(0); }

    // The user's action, then the main loop until it has served everything.
    static void Post(int code, int number, int detail) { Send(ui::Event{code, app::MainWindow, number, detail}); }

    static std::vector<std::string> SelectedNames()
    {
        std::vector<std::string> names;
        for (int row = 0; row < ui::CountItems(app::StudyList); ++row)
            if (ui::GetItemState(app::StudyList, row) & ui::ItemSelected)
                names.push_back(ui::GetItemText(app::StudyList, row, 0));
        return names;
    }
};
